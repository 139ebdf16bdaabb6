/*
 * Builds a small dialog whose controls write the user's choices straight into the shared settings
 * e_ and then report them through the callback Befehl. After such a report Aktualisiere reads the
 * flight back through Flug and Rate, so the labels and the table show the state after the command,
 * not the one before it. The three callbacks are assigned from outside once the window is built,
 * and each is tested before it is called. No timer runs here: while the clock runs, the display
 * moves on only if Aktualisiere is called from outside.
 */
#include "foilscatter/FlugFormular.h"

#include "foilscatter/Ausgabe.h"
#include "foilscatter/Flug.h"
#include "foilscatter/Flugbild.h"
#include "foilscatter/Kontextmenue.h"
#include "foilscatter/Zusaetze.h"
#include "platform/Application.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QHideEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A time or a ratio of times: two significant digits, as the scale bar writes lengths.
QString Sekunden(long double s)
{
    // Written as a negation so that a NaN ends here too, along with zero and negative values.
    if (!(s > 0))
        return "0 s";
    QString t = Text(Massstabtext(s));
    t.chop(1); // the scale bar's "m"
    // Whatever stands before the unit, the number and a prefix, is kept, so a length in nm reads
    // as a time in ns.
    return t + "s";
}

// The rows of the hit table: the sectors by their angle from 0 to 180 degrees, each
// angle up, then down.
std::vector<int> Zeilenfolge(const TTrefferkarte& k)
{
    std::vector<int> z;
    const int n = k.Sektoren() / 2;
    for (int c = 0; c <= n; ++c) {
        z.push_back(c);
        // The sectors at 0 and 180 degrees have no mirror image and get one row each. With 12
        // sectors n is 6 and the order is 0, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6.
        if (c > 0 && c < n)
            z.push_back(k.Sektoren() - c);
    }
    return z;
}

} // namespace

// The settings are held by reference and must outlive the window. The fields take their values
// from them before any signal is connected, so filling them in sends no command.
TFlugFormular::TFlugFormular(TFlugeinstellungen& einstellungen, QWidget* parent)
    : plat::Form(parent), e_(einstellungen)
{
    setObjectName("TFlugFormular");
    SetCaption("Flug der Alphateilchen");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(plat::biSystemMenu);
    SetStayOnTop(true);
    SetClientSize(380, 540);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    plat::NewLabel(this, "Label1", "Tempo in Pixel pro Sekunde:", 16, 18);
    SpinEdit1_ = new plat::SpinEdit(this);
    SpinEdit1_->setObjectName("SpinEdit1");
    SpinEdit1_->SetRange(10, 5000);
    SpinEdit1_->SetIncrement(10);
    SpinEdit1_->SetValue(e_.Tempo);
    plat::Place(SpinEdit1_, 222, 14, 84, 26);
    plat::NameControl(SpinEdit1_, "Tempo in Pixel pro Sekunde");

    plat::NewLabel(this, "Label2", "Fliegende Teilchen:", 16, 52);
    SpinEdit2_ = new plat::SpinEdit(this);
    SpinEdit2_->setObjectName("SpinEdit2");
    SpinEdit2_->SetRange(1, 200000);
    SpinEdit2_->SetIncrement(100);
    SpinEdit2_->SetValue(e_.Anzahl);
    plat::Place(SpinEdit2_, 222, 48, 84, 26);
    plat::NameControl(SpinEdit2_, "Fliegende Teilchen");
    CheckBox1_ = new QCheckBox("alle", this);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setChecked(e_.Alle);
    CheckBox1_->setToolTip("Jedes Teilchen der Schar fliegt");
    plat::Place(CheckBox1_, 314, 52, 56, 17);
    plat::NameControl(CheckBox1_, "alle Teilchen der Schar");
    SpinEdit2_->setEnabled(!e_.Alle);

    Button1_ = plat::NewButton(this, "Button1", "Start", 16, 86, 112, 34);
    Button2_ = plat::NewButton(this, "Button2", "Einzelschritt", 134, 86, 112, 34);
    Button3_ = plat::NewButton(this, "Button3", "Zum Anfang", 252, 86, 112, 34);

    plat::NewLabel(this, "Label3", "Zeit seit dem Start:", 16, 134);
    Label4_ = plat::NewLabel(this, "Label4", "", 170, 134);
    plat::NewLabel(this, "Label7", "Zeitlupe: 1 s zeigt", 16, 158);
    Label5_ = plat::NewLabel(this, "Label5", "", 170, 158);
    Label6_ = plat::NewLabel(this, "Label6", "", 16, 182);

    plat::NewLabel(this, "Label8", "Treffer auf dem Leuchtschirm:", 16, 210);
    StringGrid1_ = new plat::StringGrid(this);
    StringGrid1_->setObjectName("StringGrid1");
    StringGrid1_->SetColWidths({98, 84, 70, 72});
    StringGrid1_->SetDefaultRowHeight(18);
    StringGrid1_->SetFixedRows(1);
    // The header and the 12 sectors of a 30 degree map; Aktualisiere fits the count to the map it
    // is given.
    StringGrid1_->SetRowCount(13);
    plat::Place(StringGrid1_, 16, 232, 348, 256);
    plat::NameControl(StringGrid1_, "Treffer auf dem Leuchtschirm je Sektor");
    const char* koepfe[] = {"Sektor", "Winkel", "Treffer", "Anteil"};
    for (int i = 0; i < 4; ++i)
        StringGrid1_->SetCells(i, 0, koepfe[i]);

    Button4_ = plat::NewButton(this, "Button4", "Schließen", 236, 496, 128, 34);

    // Befehl is looked up at each click, because it is still empty while the constructor runs.
    auto befehl = [this](TFlugbefehl b) {
        if (Befehl)
            Befehl(b);
        Aktualisiere();
    };
    connect(SpinEdit1_, &plat::SpinEdit::Change, this, &TFlugFormular::SpinEdit1Change);
    connect(SpinEdit2_, &plat::SpinEdit::Change, this, &TFlugFormular::SpinEdit2Change);
    connect(CheckBox1_, &QCheckBox::clicked, this, &TFlugFormular::CheckBox1Click);
    connect(Button1_, &QPushButton::clicked, this, [befehl] { befehl(TFlugbefehl::StartPause); });
    connect(Button2_, &QPushButton::clicked, this, [befehl] { befehl(TFlugbefehl::Einzelschritt); });
    connect(Button3_, &QPushButton::clicked, this, [befehl] { befehl(TFlugbefehl::Anfang); });
    connect(Button4_, &QPushButton::clicked, this, [this] { Close(); });
    // The help is fetched through a function, since hilfe_ is still null here and SetzeHilfe can
    // only follow later.
    QAction* hilfe = Hilfeaktion(
        this, [this] { return hilfe_; }, "Flug", false);
    Kontextmenue(StringGrid1_, [hilfe](QPoint) { return QList<QAction*>{hilfe}; });
    // Flug is still empty, so this shows the state without a beam, with the three flight buttons
    // disabled.
    Aktualisiere();
}

TFlugFormular::~TFlugFormular()
{
    // A field that loses the focus while the window goes corrects its text and says
    // so; nobody may hear it any more.
    Befehl = nullptr;
    Flug = nullptr;
    Rate = nullptr;
    // The base class deletes the child widgets after this class's members are gone; a signal sent
    // then would reach a handler working on destroyed members.
    for (QObject* o : {static_cast<QObject*>(SpinEdit1_), static_cast<QObject*>(SpinEdit2_),
                       static_cast<QObject*>(CheckBox1_)})
        o->disconnect(this);
}

void TFlugFormular::FormShow()
{
    // Beside the scene, not over it: the bottom right corner of the screen, below the
    // main window's buttons.
    if (!platziert_) {
        // Only the first showing places the window; later ones leave it where the user moved it.
        platziert_ = true;
        if (const QScreen* s = parentWidget() ? parentWidget()->screen() : screen()) {
            const QRect r = s->availableGeometry();
            // QRect's right and bottom are the last pixels inside, hence the + 1: with right 1919
            // and a frame 400 wide, x is 1520 and the frame ends at 1919.
            move(r.right() - frameGeometry().width() + 1, r.bottom() - frameGeometry().height() + 1);
        }
    }
    // Reported before the refresh, so that whatever the main window does in answer is already
    // shown.
    if (Befehl)
        Befehl(TFlugbefehl::Gezeigt);
    Aktualisiere();
    // Comes after Aktualisiere, because Qt gives no focus to a disabled button and the refresh is
    // what enables it.
    Button1_->setFocus();
}

void TFlugFormular::FormClose()
{
    if (Befehl)
        Befehl(TFlugbefehl::Geschlossen);
}

void TFlugFormular::SpinEdit1Change()
{
    // Stored before the command goes out, so that the receiver finds the new value in the
    // settings.
    e_.Tempo = SpinEdit1_->Value();
    if (Befehl)
        Befehl(TFlugbefehl::Tempo);
    Aktualisiere();
}

void TFlugFormular::SpinEdit2Change()
{
    // An unchanged number must not send Auswahl: a TFlug gets its particles only in its
    // constructor, so another choice takes a new flight with its clock at 0.
    if (e_.Anzahl == SpinEdit2_->Value())
        return;
    e_.Anzahl = SpinEdit2_->Value();
    if (Befehl)
        Befehl(TFlugbefehl::Auswahl);
    Aktualisiere();
}

void TFlugFormular::CheckBox1Click()
{
    // The number in e_.Anzahl stays untouched, so it applies again once the box is cleared.
    // Connected to clicked, this runs on the user's action and not on setChecked.
    e_.Alle = CheckBox1_->isChecked();
    SpinEdit2_->setEnabled(!e_.Alle);
    if (Befehl)
        Befehl(TFlugbefehl::Auswahl);
    Aktualisiere();
}

void TFlugFormular::Aktualisiere()
{
    // Asked for anew at each refresh and never kept, as the flight belongs to the main window and
    // may be replaced or missing.
    const TFlug* f = Flug ? Flug() : nullptr;
    Button1_->setText(f && f->Laeuft() ? "Pause" : "Start");
    for (QWidget* w :
         {static_cast<QWidget*>(Button1_), static_cast<QWidget*>(Button2_), static_cast<QWidget*>(Button3_)})
        w->setEnabled(f != nullptr);
    if (!f) {
        Label4_->SetCaption("");
        Label5_->SetCaption("");
        Label6_->SetCaption("Noch keine Alphateilchen-Schar.");
        // Starts at 1 to spare the header row.
        for (int r = 1; r < StringGrid1_->RowCount(); ++r)
            StringGrid1_->ClearRow(r);
        return;
    }
    Label4_->SetCaption(Sekunden(f->Zeit()));
    Label5_->SetCaption(Rate ? Sekunden(Rate()) : QString());
    // Takes the place of the landing count as long as the flight reports that its last skip went
    // to the end for want of visitors.
    if (f->SichtBleibtLeer())
        Label6_->SetCaption("Hier kommt kein Teilchen vorbei.");
    else
        Label6_->SetCaption("Gelandet: " + Text(plat::IntText(f->Gelandet())) + " von " +
                            Text(plat::IntText(f->Anzahl())) + " fliegenden Teilchen");
    const TTrefferkarte& k = f->Karte();
    const std::vector<int> zeilen = Zeilenfolge(k);
    StringGrid1_->SetRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        const int j = zeilen[z], r = static_cast<int>(z) + 1;
        // Folds the lower half onto the upper one: of 12 sectors of 30 degrees, j = 11 gives c = 1
        // and so "30° unten", beside j = 1 with "30° oben".
        const int c = j <= k.Sektoren() / 2 ? j : k.Sektoren() - j;
        const auto [von, bis] = k.Winkelbereich(j);
        QString name = Text(plat::IntText(c * k.Breite())) + "°";
        // The sectors about 0 and 180 degrees take both sides and so get no side in their name.
        if (c > 0 && c < k.Sektoren() / 2)
            name += k.Oben(j) ? " oben" : " unten";
        StringGrid1_->SetCells(0, r, name);
        StringGrid1_->SetCells(1, r, Text(plat::IntText(von)) + "–" + Text(plat::IntText(bis)) + "°");
        StringGrid1_->SetCells(2, r, Text(plat::IntText(k.Anzahl(j))));
        // A sector with few hits does not read as zero: 1 of 3000 is 0.033 percent and appears as
        // "<0,1 %".
        StringGrid1_->SetCells(3, r, Text(Anteiltext(k.Anteil(j))));
    }
}

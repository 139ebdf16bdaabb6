/*
 * The dialog turns an element, an energy and an impact parameter b into aimed shots and lists them
 * beside the closed forms. faktor_ holds b / d as the value that counts; the two b fields are
 * rounded views of it, and a change of element or energy rescales only the length in fm. A shot
 * runs from Stossparameter through Zielkern and Zielschuss into the shared series reihe_, from
 * which the labels and the table are filled. NachAenderung is called last, once series and display
 * agree.
 */
#include "foilscatter/ZielFormular.h"

#include "foilscatter/GesetzFormular.h"
#include "foilscatter/Kontextmenue.h"
#include "foilscatter/Tabellendatei.h"
#include "foilscatter/Zusaetze.h"
#include "platform/Application.h"
#include "platform/Csv.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

constexpr Extended Femto = 1e-15L;
constexpr Extended GrenzeInD = 1000.0L; // |b| at most 1000 d: the particle starts inside the lattice

// Takes a decimal comma or point, so 0,5 and 0.5 read alike. Text that is no number, and a parsed
// infinity or NaN, gives nullopt, which keeps them out of faktor_ and the comparisons made with
// it.
std::optional<Extended> Zahl(const QString& text)
{
    QString t = text.trimmed();
    t.replace(',', '.');
    const auto v = plat::ParseReal(t.toStdString());
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return static_cast<Extended>(*v);
}

QString Grad(Extended w) { return DeutscheZahl(static_cast<double>(w), 2) + "°"; }
QString Fm(Extended m) { return DeutscheZahl(static_cast<double>(m / Femto), 2); }

} // namespace

TZielFormular::TZielFormular(TZielreihe& reihe, QWidget* parent) : plat::Form(parent), reihe_(reihe)
{
    setObjectName("TZielFormular");
    SetCaption("Gezielter Schuss auf einen Kern");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(plat::biSystemMenu);
    SetStayOnTop(true);
    SetClientSize(764, 500);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    plat::NewLabel(this, "Label1", "Element des Kerns:", 16, 18);
    ComboBox1_ = new QComboBox(this);
    ComboBox1_->setObjectName("ComboBox1");
    // Item order equals table order, which Element and SetzeGitter rely on. Adding the first entry
    // to the empty box also selects it.
    for (const TElement& e : Elementtabelle)
        ComboBox1_->addItem(e.Elementname);
    plat::Place(ComboBox1_, 200, 14, 137, 24);
    plat::NameControl(ComboBox1_, "Element des Kerns");

    plat::NewLabel(this, "Label2", "Kinetische Energie in MeV:", 16, 52);
    SpinEdit1_ = new plat::SpinEdit(this);
    SpinEdit1_->setObjectName("SpinEdit1");
    // The range keeps the energy above 0 MeV, where Zielschuss would throw.
    SpinEdit1_->SetRange(1, 6);
    SpinEdit1_->SetValue(4);
    plat::Place(SpinEdit1_, 200, 48, 57, 26);
    plat::NameControl(SpinEdit1_, "Kinetische Energie in MeV");

    plat::NewLabel(this, "Label3", "Stoßparameter b in fm:", 16, 88);
    Edit1_ = new plat::Edit(this);
    Edit1_->setObjectName("Edit1");
    plat::Place(Edit1_, 200, 84, 100, 24);
    plat::NameControl(Edit1_, "Stoßparameter b in fm");
    plat::NewLabel(this, "Label4", "b in Einheiten von d:", 16, 120);
    // The text matches the initial faktor_ of 0.5; no handler is connected yet, so the two have to
    // be changed together.
    Edit2_ = new plat::Edit(this, "0,5");
    Edit2_->setObjectName("Edit2");
    plat::Place(Edit2_, 200, 116, 100, 24);
    plat::NameControl(Edit2_, "b in Einheiten von d");
    Label5_ = plat::NewLabel(this, "Label5", "", 320, 52);

    Button1_ = plat::NewButton(this, "Button1", "Schießen", 320, 100, 145, 36);
    CheckBox1_ = new QCheckBox("exakte Coulomb-Bahn", this);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setToolTip("Die Bahn im Kreis des Kerns exakt als Hyperbel statt in den Euler-Schritten des "
                           "Programms");
    plat::Place(CheckBox1_, 480, 110, 200, 17);

    auto* GroupBox1 = new plat::GroupBox(this, "Ergebnis:");
    GroupBox1->setObjectName("GroupBox1");
    plat::Place(GroupBox1, 16, 146, 732, 104);
    plat::NewLabel(GroupBox1, "Label6", "gemessen:", 16, 24);
    plat::NewLabel(GroupBox1, "Label10", "nach den Formeln:", 16, 50);
    Label7_ = plat::NewLabel(GroupBox1, "Label7", "", 170, 24);
    Label8_ = plat::NewLabel(GroupBox1, "Label8", "", 170, 50);
    Label11_ = plat::NewLabel(GroupBox1, "Label11", "", 170, 76);
    Label9_ = plat::NewLabel(
        this, "Label9", "Formeln: tan(ϑ/2) = d / (2b),   kleinster Abstand = d/2 + √(d²/4 + b²)", 16, 252);
    Label9_->setFont(plat::LegacyFont("Tahoma", 12, false));

    StringGrid1_ = new plat::StringGrid(this);
    StringGrid1_->setObjectName("StringGrid1");
    StringGrid1_->SetColWidths({76, 60, 70, 58, 90, 86, 100, 108, 62});
    StringGrid1_->SetDefaultRowHeight(18);
    StringGrid1_->SetFixedRows(1);
    StringGrid1_->SetRowCount(2);
    plat::Place(StringGrid1_, 16, 276, 732, 164);
    plat::NameControl(StringGrid1_, "Tabelle der gezielten Schüsse");
    const char* koepfe[] = {"Element",  "E / MeV",     "b / fm",        "b / d", "ϑ gemessen",
                            "ϑ Formel", "r gem. / fm", "r Formel / fm", "Bahn"};
    for (int i = 0; i < 9; ++i)
        StringGrid1_->SetCells(i, 0, koepfe[i]);

    Button2_ = plat::NewButton(this, "Button2", "Tabelle leeren", 16, 452, 145, 36);
    Button3_ = plat::NewButton(this, "Button3", "Schließen", 603, 452, 145, 36);

    // Connected only after the controls exist and hold their start values, because the handlers
    // read and write several of them at once.
    connect(Edit1_, &plat::Edit::Change, this, &TZielFormular::Edit1Change);
    connect(Edit2_, &plat::Edit::Change, this, &TZielFormular::Edit2Change);
    connect(SpinEdit1_, &plat::SpinEdit::Change, this, &TZielFormular::WerteAendern);
    connect(ComboBox1_, &QComboBox::currentIndexChanged, this, &TZielFormular::WerteAendern);
    connect(Button1_, &QPushButton::clicked, this, &TZielFormular::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &TZielFormular::Button2Click);
    connect(Button3_, &QPushButton::clicked, this, [this] { Close(); });
    auto* speichern = new QAction("Tabelle speichern (CSV) ...", this);
    speichern->setObjectName("Tabellenaktion");
    speichern->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    speichern->setShortcutContext(Qt::WindowShortcut);
    addAction(speichern);
    connect(speichern, &QAction::triggered, this, &TZielFormular::Speichern);
    // The lambda reads hilfe_ when the action fires, so SetzeHilfe may come after construction.
    QAction* hilfe = Hilfeaktion(
        this, [this] { return hilfe_; }, "Gezielter Schuss", false);
    Kontextmenue(StringGrid1_, [speichern, hilfe](QPoint) { return QList<QAction*>{speichern, hilfe}; });
    // Fills Label5_ and the fm field from the start values: entry 0 at 4 MeV has a d of about 56.9
    // fm, so b = 0.5 d shows as about 28.4 fm.
    WerteAendern();
}

const TElement& TZielFormular::Element() const
{
    const int i = ComboBox1_->currentIndex();
    // Qt reports -1 when nothing is selected; that, like an index of 4 or more, falls back to
    // entry 0.
    return Elementtabelle[static_cast<std::size_t>(i >= 0 && i < 4 ? i : 0)];
}

Extended TZielFormular::D() const { return Minimalabstand(Element().Ordnungszahl, SpinEdit1_->Value()); }

// The height returns to 0 because the old one belonged to a nucleus of the former lattice.
// Selecting the lattice's element triggers WerteAendern if the index really changes, so d and b in
// fm follow while b / d stays; an unlisted element leaves the selection alone.
void TZielFormular::SetzeGitter(const TAtomgitter* gitter)
{
    gitter_ = gitter;
    zielhoehe_ = 0.0L;
    if (gitter) {
        for (std::size_t i = 0; i < Elementtabelle.size(); ++i)
            if (gitter->Elementname() == Elementtabelle[i].Elementname)
                ComboBox1_->setCurrentIndex(static_cast<int>(i));
    }
}

void TZielFormular::ZieleVon(Extended y)
{
    if (!gitter_)
        return;
    const TPunkt K = Zielkern(*gitter_, y);
    zielhoehe_ = K.y;
    // y grows downwards, so a point above the nucleus gives a positive b: 1.138e-14 m above it at
    // d = 5.69e-14 m is 0.2. An offset beyond 1000 d is still shown, but Stossparameter refuses it
    // at the shot.
    faktor_ = (K.y - y) / D();
    ZeigeStossparameter(true, true);
}

void TZielFormular::FormShow()
{
    // Beside the scene, not over it: the top right corner of the screen, where the
    // main window has its buttons.
    if (!platziert_) {
        platziert_ = true;
        if (const QScreen* s = parentWidget() ? parentWidget()->screen() : screen()) {
            const QRect r = s->availableGeometry();
            // QRect::right() is the last pixel inside, hence the + 1: with right() = 1919 and a
            // frame 780 wide, x = 1140 and the frame ends at 1919.
            move(r.right() - frameGeometry().width() + 1, r.top());
        }
    }
    Button1_->setFocus();
}

// The impact parameter is kept in units of d as the user gave it; the two fields
// show it rounded.
void TZielFormular::ZeigeStossparameter(bool inFm, bool inD)
{
    // While this is set both edit handlers return at once. Otherwise the rounded text written here
    // could be read back as input: a factor of 0.33333 would come back as 0.333.
    abgleich_ = true;
    if (inFm)
        Edit1_->setText(faktor_ ? DeutscheZahl(static_cast<double>(*faktor_ * D() / Femto), 2) : QString());
    if (inD)
        Edit2_->setText(faktor_ ? DeutscheZahl(static_cast<double>(*faktor_), 3) : QString());
    abgleich_ = false;
}

// Typed fm become a factor: 56.9 fm at d = 56.9 fm gives 1. Unreadable text empties faktor_ and
// leaves the other field as it was. The field being typed in is not rewritten, so the input is not
// disturbed.
void TZielFormular::Edit1Change()
{
    if (abgleich_)
        return;
    const auto b = Zahl(Edit1_->text());
    faktor_ = b ? std::optional<Extended>(*b * Femto / D()) : std::nullopt;
    if (faktor_)
        ZeigeStossparameter(false, true);
}

void TZielFormular::Edit2Change()
{
    if (abgleich_)
        return;
    faktor_ = Zahl(Edit2_->text());
    if (faktor_)
        ZeigeStossparameter(true, false);
}

// Element or energy changed: d changes, b / d stays what the user chose.
void TZielFormular::WerteAendern()
{
    Label5_->SetCaption("d = 2·Z·e² / (4π·ε₀·E) = " + Fm(D()) + " fm");
    // At half the energy d doubles, so b in fm doubles too. Without a valid number both fields
    // keep their text.
    if (faktor_)
        ZeigeStossparameter(true, false);
}

// Returns metres. The limit is tested on b / d, so it is independent of element and energy;
// exactly 1000 d still passes.
std::optional<Extended> TZielFormular::Stossparameter() const
{
    if (!faktor_ || std::fabs(*faktor_) > GrenzeInD)
        return std::nullopt;
    return *faktor_ * D();
}

void TZielFormular::Button1Click()
{
    const auto b = Stossparameter();
    if (!b) {
        plat::Warnung(this, "Der Stoßparameter b muss eine Zahl zwischen -1000 d und 1000 d sein (in fm "
                            "oder in Einheiten von d, mit Dezimalkomma).");
        return;
    }
    if (!gitter_)
        return;
    const TPunkt K = Zielkern(*gitter_, zielhoehe_);
    reihe_.Schuesse.push_back(
        Zielschuss(Element(), SpinEdit1_->Value(), *b, K, gitter_->Gitterbereich(),
                   CheckBox1_->isChecked() ? TBahnverfahren::Exakt : TBahnverfahren::Euler));
    reihe_.LetztenZeigen = true;
    ZeigeErgebnis(reihe_.Schuesse.back());
    TabelleFuellen();
    if (NachAenderung)
        NachAenderung();
}

void TZielFormular::ZeigeErgebnis(const TZielschuss& z)
{
    Label7_->SetCaption("Ablenkwinkel " + Grad(z.Ablenkwinkel) + ",   kleinster Abstand " + Fm(z.Naechster) +
                        " fm" +
                        (z.Verfahren == TBahnverfahren::Exakt ? "   (exakte Bahn)" : "   (Euler-Schritte)"));
    Label8_->SetCaption("Ablenkwinkel " + Grad(z.AblenkwinkelFormel) + ",   kleinster Abstand " +
                        Fm(z.NaechsterFormel) + " fm");
    // AblenkwinkelGekappt doubles as the sign that a force acted: Zielschuss sets it to 0 from |b|
    // = 50 d on.
    Label11_->SetCaption(z.AblenkwinkelGekappt > 0.0L
                             ? "mit der Kraft nur bis 50·d: Ablenkwinkel " + Grad(z.AblenkwinkelGekappt)
                             : QString("jenseits von 50·d wirkt keine Kraft: Ablenkwinkel 0°"));
}

void TZielFormular::TabelleFuellen()
{
    // Row 0 holds the headings, so three shots need four rows; an empty series still keeps one
    // blank row.
    StringGrid1_->SetRowCount(
        static_cast<int>(reihe_.Schuesse.size()) + 1 < 2 ? 2 : static_cast<int>(reihe_.Schuesse.size()) + 1);
    // Without this the last shot would stay in row 1 after the series was emptied.
    StringGrid1_->ClearRow(1);
    for (std::size_t i = 0; i < reihe_.Schuesse.size(); ++i) {
        const TZielschuss& z = reihe_.Schuesse[i];
        const int r = static_cast<int>(i) + 1;
        QString name;
        for (const TElement& e : Elementtabelle)
            if (e.Ordnungszahl == z.Ordnungszahl)
                name = e.Elementname;
        StringGrid1_->SetCells(0, r, name);
        StringGrid1_->SetCells(1, r, QString::number(static_cast<double>(z.EnergieMeV)));
        StringGrid1_->SetCells(2, r, Fm(z.Stossparameter));
        // Divided by the d of that shot, since D() follows the present selection.
        StringGrid1_->SetCells(3, r,
                               DeutscheZahl(static_cast<double>(z.Stossparameter / z.Minimalabstand), 3));
        StringGrid1_->SetCells(4, r, Grad(z.Ablenkwinkel));
        StringGrid1_->SetCells(5, r, Grad(z.AblenkwinkelFormel));
        StringGrid1_->SetCells(6, r, Fm(z.Naechster));
        StringGrid1_->SetCells(7, r, Fm(z.NaechsterFormel));
        StringGrid1_->SetCells(8, r, z.Verfahren == TBahnverfahren::Exakt ? "exakt" : "Euler");
    }
    StringGrid1_->SetTopRow(StringGrid1_->RowCount() - 1);
}

void TZielFormular::Speichern()
{
    const std::string csv = plat::CsvText(Zieltabelle(reihe_.Schuesse));
    ::TabelleSpeichern(this, "Gezielte_Schuesse.csv", csv);
}

void TZielFormular::Button2Click()
{
    reihe_.Schuesse.clear();
    // With the list empty there is no last shot to draw, so the flag has to fall before
    // NachAenderung runs.
    reihe_.LetztenZeigen = false;
    TabelleFuellen();
    Label7_->SetCaption("");
    Label8_->SetCaption("");
    Label11_->SetCaption("");
    if (NachAenderung)
        NachAenderung();
}

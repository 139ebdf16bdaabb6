/*
 * Shows the deflection angles of a beam as a diagram and a table, with options that redraw the
 * diagram at once. The constructor builds controls and actions but shows no data; SetzeQuelle has
 * to supply beam and lattice before the window is shown. FormShow then creates the diagram and
 * fills labels and table, and FormClose discards the diagram. A non-null AktuelleVerteilung_
 * therefore stands for an open window with a beam, and drawing, saving and the comparison test it
 * first. Gesetzdaten gathers the inputs for both the law's curve and the comparison window.
 */
#include "foilscatter/WinkelverteilungsFormular.h"

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/Bausteine.h"
#include "foilscatter/GesetzFormular.h"
#include "foilscatter/Gesetzkurve.h"
#include "foilscatter/Kontextmenue.h"
#include "foilscatter/Streugesetz.h"
#include "foilscatter/Tabellendatei.h"
#include "foilscatter/Winkelverteilung.h"
#include "foilscatter/Zusaetze.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"
#include "platform/Csv.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>

QString RelativeHaeufigkeitText(int n, int N)
{
    const double p = double(n) * 100.0 / double(N);
    int dezimalen = 0;
    int breite = 3;
    // The limits apply to the unrounded percentage: 3 of 250 is 1.2 and gets one decimal, 2 of
    // 4000 is 0.05 and gets two, and 9.96 still counts as below 10.
    if (N > 100) {
        if (p >= 100.0)
            return "100";
        if (p >= 10.0) {
            dezimalen = 0;
            breite = 3;
        } else if (p >= 1.0) {
            dezimalen = 1;
            breite = 2;
        } else if (N > 1000) {
            dezimalen = 2;
            breite = 1;
        } else {
            dezimalen = 1;
            breite = 2;
        }
    }
    return QString::fromStdString(plat::FormatFixed(p, dezimalen, breite));
}

QString Zentriert(const QString& text, int breite, const QFont& font)
{
    const QFontMetrics fm(font);
    const int leer = fm.horizontalAdvance(' ');
    if (leer <= 0)
        return text;
    // Half the free width, in whole blanks: a text of 58 pixels in a column of 98 with blanks of 4
    // gets 40 / 8 = 5.
    const int k = (breite - fm.horizontalAdvance(text)) / (2 * leer);
    return k > 0 ? QString(k, ' ') + text : text;
}

namespace {

plat::RadioGroup* Auswahl(QWidget* parent, const char* name, const QString& titel, const QStringList& punkte,
                          int x, int y, int w, int h)
{
    auto* r = new plat::RadioGroup(parent, titel);
    r->setObjectName(name);
    r->SetColumns(2);
    r->SetItems(punkte);
    r->SetItemIndex(0);
    plat::Place(r, x, y, w, h);
    return r;
}

} // namespace

// Schareinstellungen is kept as a reference, so the settings must outlive the window; a changed
// energy is seen the next time it is read.
TForm7::TForm7(const TSchareinstellungen& schareinstellungen, QWidget* parent)
    : plat::Form(parent), Schareinstellungen(schareinstellungen)
{
    setObjectName("TForm7");
    SetCaption("Verteilung der Ablenkwinkel:");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(0);
    SetEscapeCloses(false);
    SetStayOnTop(true);
    SetCentered(true);
    SetClientSize(964, 489);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    auto* GroupBox3 = new plat::GroupBox(this, "Diagramm:");
    GroupBox3->setObjectName("GroupBox3");
    plat::Place(GroupBox3, 8, 8, 521, 337);
    Image1_ = new plat::Image(GroupBox3);
    Image1_->setObjectName("Image1");
    plat::Place(Image1_, 16, 22, 489, 305);

    auto* GroupBox2 = new plat::GroupBox(this, "Tabelle:");
    GroupBox2->setObjectName("GroupBox2");
    plat::Place(GroupBox2, 535, 8, 421, 337);
    StringGrid1_ = new plat::StringGrid(GroupBox2);
    StringGrid1_->setObjectName("StringGrid1");
    StringGrid1_->SetColWidths({98, 141, 139});
    StringGrid1_->SetDefaultRowHeight(18);
    StringGrid1_->SetFixedRows(1);
    // One heading row and 181 rows for 0 to 180 degrees; angle i stands in row i + 1.
    StringGrid1_->SetRowCount(182);
    plat::Place(StringGrid1_, 8, 22, 406, 305);
    plat::NameControl(StringGrid1_, "Tabelle der Ablenkwinkel");

    // LiesOptionen goes by the position of the items in these three groups, so reordering them
    // changes their meaning.
    RadioGroup1_ = Auswahl(this, "RadioGroup1", "y-Achse:", {"linear", "logarithmisch"}, 8, 351, 241, 57);
    RadioGroup2_ =
        Auswahl(this, "RadioGroup2", "Darstellung:", {"Säulendiagramm", "Punktdiagramm"}, 263, 351, 266, 57);
    // "Säulendiagramm" is wider than its half of the group in the substitute font.
    plat::FitTextWidth(RadioGroup2_, "Säulendiagramm", (266 - 10) / 2 - 28);
    RadioGroup3_ = Auswahl(this, "RadioGroup3", "Häufigkeit:", {"absolut", "relativ"}, 8, 414, 241, 57);
    auto* GroupBox1 = new plat::GroupBox(this, "Gitter:");
    GroupBox1->setObjectName("GroupBox1");
    plat::Place(GroupBox1, 263, 414, 266, 57);
    CheckBox1_ = new QCheckBox("Gitter einblenden", GroupBox1);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setChecked(true);
    plat::Place(CheckBox1_, 16, 24, 137, 17);

    const int wertX = 824;
    // A caption gets at most 824 - 563 - 3 = 258 pixels, so that it ends before the value beside
    // it.
    auto beschriftung = [&](const char* name, const QString& text, int y) {
        auto* l = plat::NewLabel(this, name, text, 563, y);
        plat::FitTextWidth(l, text, wertX - 563 - 3);
        plat::Place(l, 563, y);
    };
    beschriftung("Label1", "Anzahl der Alphateilchen:", 360);
    beschriftung("Label2", "Kinetische Energie der Alphateilchen:", 379);
    beschriftung("Label5", "Chemisches Element der Folie:", 398);
    Label3_ = plat::NewLabel(this, "Label3", "", wertX, 360);
    Label4_ = plat::NewLabel(this, "Label4", "", wertX, 379);
    Label6_ = plat::NewLabel(this, "Label6", "", wertX, 398);

    Button2_ = plat::NewButton(this, "Button2", "Drucken", 563, 432, 145, 40);
    Button1_ = plat::NewButton(this, "Button1", "OK", 736, 432, 145, 41);

    // The three groups and the check box share one slot, which reads all options anew and so need
    // not know the sender.
    connect(RadioGroup1_, &plat::RadioGroup::Click, this, &TForm7::RadioGroup1Click);
    connect(RadioGroup2_, &plat::RadioGroup::Click, this, &TForm7::RadioGroup1Click);
    connect(RadioGroup3_, &plat::RadioGroup::Click, this, &TForm7::RadioGroup1Click);
    connect(CheckBox1_, &QCheckBox::clicked, this, &TForm7::RadioGroup1Click);
    connect(Button1_, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &TForm7::Button2Click);

    // Beyond the window's controls: the law over the diagram and the comparison with
    // it, from the context menus of diagram and table and by their keys.
    Gesetzaktion_ = new QAction("Streugesetz einblenden", this);
    Gesetzaktion_->setObjectName("Gesetzaktion");
    Gesetzaktion_->setCheckable(true);
    Gesetzaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    Vergleichsaktion_ = new QAction("Streugesetz und Kernladung ...", this);
    Vergleichsaktion_->setObjectName("Vergleichsaktion");
    Vergleichsaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    Tabellenaktion_ = new QAction("Tabelle speichern (CSV) ...", this);
    Tabellenaktion_->setObjectName("Tabellenaktion");
    Tabellenaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Bildaktion_ = new QAction("Diagramm als Bild speichern (PNG) ...", this);
    Bildaktion_->setObjectName("Bildaktion");
    Bildaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(Tabellenaktion_, &QAction::triggered, this, &TForm7::TabelleSpeichern);
    connect(Bildaktion_, &QAction::triggered, this, &TForm7::DiagrammSpeichern);
    // Adding the actions to the window itself makes their keys work without a context menu being
    // open.
    for (QAction* a : {Gesetzaktion_, Vergleichsaktion_, Tabellenaktion_, Bildaktion_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(Gesetzaktion_, &QAction::triggered, this, &TForm7::GesetzUmschalten);
    connect(Vergleichsaktion_, &QAction::triggered, this, &TForm7::GesetzfensterZeigen);
    // The help is looked up through this only when needed, because SetzeHilfe sets hilfe_ after
    // construction.
    Hilfeaktion_ = Hilfeaktion(
        this, [this] { return hilfe_; }, "Winkelverteilung", true);
    Kontextmenue(Image1_, [this](QPoint) { return Menueaktionen(); });
    Kontextmenue(StringGrid1_, [this](QPoint) { return Menueaktionen(); });
    Gesetzfenster_ = new TGesetzFormular(this);
}

QList<QAction*> TForm7::Menueaktionen() const
{
    return {Gesetzaktion_, Vergleichsaktion_, Tabellenaktion_, Bildaktion_, Hilfeaktion_};
}

void TForm7::TabelleSpeichern()
{
    if (!AktuelleVerteilung_ || !Schar)
        return;
    // The call below needs its leading ::, since the member of the same name would otherwise hide
    // the free function.
    const std::string csv = plat::CsvText(Winkeltabelle(*Schar));
    ::TabelleSpeichern(this, "Ablenkwinkel.csv", csv);
}

// The diagram as shown, at the screen's resolution.
void TForm7::DiagrammSpeichern()
{
    if (!AktuelleVerteilung_)
        return;
    ::BildSpeichern(this, "Ablenkwinkel.png", Image1_->grab().toImage());
}

void TForm7::SetzeHilfe(plat::Hilfe* hilfe)
{
    hilfe_ = hilfe;
    Gesetzfenster_->SetzeHilfe(hilfe);
}

bool TForm7::Gesetzdaten(TGesetzdaten& daten) const
{
    // The pointers are tested before they are used. A false result can also come from the last
    // line, when daten is already filled, so callers must go by the result and not by the
    // contents.
    if (!Schar || !Gitter || Schar->Anzahl() < 1 || Schareinstellungen.Energie <= 0)
        return false;
    for (int i = 0; i <= 180; ++i)
        daten.Haeufigkeit[static_cast<std::size_t>(i)] = Schar->Haeufigkeit(i);
    daten.Anzahl = Schar->Anzahl();
    daten.EnergieMeV = Schareinstellungen.Energie;
    daten.Ordnungszahl = Gitter->Ordnungszahl();
    daten.Elementname = Gitter->Elementname();
    daten.KerneProMeter = KerneProMeterStandard(*Gitter);
    return daten.KerneProMeter > 0.0L;
}

void TForm7::GesetzUmschalten()
{
    // OptGesetz decides and the action's check mark follows it. setChecked does not emit
    // triggered, so this slot is not entered again.
    OptGesetz = !OptGesetz;
    Gesetzaktion_->setChecked(OptGesetz);
    ZeichneDiagramm();
}

void TForm7::GesetzfensterZeigen()
{
    TGesetzdaten daten;
    if (!AktuelleVerteilung_ || !Gesetzdaten(daten))
        return;
    Gesetzfenster_->SetzeDaten(daten);
    Gesetzfenster_->ShowModal();
}

// Defined here and not in the header, where TWinkelverteilung is only declared: the unique_ptr
// needs the complete type to delete it.
TForm7::~TForm7() = default;

// Only stores the pointers. An open diagram keeps its old counts while Gesetzdaten and the
// picture's description read Schar directly, so the source must not be exchanged or set to null
// before the window has closed.
void TForm7::SetzeQuelle(const TAlphateilchenSchar* schar, const TAtomgitter* gitter)
{
    Schar = schar;
    Gitter = gitter;
}

// Overwrites the four fields from the controls, so values set from outside last only until the
// next showing or click. OptGesetz has no control here and keeps its value.
void TForm7::LiesOptionen()
{
    OptLogarithmisch = RadioGroup1_->ItemIndex() != 0;
    OptSaeulen = RadioGroup2_->ItemIndex() == 0;
    OptAbsolut = RadioGroup3_->ItemIndex() == 0;
    OptGitter = CheckBox1_->isChecked();
}

void TForm7::ZeichneDiagramm()
{
    if (!AktuelleVerteilung_)
        return;
    const TDiagrammart art{OptAbsolut, OptLogarithmisch, OptGitter, OptSaeulen, plat::Color{255, 0, 0}};
    // Zeichne repaints the whole bitmap and so removes an earlier curve; the curve must be drawn
    // after it and before the bitmap is copied into the image.
    AktuelleVerteilung_->Zeichne(art);
    TGesetzdaten daten;
    const bool mitGesetz = OptGesetz && Gesetzdaten(daten);
    if (mitGesetz)
        ZeichneGesetzkurve(
            *AktuelleVerteilung_, art,
            TStreugesetz(daten.Ordnungszahl, daten.EnergieMeV, daten.KerneProMeter, daten.Anzahl));
    // The image shows a copy of the diagram; painting only copies it to the screen.
    Image1_->SetPicture(plat::QtImage(AktuelleVerteilung_->Bild()));
    // Composed anew with each drawing, so that the description matches the options and the curve
    // actually shown.
    plat::SetPictureDescription(
        Image1_, "Diagramm der Ablenkwinkel",
        QString("Diagramm: ") + (OptAbsolut ? "absolute" : "relative") +
            " Häufigkeit der Alphateilchen über dem Ablenkwinkel, 0° bis 180°; y-Achse " +
            (OptLogarithmisch ? "logarithmisch" : "linear") + (OptSaeulen ? ", Säulen" : ", Punkte") +
            (OptGitter ? ", mit Gitter" : "") + (mitGesetz ? ", mit der Kurve des Streugesetzes" : "") +
            "; höchste Anzahl in einem Grad: " + QString::number(Schar->MaxHaeufigkeit()));
    Image1_->Refresh();
}

void TForm7::FormShow()
{
    LiesOptionen();
    // Without a particle the diagram stays null, which turns the drawing and saving methods into
    // no-ops.
    if (!Schar || Schar->Anzahl() < 1) {
        AktuelleVerteilung_.reset();
        return;
    }
    AktuelleVerteilung_ = std::make_unique<TWinkelverteilung>(*Schar, 2, 250);
    ZeichneDiagramm();

    const int N = Schar->Anzahl();
    Label3_->SetCaption(QString::fromStdString(plat::IntText(N)));
    Label4_->SetCaption(QString::fromStdString(plat::IntText(Schareinstellungen.Energie)) + " MeV");
    Label6_->SetCaption(Gitter ? QString::fromStdString(Gitter->Elementname()) : QString());

    const QFont& f = StringGrid1_->font();
    const int b0 = StringGrid1_->ColWidth(0), b1 = StringGrid1_->ColWidth(1), b2 = StringGrid1_->ColWidth(2);
    StringGrid1_->SetCells(0, 0, Zentriert("Ablenkwinkel:", b0, f));
    StringGrid1_->SetCells(1, 0, Zentriert("Absolute Häufigkeit:", b1, f));
    StringGrid1_->SetCells(2, 0, Zentriert("Relative Häufigkeit:", b2, f));
    for (int i = 0; i <= 180; ++i) {
        const int n = Schar->AnzahlImWinkelbereich(i, i);
        StringGrid1_->SetCells(0, i + 1, Zentriert(QString::fromStdString(plat::IntText(i)) + "°", b0, f));
        StringGrid1_->SetCells(1, i + 1, Zentriert(QString::fromStdString(plat::IntText(n)), b1, f));
        StringGrid1_->SetCells(2, i + 1, Zentriert(RelativeHaeufigkeitText(n, N) + "%", b2, f));
    }
    Button1_->setFocus();
}

void TForm7::FormClose()
{
    // The diagram goes first, so NachSchliessen already finds AktuelleVerteilung() null. The test
    // is needed because calling an empty std::function throws.
    AktuelleVerteilung_.reset();
    if (NachSchliessen)
        NachSchliessen();
}

void TForm7::RadioGroup1Click()
{
    // ZeichneDiagramm looks only at the Opt fields, so they must be read first.
    LiesOptionen();
    ZeichneDiagramm();
}

void TForm7::Button1Click()
{
    // Set before the modal result, so that CloseQuery finds the permission when the window closes.
    knopfSchliesst_ = true;
    SetModalResult(plat::mrOk);
}

bool TForm7::CloseQuery()
{
    // The permission is used up by the query: one press of the button allows one close, and the
    // next showing starts locked again.
    const bool erlaubt = knopfSchliesst_;
    knopfSchliesst_ = false;
    return erlaubt;
}

// Prints the image of the client area and not the diagram's bitmap alone, so table and labels are
// on the page too.
void TForm7::Button2Click() { plat::PrintImage(this, ClientImage(), QPageLayout::Portrait); }

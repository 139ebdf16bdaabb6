/*
 * Builds the evaluation window for a dice run: a table of all throws, a large diagram with its
 * options, and segments the user draws by hand. Each showing goes through FormShow, which resets
 * the controls first and then fills the table and sets up the diagram from them. An option handler
 * changes one diagram setting and ends in DiagrammNeuZeichnen, which paints the whole picture
 * afresh from the history. The mouse handlers draw straight into that same picture, so a redraw
 * also removes the segments. They share StreckeAktiv and the two end points, which must match the
 * band currently on the picture.
 */
#include "decaydice/Auswertung.h"

#include "decaydice/Ablauf.h"
#include "decaydice/Bausteine.h"
#include "decaydice/SerienFormular.h"
#include "decaydice/Theorie.h"
#include "decaydice/Zusaetze.h"
#include "platform/Application.h"
#include "platform/ContextMenu.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace {

QCheckBox* NeuesKaestchen(QWidget* parent, const char* name, const QString& text, int x, int y)
{
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(name);
    // Sizes the box to its text, which differs from box to box.
    c->adjustSize();
    plat::Place(c, x, y);
    return c;
}

} // namespace

TAuswertung_Formular::TAuswertung_Formular(const TLaufzustand& lauf, TEdition ausgabe, QWidget* parent)
    : plat::Form(parent), lauf_(lauf), ausgabe_(ausgabe)
{
    setObjectName("Auswertung_Formular");
    SetCaption("Auswertung:");
    SetClientSize(844, 686);
    SetBorderIcons(0);
    SetStayOnTop(true);
    SetCentered(true);
    // Child widgets inherit this font, so it is set before the first of them is created and
    // measured.
    setFont(plat::LegacyFont("Tahoma", 13, true));

    Image1_ = new plat::Image(this);
    Image1_->setObjectName("Image1");
    Image1_->setCursor(Qt::CrossCursor);
    plat::Place(Image1_, 17, 8, 600, 361);
    // Diagram and segments are drawn through the canvas: sharp in a scaled window.
    Image1_->SetDeviceResolution(true);

    Label1_ = new plat::Label(this);
    Label1_->setObjectName("Label1");
    plat::Place(Label1_, 22, 378);

    StringGrid1_ = new plat::StringGrid(this);
    StringGrid1_->setObjectName("StringGrid1");
    plat::Place(StringGrid1_, 22, 403, 800, 275);
    StringGrid1_->SetColWidths({82, 129, 158, 163, 118, 110});
    StringGrid1_->SetDefaultRowHeight(22);
    StringGrid1_->SetFixedRows(1);
    // The header and one row for now; TabelleFuellen sets the real number.
    StringGrid1_->SetRowCount(2);
    plat::NameControl(StringGrid1_, "Auswertungstabelle");

    auto* GroupBox1 = new plat::GroupBox(this, "Diagramm-Optionen:");
    GroupBox1->setObjectName("GroupBox1");
    plat::Place(GroupBox1, 625, 8, 202, 280);

    RadioGroup2_ = new plat::RadioGroup(GroupBox1, "Darstellung:");
    RadioGroup2_->setObjectName("RadioGroup2");
    RadioGroup2_->SetColumns(2);
    RadioGroup2_->SetItems({"Kurve", "Flächen"});
    RadioGroup2_->SetItemIndex(0);
    plat::Place(RadioGroup2_, 16, 24, 169, 49);

    auto* GroupBox2 = new plat::GroupBox(GroupBox1, "Einblenden:");
    GroupBox2->setObjectName("GroupBox2");
    plat::Place(GroupBox2, 16, 79, 169, 99);
    CheckBox1_ = NeuesKaestchen(GroupBox2, "CheckBox1", "Halbwert", 16, 21);
    CheckBox2_ = NeuesKaestchen(GroupBox2, "CheckBox2", "Halbwertszeit", 16, 45);
    CheckBox4_ = NeuesKaestchen(GroupBox2, "CheckBox4", "Gitter", 16, 68);

    CheckBox3_ = NeuesKaestchen(GroupBox1, "CheckBox3", "Strecken in x-Richtung", 16, 192);

    RadioGroup1_ = new plat::RadioGroup(GroupBox1, "x-Achse:");
    RadioGroup1_->setObjectName("RadioGroup1");
    RadioGroup1_->SetColumns(2);
    RadioGroup1_->SetItems({"Schritte", "Zeit"});
    RadioGroup1_->SetItemIndex(1);
    plat::Place(RadioGroup1_, 16, 220, 169, 49);

    Button2_ = plat::NewButton(this, "Button2", "Drucken", 649, 294, 161, 33);
    // A click leaves the focus where it is: otherwise the table would lose it just
    // before the picture is taken and print its current cell highlighted.
    Button2_->setFocusPolicy(Qt::TabFocus);
    Button1_ = plat::NewButton(this, "Button1", "OK", 649, 336, 161, 33);

    // Done before the connections below, so that setting the starting values cannot reach a
    // handler.
    OptionenZuruecksetzen();

    connect(RadioGroup1_, &plat::RadioGroup::Click, this, &TAuswertung_Formular::RadioGroup1Click);
    connect(RadioGroup2_, &plat::RadioGroup::Click, this, &TAuswertung_Formular::RadioGroup2Click);
    // The signal clicked comes from the user's action and not from setChecked. Handlers and resets
    // can therefore change boxes without starting further handlers.
    connect(CheckBox1_, &QCheckBox::clicked, this, &TAuswertung_Formular::CheckBox1Click);
    connect(CheckBox2_, &QCheckBox::clicked, this, &TAuswertung_Formular::CheckBox2Click);
    connect(CheckBox3_, &QCheckBox::clicked, this, &TAuswertung_Formular::CheckBox3Click);
    connect(CheckBox4_, &QCheckBox::clicked, this, &TAuswertung_Formular::CheckBox4Click);
    connect(Image1_, &plat::Image::MouseDown, this, &TAuswertung_Formular::Image1MouseDown);
    connect(Image1_, &plat::Image::MouseMove, this, &TAuswertung_Formular::Image1MouseMove);
    connect(Image1_, &plat::Image::MouseUp, this, &TAuswertung_Formular::Image1MouseUp);
    connect(Image1_, &plat::Image::MouseLeave, this, &TAuswertung_Formular::Image1MouseLeave);
    connect(Button2_, &QPushButton::clicked, this, &TAuswertung_Formular::Button2Click);
    connect(Button1_, &QPushButton::clicked, this, &TAuswertung_Formular::Button1Click);

    // Needs the image and the table, whose context menus it fills, and creates the switches that
    // FormShow resets.
    ZusaetzeEinrichten();
}

void TAuswertung_Formular::ZusaetzeEinrichten()
{
    // Beside the specified controls: switches for the diagram, the series of
    // experiments, saving and the help, each in a context menu and with a key. The
    // right button keeps its meaning on the diagram (it removes the segments).
    schalter_ = new TDiagrammSchalter(this, ausgabe_ == TEdition::Lehrer);
    auto* serie = plat::NewAction(this, "Versuchsreihe", "Versuchsreihe …", QKeySequence("Ctrl+R"));
    auto* bildSpeichern = plat::NewAction(this, "BildSpeichern", "Diagramm als PNG speichern …",
                                          QKeySequence(QKeySequence::Save));
    auto* tabelleSpeichern = plat::NewAction(this, "TabelleSpeichern", "Tabelle als CSV speichern …",
                                             QKeySequence(QKeySequence::Save));
    // Both actions have the same key. With window-wide shortcuts Qt would find the key ambiguous
    // and trigger neither, so each is confined to the widget it belongs to and that widget's
    // children.
    for (QAction* a : {bildSpeichern, tabelleSpeichern})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    auto* hilfe = plat::NewAction(this, "Hilfe", "Hilfe", QKeySequence(Qt::Key_F1));

    QList<QAction*> bild = schalter_->Aktionen();
    bild << nullptr << serie << nullptr << bildSpeichern << nullptr << hilfe;
    QList<QAction*> fenster = schalter_->Aktionen();
    fenster << nullptr << serie << nullptr << bildSpeichern << tabelleSpeichern << nullptr << hilfe;
    plat::SetContextMenu(this, fenster);
    plat::SetContextMenu(Image1_, bild, false);
    plat::SetContextMenu(StringGrid1_, {tabelleSpeichern, nullptr, serie, nullptr, hilfe});
    // Ctrl+S saves what has the focus: the diagram or the table.
    removeAction(bildSpeichern);
    // Removing an action from a widget does not delete it; the menus and connections go on using
    // it.
    removeAction(tabelleSpeichern);

    connect(schalter_, &TDiagrammSchalter::Geaendert, this, &TAuswertung_Formular::DiagrammNeuZeichnen);
    connect(serie, &QAction::triggered, this, [this] {
        // The series is opened with the axis chosen at this moment: true for time, false for
        // steps.
        if (serie_)
            serie_->Zeigen(RadioGroup1_->ItemIndex() == 1);
    });
    connect(bildSpeichern, &QAction::triggered, this,
            [this] { BildSpeichern(this, Image1_->CopyPicture(), "Auswertung.png"); });
    connect(tabelleSpeichern, &QAction::triggered, this, [this] {
        // Built from the history and not read from the grid, whose cells hold texts padded for
        // centring.
        TabelleSpeichern(this, AuswertungAlsTabelle(lauf_.Verlauf, lauf_.ZeitProSchritt, lauf_.TrefferWort()),
                         "Auswertung.csv");
    });
    connect(hilfe, &QAction::triggered, this, [this] { HilfeZeigen(hilfe_, "Auswertung", this); });
}

// Gathers what is drawn on top of the plain diagram: the switches' own additions, then the
// half-life text and the fit, each only if its action exists and is checked. The actions are
// tested for null before they are asked.
TDiagrammZusaetze TAuswertung_Formular::Zusaetze() const
{
    TDiagrammZusaetze z = schalter_->Zusaetze();
    TZeitangabe zeit;
    zeit.Zeitachse = RadioGroup1_->ItemIndex() == 1;
    zeit.ZeitProSchritt = lauf_.ZeitProSchritt;
    // The unit comes from the diagram's current state, so the texts agree with the axis already
    // drawn.
    zeit.Einheit = diagramm_.ZeitMax().Einheit;
    if (schalter_->Halbwertszeit && schalter_->Halbwertszeit->isChecked())
        z.Texte.push_back(HalbwertszeitText(lauf_.Verlauf, lauf_.LaufWahrscheinlichkeit(), zeit));
    if (schalter_->Anpassung && schalter_->Anpassung->isChecked()) {
        const TAnpassung a = AnpassungAn(lauf_.Verlauf);
        // A fit that is not valid switches the fitted curve off and adds no text; AngepasstesP
        // then has no use.
        z.Anpassung = a.Gueltig;
        z.AngepasstesP = a.p;
        if (a.Gueltig)
            z.Texte.push_back(AnpassungText(a, zeit));
    }
    return z;
}

// The order matters: the drawing at the end reads the check boxes, the axis choice and the
// switches, so all of them must be back at their starting values by then.
void TAuswertung_Formular::FormShow()
{
    StreckeAktiv = false;
    TitelzeileSchreiben();
    OptionenZuruecksetzen();
    schalter_->Zuruecksetzen();
    TabelleFuellen();
    DiagrammEinrichten();
}

void TAuswertung_Formular::TitelzeileSchreiben()
{
    const auto& z = lauf_;
    // Laplace dice get a fixed text, 1/6 to six decimals, because the probability setting applies
    // to the other types only.
    const QString wahrscheinlichkeit = z.Wuerfeltyp == TWuerfeltyp::Laplace
                                           ? QString("0,166667")
                                           : WahrscheinlichkeitText(z.Wahrscheinlichkeit);
    Label1_->SetCaption(QString("Typ: ") + WuerfeltypName(z.Wuerfeltyp) +
                        ";  \"Zerfalls\"-Wahrscheinlichkeit pro Schritt: " + wahrscheinlichkeit +
                        ";  Zeit pro Schritt: " + QString::fromStdString(z.ZeitProSchritt.ZeitText()));
}

void TAuswertung_Formular::OptionenZuruecksetzen()
{
    RadioGroup2_->SetItemIndex(0);
    CheckBox1_->setChecked(false);
    // The student edition has to find the half-life by hand.
    CheckBox1_->setEnabled(ausgabe_ == TEdition::Lehrer);
    CheckBox2_->setChecked(false);
    // The half-life lines build on the half-value line, so this box stays locked until CheckBox1
    // is ticked.
    CheckBox2_->setEnabled(false);
    CheckBox3_->setChecked(false);
    CheckBox4_->setChecked(true);
    CheckBox4_->setEnabled(true);
    RadioGroup1_->SetItemIndex(1);
}

void TAuswertung_Formular::TabelleFuellen()
{
    const auto& verlauf = lauf_.Verlauf;
    const QString w = lauf_.TrefferWort();
    const int L = static_cast<int>(verlauf.size());
    auto* g = StringGrid1_;
    // L counts give L - 1 throws, to which the header and a closing row are added. A history of 5,
    // 2, 0 has L = 3 and needs 4 rows: header, 5 to 2, 2 to 0, and the closing row.
    g->SetRowCount(L + 1);

    const QStringList kopf = {" Schritt Nr.:",           " verstrichene Zeit:", " Anzahl Würfel vorher:",
                              " Anzahl Würfel nachher:", " Anzahl " + w + ":",  " Anteil " + w + ":"};
    for (int spalte = 0; spalte < kopf.size(); ++spalte)
        g->SetCells(spalte, 0, kopf[spalte]);

    // Centring depends on the column width and the font, so the column widths must be set before
    // the table is filled.
    const QFont f = g->font();
    auto zelle = [&](int spalte, int zeile, const QString& text) {
        g->SetCells(spalte, zeile, ZelleZentrieren(text, g->ColWidth(spalte), f));
    };
    auto zeitNach = [&](int schritte) {
        // Works on a local value, so the run's own elapsed time is not touched.
        TZeitraum t;
        t.SetzeVielfaches(lauf_.ZeitProSchritt, schritte);
        t.Normalisieren();
        return QString::fromStdString(t.ZeitText());
    };

    // Row r compares neighbouring counts. For 5, 2, 0 the first row shows 5 before, 2 after, 3
    // hits and "60,0%".
    for (int r = 1; r < L; ++r) {
        const long long vorher = verlauf[r - 1];
        const long long nachher = verlauf[r];
        zelle(0, r, QString::number(r));
        zelle(1, r, zeitNach(r));
        zelle(2, r, QString::number(vorher));
        zelle(3, r, QString::number(nachher));
        zelle(4, r, QString::number(vorher - nachher));
        zelle(5, r, QString::fromStdString(AnteilText(vorher, nachher)));
    }
    zelle(0, L, QString::number(L));
    zelle(1, L, zeitNach(L));
    // Written as a fixed 0, which fits a finished run, whose history ends in 0. The row stands for
    // a step that is no longer thrown, hence the dashes.
    zelle(2, L, "0");
    zelle(3, L, "-");
    zelle(4, L, "-");
    zelle(5, L, "-");
    // Brings the first throw back to the top if the table was scrolled in an earlier showing. Row
    // 0 is the fixed header.
    g->SetTopRow(1);
}

void TAuswertung_Formular::DiagrammEinrichten()
{
    auto& d = diagramm_;
    d.SetzeFarben(AuswertungsFarben());
    // Read again at each showing, since the window may by then be on a screen with another scale.
    d.SetzeGeraeteskala(Image1_->devicePixelRatioF());
    d.SetzeGroesse(Image1_->width(), Image1_->height(), 12, 10);
    // A fresh set of options drops what was chosen in an earlier showing. It has to agree with the
    // controls as OptionenZuruecksetzen leaves them, for example with the time axis.
    TDiagrammOptionen optionen;
    optionen.Zeitachse = true;
    optionen.OhneEndmarke = true;
    optionen.Gross = true;
    d.SetzeOptionen(optionen);
    d.SetzeZeitProSchritt(lauf_.ZeitProSchritt);
    d.SetzeWahrscheinlichkeit(lauf_.LaufWahrscheinlichkeit());
    d.SetzeRestanzahlEnde(1.5);
    DiagrammNeuZeichnen();
}

// The single way to a new picture. It starts from the history, so hand-drawn segments are lost
// with every call.
void TAuswertung_Formular::DiagrammNeuZeichnen()
{
    // The redraw wipes a rubber band still being dragged, too.
    StreckeAktiv = false;
    // The texts name the unit of the time axis, that of the showing's first drawing
    // (the additions are off in it).
    diagramm_.SetzeZusaetze(Zusaetze());
    // The box is read here and not kept in the diagram, which is why its handler only asks for a
    // redraw.
    if (CheckBox3_->isChecked())
        diagramm_.ZeichneGestreckt(lauf_.Verlauf, 0.03);
    else
        diagramm_.Zeichne(lauf_.Verlauf);
    diagramm_.Ausgeben(Image1_->Picture().Canvas(), 0, 0);
    // The description is renewed with the picture, because it is derived from the diagram just
    // drawn.
    plat::SetPictureDescription(Image1_, "Auswertungsdiagramm", DiagrammBeschreibung(diagramm_));
    Image1_->Repaint();
}

// Draws the band between the two stored points with an inverting pen. A second call with the same
// points restores the pixels beneath, so the same method shows and erases the band. Changing a
// point between the two calls would leave a trace behind.
void TAuswertung_Formular::GummibandZeichnen()
{
    auto& c = Image1_->Picture().Canvas();
    // The whole pen is set on each call, since Image1MouseUp leaves a solid green one on the
    // canvas.
    c.pen = plat::Pen{plat::clBlack, 1, plat::PenStyle::DashDot, plat::PenMode::NotXor};
    c.MoveTo(StreckenAnfang.x, StreckenAnfang.y);
    c.LineTo(StreckenEnde.x, StreckenEnde.y);
}

// --- options ----------------------------------------------------------------------

void TAuswertung_Formular::RadioGroup1Click()
{
    diagramm_.SetzeZeitachse(RadioGroup1_->ItemIndex() == 1);
    DiagrammNeuZeichnen();
}

void TAuswertung_Formular::RadioGroup2Click()
{
    // Choosing the areas unticks and locks the grid box. Going back to the curve only unlocks it:
    // the grid stays off until the user ticks it again.
    const bool flaechen = RadioGroup2_->ItemIndex() == 1;
    if (flaechen) {
        // The grid would hide behind the bars.
        CheckBox4_->setChecked(false);
        CheckBox4_->setEnabled(false);
    } else {
        CheckBox4_->setEnabled(true);
    }
    diagramm_.SetzeFlaechen(flaechen);
    if (flaechen)
        diagramm_.SetzeGitterAus(true);
    DiagrammNeuZeichnen();
}

void TAuswertung_Formular::CheckBox1Click()
{
    const bool halbwert = CheckBox1_->isChecked();
    // Without the half-value line the half-life lines go too. Ticking the box again always starts
    // with the half-value line alone.
    if (!halbwert)
        CheckBox2_->setChecked(false);
    CheckBox2_->setEnabled(halbwert);
    diagramm_.SetzeHalbwertModus(halbwert ? THalbwertlinien::Halbwert : THalbwertlinien::Keine);
    DiagrammNeuZeichnen();
}

void TAuswertung_Formular::CheckBox2Click()
{
    // This box can be clicked only while CheckBox1 is ticked, so unticking it falls back to the
    // half-value line and not to no lines.
    diagramm_.SetzeHalbwertModus(CheckBox2_->isChecked() ? THalbwertlinien::MitHalbwertszeit
                                                         : THalbwertlinien::Halbwert);
    DiagrammNeuZeichnen();
}

void TAuswertung_Formular::CheckBox3Click() { DiagrammNeuZeichnen(); }

void TAuswertung_Formular::CheckBox4Click()
{
    // The box says "show the grid" while the setting says "grid off", hence the negation.
    diagramm_.SetzeGitterAus(!CheckBox4_->isChecked());
    DiagrammNeuZeichnen();
}

// --- segments drawn by hand ---------------------------------------------------------

void TAuswertung_Formular::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button == Qt::LeftButton) {
        if (StreckeAktiv)
            GummibandZeichnen(); // a band left over from a lost release
        // Both points start at the click. The band is drawn at once even so, because the first
        // move erases it by drawing it again and the calls must come in pairs.
        StreckenAnfang = StreckenEnde = plat::Point{x, y};
        StreckeAktiv = true;
        GummibandZeichnen();
        Image1_->Repaint();
    } else if (button == Qt::RightButton) {
        // The redraw removes all segments and also ends a drag in progress; later moves are then
        // ignored.
        DiagrammNeuZeichnen();
    }
}

void TAuswertung_Formular::Image1MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x,
                                           int y)
{
    // Compared for equality, so a further button or a modifier key freezes the band where it is.
    // The drag is not ended and goes on once only the left button is held.
    if (!StreckeAktiv || buttons != Qt::LeftButton || modifiers != Qt::NoModifier)
        return;
    // Erase with the old end point, then move it, then draw: in another order the old band would
    // stay on the picture.
    GummibandZeichnen();
    StreckenEnde = plat::Point{x, y};
    GummibandZeichnen();
    Image1_->Repaint();
}

void TAuswertung_Formular::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    if (!StreckeAktiv)
        return;
    // The band is erased before its end point is replaced by the place of release; only then is
    // the lasting segment drawn.
    GummibandZeichnen();
    StreckenEnde = plat::Point{x, y};
    auto& c = Image1_->Picture().Canvas();
    // Copy mode overwrites the pixels, so this line cannot be undone by drawing it twice; it stays
    // until the next full redraw.
    c.pen = plat::Pen{RGB(0, 128, 0), 2, plat::PenStyle::Solid, plat::PenMode::Copy};
    c.MoveTo(StreckenAnfang.x, StreckenAnfang.y);
    c.LineTo(StreckenEnde.x, StreckenEnde.y);
    StreckeAktiv = false;
    Image1_->Repaint();
}

void TAuswertung_Formular::Image1MouseLeave()
{
    if (!StreckeAktiv)
        return;
    // Leaving the image cancels the drag: the band is erased and no segment is kept.
    GummibandZeichnen();
    StreckeAktiv = false;
    Image1_->Repaint();
}

// --- buttons ----------------------------------------------------------------------

void TAuswertung_Formular::Button2Click()
{
    // The whole client area as it is on screen, segments included.
    const QImage bild = DruckBild();
    plat::PrintImage(this, bild, QPageLayout::Portrait);
}

QImage TAuswertung_Formular::DruckBild() { return ClientImage(); }

void TAuswertung_Formular::Button1Click() { Close(); }

/*
 * Builds the main window and keeps it in step with ablauf_, which holds the run, its dice field,
 * table and diagram. A button, a radio choice or a timer tick hands the control settings over
 * where the run needs them, calls ablauf_ and then AnzeigeAktualisieren, which pulls the results
 * back into the widgets. Counters remembered from the last update tell the timer, table and
 * diagram whether anything changed. The timer follows orders issued by the run, so each tick leads
 * back through WeiterImAblauf to the next order.
 */
#include "decaydice/Hauptformular.h"

#include "decaydice/Bausteine.h"
#include "decaydice/SerienFormular.h"
#include "decaydice/Tabellen.h"
#include "decaydice/Zusaetze.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"
#include "platform/ContextMenu.h"
#include "platform/Help.h"
#include "platform/Numbers.h"

#include <QAction>

#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

/// A caption that must end before `bis` (where its value or the next control starts).
plat::Label* Beschriftung(QWidget* parent, const QString& text, int x, int y, int bis)
{
    auto* l = new plat::Label(parent, text);
    // Keeps three pixels free before the neighbour: x = 8 and bis = 100 leave 89 for the text.
    plat::FitTextWidth(l, text, bis - x - 3);
    plat::Place(l, x, y);
    return l;
}

plat::GroupBox* Gruppe(QWidget* parent, const char* name, const QString& text, const QFont& font, int x,
                       int y, int w, int h)
{
    auto* g = new plat::GroupBox(parent, text);
    g->setObjectName(name);
    g->setFont(font);
    plat::Place(g, x, y, w, h);
    return g;
}

plat::Panel* Tafel(QWidget* parent, const char* name, const QFont& font, int x, int y, int w, int h)
{
    auto* p = new plat::Panel(parent);
    p->setObjectName(name);
    p->setFont(font);
    plat::Place(p, x, y, w, h);
    return p;
}

} // namespace

THaupt_Formular::THaupt_Formular(plat::SeedSource seeds, QWidget* parent)
    : plat::Form(parent), ablauf_(std::move(seeds))
{
    setObjectName("Haupt_Formular");
    SetCaption("Kubiko");
    SetMaximized(true);
    SetStayOnTop(true);
    SetBorderIcons(0);
    SetClientSize(1016, 708);
    setFont(plat::LegacyFont("Tahoma", 13, true));
    const QFont gruppenFont = plat::LegacyFont("Tahoma", 11, true);

    // --- settings ---
    auto* GroupBox2 = Gruppe(this, "GroupBox2", "Grundeinstellungen:", gruppenFont, 8, 8, 513, 97);
    // The form's font is passed explicitly because the panel would otherwise inherit the group's
    // font, as Qt children do.
    auto* Panel2 = Tafel(GroupBox2, "Panel2", font(), 8, 20, 442, 69);
    Beschriftung(Panel2, "Würfel-Typ:", 8, 9, 100);
    Label6_ = plat::NewLabel(Panel2, "Label6", "", 100, 9);
    Beschriftung(Panel2, "\"Zerfalls\"-Wahrscheinlichkeit pro Schritt:", 8, 28, 264);
    Label7_ = plat::NewLabel(Panel2, "Label7", "", 264, 28);
    Beschriftung(Panel2, "Anfängliche Anzahl \"unzerfallener\" Würfel:", 8, 47, 264);
    Label8_ = plat::NewLabel(Panel2, "Label8", "", 264, 47);
    plat::NewLabel(Panel2, nullptr, "Zeit pro Schritt:", 336, 9);
    Label18_ = plat::NewLabel(Panel2, "Label18", "", 360, 28);
    Button1_ = plat::NewButton(GroupBox2, "Button1", "Neu", 456, 29, 49, 44);
    Button1_->setFont(font());

    Button4_ = plat::NewButton(this, "Button4", "Info", 529, 22, 62, 33);
    Button4_->setFont(gruppenFont);
    Button6_ = plat::NewButton(this, "Button6", "ENDE", 529, 63, 62, 33);
    Button6_->setFont(gruppenFont);

    // --- run ---
    auto* GroupBox3 = Gruppe(this, "GroupBox3", "Ablauf:", gruppenFont, 8, 111, 585, 185);
    auto* Panel1 = Tafel(GroupBox3, "Panel1", font(), 8, 20, 361, 65);
    Beschriftung(Panel1, "Anzahl schon durchgeführter Schritte:", 8, 9, 259);
    Label9_ = plat::NewLabel(Panel1, "Label9", "", 259, 9);
    Beschriftung(Panel1, "Verstrichene Zeit:", 8, 25, 259);
    Label16_ = plat::NewLabel(Panel1, "Label16", "", 259, 25);
    Beschriftung(Panel1, "Anzahl noch nicht \"zerfallener\" Würfel:", 8, 42, 259);
    Label10_ = plat::NewLabel(Panel1, "Label10", "", 259, 42);

    auto* Label13 = new plat::Label(GroupBox3, "Ablaufgeschwindigkeit:  langsam");
    Label13->setObjectName("Label13");
    Label13->setFont(font());
    plat::FitTextWidth(Label13, Label13->Caption(), 205 - 14 - 3);
    plat::Place(Label13, 14, 96);
    ScrollBar1_ = new plat::ScrollBar(Qt::Horizontal, GroupBox3);
    ScrollBar1_->setObjectName("ScrollBar1");
    // The position goes to the run unchanged as Geschwindigkeit, with 0 at the slow end and 100 at
    // the fast one.
    ScrollBar1_->SetRange(0, 100);
    ScrollBar1_->SetPosition(50);
    ScrollBar1_->SetLargeChange(10);
    plat::Place(ScrollBar1_, 205, 94, 116, 17);
    plat::NameControl(ScrollBar1_, "Ablaufgeschwindigkeit");
    auto* Label14 = plat::NewLabel(GroupBox3, "Label14", "schnell", 328, 96);
    Label14->setFont(font());

    RadioGroup1_ = new plat::RadioGroup(GroupBox3, "Haltepunkte:");
    RadioGroup1_->setObjectName("RadioGroup1");
    // The order must match THaltepunkte, because Haltepunkte() casts the index straight to it.
    RadioGroup1_->SetItems(
        {"Jeden Teilschritt bestätigen", "Jeden Schritt bestätigen", "Keine Bestätigungen"});
    RadioGroup1_->SetItemIndex(0);
    plat::Place(RadioGroup1_, 383, 15, 193, 101);

    auto* Panel3 = Tafel(GroupBox3, "Panel3", font(), 8, 122, 568, 55);
    Label11_ = plat::NewLabel(Panel3, "Label11", "", 16, 8);
    Label12_ = new plat::Label(Panel3);
    Label12_->setObjectName("Label12");
    Label12_->setFont(plat::LegacyFont("Arial", 19, true, true));
    Label12_->SetFontColor(QColor(128, 0, 128));
    Label12_->SetBounds(16, 27, 441, 23);
    Button2_ = plat::NewButton(Panel3, "Button2", "Start", 485, 10, 73, 35);

    // --- history ---
    auto* GroupBox1 = Gruppe(this, "GroupBox1", "Verlauf:", gruppenFont, 598, 8, 411, 288);
    TabControl1_ = new plat::TabControl(GroupBox1);
    TabControl1_->setObjectName("TabControl1");
    TabControl1_->setFont(font());
    TabControl1_->SetTabs({"Tabelle", "Diagramm"});
    // Tab 1 is the diagram. This must agree with the hide and show calls at the end of the
    // constructor and with the index tests further down.
    TabControl1_->SetTabIndex(1);
    plat::Place(TabControl1_, 13, 17, 385, 263);
    // Image and grid cover almost the same area of the tab control, so their visibility is
    // switched by hand in TabControl1Change.
    Image1_ = new plat::Image(TabControl1_);
    Image1_->setObjectName("Image1");
    plat::Place(Image1_, 16, 31, 353, 218);
    // Picture and run are both told about the scaling here, before AnzeigeAktualisieren draws the
    // diagram for the first time.
    if (Image1_->devicePixelRatioF() != 1.0) {
        // Scaled: the diagram is drawn at the window's device resolution, sharp.
        Image1_->SetDeviceResolution(true);
        ablauf_.SetzeDiagrammskala(Image1_->devicePixelRatioF());
    }
    StringGrid1_ = new plat::StringGrid(TabControl1_);
    StringGrid1_->setObjectName("StringGrid1");
    plat::Place(StringGrid1_, 16, 32, 353, 217);
    StringGrid1_->SetColWidths({68, 82, 84, 81});
    StringGrid1_->SetDefaultRowHeight(18);
    StringGrid1_->SetFixedRows(1);
    // Row 0 is the fixed header and row 1 the first data row, which is there before it has
    // content.
    StringGrid1_->SetRowCount(2);
    plat::NameControl(StringGrid1_, "Verlaufstabelle");
    Button3_ = plat::NewButton(TabControl1_, "Button3", "Auswertung", 240, 60, 99, 27);

    // The dice field is painted on the window itself; this carries its name and copy.
    Feld_ = new plat::PictureRegion(this, [this] { return plat::QtImage(ablauf_.Feld()); });
    Feld_->setObjectName("Feld");

    // Created idle; TimerAbgleichen starts and stops it on the run's orders.
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");

    connect(Button1_, &QPushButton::clicked, this, &THaupt_Formular::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &THaupt_Formular::Button2Click);
    connect(Button3_, &QPushButton::clicked, this, &THaupt_Formular::Button3Click);
    connect(Button4_, &QPushButton::clicked, this, &THaupt_Formular::Button4Click);
    connect(Button6_, &QPushButton::clicked, this, &THaupt_Formular::Button6Click);
    connect(RadioGroup1_, &plat::RadioGroup::Click, this, &THaupt_Formular::RadioGroup1Click);
    connect(TabControl1_, &plat::TabControl::Change, this, &THaupt_Formular::TabControl1Change);
    connect(timer1_, &QTimer::timeout, this, &THaupt_Formular::WeiterImAblauf);

    // Needs Image1_, StringGrid1_ and Feld_ to exist, because it attaches context menus to them.
    ZusaetzeEinrichten();

    // The run exists from the start (initialised and thrown), so the window can
    // paint before it is shown.
    StringGrid1_->hide();
    Image1_->show();
    AnzeigeAktualisieren();
}

// The deletion of the help object held by a unique_ptr needs plat::Hilfe as a complete type, which
// it is in this source file.
THaupt_Formular::~THaupt_Formular() = default;

void THaupt_Formular::ZusaetzeEinrichten()
{
    // Beside the specified controls: switches for the small diagram, the series of
    // experiments, saving and the help, each in a context menu and with a key.
    hilfe_ = std::make_unique<plat::Hilfe>(this, "decaydice");
    schalter_ = new TDiagrammSchalter(this, false);
    auto* serie = plat::NewAction(this, "Versuchsreihe", "Versuchsreihe …", QKeySequence("Ctrl+R"));
    auto* feldSpeichern = plat::NewAction(this, "FeldSpeichern", "Würfelfeld als PNG speichern …",
                                          QKeySequence(QKeySequence::Save));
    auto* bildSpeichern = plat::NewAction(this, "BildSpeichern", "Diagramm als PNG speichern …",
                                          QKeySequence(QKeySequence::Save));
    auto* tabelleSpeichern = plat::NewAction(this, "TabelleSpeichern", "Tabelle als CSV speichern …",
                                             QKeySequence(QKeySequence::Save));
    // The three save actions share one key. Each reacts just while the focus is in its own widget
    // or a child of it; with a window-wide context Qt would find the key ambiguous and trigger
    // none of them.
    for (QAction* a : {feldSpeichern, bildSpeichern, tabelleSpeichern})
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    auto* hilfe = plat::NewAction(this, "Hilfe", "Hilfe", QKeySequence(Qt::Key_F1));

    QList<QAction*> bild = schalter_->Aktionen();
    bild << nullptr << serie << nullptr << bildSpeichern << nullptr << hilfe;
    QList<QAction*> fenster = schalter_->Aktionen();
    fenster << nullptr << serie << nullptr << feldSpeichern << bildSpeichern << tabelleSpeichern << nullptr
            << hilfe;
    plat::SetContextMenu(this, fenster);
    plat::SetContextMenu(Image1_, bild);
    plat::SetContextMenu(StringGrid1_, {tabelleSpeichern, nullptr, serie, nullptr, hilfe});
    plat::SetContextMenu(Feld_, {feldSpeichern, nullptr, serie, nullptr, hilfe});
    // Ctrl+S saves what has the focus: the field, the diagram or the table.
    for (QAction* a : {feldSpeichern, bildSpeichern, tabelleSpeichern})
        removeAction(a);

    connect(schalter_, &TDiagrammSchalter::Geaendert, this, [this] {
        // The run takes the new switches first; DiagrammAbgleichen then redraws if the diagram's
        // counter has moved.
        ablauf_.SetzeDiagrammZusaetze(schalter_->Zusaetze());
        DiagrammAbgleichen();
    });
    // serie_ is tested when the action fires, because SetzeSerie is called after this constructor
    // has finished.
    connect(serie, &QAction::triggered, this, [this] {
        if (serie_)
            serie_->Zeigen(true);
    });
    connect(feldSpeichern, &QAction::triggered, this,
            [this] { BildSpeichern(this, plat::QtImage(ablauf_.Feld()), "Wuerfelfeld.png"); });
    connect(bildSpeichern, &QAction::triggered, this,
            [this] { BildSpeichern(this, Image1_->CopyPicture(), "Verlauf.png"); });
    connect(tabelleSpeichern, &QAction::triggered, this, [this] {
        // Built from the run's history and not from the grid, so the centring applied to the
        // displayed cells does not reach the file.
        TabelleSpeichern(this, VerlaufAlsTabelle(Lauf().Verlauf, Lauf().TrefferWort()), "Verlauf.csv");
    });
    connect(hilfe, &QAction::triggered, this, [this] { HilfeZeigen(hilfe_.get(), "Hauptfenster", nullptr); });
}

void THaupt_Formular::SetzeFenster(plat::Form* auswertung, plat::Form* einstellungen, plat::Form* info,
                                   plat::Form* start)
{
    // Stores the pointers without taking ownership. It has to be called before the window is first
    // shown, because FormShow opens start_; each user of a pointer tests it for null.
    auswertung_ = auswertung;
    einstellungen_ = einstellungen;
    info_ = info;
    start_ = start;
}

void THaupt_Formular::FormShow()
{
    if (initialisiert_)
        return;
    // Set before ShowModal, which runs its own event loop: another show event during that time
    // returns above instead of opening the start window twice.
    initialisiert_ = true;
    if (start_)
        start_->ShowModal();
    SetCaption("Kubiko");
    // The run made in the constructor is set up afresh once the start window has closed, and the
    // display below then follows it.
    ablauf_.Initialisieren();
    StringGrid1_->hide();
    Image1_->show();
    AnzeigeAktualisieren();
}

THaltepunkte THaupt_Formular::Haltepunkte() const
{
    // Clamping turns -1, nothing selected, into the first choice, so the cast gets an index from 0
    // to 2.
    return static_cast<THaltepunkte>(std::clamp(RadioGroup1_->ItemIndex(), 0, 2));
}

void THaupt_Formular::BedienungUebergeben()
{
    // Called before the run advances or reacts to a button. The scroll bar has no handler of its
    // own, so a new speed takes effect at the next tick or click that comes through here.
    ablauf_.Haltepunkte = Haltepunkte();
    ablauf_.Geschwindigkeit = ScrollBar1_->Position();
}

void THaupt_Formular::WeiterImAblauf()
{
    BedienungUebergeben();
    ablauf_.WeiterImAblauf();
    AnzeigeAktualisieren();
}

void THaupt_Formular::TimerAbgleichen()
{
    // An order counts as new by its number, not its content. Calling start() on a running QTimer
    // restarts the interval, so without this test each display update would delay the next tick; a
    // new number with the same interval restarts it on purpose.
    const TTimerAuftrag& t = ablauf_.Timer();
    if (t.Auftrag == timerAuftrag_)
        return;
    timerAuftrag_ = t.Auftrag;
    if (t.Laeuft)
        timer1_->start(t.Intervall);
    else
        timer1_->stop();
}

void THaupt_Formular::TabelleAbgleichen()
{
    // Two counters are compared: one for new starts, which force a full refill, and one for
    // changes within the same table.
    const bool neu = ablauf_.TabellenNeustarts() != tabellenNeustart_;
    if (!neu && ablauf_.TabellenStand() == tabellenStand_)
        return;
    const auto& zeilen = ablauf_.Tabelle();
    auto* g = StringGrid1_;
    const QFont f = g->font();
    const int anzahl = static_cast<int>(zeilen.size());
    g->SetRowCount(anzahl);
    // Only rows that can have changed: all after a new start, else from the last
    // one shown (the first throw fills row 1 in place).
    const int ab = neu ? 0 : std::max(1, gezeigteZeilen_ - 1);
    for (int r = ab; r < anzahl; ++r) {
        for (int spalte = 0; spalte < 4; ++spalte) {
            const QString text =
                QString::fromStdString(zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(spalte)]);
            // The header and empty cells are passed on as they are; other texts are centred for
            // the column's width and font.
            g->SetCells(spalte, r,
                        r == 0 || text.isEmpty() ? text : ZelleZentrieren(text, g->ColWidth(spalte), f));
        }
    }
    // Scrolls to the end while the table grows: 30 rows put row 20 on top, and with 11 or fewer
    // the top stays at row 1, below the header.
    if (!neu)
        g->SetTopRow(std::max(1, anzahl - 10));
    // Remembered last, because the row range above depends on the previous gezeigteZeilen_.
    tabellenNeustart_ = ablauf_.TabellenNeustarts();
    tabellenStand_ = ablauf_.TabellenStand();
    gezeigteZeilen_ = anzahl;
}

void THaupt_Formular::DiagrammAbgleichen()
{
    // Skips the drawing when the counter is unchanged, so calling this after each step costs
    // little.
    if (ablauf_.DiagrammStand() == diagrammStand_)
        return;
    diagrammStand_ = ablauf_.DiagrammStand();
    ablauf_.VerlaufsDiagramm().Ausgeben(Image1_->Picture().Canvas(), 0, 0);
    plat::SetPictureDescription(Image1_, "Verlaufsdiagramm",
                                DiagrammBeschreibung(ablauf_.VerlaufsDiagramm()));
    Image1_->Repaint();
}

void THaupt_Formular::AuswertungsknopfAktualisieren()
{
    // The button lies over the diagram, so it appears when that tab is open and the run has ended.
    // Both conditions can change separately, hence the calls from the tab handler and from
    // AnzeigeAktualisieren.
    const bool zeigen = TabControl1_->TabIndex() == 1 && ablauf_.Beendet();
    Button3_->setVisible(zeigen);
    Button3_->setEnabled(zeigen);
}

void THaupt_Formular::AnzeigeAktualisieren()
{
    // The timer is set before the display, so that "weiter" already shows it running.
    TimerAbgleichen();
    TabelleAbgleichen();
    DiagrammAbgleichen();
    AuswertungsknopfAktualisieren();

    const auto& z = ablauf_.Lauf();
    const TAnzeige a = ablauf_.Anzeige();
    Label6_->SetCaption(QString::fromStdString(a.Wuerfeltyp));
    // The longer type names would run into "Zeit pro Schritt:".
    plat::FitTextWidth(Label6_, Label6_->Caption(), 336 - 100 - 3);
    // Laplace dice get a fixed text because the settings dialog does not update Wahrscheinlichkeit
    // for that type.
    Label7_->SetCaption(z.Wuerfeltyp == TWuerfeltyp::Laplace ? QString("0,166667")
                                                             : WahrscheinlichkeitText(z.Wahrscheinlichkeit));
    Label8_->SetCaption(QString::fromStdString(a.Anfangsanzahl));
    Label18_->SetCaption(QString::fromStdString(a.ZeitProSchritt));
    Label9_->SetCaption(QString::fromStdString(a.Schritte));
    Label16_->SetCaption(QString::fromStdString(a.Verstrichen));
    Label10_->SetCaption(QString::fromStdString(a.Uebrig));
    Label11_->SetCaption(QString::fromStdString(a.Status1));
    Label12_->SetCaption(QString::fromStdString(a.Status2));
    Button2_->setText(QString::fromStdString(a.Knopf2));
    Button2_->setEnabled(a.Knopf2Aktiv);
    // The region is fitted to the field's current size each time. Its corner (8, 300) must match
    // the one in FormPaint, or name and copy would belong to a different area than the painted
    // dice.
    plat::Place(Feld_, 8, 300, ablauf_.Feld().Width(), ablauf_.Feld().Height());
    // Two empty status lines give a single space, which simplified() reduces to an empty text, so
    // the description then starts without a stray "; ".
    const QString status = QString::fromStdString(a.Status1 + " " + a.Status2).simplified();
    plat::SetPictureDescription(Feld_, "Würfelfeld",
                                (status.isEmpty() ? QString() : status + "; ") +
                                    "noch nicht zerfallen: " + QString::fromStdString(a.Uebrig) + " Würfel");

    // The field must match the status lines at once, not at the next idle paint.
    if (isVisible())
        repaint();
}

void THaupt_Formular::FormPaint(QPainter& painter)
{
    // Only copies: the run draws the field when its state changes.
    painter.drawImage(8, 300, plat::QtImage(ablauf_.Feld()));
}

void THaupt_Formular::FormClose()
{
    // Ends the run first and then lets the QTimer follow the run's order, since the two are
    // separate.
    ablauf_.Beenden();
    TimerAbgleichen();
}

void THaupt_Formular::Button1Click()
{
    // The run stops before the dialog opens; the labels change once it has closed.
    ablauf_.Anhalten();
    // ShowModal keeps processing events, so a timer still running would go on advancing the run
    // behind the open dialog.
    TimerAbgleichen();
    update();
    if (einstellungen_)
        einstellungen_->ShowModal();
    // Starts a new run with whatever the dialog wrote into the shared run state, and does so even
    // if no dialog is set.
    ablauf_.Neu();
    AnzeigeAktualisieren();
}

void THaupt_Formular::Button2Click()
{
    // What the button does depends on the run's state; its caption and enabled state come back
    // through Anzeige().
    BedienungUebergeben();
    ablauf_.Knopf2();
    AnzeigeAktualisieren();
}

void THaupt_Formular::Button3Click()
{
    if (auswertung_)
        auswertung_->ShowModal();
}

void THaupt_Formular::Button4Click()
{
    if (info_)
        info_->ShowModal();
}

void THaupt_Formular::Button6Click() { Close(); }

void THaupt_Formular::RadioGroup1Click()
{
    BedienungUebergeben();
    // BedienungUebergeben has already stored the value; this call also tells the run that the
    // choice was just made, and the display then follows at once.
    ablauf_.HaltepunkteGewaehlt(Haltepunkte());
    AnzeigeAktualisieren();
}

void THaupt_Formular::TabControl1Change()
{
    // Switches visibility and nothing else: table and diagram are both updated while hidden, so
    // neither needs refilling here.
    if (TabControl1_->TabIndex() == 1) {
        StringGrid1_->hide();
        Image1_->show();
        Image1_->Repaint();
    } else {
        StringGrid1_->show();
        Image1_->hide();
    }
    AuswertungsknopfAktualisieren();
}

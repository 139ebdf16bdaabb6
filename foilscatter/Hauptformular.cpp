/*
 * Runs the main window: it owns the lattice, the beam, the renderer, the picture and the flight,
 * and turns buttons, keys, wheel and drags into changes of them. A change of the scene goes
 * through Neuzeichnen, whose timer leads to SzeneAktualisieren; that draws into Bild_, and the
 * flight's frames are laid over a copy in Flugbild_. BildZeigen paints the flight's picture while
 * it is valid and the bare scene otherwise. The flight and the renderer refer to the beam and the
 * lattice, so the flight is dropped and the renderer detached or destroyed before either of these
 * goes.
 */
#include "foilscatter/Hauptformular.h"

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/AtomgitterWarten.h"
#include "foilscatter/Ausgabe.h"
#include "foilscatter/Bausteine.h"
#include "foilscatter/Bilder.h"
#include "foilscatter/Flug.h"
#include "foilscatter/FlugFormular.h"
#include "foilscatter/Flugbild.h"
#include "foilscatter/FortschrittsanzeigeFormular.h"
#include "foilscatter/InfoFormular.h"
#include "foilscatter/Kontextmenue.h"
#include "foilscatter/ParameterFormular1.h"
#include "foilscatter/ParameterFormular2.h"
#include "foilscatter/StartFormular.h"
#include "foilscatter/WinkelverteilungsFormular.h"
#include "foilscatter/ZielFormular.h"
#include "foilscatter/Zielbahn.h"
#include "foilscatter/Zusaetze.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"
#include "platform/Help.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

#include <cstdlib>
#include <exception>
#include <functional>
#include <new>

namespace {

/// Height and width of the picture.
constexpr int kBildgroesse = 672;

/// Thomson's atoms: pale discs of spread charge.
constexpr plat::Color Thomsonfarbe{255, 222, 222};

// The button shows only a picture, so the hint also serves as its name for NameControl.
plat::SpeedButton* Navigationsknopf(QWidget* parent, const char* name, const QString& hinweis, TGlyphe glyphe,
                                    int x, int y, int w, int h)
{
    auto* b = new plat::SpeedButton(parent);
    b->setObjectName(name);
    b->setToolTip(hinweis);
    plat::NameControl(b, hinweis);
    b->SetGlyphs(Glyphe(glyphe, TGlyphenzustand::Normal), Glyphe(glyphe, TGlyphenzustand::Gesperrt),
                 Glyphe(glyphe, TGlyphenzustand::Gedrueckt));
    b->setIconSize(QSize(24, 24));
    plat::Place(b, x, y, w, h);
    return b;
}

/// The renderer of the main window for the current settings and lattice.
TAusgabeEinstellungen Szeneneinstellungen(const TGittereinstellungen& g, const TAtomgitter& gitter)
{
    const Extended Rk = Kernradius(g.Atommasse);
    const Extended Rand = 0.03L;
    const Extended Schirmradius = 0.1L;
    TAusgabeEinstellungen e;
    e.FarbeHintergrund = plat::Color{221, 221, 153};
    e.FarbeFolie = g.Folienfarbe;
    e.FarbeAtom = g.Atomfarbe;
    e.FarbeKern = plat::Color{255, 51, 51};
    e.FarbeBahn = plat::Color{0, 0, 0};
    // The two factors are reciprocal, 0.8 · 1.25 = 1, so a step in followed by a step out returns
    // to the same scale.
    e.FaktorHinein = 0.8L;
    e.FaktorHeraus = 1.25L;
    e.Verschiebeanteil = 0.2L;
    // The narrowest view is 20 nuclear radii wide, so a nucleus then takes up 2/20, a tenth of the
    // width.
    e.MinimaleSichtbreite = 20 * Rk;
    e.PixelProDurchmesser = PixelProDurchmesser;
    // A square about the origin that leaves a margin of 0.03 around the screen: from -0.13 to
    // +0.13 on both axes.
    e.Gesamtbereich = TRechteck{TPunkt{-(Schirmradius + Rand), -(Schirmradius + Rand)},
                                TPunkt{Schirmradius + Rand, Schirmradius + Rand}};
    e.Schirmradius = Schirmradius;
    e.Schirmdicke = 0.007L;
    // Taken from the finished lattice and not from the requested width, so the drawn foil matches
    // the atoms that are really there.
    e.Folienbreite = gitter.Gitterbereich().P2.x - gitter.Gitterbereich().P1.x;
    e.Folienhoehe = 0.01L;
    return e;
}

// Builds a lattice from the settings without touching the window's state. Running out of memory
// reaches the caller as std::bad_alloc, which Button1Click relies on to keep the old lattice.
std::unique_ptr<TAtomgitter> NeuesGitter(const TGittereinstellungen& g)
{
    const TElement element{g.Elementname.c_str(), g.Atomradius,  g.Ordnungszahl,
                           g.Atommasse,           g.Folienfarbe, g.Atomfarbe};
    return ErzeugeGitter(element, g.Breite, g.Hoehe, g.Winkel, kBildgroesse, PixelProDurchmesser);
}

} // namespace

TForm3::TForm3(QWidget* parent) : plat::Form(parent)
{
    setObjectName("TForm3");
    SetCaption("Folimar-Zoom");
    SetMaximized(true);
    SetStayOnTop(true);
    SetCentered(true);
    // Without border icons and without Escape, and with CloseQuery refusing other requests, the
    // window is closed by its ENDE button.
    SetBorderIcons(0);
    SetEscapeCloses(false);
    SetClientSize(1016, 734);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    Panel1_ = new plat::Panel(this);
    Panel1_->setObjectName("Panel1");
    plat::Place(Panel1_, 20, 6, 692, 692);
    PaintBox1_ = new plat::PaintBox(Panel1_);
    PaintBox1_->setObjectName("PaintBox1");
    plat::Place(PaintBox1_, 10, 10, kBildgroesse, kBildgroesse);
    // A press begins a drag that starts once the mouse has moved 5 pixels.
    PaintBox1_->SetDragEnabled(true);
    PaintBox1_->SetDragThreshold(5);
    PaintBox1_->SetDragCursor(Qt::PointingHandCursor);
    // Asked at the moment of copying, so it delivers the current scene, or an empty image while
    // there is no picture.
    PaintBox1_->SetCopySource([this] { return Bild_ ? plat::QtImage(*Bild_) : QImage(); });
    plat::SetPictureDescription(PaintBox1_, "Versuchsaufbau", "noch kein Bild");

    auto* GroupBox2 = new plat::GroupBox(this, "Alphateilchen:");
    GroupBox2->setObjectName("GroupBox2");
    plat::Place(GroupBox2, 744, 16, 241, 158);
    plat::NewLabel(GroupBox2, "Label5", "Anzahl:", 18, 26);
    plat::NewLabel(GroupBox2, "Label7", "Kinet. Energie:", 18, 50);
    Label6_ = plat::NewLabel(GroupBox2, "Label6", "0", 130, 26);
    Label8_ = plat::NewLabel(GroupBox2, "Label8", "", 130, 50);
    CheckBox4_ = new QCheckBox("Bahnen darstellen", GroupBox2);
    CheckBox4_->setObjectName("CheckBox4");
    CheckBox4_->setEnabled(false);
    plat::Place(CheckBox4_, 16, 79, 153, 17);
    Button12_ = plat::NewButton(GroupBox2, "Button12", "Winkelverteilung", 42, 110, 156, 33);

    auto* GroupBox3 = new plat::GroupBox(this, "Navigation:");
    GroupBox3->setObjectName("GroupBox3");
    plat::Place(GroupBox3, 744, 196, 241, 286);
    SpeedButton3_ =
        Navigationsknopf(GroupBox3, "SpeedButton3", "Nach oben wandern", TGlyphe::Oben, 88, 24, 41, 33);
    SpeedButton6_ =
        Navigationsknopf(GroupBox3, "SpeedButton6", "Nach links wandern", TGlyphe::Links, 50, 48, 33, 41);
    SpeedButton5_ =
        Navigationsknopf(GroupBox3, "SpeedButton5", "Nach rechts wandern", TGlyphe::Rechts, 135, 48, 33, 41);
    SpeedButton4_ =
        Navigationsknopf(GroupBox3, "SpeedButton4", "Nach unten wandern", TGlyphe::Unten, 89, 80, 41, 33);
    SpeedButton1_ =
        Navigationsknopf(GroupBox3, "SpeedButton1", "Hineinzoomen", TGlyphe::Hinein, 70, 134, 33, 33);
    SpeedButton2_ =
        Navigationsknopf(GroupBox3, "SpeedButton2", "Herauszoomen", TGlyphe::Heraus, 115, 134, 33, 33);
    // One shared group lets at most one zoom button stay down, and AllowAllUp lets a second press
    // release it again, which gives the mouse back its plain pointer.
    for (auto* b : {SpeedButton1_, SpeedButton2_}) {
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
    }
    for (auto* b : {SpeedButton3_, SpeedButton4_, SpeedButton5_, SpeedButton6_, SpeedButton2_})
        b->setEnabled(false);
    plat::NewLabel(GroupBox3, "Label9", "Alternative Navigation", 46, 189);
    plat::NewLabel(GroupBox3, "mit", "mit der Maus:", 75, 208);
    plat::NewLabel(GroupBox3, "Label10", "Zoom mit dem Stellrad", 48, 232);
    plat::NewLabel(GroupBox3, "Label11", "Verschieben durch Drag&Drop", 21, 253);

    Button1_ = plat::NewButton(this, "Button1", "neues Atomgitter", 744, 497, 241, 33);
    Button6_ = plat::NewButton(this, "Button6", "Neue Alphateilchen-Schar", 744, 536, 241, 34);
    Button2_ = plat::NewButton(this, "Button2", "Info", 744, 576, 241, 34);
    Button9_ = plat::NewButton(this, "Button9", "Drucken", 744, 616, 241, 34);
    Button10_ = plat::NewButton(this, "Button10", "ENDE", 744, 656, 241, 34);

    // Every change of the scene asks for one drawing at the next turn of the event
    // loop, so a spin of the wheel or a drag draws once, not once per event.
    zeichenTimer_ = new QTimer(this);
    zeichenTimer_->setSingleShot(true);
    zeichenTimer_->setInterval(0);

    connect(zeichenTimer_, &QTimer::timeout, this, &TForm3::SzeneAktualisieren);
    connect(PaintBox1_, &plat::PaintBox::Paint, this, &TForm3::BildZeigen);
    connect(PaintBox1_, &plat::MouseArea::MouseDown, this, &TForm3::PaintBox1MouseDown);
    connect(PaintBox1_, &plat::MouseArea::DragOver, this, &TForm3::PaintBox1DragOver);
    PaintBox1_->SetKeyHandler([this](int taste, Qt::KeyboardModifiers m) { return SzenenTaste(taste, m); });
    connect(this, &plat::Form::MouseWheelDown, this, &TForm3::FormMouseWheelDown);
    connect(this, &plat::Form::MouseWheelUp, this, &TForm3::FormMouseWheelUp);
    connect(CheckBox4_, &QCheckBox::clicked, this, &TForm3::CheckBox4Click);
    connect(Button12_, &QPushButton::clicked, this, &TForm3::Button12Click);
    connect(SpeedButton1_, &plat::SpeedButton::Click, this, &TForm3::SpeedButton1Click);
    connect(SpeedButton2_, &plat::SpeedButton::Click, this, &TForm3::SpeedButton1Click);
    connect(SpeedButton3_, &plat::SpeedButton::Click, this, &TForm3::SpeedButton3Click);
    connect(SpeedButton4_, &plat::SpeedButton::Click, this, &TForm3::SpeedButton4Click);
    connect(SpeedButton5_, &plat::SpeedButton::Click, this, &TForm3::SpeedButton5Click);
    connect(SpeedButton6_, &plat::SpeedButton::Click, this, &TForm3::SpeedButton6Click);
    connect(Button1_, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(Button6_, &QPushButton::clicked, this, &TForm3::Button6Click);
    connect(Button2_, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(Button9_, &QPushButton::clicked, this, &TForm3::Button9Click);
    connect(Button10_, &QPushButton::clicked, this, &TForm3::Button10Click);

    // Beyond the window's controls: one aimed particle, from the scene's context menu
    // (the right button only while no zoom button is down) and by its key.
    hilfe_ = std::make_unique<plat::Hilfe>(this, "foilscatter");
    Hilfeaktion_ = Hilfeaktion(
        this, [this] { return hilfe_.get(); }, "Hauptfenster", false);
    zielfenster_ = new TZielFormular(ziele_, this);
    zielfenster_->SetzeHilfe(hilfe_.get());
    zielfenster_->NachAenderung = [this] { Neuzeichnen(); };
    Zielaktion_ = new QAction("Gezielter Schuss ...", this);
    Zielaktion_->setObjectName("Zielaktion");
    Zielaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // This context answers only while the focus is inside this window, not in a separate window
    // that merely has it as parent. The other shortcuts below follow the same rule.
    Zielaktion_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Zielaktion_);
    HierZielen_ = new QAction("Von hier aus zielen ...", this);
    HierZielen_->setObjectName("HierZielen");
    connect(Zielaktion_, &QAction::triggered, this, &TForm3::ZielfensterZeigen);
    // Only the height of the clicked point counts: the pixel where the menu was opened is turned
    // into scene coordinates and its y is handed to the aiming window.
    connect(HierZielen_, &QAction::triggered, this, [this] {
        if (!Szene_)
            return;
        zielfenster_->ZieleVon(Szene_->PixelZuPunkt(menuePunkt_.x(), menuePunkt_.y()).y);
        ZielfensterZeigen();
    });
    // The flight: its window shows and steers it, the main window runs its frames.
    flugzeichner_ = std::make_unique<TFlugbild>();
    Flugbild_ = std::make_unique<plat::Bitmap>();
    flugfenster_ = new TFlugFormular(einstellungen_.Flug, this);
    flugfenster_->SetzeHilfe(hilfe_.get());
    // The flight window asks for the flight each time instead of keeping a pointer, since
    // NeuerFlug and FlugVerwerfen replace or delete the object behind flug_.
    flugfenster_->Flug = [this] { return flug_.get(); };
    flugfenster_->Befehl = [this](TFlugbefehl b) { FlugBefehl(b); };
    flugfenster_->Rate = [this]() -> long double {
        return flug_ && Szene_ ? flug_->Rate(Szene_->Massstab()) : 0;
    };
    // The interval of 16 ms aims at about 60 frames a second, but the flight advances by the time
    // flugUhr_ has really measured, so late frames do not slow it down. The clock is restarted
    // before the frame is worked out, so that the time spent drawing counts towards the next one.
    flugTimer_ = new QTimer(this);
    flugTimer_->setTimerType(Qt::PreciseTimer);
    flugTimer_->setInterval(16);
    connect(flugTimer_, &QTimer::timeout, this, [this] {
        const double s = static_cast<double>(flugUhr_.nsecsElapsed()) * 1e-9;
        flugUhr_.restart();
        FlugWeiter(s);
    });
    Flugaktion_ = new QAction("Flug der Alphateilchen ...", this);
    Flugaktion_->setObjectName("Flugaktion");
    Flugaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    Flugaktion_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Flugaktion_);
    connect(Flugaktion_, &QAction::triggered, this, &TForm3::FlugfensterZeigen);
    Thomsonaktion_ = new QAction("Thomsons Atommodell", this);
    Thomsonaktion_->setObjectName("Thomsonaktion");
    Thomsonaktion_->setCheckable(true);
    Thomsonaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Thomsonaktion_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Thomsonaktion_);
    connect(Thomsonaktion_, &QAction::triggered, this, &TForm3::AtommodellUmschalten);
    Exaktaktion_ = new QAction("Exakte Coulomb-Bahnen", this);
    Exaktaktion_->setObjectName("Exaktaktion");
    Exaktaktion_->setCheckable(true);
    Exaktaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    Exaktaktion_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Exaktaktion_);
    connect(Exaktaktion_, &QAction::triggered, this, &TForm3::VerfahrenUmschalten);
    Bildaktion_ = new QAction("Bild speichern (PNG) ...", this);
    Bildaktion_->setObjectName("Bildaktion");
    Bildaktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Bildaktion_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Bildaktion_);
    // The picture as shown, at the screen's resolution.
    connect(Bildaktion_, &QAction::triggered, this, [this] {
        if (Bild_)
            BildSpeichern(this, "Streuversuch.png", PaintBox1_->grab().toImage());
    });
    Kontextmenue(
        PaintBox1_, [this](QPoint p) { return Szenenmenue(p); },
        [this] { return !SpeedButton1_->Down() && !SpeedButton2_->Down(); });
}

// Remembers where the menu was opened, because by the time HierZielen_ is chosen the mouse is
// somewhere else.
QList<QAction*> TForm3::Szenenmenue(QPoint p)
{
    menuePunkt_ = p;
    return {Zielaktion_, HierZielen_, Flugaktion_, Thomsonaktion_, Exaktaktion_, Bildaktion_, Hilfeaktion_};
}

// Thomson's atoms have no nucleus: a pale disc of the atom's size.
void TForm3::AtomeDarstellen()
{
    if (!Szene_)
        return;
    const bool thomson = atommodell_ == TAtommodell::Thomson;
    Szene_->SetzeAtome(thomson ? Thomsonfarbe : einstellungen_.Gitter.Atomfarbe, !thomson);
}

// The tick is set from atommodell_ and not the other way round, so the two agree even if this is
// called without the action; setChecked sends no triggered signal and cannot call back here.
// AtomeDarstellen may follow ScharVerwerfen because the redraw requested there waits for the event
// loop and finds the new colours.
void TForm3::AtommodellUmschalten()
{
    atommodell_ = atommodell_ == TAtommodell::Thomson ? TAtommodell::Rutherford : TAtommodell::Thomson;
    Thomsonaktion_->setChecked(atommodell_ == TAtommodell::Thomson);
    ScharVerwerfen(); // it was computed for the other atoms
    AtomeDarstellen();
}

void TForm3::VerfahrenUmschalten()
{
    verfahren_ = verfahren_ == TBahnverfahren::Exakt ? TBahnverfahren::Euler : TBahnverfahren::Exakt;
    Exaktaktion_->setChecked(verfahren_ == TBahnverfahren::Exakt);
    ScharVerwerfen(); // its paths came from the other method
}

// Removes the beam in the order of dependence: first the flight, which reads its paths, then the
// renderer's pointer, then the beam itself. The display is refreshed even without a beam, which
// also unticks the paths and asks for a redraw.
void TForm3::ScharVerwerfen()
{
    if (Schar_ && Szene_) {
        FlugVerwerfen();
        Szene_->SetzeSchar(nullptr);
        Schar_.reset();
    }
    AktualisiereAnzeige();
    Neuzeichnen();
}

// --- the flight ----------------------------------------------------------------------

void TForm3::FlugfensterZeigen()
{
    flugfenster_->Show();
    flugfenster_->raise();
    flugfenster_->activateWindow();
}

// Besides the visible window this guarantees that flug_ and Szene_ exist, and callers use both
// without a further check once it has returned true.
bool TForm3::FlugSichtbar() const { return flug_ && Szene_ && flugfenster_->isVisible(); }

// Null whenever the frame no longer fits the scene or the flight, which makes BildZeigen fall back
// to the scene.
const plat::Bitmap* TForm3::Flugbild() const
{
    return FlugSichtbar() && flugbildGueltig_ ? Flugbild_.get() : nullptr;
}

// Builds the flight for the current beam and selection. It does not start the timer: a caller that
// replaces a running flight has to call FlugLaufen afterwards, as FlugBefehl does.
void TForm3::NeuerFlug()
{
    // A new choice of particles goes on at the time the old one had reached.
    const Extended zeit = flug_ ? flug_->Zeit() : 0.0L;
    // Read before flug_ is reset, since the new flight takes over this state at the end.
    const bool lief = flug_ && flug_->Laeuft();
    flug_.reset();
    // A TFlugbild holds the flashes and ring counts of a single flight, so a new flight needs a
    // new one.
    flugzeichner_ = std::make_unique<TFlugbild>();
    flugbildGueltig_ = false;
    if (!Schar_ || !Szene_ || Schar_->Anzahl() == 0)
        return;
    const TFlugeinstellungen& e = einstellungen_.Flug;
    // Every path step is read once: for a large beam that takes a moment, under the
    // hourglass.
    std::optional<plat::HourglassCursor> sanduhr;
    // Both the beam and the selection must be large: 1000 chosen out of 50000 particles show no
    // hourglass, all 50000 do.
    if (Schar_->Anzahl() > 20000 && (e.Alle || e.Anzahl > 20000))
        sanduhr.emplace();
    // If memory runs out, flug_ stays null, the state in which the window has no flight; the other
    // methods check for that.
    try {
        flug_ = std::make_unique<TFlug>(*Schar_, Flugraum(*Szene_),
                                        Flugauswahl(Schar_->Anzahl(), e.Alle ? Schar_->Anzahl() : e.Anzahl));
    } catch (const std::bad_alloc&) {
        plat::Warnung(this, "Für den Flug so vieler Alphateilchen reicht der Arbeitsspeicher nicht aus.");
        return;
    }
    flug_->SetzeTempo(e.Tempo);
    flug_->SetzeZeit(zeit);
    if (lief)
        flug_->Starte();
}

// Must run while the beam and the lattice still exist, and before the renderer is destroyed if the
// picture's description is to be renewed, since SzeneBeschreiben does nothing without Szene_. The
// timer stops first, so no further frame asks for the deleted flight.
void TForm3::FlugVerwerfen()
{
    flugTimer_->stop();
    flug_.reset();
    flugbildGueltig_ = false;
    flugfenster_->Aktualisiere();
    SzeneBeschreiben();
    PaintBox1_->update();
}

// Carries out one command of the flight window. Each case changes only the flight; the steps after
// the switch then set the timer, draw a fresh frame and renew the description for all of them
// alike. Without a beam flug_ is null and the commands have no effect on any flight.
void TForm3::FlugBefehl(TFlugbefehl b)
{
    const bool szene = Szene_ != nullptr;
    switch (b) {
    case TFlugbefehl::Gezeigt:
        // An existing flight is kept, so reopening the window goes on from the time at which
        // closing paused it.
        if (!flug_)
            NeuerFlug();
        break;
    case TFlugbefehl::StartPause:
        if (flug_ && flug_->Laeuft()) {
            flug_->Pause();
        } else if (flug_ && szene) {
            // Started first, then moved past the stretch in which nobody is in the current view,
            // so that zoomed in there is no long wait before an empty picture.
            flug_->Starte();
            flug_->UeberspringeLeere(Szene_->Sichtbereich());
        }
        break;
    case TFlugbefehl::Einzelschritt:
        if (flug_ && szene) {
            // A step in a view nobody is in yet first goes to where someone comes.
            flug_->UeberspringeLeere(Szene_->Sichtbereich());
            flug_->Einzelschritt(Szene_->Massstab());
        }
        break;
    case TFlugbefehl::Anfang:
        if (flug_)
            flug_->Zuruecksetzen();
        break;
    // The selection is fixed when a flight is built, so a new one means a new flight; NeuerFlug
    // carries over time and running state.
    case TFlugbefehl::Auswahl: NeuerFlug(); break;
    case TFlugbefehl::Tempo:
        if (flug_)
            flug_->SetzeTempo(einstellungen_.Flug.Tempo);
        break;
    case TFlugbefehl::Geschlossen:
        if (flug_)
            flug_->Pause();
        break;
    }
    FlugLaufen();
    flugbildGueltig_ = false;
    FlugbildZeichnen();
    // The window tells before it shows and after it hides.
    SzeneBeschreiben(b == TFlugbefehl::Gezeigt || (b != TFlugbefehl::Geschlossen && FlugSichtbar()));
}

// The one place that decides whether frames are needed: while the flight runs, or after its end
// until the last flash has faded, and in both cases only with the window visible. It is called
// after every change that may affect this.
void TForm3::FlugLaufen()
{
    const bool blitzt = flug_ && flug_->AmEnde() && flugzeichner_->Blitzt();
    if (flug_ && (flug_->Laeuft() || blitzt) && FlugSichtbar()) {
        // A timer already running is left alone; starting the clock again would lose the time
        // since the last frame.
        if (!flugTimer_->isActive()) {
            flugUhr_.start();
            flugTimer_->start();
        }
    } else {
        flugTimer_->stop();
    }
}

// One frame: advance the flight by the measured seconds, skip empty stretches, draw, and decide
// whether another frame follows. The state before Takt is kept in lief, because Takt itself may
// end the flight and that last frame still has to be drawn and announced.
void TForm3::FlugWeiter(double Sekunden)
{
    // The window may have been hidden between two ticks. The repaint then brings back the scene
    // without particles, as Flugbild() now returns null.
    if (!FlugSichtbar()) {
        flugTimer_->stop();
        PaintBox1_->update();
        return;
    }
    // Flashes fade in real time while the flight runs and after its end; a pause
    // holds them with the particles.
    const bool lief = flug_->Laeuft();
    flug_->Takt(Sekunden, Szene_->Massstab());
    if (flug_->Laeuft())
        flug_->UeberspringeLeere(Szene_->Sichtbereich());
    FlugbildZeichnen(lief || flug_->AmEnde() ? Sekunden : 0.0);
    // The window's numbers a few times a second, and when the flight stops.
    if (++flugFrames_ % 6 == 0 || !flug_->Laeuft())
        flugfenster_->Aktualisiere();
    // At 16 ms a frame, 300 frames are about 4.8 seconds, and the 6 frames above about a tenth of
    // a second. Requiring lief announces the end once and not again with each frame of fading
    // flashes.
    if (lief && (flugFrames_ % 300 == 0 || !flug_->Laeuft()))
        SzeneBeschreiben();
    FlugLaufen();
}

// Sekunden is the real time by which the flashes age; callers that only redraw the same moment
// leave it at its default. The repaint is requested in any case, so that a flight no longer
// visible also disappears from the screen.
void TForm3::FlugbildZeichnen(double Sekunden)
{
    if (FlugSichtbar() && Bild_) {
        // Over a copy of the scene as last drawn; the scene is not drawn again.
        flugzeichner_->Zeichne(*Szene_, *flug_, *Flugbild_, Sekunden);
        flugbildGueltig_ = true;
    }
    PaintBox1_->update();
}

void TForm3::ZielfensterZeigen()
{
    zielfenster_->Show();
    zielfenster_->raise();
    zielfenster_->activateWindow();
}

TForm3::~TForm3()
{
    hilfe_.reset();
    // The flight's window goes with this one's children, after its members.
    flugfenster_->Befehl = nullptr;
    flugfenster_->Flug = nullptr;
    flugfenster_->Rate = nullptr;
    // The flight and the renderer refer to beam, lattice and picture: they go first.
    flug_.reset();
    Szene_.reset();
    Schar_.reset();
    Gitter_.reset();
    Bild_.reset();
}

// Takes over the other windows without owning them here. Any of them may be null: the code checks
// each one before using it.
void TForm3::SetzeFenster(TWartenFormular* warten, TForm7* winkel, TForm5* gitterdialog, TForm6* schardialog,
                          TForm9* start, TForm8* fortschritt, TForm11* info)
{
    warten_ = warten;
    winkel_ = winkel;
    if (winkel_)
        winkel_->SetzeHilfe(hilfe_.get());
    gitterdialog_ = gitterdialog;
    schardialog_ = schardialog;
    start_ = start;
    fortschritt_ = fortschritt;
    info_ = info;
    // A progress display that has been set already stays; the progress window is only the default.
    if (!anzeige_)
        anzeige_ = fortschritt;
    if (winkel_)
        winkel_->NachSchliessen = [this] { PaintBox1_->update(); };
}

// --- start-up ------------------------------------------------------------------------

void TForm3::FormShow()
{
    // Showing may happen more than once, but lattice, picture and start window belong to the first
    // time only.
    if (!erstesZeigen_)
        return;
    erstesZeigen_ = false;
    einstellungen_.Gitter = TGittereinstellungen{};
    // Lattice and picture come before ErzeugeSzene, which hands references to both to the
    // renderer.
    Gitter_ = NeuesGitter(einstellungen_.Gitter);
    Bild_ = std::make_unique<plat::Bitmap>(kBildgroesse, kBildgroesse);
    ErzeugeSzene();
    Schar_.reset();
    if (start_)
        start_->ShowModal();
    AktualisiereNavigation();
    AktualisiereAnzeige();
    // AktualisiereAnzeige has just marked the scene as out of date, so this draws it at once
    // instead of at the next turn of the event loop.
    SzeneAktualisieren();
}

// Creates the renderer for the current lattice, beam and picture, which must outlive it. What the
// renderer does not take from the settings has to be applied again: AtomeDarstellen restores
// Thomson's atoms if they are chosen, and the aiming window gets the new lattice in place of the
// old pointer.
void TForm3::ErzeugeSzene()
{
    Szene_ = std::make_unique<TAusgabe>(Szeneneinstellungen(einstellungen_.Gitter, *Gitter_), *Gitter_,
                                        Schar_.get(), *Bild_);
    AtomeDarstellen();
    // An aimed path belongs to the lattice it was shot into.
    ziele_.LetztenZeigen = false;
    zielfenster_->SetzeGitter(Gitter_.get());
    Neuzeichnen();
}

// Takes the experiment apart while the window object lives on. Pending drawing is stopped and the
// aiming window loses its lattice pointer before anything is deleted; then flight, renderer, beam,
// lattice and picture go in the order of dependence. Later events find Szene_ null and return
// early.
void TForm3::FormClose()
{
    zeichenTimer_->stop();
    zielfenster_->SetzeGitter(nullptr);
    zielfenster_->hide();
    FlugVerwerfen();
    flugfenster_->hide();
    Szene_.reset();
    Schar_.reset();
    Gitter_.reset();
    Bild_.reset();
}

// --- drawing ---------------------------------------------------------------------------

void TForm3::Neuzeichnen()
{
    // Only marks and schedules. Several calls within one turn of the event loop end in a single
    // drawing, and callers may go on changing the scene after calling this.
    szeneVeraltet_ = true;
    if (!zeichenTimer_->isActive())
        zeichenTimer_->start();
}

void TForm3::SzeneAktualisieren()
{
    // A direct call, as for printing, also settles the request still waiting, so the same state is
    // not drawn twice.
    zeichenTimer_->stop();
    if (!szeneVeraltet_ || !Szene_)
        return;
    szeneVeraltet_ = false;
    Szene_->Zeichne(CheckBox4_->isChecked(), true);
    // The aimed path is drawn on top of the finished scene and has to be added after each Zeichne.
    // The list is checked because back() on an empty one is undefined.
    if (ziele_.LetztenZeigen && !ziele_.Schuesse.empty())
        ZeichneZielbahn(*Szene_, ziele_.Schuesse.back().Bahn);
    SzeneBeschreiben();
    ++szenenzahl_;
    // The old frame was a copy of the previous scene. It is declared invalid before the new one is
    // drawn, so that it is not shown if no flight is visible.
    flugbildGueltig_ = false;
    FlugbildZeichnen();
}

// For screen readers: what the scene shows, and the flight while its window is open:
// on every command, every five seconds while it runs and when it stops (not at every
// frame, which a screen reader would read out as noise).
void TForm3::SzeneBeschreiben() { SzeneBeschreiben(FlugSichtbar()); }

// The caller decides whether the flight is mentioned, because at the commands for showing and
// closing the window's visibility does not yet, or no longer, give the right answer.
void TForm3::SzeneBeschreiben(bool mitFlug)
{
    if (!Szene_)
        return;
    QString s = SzenenBeschreibung(*Szene_, CheckBox4_->isChecked());
    if (mitFlug && flug_)
        s += FlugBeschreibung(*flug_);
    plat::SetPictureDescription(PaintBox1_, "Versuchsaufbau", s);
}

void TForm3::ZeigePunkt(TPunkt P)
{
    if (!Szene_)
        return;
    Szene_->Zentriere(P);
    AktualisiereNavigation();
    Neuzeichnen();
}

// Only copies a finished bitmap; nothing is computed or drawn anew here, so repaints are cheap.
void TForm3::BildZeigen(QPainter& painter)
{
    if (const plat::Bitmap* f = Flugbild())
        painter.drawImage(0, 0, plat::QtImage(*f));
    else if (Bild_)
        painter.drawImage(0, 0, plat::QtImage(*Bild_));
}

// Brings labels, controls and the flight into line with whether a beam exists. It must run after
// Schar_ and Szene_ have been set, because it may build a flight from them.
void TForm3::AktualisiereAnzeige()
{
    if (Schar_) {
        Label6_->SetCaption(QString::fromStdString(plat::IntText(Schar_->Anzahl())));
        Label8_->SetCaption(QString::fromStdString(plat::IntText(einstellungen_.Schar.Energie)) + " MeV");
        CheckBox4_->setEnabled(true);
        Button12_->setEnabled(true);
    } else {
        Label6_->SetCaption("0");
        Label8_->SetCaption("");
        // Paths cannot be shown without a beam. setChecked sends no clicked signal, so
        // CheckBox4Click does not run; the redraw comes from the end of this method.
        CheckBox4_->setChecked(false);
        CheckBox4_->setEnabled(false);
        Button12_->setEnabled(false);
    }
    // With the flight window already open no command to show it will come, so the flight for a new
    // beam is built here. It begins at time zero and paused, as the old flight is gone.
    if (flugfenster_->isVisible() && Schar_ && !flug_)
        NeuerFlug();
    flugfenster_->Aktualisiere();
    Neuzeichnen();
}

// To be called after each change of scale. It enables the controls that still have an effect and
// pops up a zoom button whose limit has been reached, since a button left down would go on zooming
// at every click in the picture.
void TForm3::AktualisiereNavigation()
{
    if (!Szene_)
        return;
    // The scale is scene length per pixel, so a smaller value means a closer view: the arrows work
    // only once the view is close enough.
    const bool pfeile = Szene_->Massstab() <= Szene_->GrenzeGitter();
    for (auto* b : {SpeedButton3_, SpeedButton4_, SpeedButton5_, SpeedButton6_})
        b->setEnabled(pfeile);
    bool losgelassen = false;
    if (Szene_->Massstab() <= Szene_->MassstabMin()) {
        // Down() has to be read before SetDown(false), or the release would go unnoticed and the
        // cross cursor would stay.
        losgelassen |= SpeedButton1_->Down();
        SpeedButton1_->SetDown(false);
        SpeedButton1_->setEnabled(false);
    } else {
        SpeedButton1_->setEnabled(true);
    }
    if (Szene_->Massstab() >= Szene_->MassstabMax()) {
        losgelassen |= SpeedButton2_->Down();
        SpeedButton2_->SetDown(false);
        SpeedButton2_->setEnabled(false);
    } else {
        SpeedButton2_->setEnabled(true);
    }
    if (losgelassen)
        ZeigerSetzen();
}

void TForm3::ZeigerSetzen()
{
    if (SpeedButton1_->Down() || SpeedButton2_->Down())
        PaintBox1_->setCursor(Qt::CrossCursor);
    else
        PaintBox1_->setCursor(Qt::ArrowCursor);
}

// --- lattice and beam ------------------------------------------------------------------

void TForm3::Button1Click()
{
    // Returns no answer that is looked at: a new lattice is built from the settings however the
    // dialog was closed.
    if (gitterdialog_)
        gitterdialog_->ShowModal();
    // The new lattice is built completely before the old objects go, so whatever
    // is drawn meanwhile still finds them.
    std::unique_ptr<TAtomgitter> neu;
    if (warten_)
        warten_->ShowNonModal();
    // On failure neu stays empty and the method leaves before anything is deleted, so the old
    // lattice, beam and scene remain in use. The waiting window is hidden before the warning
    // appears.
    try {
        neu = NeuesGitter(einstellungen_.Gitter);
    } catch (const std::bad_alloc&) {
        if (warten_)
            warten_->hide();
        plat::Warnung(this, "Für dieses Atomgitter reicht der Arbeitsspeicher nicht aus.");
        return;
    }
    if (warten_)
        warten_->hide();
    // The flight goes first, while the renderer it is described with still exists, then the
    // renderer, then the beam. Only then may the assignment destroy the old lattice that all of
    // them were made for.
    FlugVerwerfen();
    Szene_.reset();
    Schar_.reset();
    Gitter_ = std::move(neu);
    ErzeugeSzene();
    AktualisiereNavigation();
    AktualisiereAnzeige();
}

// Replaces the beam. The old one is removed before the dialog opens, so the energy shown in
// Label8_ cannot differ from that of an existing beam while the settings are being edited, and the
// memory is free for the new one.
void TForm3::Button6Click()
{
    if (!Szene_ || !Gitter_)
        return;
    if (Schar_) {
        FlugVerwerfen();
        Szene_->SetzeSchar(nullptr);
        Schar_.reset();
        Neuzeichnen();
    }
    // The dialog's values tell what to do, whichever button closed it.
    if (schardialog_)
        schardialog_->ShowModal();
    const TSchareinstellungen& s = einstellungen_.Schar;
    // Closed before it was ever confirmed: there are no values for a beam yet.
    if (s.Anzahl < 1 || s.Energie < 1) {
        AktualisiereAnzeige();
        return;
    }
    TScharOptionen optionen;
    optionen.Anzeige = anzeige_;
    optionen.Saat = Saat;
    optionen.Threads = Threads;
    // The beam is tied to the atom model and method chosen now; changing either later discards it
    // through ScharVerwerfen.
    optionen.Bahn.Atommodell = atommodell_;
    optionen.Bahn.Verfahren = verfahren_;
    // Both handlers leave Schar_ null, end the progress display before the message appears and
    // then fall through to the lines below, which put the renderer and the controls into the state
    // without a beam.
    try {
        Schar_ = ErzeugeStandardschar(*Gitter_, s.Anzahl, s.Energie, s.Zufaellig, optionen);
    } catch (const std::bad_alloc&) {
        Schar_.reset();
        ScharFehlgeschlagen();
        plat::Warnung(this, "Für diese Alphateilchen-Schar reicht der Arbeitsspeicher nicht aus.");
    } catch (const std::exception& e) {
        Schar_.reset();
        ScharFehlgeschlagen();
        plat::Warnung(this, "Die Bahnen der Alphateilchen konnten nicht berechnet werden:\n" +
                                QString::fromLocal8Bit(e.what()));
    }
    Szene_->SetzeSchar(Schar_.get());
    AktualisiereAnzeige();
}

void TForm3::ScharFehlgeschlagen()
{
    // The beam closes its display when it fails, but not when the display itself
    // fails on the last report; closing it once more is harmless and brings the
    // cursor back in every case.
    if (anzeige_)
        anzeige_->Beende();
}

void TForm3::Button12Click()
{
    if (!Schar_ || !winkel_)
        return;
    // The angle window receives plain pointers. It is shown modally, so the buttons that would
    // replace beam or lattice are out of reach while it uses them.
    winkel_->SetzeQuelle(Schar_.get(), Gitter_.get());
    winkel_->ShowModal();
}

void TForm3::Button2Click()
{
    if (info_)
        info_->ShowModal();
}

// The flag has to be set before Close, which asks CloseQuery for permission.
void TForm3::Button10Click()
{
    knopfSchliesst_ = true;
    Close();
}

// Allows closing only if the ENDE button has just asked for it. The flag is used up by the
// question, so a later request from the window system is refused again.
bool TForm3::CloseQuery()
{
    const bool erlaubt = knopfSchliesst_;
    knopfSchliesst_ = false;
    return erlaubt;
}

void TForm3::CheckBox4Click() { Neuzeichnen(); }

// --- printing ----------------------------------------------------------------------------

void TForm3::Button9Click()
{
    if (plat::ChoosePrinter(this, QPageLayout::Portrait) && Bild_) {
        plat::HourglassCursor sanduhr;
        // Draws a change that may still be waiting for the timer, so the print matches the current
        // settings. Printed is Bild_, the scene without flying particles.
        SzeneAktualisieren();
        // Between margins of 100 printer pixels, proportions kept.
        plat::PrintImageAt(plat::QtImage(*Bild_), QPoint(100, 100), plat::PrinterPageWidth() - 200);
    }
    Neuzeichnen();
}

// --- zoom and pan ------------------------------------------------------------------------

void TForm3::FormMouseWheelDown()
{
    if (!Szene_)
        return;
    // Turning the wheel down zooms in, turning it up zooms out. The plus and minus keys call the
    // same two methods.
    Szene_->Hineinzoomen();
    AktualisiereNavigation();
    Neuzeichnen();
}

void TForm3::FormMouseWheelUp()
{
    if (!Szene_)
        return;
    Szene_->Herauszoomen();
    AktualisiereNavigation();
    Neuzeichnen();
}

// Serves both zoom buttons. A button pressed down zooms one step at once and then stays down as a
// tool for clicks in the picture; a press that releases it leaves both up and only resets the
// cursor.
void TForm3::SpeedButton1Click()
{
    if (!Szene_)
        return;
    ZeigerSetzen();
    if (SpeedButton1_->Down()) {
        Szene_->Hineinzoomen();
        Neuzeichnen();
    }
    if (SpeedButton2_->Down()) {
        Szene_->Herauszoomen();
        Neuzeichnen();
    }
    // Last, because the step just made may have reached the limit, and then the button pops up
    // again and the cursor changes back.
    AktualisiereNavigation();
}

// Moving the view leaves the scale unchanged, so none of the four arrow methods has to update the
// navigation controls.
void TForm3::SpeedButton3Click()
{
    if (!Szene_)
        return;
    Szene_->NachOben();
    Neuzeichnen();
}

void TForm3::SpeedButton4Click()
{
    if (!Szene_)
        return;
    Szene_->NachUnten();
    Neuzeichnen();
}

void TForm3::SpeedButton5Click()
{
    if (!Szene_)
        return;
    Szene_->NachRechts();
    Neuzeichnen();
}

void TForm3::SpeedButton6Click()
{
    if (!Szene_)
        return;
    Szene_->NachLinks();
    Neuzeichnen();
}

// Returns whether the key was used. Shift with plus zooms, Shift with an arrow returns false, and
// Ctrl or Alt with any key returns false, which leaves those combinations to others. The keypad
// flag is ignored, so its keys act like the main ones.
bool TForm3::SzenenTaste(int taste, Qt::KeyboardModifiers modifiers)
{
    // Shift may be needed for + on some keyboards; other modifiers mean other keys.
    const Qt::KeyboardModifiers andere = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (andere != Qt::NoModifier)
        return false;
    const bool zoom = taste == Qt::Key_Plus || taste == Qt::Key_Minus;
    if (!zoom && (modifiers & Qt::ShiftModifier))
        return false;
    // A key obeys the state of its button. If the button is disabled nothing happens, yet the key
    // still counts as used and is not passed on.
    auto knopf = [](plat::SpeedButton* b, const std::function<void()>& aktion) {
        if (b->isEnabled())
            aktion();
        return true;
    };
    switch (taste) {
    case Qt::Key_Plus: return knopf(SpeedButton1_, [this] { FormMouseWheelDown(); });
    case Qt::Key_Minus: return knopf(SpeedButton2_, [this] { FormMouseWheelUp(); });
    case Qt::Key_Up: return knopf(SpeedButton3_, [this] { SpeedButton3Click(); });
    case Qt::Key_Down: return knopf(SpeedButton4_, [this] { SpeedButton4Click(); });
    case Qt::Key_Right: return knopf(SpeedButton5_, [this] { SpeedButton5Click(); });
    case Qt::Key_Left: return knopf(SpeedButton6_, [this] { SpeedButton6Click(); });
    default: return false;
    }
}

// Notes the position for a drag that may follow, whatever button was pressed, and zooms at this
// point if a zoom button is down.
void TForm3::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    if (!Szene_)
        return;
    LetztesX = X;
    LetztesY = Y;
    if (SpeedButton1_->Down()) {
        Szene_->HineinzoomenAn(X, Y);
        Neuzeichnen();
    }
    if (SpeedButton2_->Down()) {
        Szene_->HerauszoomenAn(X, Y);
        Neuzeichnen();
    }
    AktualisiereNavigation();
}

void TForm3::PaintBox1DragOver(int X, int Y)
{
    if (!Szene_)
        return;
    // The picture follows the mouse, as if grabbed.
    Szene_->VerschiebeSicht((LetztesX - X) * Szene_->Massstab(), (LetztesY - Y) * Szene_->Massstab());
    Neuzeichnen();
    // Each move is measured from the previous one. The first starts at the press, so the pixels
    // before the drag threshold are made up for; going from x = 100 to 110 shifts the view by -10
    // pixels times the scale, and the picture moves 10 pixels to the right.
    LetztesX = X;
    LetztesY = Y;
}

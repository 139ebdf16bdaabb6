/*
 * Adds the menu for basis, cutting plane, phase, nodes, boundary, probe, 3-D rotation and saving
 * to the main window. The settings live in the main form's state, not in the actions: a handler
 * changes the state, Zeigen copies it back into check marks, texts and the orbital's name, and the
 * picture windows are then asked to redraw. View changes pass through Setzen, while the measuring
 * options write their own part of the state and repeat the same steps. The child forms, their
 * images and the central widget must exist before the menu is built, because the constructor
 * connects to them.
 */
#include "orbitview/Ansichtsmenue.h"

#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Hauptformular.h"
#include "orbitview/Hinweise.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Psifkt.h"
#include "orbitview/Radial.h"
#include "orbitview/Sondenanschluss.h"
#include "platform/Application.h"
#include "platform/Csv.h"
#include "platform/Saving.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <cmath>
#include <utility>

namespace orbitview {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "2p<sub>x</sub>": the name as chemists write it, the index lowered.
QString NameHtml(const TOrbitalName& n)
{
    if (n.Index.empty())
        return Q(n.Kopf);
    // The label shows rich text, so the index is escaped lest a character such as "<" be read as
    // markup.
    return Q(n.Kopf) + "<sub>" + Q(n.Index).toHtmlEscaped() + "</sub>";
}

} // namespace

// Being a child of the form, this object is deleted with it, which keeps the reference f_ usable
// for the handlers. The helper lambdas below are called only during construction; the handlers
// they return therefore capture their values by copy.
TAnsichtMenue::TAnsichtMenue(TMainForm& f) : QObject(&f), f_(f)
{
    setObjectName("Ansichtsmenue");
    menue_ = new QMenu("&Orbitale", &f);
    menue_->setObjectName("Orbitale1");
    SetzeHinweis(menue_->menuAction(), "Basis, Schnittebene und Phase der Bilder");
    // Handlers hang on triggered, which fires on a user's choice but not on setChecked. Zeigen can
    // therefore set the marks without starting a handler again; with toggled it would call itself
    // through Setzen.
    auto aktion = [this](const char* name, const QString& text, const QKeySequence& taste,
                         const QString& hinweis, auto handler) {
        QAction* a = menue_->addAction(text);
        a->setObjectName(name);
        a->setShortcut(taste);
        // The keys work wherever the focus is in the frame, also in a child window.
        a->setShortcutContext(Qt::WindowShortcut);
        SetzeHinweis(a, hinweis);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto basis = [this](TBasis b) {
        return [this, b] {
            TAnsicht a = f_.Zustand().Ansicht;
            a.Basis = b;
            Setzen(a);
        };
    };
    // The distance is measured along the plane's normal, so it loses its meaning when the plane
    // changes and returns to 0. Choosing the current plane again keeps the distance, which is why
    // the comparison comes before the assignment.
    auto ebene = [this](TEbene e) {
        return [this, e] {
            TAnsicht a = f_.Zustand().Ansicht;
            if (a.Ebene != e)
                a.Abstand = 0;
            a.Ebene = e;
            Setzen(a);
        };
    };
    // Ctrl+K would delete to the end of a quantum-number field that has the focus.
    komplex_ = aktion("KomplexeZustaende1", "&Komplexe Zustände ψ(n,l,m)", QKeySequence(Qt::CTRL | Qt::Key_M),
                      "Die Zustände ψ(n,l,m) mit dem Faktor e^(imφ)", basis(TBasis::Komplex));
    reell_ =
        aktion("ReelleOrbitale1", "&Reelle Orbitale (px, py, dxy, ...)", QKeySequence(Qt::CTRL | Qt::Key_R),
               "Reelle Orbitale: cos(mφ) für m > 0, sin(|m|φ) für m < 0", basis(TBasis::Reell));
    menue_->addSeparator();
    ebeneXZ_ = aktion("EbeneXZ1", "&Senkrechte Ebene x–z", QKeySequence(Qt::CTRL | Qt::Key_1),
                      "Schnitt durch die x–z-Ebene (z nach oben)", ebene(TEbene::XZ));
    ebeneYZ_ = aktion("EbeneYZ1", "Senkrechte Ebene &y–z", QKeySequence(Qt::CTRL | Qt::Key_2),
                      "Schnitt durch die y–z-Ebene (z nach oben)", ebene(TEbene::YZ));
    ebeneXY_ = aktion("EbeneXY1", "&Waagrechte Ebene x–y", QKeySequence(Qt::CTRL | Qt::Key_3),
                      "Schnitt durch die x–y-Ebene (y nach oben)", ebene(TEbene::XY));
    // The setShortcuts call after this replaces the key given here, so its list has to name Ctrl
    // and "+" again.
    QAction* vor =
        aktion("EbeneVor1", "Ebene &vor (+ ein Zehntel der Größe)", QKeySequence(Qt::CTRL | Qt::Key_Plus),
               "Ebene in Richtung ihrer Normalen vom Kern weg verschieben", [this] { Verschieben(+1); });
    // Where "+" needs the shift key, Ctrl and the "=" key beside it do as well.
    vor->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    aktion("EbeneZurueck1", "Ebene &zurück (− ein Zehntel der Größe)", QKeySequence(Qt::CTRL | Qt::Key_Minus),
           "Ebene gegen ihre Normale verschieben", [this] { Verschieben(-1); });
    aktion("EbeneDurchKern1", "Ebene &durch den Kern", QKeySequence(Qt::CTRL | Qt::Key_0),
           "Ebene wieder durch den Kern legen", [this] { Verschieben(0); });
    menue_->addSeparator();
    phase_ = aktion("PhaseFarbig1", "&Phase farbig", QKeySequence(Qt::CTRL | Qt::Key_F),
                    "Vorzeichen (reell) oder Phase (komplex) der Wellenfunktion in zwei Farben", [this] {
                        TAnsicht a = f_.Zustand().Ansicht;
                        // Toggles the stored value, not the action's own mark; Zeigen then brings
                        // the mark into line with it.
                        a.Phase = !a.Phase;
                        Setzen(a);
                    });
    menue_->addSeparator();
    // The pointer to member lets one handler serve both the nodes and the boundary. These flags
    // belong to Messen, not to the view, so Setzen is not involved and its redraw steps are
    // repeated here.
    auto messen = [this](bool TMessAnzeige::*feld) {
        return [this, feld] {
            TOrbitalZustand& z = f_.Zustand();
            z.Messen.*feld = !(z.Messen.*feld);
            Zeigen();
            z.AlleAnfordern();
            if (z.Bereit)
                f_.ZeichneFenster();
        };
    };
    knoten_ = aktion("KnotenZeigen1", "K&noten zeigen", QKeySequence(Qt::CTRL | Qt::Key_N),
                     "Radiale Knoten (Kreise) und Winkelknoten (Kegel, Ebenen) mit Radien und Winkeln",
                     messen(&TMessAnzeige::Knoten));
    grenze_ =
        aktion("GrenzeZeigen1", "&Grenze: 90 % der Wahrscheinlichkeit", QKeySequence(Qt::CTRL | Qt::Key_G),
               "Die Fläche |ψ|² = c, innerhalb der das Teilchen mit 90 % Wahrscheinlichkeit ist",
               messen(&TMessAnzeige::Grenze));
    // The share the boundary encloses: choosing one shows the boundary.
    anteile_ = menue_->addMenu("Anteil der Grenze &festlegen");
    anteile_->setObjectName("GrenzAnteil1");
    SetzeHinweis(anteile_->menuAction(), "Welchen Anteil der Wahrscheinlichkeit die Grenze umschließt");
    auto* anteilGruppe = new QActionGroup(this);
    for (const auto& [prozent, text] : {std::pair{50, "&50 %"}, std::pair{68, "&68 %"}, std::pair{90, "&90 %"},
                                        std::pair{95, "9&5 %"}, std::pair{99, "99 %"}}) {
        QAction* a = anteile_->addAction(QString::fromUtf8(text));
        a->setObjectName(QString("GrenzAnteil%1").arg(prozent));
        a->setCheckable(true);
        // The whole percentage is kept with the action so that Zeigen can find the entry to mark
        // without parsing its text.
        a->setData(prozent);
        anteilGruppe->addAction(a);
        SetzeHinweis(a, QString("Die Grenze umschließt %1 % der Wahrscheinlichkeit").arg(prozent));
        connect(a, &QAction::triggered, this, [this, prozent] {
            TOrbitalZustand& z = f_.Zustand();
            // Choosing 68 stores 0.68, and Zeigen turns it back into 68 by rounding.
            z.Messen.Anteil = prozent / 100.0;
            z.Messen.Grenze = true;
            Zeigen();
            z.AlleAnfordern();
            if (z.Bereit)
                f_.ZeichneFenster();
        });
    }
    // Created before the first call of Zeigen. The entry below only switches the probe and then
    // reads its mark back from the state.
    sondenSteuerung_ = new TSondenSteuerung(f_);
    sonde_ = aktion("SondeZeigen1", "&Messsonde: Werte am Zeiger", QKeySequence(Qt::CTRL | Qt::Key_I),
                    "r, ϑ, φ, |ψ|², Farbstufe und P(r′ < r) am Mauszeiger oder mit den Pfeiltasten ablesen",
                    [this] {
                        sondenSteuerung_->Umschalten();
                        Zeigen();
                    });
    menue_->addSeparator();
    // Turning the 3-D picture: Ctrl and the arrows while it has the focus (the arrows
    // alone move the probe there), the way back from anywhere in the frame.
    auto drehung = [this](const char* name, const QString& text, Qt::Key taste, const QString& hinweis,
                          double dAzimut, double dNeigung) {
        QAction* a = menue_->addAction(text);
        a->setObjectName(name);
        a->setShortcut(QKeySequence(Qt::CTRL | taste));
        // A widget shortcut fires only while a widget that owns the action has the focus, hence
        // the addAction on the image of Form2. The menu entry itself still works by mouse from
        // elsewhere.
        a->setShortcutContext(Qt::WidgetShortcut);
        f_.Form2->Image1->addAction(a);
        SetzeHinweis(a, hinweis);
        connect(a, &QAction::triggered, this,
                [this, dAzimut, dNeigung] { f_.Form2->Drehen(dAzimut, dNeigung); });
        return a;
    };
    // The last two arguments are the changes of azimuth and tilt: left and right alter only the
    // first by one kDrehSchritt, up and down only the second.
    drehung("DrehenLinks1", "3-D-Bild nach &links drehen", Qt::Key_Left,
            "Die Fläche um ihre senkrechte Achse drehen (auch durch Ziehen mit der Maus)", -kDrehSchritt, 0);
    drehung("DrehenRechts1", "3-D-Bild nach rec&hts drehen", Qt::Key_Right,
            "Die Fläche um ihre senkrechte Achse drehen (auch durch Ziehen mit der Maus)", kDrehSchritt, 0);
    drehung("NeigenSteiler1", "3-D-Bild st&eiler von oben ansehen", Qt::Key_Up,
            "Die Ebene von weiter oben ansehen (auch durch Ziehen nach unten)", 0, kDrehSchritt);
    drehung("NeigenFlacher1", "3-D-Bild fl&acher ansehen", Qt::Key_Down,
            "Die Ebene flacher von der Seite ansehen (auch durch Ziehen nach oben)", 0, -kDrehSchritt);
    aktion("DrehungZuruecksetzen1", "3-D-Bild: Drehung z&urücksetzen", QKeySequence(Qt::CTRL | Qt::Key_T),
           "Das 3-D-Bild wieder in der ursprünglichen Schrägansicht zeigen",
           [this] { f_.Form2->BlickZuruecksetzen(); });
    menue_->addSeparator();
    aktion("BildSpeichern1", "&Bild als PNG speichern …", QKeySequence(QKeySequence::Save),
           "Das Bild des aktiven Fensters als PNG-Datei speichern", [this] { BildSpeichern(); });
    aktion("RadialSpeichern1", "Radialfunktion als &CSV speichern …",
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
           "r, R, R² und r²R² als Tabelle für die Tabellenkalkulation", [this] { RadialSpeichern(); });
    for (QAction* a : {komplex_, reell_, ebeneXZ_, ebeneYZ_, ebeneXY_, phase_, knoten_, grenze_, sonde_})
        a->setCheckable(true);
    // Action groups are exclusive by default: marking one entry clears the others, and clicking
    // the marked one leaves it marked. Phase, nodes, boundary and probe stay outside the groups
    // because they switch independently.
    auto* basen = new QActionGroup(this);
    basen->addAction(komplex_);
    basen->addAction(reell_);
    auto* ebenen = new QActionGroup(this);
    for (QAction* a : {ebeneXZ_, ebeneYZ_, ebeneXY_})
        ebenen->addAction(a);
    // After the specified menus.
    f.menuBar()->addMenu(menue_);

    // The name beside the spectroscopic letter, below it where the top bar is free.
    QWidget* leiste = f.centralWidget()->findChild<QWidget*>("Panel1", Qt::FindDirectChildrenOnly);
    name_ = new plat::Label(leiste, "");
    name_->setObjectName("OrbitalName");
    name_->setTextFormat(Qt::RichText);
    name_->setFont(plat::LegacyFont("Arial", 13, true));
    name_->SetBounds(196, 66, 80, 22);
    SetzeHinweis(name_, "Name des reellen Orbitals");
    name_->hide();
    // Lets the name follow the quantum numbers during typing. Zeigen takes them from the state,
    // not from the text of the fields.
    for (const char* feld : {"Edit1", "Edit2", "Edit3"})
        if (auto* e = leiste ? leiste->findChild<plat::Edit*>(feld) : nullptr)
            connect(e, &plat::Edit::Change, this, &TAnsichtMenue::Zeigen);

    for (TKindFenster* k :
         std::initializer_list<TKindFenster*>{f.Form1, f.Form3, f.Form2, f.Form5, f.Form6, f.Form4})
        KontextmenueAnschliessen(k, k->Image1);
    // Must come last, as Zeigen touches the actions, the share menu and the name label without
    // testing whether they exist.
    Zeigen();
}

// Leads two ways of opening the menu to the same method: a request on the picture with its
// position, and the key with the picture's centre. Both positions are in the picture's own
// coordinates.
void TAnsichtMenue::KontextmenueAnschliessen(QWidget* fenster, QWidget* bild)
{
    bild->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bild, &QWidget::customContextMenuRequested, this,
            [this, bild](const QPoint& p) { Kontextmenue(bild, p); });
    // Shift+F10 opens it from the keyboard as the Menu key does.
    auto* taste = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), fenster);
    taste->setObjectName("KontextmenueTaste");
    // The same key is registered once per picture window. Limiting it to the window that contains
    // the focus keeps the shortcuts from competing with each other.
    taste->setContext(Qt::WidgetWithChildrenShortcut);
    connect(taste, &QShortcut::activated, this, [this, bild] { Kontextmenue(bild, bild->rect().center()); });
}

// Activating the window first matters because BildSpeichern looks for the active subwindow and
// knows nothing of where the menu was opened.
void TAnsichtMenue::Kontextmenue(QWidget* bild, const QPoint& lokal)
{
    // "Bild speichern" in this menu saves this picture.
    for (TKindFenster* k : Fenster())
        if (k->Image1 == bild && k->Rahmen() && k->Rahmen()->mdiArea())
            k->Rahmen()->mdiArea()->setActiveSubWindow(k->Rahmen());
    // popup returns at once; the choice arrives later through the actions' own handlers.
    menue_->popup(bild->mapToGlobal(lokal));
}

// Zero is a command of its own, putting the plane back through the nucleus, and not a shift by
// nothing. Other values are steps that AbstandVerschoben applies with the current picture size.
void TAnsichtMenue::Verschieben(int schritte)
{
    TAnsicht a = f_.Zustand().Ansicht;
    a.Abstand = schritte == 0 ? 0.0 : AbstandVerschoben(a.Abstand, schritte, f_.Zustand().Groesse);
    Setzen(a);
}

// Takes a complete view, so callers copy the current one and change a single field, which leaves
// the other settings as they were. The state is stored before Zeigen and the redraw, since both
// read it from there.
void TAnsichtMenue::Setzen(const TAnsicht& a)
{
    TOrbitalZustand& z = f_.Zustand();
    z.Ansicht = a;
    Zeigen();
    // Like a particle choice: every window shows the new view at once.
    z.AlleAnfordern();
    // While the state is not ready the new view is stored and requested, but nothing is drawn from
    // here.
    if (z.Bereit)
        f_.ZeichneFenster();
}

// Carries the state into the menu and never the other way, so it can be called after any change,
// as often as needed. Code that alters these settings elsewhere has to call it, or the marks go
// stale.
void TAnsichtMenue::Zeigen()
{
    const TOrbitalZustand& z = f_.Zustand();
    const TAnsicht& a = z.Ansicht;
    komplex_->setChecked(a.Basis == TBasis::Komplex);
    reell_->setChecked(a.Basis == TBasis::Reell);
    ebeneXZ_->setChecked(a.Ebene == TEbene::XZ);
    ebeneYZ_->setChecked(a.Ebene == TEbene::YZ);
    ebeneXY_->setChecked(a.Ebene == TEbene::XY);
    phase_->setChecked(a.Phase);
    knoten_->setChecked(z.Messen.Knoten);
    grenze_->setChecked(z.Messen.Grenze);
    // Rounded because a share such as 0.9 has no exact binary form and truncation could end one
    // percent low. The menu text, the hint and the mark in the share menu use this one number.
    const int prozent = static_cast<int>(std::lround(100 * z.Messen.Anteil));
    grenze_->setText(QString("&Grenze: %1 % der Wahrscheinlichkeit").arg(prozent));
    SetzeHinweis(grenze_, QString("Die Fläche |ψ|² = c, innerhalb der das Teilchen mit %1 % Wahrscheinlichkeit ist")
                              .arg(prozent));
    // Inside this loop a is an action and hides the view of the same name, which is used again
    // further down.
    for (QAction* a : anteile_->actions())
        a->setChecked(a->data().toInt() == prozent);
    sonde_->setChecked(z.Sonde.An);
    // Half-typed numbers can break the ranges, and no real orbital has a name then: n = 2, l = 1,
    // m = -1 passes, n = 2, l = 2 does not. The label is hidden in that case and keeps its
    // previous caption.
    const bool gueltig = z.N >= 1 && z.L >= 0 && z.L < z.N && z.M >= -z.L && z.M <= z.L;
    const bool zeigen = a.Basis == TBasis::Reell && gueltig;
    if (zeigen) {
        const TOrbitalName n = ReellerName(z.N, z.L, z.M);
        name_->SetCaption(NameHtml(n));
        plat::NameControl(name_, "Reelles Orbital " + Q(n.Text()));
    }
    name_->setVisible(zeigen);
}

// BildSpeichern and Kontextmenue search this list by pointer, so its order carries no meaning for
// them, but a picture window absent from it could be neither found nor saved.
QList<TKindFenster*> TAnsichtMenue::Fenster() const
{
    return {f_.Form1, f_.Form3, f_.Form2, f_.Form5, f_.Form6, f_.Form4};
}

// Finds the picture window whose frame is the active one in its MDI area. Windows without a frame
// or area are passed over, and if none matches, the user gets a warning instead of a file dialog.
void TAnsichtMenue::BildSpeichern()
{
    TKindFenster* aktiv = nullptr;
    for (TKindFenster* k : Fenster())
        if (k->Rahmen() && k->Rahmen()->mdiArea() && k->Rahmen()->mdiArea()->activeSubWindow() == k->Rahmen())
            aktiv = k;
    if (!aktiv) {
        plat::Warnung(&f_, "Kein Fenster ist aktiv. Bitte zuerst das Fenster mit dem Bild anklicken.");
        return;
    }
    const TOrbitalZustand& z = f_.Zustand();
    // Form4 has no test of its own and takes the last branch, so a further window type would need
    // its branch before that one.
    const QString art = aktiv == f_.Form1   ? "Punktdichte"
                        : aktiv == f_.Form2 ? "3D"
                        : aktiv == f_.Form3 ? "Farbdarstellung"
                        : aktiv == f_.Form5 ? "Radialfunktion"
                        : aktiv == f_.Form6 ? "Kugelfunktion"
                                            : "Wellenfunktion";
    // For n = 2, l = 1 in the 3-D window the suggestions are 2p+1-3D.png for m = 1, 2p-3D.png for
    // m = 0 and 2p-1-3D.png for m = -1. The plus is added by hand, the minus comes with the
    // number.
    const QString vorschlag =
        QString("%1%2%3-%4.png")
            .arg(z.N)
            .arg(Q(Spektralbuchstabe(z.L)).toLower())
            .arg(z.M == 0 ? QString() : QString("%1%2").arg(z.M > 0 ? "+" : "").arg(z.M))
            .arg(art);
    const QString datei =
        plat::AskSaveFileName(&f_, "Bild speichern", vorschlag, "PNG-Bilder (*.png)", "png");
    // An empty name means that no file was chosen. The picture is copied after the dialog has
    // closed, so it is the one the window holds at that moment.
    if (!datei.isEmpty())
        plat::SavePng(&f_, aktiv->Image1->CopyPicture(), datei);
}

// Works from the state alone and needs no active window. The radial function depends on n and l
// but not on m, so m is missing from the name: n = 3, l = 2 gives Radialfunktion-3d.csv.
void TAnsichtMenue::RadialSpeichern()
{
    const TOrbitalZustand& z = f_.Zustand();
    // Both conditions have to pass before the table is computed; l must lie below n for a radial
    // function to exist.
    if (!z.Zeichenbar() || z.L >= z.N) {
        plat::Warnung(&f_, "Zu diesen Quantenzahlen gibt es keine Radialfunktion.");
        return;
    }
    const QString vorschlag =
        QString("Radialfunktion-%1%2.csv").arg(z.N).arg(Q(Spektralbuchstabe(z.L)).toLower());
    const QString datei =
        plat::AskSaveFileName(&f_, "Radialfunktion speichern", vorschlag, "CSV-Dateien (*.csv)", "csv");
    if (datei.isEmpty())
        return;
    const std::string text = plat::CsvText(RadialTabelle(z.N, z.L, z.Groesse, z.EinheitName));
    // The length is passed explicitly, so the bytes of the text are written as they are, without
    // conversion through QString.
    plat::WriteFileSafely(&f_, datei, QByteArray(text.data(), qsizetype(text.size())));
}

// The form owns the returned object, so the caller must not delete it.
TAnsichtMenue* AnsichtAnschliessen(TMainForm& f) { return new TAnsichtMenue(f); }

} // namespace orbitview

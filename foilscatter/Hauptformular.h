#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The main window "Folimar-Zoom": the scene in a square picture with zoom (wheel,
/// two zoom buttons with a click-to-zoom mode) and panning (four arrows, dragging),
/// the lattice and beam dialogs, the angle window, the info screen and printing.
/// Owns the settings, the lattice, the beam, the picture and the renderer.
///
/// The scene is regenerated only when something it shows has changed, at most once
/// per turn of the event loop; painting only copies the last picture.

#include "foilscatter/EbeneGeometrie.h"
#include "foilscatter/Einstellungen.h"
#include "foilscatter/Zielschuss.h"
#include "platform/Canvas.h"
#include "platform/Widgets.h"

#include <QElapsedTimer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QPushButton;
struct IFortschritt;
class TAlphateilchenSchar;
class TAtomgitter;
class TAusgabe;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm11;
class TWartenFormular;
class TZielFormular;
class TFlugFormular;
class TFlug;
class TFlugbild;
enum class TFlugbefehl;
class QAction;
namespace plat {
class Hilfe;
}

class TForm3 : public plat::Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    /// The other windows, created after this one at program start.
    void SetzeFenster(TWartenFormular* warten, TForm7* winkel, TForm5* gitterdialog, TForm6* schardialog,
                      TForm9* start, TForm8* fortschritt, TForm11* info);

    TEinstellungen& Einstellungen() { return einstellungen_; }
    const TAtomgitter* Gitter() const { return Gitter_.get(); }
    const TAlphateilchenSchar* Schar() const { return Schar_.get(); }
    TAusgabe* Szene() { return Szene_.get(); }
    /// The picture as last drawn (empty before the first show).
    const plat::Bitmap* Bild() const { return Bild_.get(); }

    /// How often the scene has been generated (each time is a complete drawing).
    int Szenenzahl() const { return szenenzahl_; }
    /// Moves the view so that world point P lies in the picture's centre, within the
    /// renderer's limits, and redraws (the gallery shows a nucleus this way).
    void ZeigePunkt(TPunkt P);
    /// Generates the scene now if something has changed since the last drawing.
    void SzeneAktualisieren();

    /// Seed of random start points and worker threads of the next beams (tests fix
    /// them; by default the clock and one thread per core).
    std::optional<std::uint64_t> Saat;
    int Threads = 0;
    /// The progress display of the next beams (default: the progress window). After
    /// a failed beam its Beende is called again, so it must allow a second call.
    void SetzeFortschrittsanzeige(IFortschritt* anzeige) { anzeige_ = anzeige; }

    /// The aimed particles and their window (Ctrl+E, the scene's context menu); the
    /// last one's path is drawn over the scene.
    const TZielreihe& Ziele() const { return ziele_; }
    TZielFormular* Zielfenster() const { return zielfenster_; }
    /// The atoms of the lattice: Rutherford's point nuclei (the start) or Thomson's
    /// spheres (Ctrl+T, the scene's context menu); a switch discards the beam.
    TAtommodell Atommodell() const { return atommodell_; }
    /// How the next beams cross the interaction circles: the program's Euler steps
    /// (the start) or the exact Coulomb orbit (Ctrl+B, the scene's context menu); a
    /// switch discards the beam.
    TBahnverfahren Bahnverfahren() const { return verfahren_; }
    /// The flight of the beam and its window (Ctrl+F, the scene's context menu): the
    /// particles fly over the scene while the window is shown. The flight is made when
    /// the window is shown for a beam, and goes with the beam.
    const TFlug* Flug() const { return flug_.get(); }
    TFlugFormular* Flugfenster() const { return flugfenster_; }
    /// Whether the picture shows the flight.
    bool FlugSichtbar() const;
    /// One frame of the flight, Sekunden of real time after the last (the frame timer
    /// calls it; tests call it to step without waiting).
    void FlugWeiter(double Sekunden);
    /// The picture with the flight as last drawn (null while none is shown).
    const plat::Bitmap* Flugbild() const;
    /// The help (F1 in every window).
    plat::Hilfe& Hilfe() { return *hilfe_; }

protected:
    /// Only the window's own button closes it, not a window manager's close request.
    bool CloseQuery() override;
    void FormShow() override;
    void FormClose() override;

private:
    bool knopfSchliesst_ = false;
    void ErzeugeSzene();
    void Neuzeichnen();
    void AktualisiereAnzeige();
    void AktualisiereNavigation();
    void BildZeigen(QPainter& painter);

    void ScharFehlgeschlagen();
    void Button1Click();
    void Button2Click();
    void Button6Click();
    void Button9Click();
    void Button10Click();
    void Button12Click();
    void CheckBox4Click();
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int X, int Y);
    void PaintBox1DragOver(int X, int Y);
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void ZeigerSetzen();
    void ZielfensterZeigen();
    void FlugfensterZeigen();
    void FlugBefehl(TFlugbefehl b);
    void NeuerFlug();
    void FlugVerwerfen();
    void FlugLaufen();
    /// The scene's description for screen readers, with the flight if it is shown (or
    /// if mitFlug).
    void SzeneBeschreiben();
    void SzeneBeschreiben(bool mitFlug);
    void FlugbildZeichnen(double Sekunden = 0);
    void AtommodellUmschalten();
    void VerfahrenUmschalten();
    void ScharVerwerfen();
    void AtomeDarstellen();
    QList<QAction*> Szenenmenue(QPoint p);
    /// A key on the focused picture: + and − (also the keypad's) zoom one step about
    /// the centre like the wheel, the arrow keys pan like the arrow buttons; a key whose
    /// button is disabled does nothing. True when the key was one of these.
    bool SzenenTaste(int taste, Qt::KeyboardModifiers modifiers);

    TEinstellungen einstellungen_;
    std::unique_ptr<TAlphateilchenSchar> Schar_;
    std::unique_ptr<TAtomgitter> Gitter_;
    std::unique_ptr<plat::Bitmap> Bild_;
    std::unique_ptr<TAusgabe> Szene_;
    int LetztesX = 0;
    int LetztesY = 0;

    bool erstesZeigen_ = true;
    bool szeneVeraltet_ = true;
    int szenenzahl_ = 0;
    QTimer* zeichenTimer_;

    TWartenFormular* warten_ = nullptr;
    TForm7* winkel_ = nullptr;
    TForm5* gitterdialog_ = nullptr;
    TForm6* schardialog_ = nullptr;
    TForm9* start_ = nullptr;
    TForm8* fortschritt_ = nullptr;
    TForm11* info_ = nullptr;
    IFortschritt* anzeige_ = nullptr;
    TZielreihe ziele_;
    TZielFormular* zielfenster_;
    QAction* Zielaktion_;
    std::unique_ptr<TFlug> flug_;
    std::unique_ptr<TFlugbild> flugzeichner_;
    std::unique_ptr<plat::Bitmap> Flugbild_;
    bool flugbildGueltig_ = false;
    TFlugFormular* flugfenster_;
    QAction* Flugaktion_;
    QTimer* flugTimer_;
    QElapsedTimer flugUhr_;
    int flugFrames_ = 0;
    QAction* HierZielen_;
    QPoint menuePunkt_;
    TAtommodell atommodell_ = TAtommodell::Rutherford;
    QAction* Thomsonaktion_;
    TBahnverfahren verfahren_ = TBahnverfahren::Euler;
    QAction* Exaktaktion_;
    QAction* Bildaktion_;
    std::unique_ptr<plat::Hilfe> hilfe_;
    QAction* Hilfeaktion_;

    plat::Panel* Panel1_;
    plat::PaintBox* PaintBox1_;
    plat::Label* Label6_;
    plat::Label* Label8_;
    QCheckBox* CheckBox4_;
    QPushButton* Button12_;
    plat::SpeedButton* SpeedButton1_;
    plat::SpeedButton* SpeedButton2_;
    plat::SpeedButton* SpeedButton3_;
    plat::SpeedButton* SpeedButton4_;
    plat::SpeedButton* SpeedButton5_;
    plat::SpeedButton* SpeedButton6_;
    QPushButton* Button1_;
    QPushButton* Button6_;
    QPushButton* Button2_;
    QPushButton* Button9_;
    QPushButton* Button10_;
};

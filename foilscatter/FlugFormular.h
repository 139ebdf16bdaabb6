#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// "Flug der Alphateilchen": lets the beam's particles fly over the scene, with the
/// speed in pixels per second, how many of them fly, start and pause, single frames and
/// back to the start, the flight's time and slow motion, and the screen's hits per
/// sector. Shown without waiting beside the main window, which owns the flight, runs
/// its frames and draws them; this window shows what the flight says and keeps its
/// values between showings.

#include "foilscatter/Einstellungen.h"
#include "platform/Widgets.h"

#include <functional>

class QCheckBox;
class QPushButton;
class TFlug;
namespace plat {
class Hilfe;
}

/// What the window asks the main window to do.
enum class TFlugbefehl { Gezeigt, StartPause, Einzelschritt, Anfang, Auswahl, Tempo, Geschlossen };

class TFlugFormular : public plat::Form {
    Q_OBJECT
public:
    /// Writes `einstellungen` (owned by the main window).
    explicit TFlugFormular(TFlugeinstellungen& einstellungen, QWidget* parent = nullptr);
    ~TFlugFormular() override;

    /// The flight shown (not owned; may give null: no beam).
    std::function<const TFlug*()> Flug;
    /// The main window's answer to the buttons and fields.
    std::function<void(TFlugbefehl)> Befehl;
    /// How many flight seconds one second of the picture shows now (the main window
    /// knows the zoom).
    std::function<long double()> Rate;
    /// The help F1 opens (not owned).
    void SetzeHilfe(plat::Hilfe* hilfe) { hilfe_ = hilfe; }

    /// Shows the flight's state: time, landings, the hit table, the start button's caption.
    void Aktualisiere();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void SpinEdit1Change();
    void SpinEdit2Change();
    void CheckBox1Click();

    TFlugeinstellungen& e_;
    plat::Hilfe* hilfe_ = nullptr;
    bool platziert_ = false;
    bool abgleich_ = false;

    plat::SpinEdit* SpinEdit1_;
    plat::SpinEdit* SpinEdit2_;
    QCheckBox* CheckBox1_;
    QPushButton* Button1_;
    QPushButton* Button2_;
    QPushButton* Button3_;
    QPushButton* Button4_;
    plat::Label* Label4_;
    plat::Label* Label5_;
    plat::Label* Label6_;
    plat::StringGrid* StringGrid1_;
};

#pragma once
/// "Streugesetz und Kernladung": the counts of the current beam against the
/// single-scattering law per range of angles, and the nuclear charge Z that the
/// counts beyond a chosen angle imply, with its statistical error. Opened from the
/// angle window, shown modally; the chosen angle stays between showings.

#include "foilscatter/Streugesetz.h"
#include "platform/Widgets.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class QPushButton;
namespace plat {
class Hilfe;
}

/// Number texts of the window: decimal comma, and powers of ten as "·10^e".
QString DeutscheZahl(double x, int dezimalen);
/// x with three significant digits and a power of ten, e.g. "5,69·10^-14".
QString ZehnerPotenz(double x);

/// What the window shows for one beam.
struct TGesetzdaten {
    std::array<int, 181> Haeufigkeit{};
    int Anzahl = 0; ///< particles, >= 1
    int EnergieMeV = 0; ///< > 0
    int Ordnungszahl = 0;
    std::string Elementname;
    Extended KerneProMeter = 0.0L; ///< n t of the beam
};

class TGesetzFormular : public plat::Form {
    Q_OBJECT
public:
    explicit TGesetzFormular(QWidget* parent = nullptr);

    /// The beam shown at the next showing.
    void SetzeDaten(const TGesetzdaten& daten) { daten_ = daten; }
    /// The estimate as shown (none before the first showing).
    const std::optional<TKernladung>& Schaetzung() const { return schaetzung_; }
    /// The table's rows as shown, for saving: header first, cells as texts.
    const plat::StringGrid& Tabelle() const { return *StringGrid1_; }
    /// The help F1 opens (not owned).
    void SetzeHilfe(plat::Hilfe* hilfe) { hilfe_ = hilfe; }

protected:
    void FormShow() override;

private:
    void SpinEdit1Change();
    void Speichern();
    void Button1Click();

    TGesetzdaten daten_;
    plat::Hilfe* hilfe_ = nullptr;
    std::optional<TKernladung> schaetzung_;
    std::vector<TGesetzvergleich> vergleich_;

    plat::Label* Label2_;
    plat::StringGrid* StringGrid1_;
    plat::SpinEdit* SpinEdit1_;
    plat::Label* Label4_;
    plat::Label* Label5_;
    QPushButton* Button1_;
};

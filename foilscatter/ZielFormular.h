#pragma once
/// "Gezielter Schuss": one alpha particle aimed past one nucleus at a chosen impact
/// parameter b (in femtometres or in units of the head-on closest approach d), with
/// its deflection and closest approach beside the closed forms, and a table of the
/// particles shot, one row each, so that a class can collect b-theta pairs. The
/// nucleus is the lattice's first at the chosen height; the path is drawn over the
/// scene. Shown without waiting beside the main window; it keeps its entries.

#include "foilscatter/Zielschuss.h"
#include "platform/Widgets.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
namespace plat {
class Hilfe;
}
class QPushButton;

class TZielFormular : public plat::Form {
    Q_OBJECT
public:
    /// Shows and adds to `reihe`, which the main window owns and draws.
    explicit TZielFormular(TZielreihe& reihe, QWidget* parent = nullptr);

    /// The lattice whose nucleus is aimed at (not owned; null: none). Called by the
    /// main window with every new lattice.
    void SetzeGitter(const TAtomgitter* gitter);
    /// Aims at the first nucleus at the height y (m), b being the distance of y above
    /// it, and puts b into the fields (the scene's "Von hier zielen").
    void ZieleVon(Extended y);
    /// Called after a particle was shot or the table emptied (the main window redraws).
    std::function<void()> NachAenderung;
    /// The help F1 opens (not owned).
    void SetzeHilfe(plat::Hilfe* hilfe) { hilfe_ = hilfe; }

    /// The impact parameter the fields give (m), if they give one.
    std::optional<Extended> Stossparameter() const;
    const plat::StringGrid& Tabelle() const { return *StringGrid1_; }

protected:
    void FormShow() override;

private:
    Extended D() const;
    const TElement& Element() const;
    void Edit1Change();
    void Edit2Change();
    void WerteAendern();
    void ZeigeStossparameter(bool inFm, bool inD);
    void Button1Click();
    void Button2Click();
    void ZeigeErgebnis(const TZielschuss& z);
    void TabelleFuellen();
    void Speichern();

    TZielreihe& reihe_;
    const TAtomgitter* gitter_ = nullptr;
    plat::Hilfe* hilfe_ = nullptr;
    Extended zielhoehe_ = 0.0L;
    bool abgleich_ = false;
    bool platziert_ = false;
    std::optional<Extended> faktor_{0.5L}; ///< b / d

    QComboBox* ComboBox1_;
    plat::SpinEdit* SpinEdit1_;
    plat::Edit* Edit1_;
    plat::Edit* Edit2_;
    plat::Label* Label5_;
    plat::Label* Label7_;
    plat::Label* Label8_;
    plat::Label* Label9_;
    plat::Label* Label11_;
    plat::StringGrid* StringGrid1_;
    QCheckBox* CheckBox1_;
    QPushButton* Button1_;
    QPushButton* Button2_;
    QPushButton* Button3_;
};

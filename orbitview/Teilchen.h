#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// The two particle dialogs: a particle defined by its rest energy (keV/c², MeV/c²,
/// GeV/c²) and a whole charge. Both keep their entries between showings; OK writes
/// mass and charge into the shared state, Abbrechen leaves it alone.
/// TBtnBottomDlg: the orbiting particle (charge <= −1).

#include "orbitview/Orbitalzustand.h"
#include "platform/Widgets.h"

class QPushButton;

namespace orbitview {

class TTeilchenDialog : public plat::Form {
    Q_OBJECT
public:
    /// `kern`: the nucleus dialog, else the orbit-particle dialog.
    TTeilchenDialog(TOrbitalZustand& z, bool kern, QWidget* parent);

    double NeueMasse = 0; ///< kg
    double NeueLadung = 0; ///< elementary charges

    plat::Edit* Edit1 = nullptr;
    plat::Edit* Edit2 = nullptr;
    plat::ScrollBar* ScrollBar1 = nullptr;
    plat::RadioGroup* RadioGroup1 = nullptr;
    plat::SpinButton* SpinButton1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

signals:
    /// "Hilfe": the particle help at the keyword "Teilchen".
    void HilfeVerlangt();

protected:
    void FormShow() override;

private:
    void FormCreate();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void ScrollBar1Change();
    void Edit1Change();
    void RadioGroup1Click();
    void HelpBtnClick();
    void OKBtnClick();

    TOrbitalZustand& z_;
    const bool kern_;
};

class TBtnBottomDlg : public TTeilchenDialog {
    Q_OBJECT
public:
    TBtnBottomDlg(TOrbitalZustand& z, QWidget* parent) : TTeilchenDialog(z, false, parent) { }
};

} // namespace orbitview

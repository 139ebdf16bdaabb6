#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The lattice dialog "Atomgitter definieren": element, width, height and angle of
/// the foil lattice. Writes the lattice settings on a successful OK, which is the
/// only way to close it; bad sizes are reported and corrected in place.

#include "foilscatter/Einstellungen.h"
#include "platform/Widgets.h"

class QComboBox;
class QPushButton;

class TForm5 : public plat::Form {
    Q_OBJECT
public:
    explicit TForm5(TGittereinstellungen& gittereinstellungen, QWidget* parent = nullptr);

protected:
    bool CloseQuery() override;

private:
    void Button1Click();

    TGittereinstellungen& Gittereinstellungen;
    bool okGedrueckt_ = false;

    QComboBox* ComboBox1_;
    plat::SpinEdit* SpinEdit1_;
    plat::SpinEdit* SpinEdit2_;
    plat::SpinEdit* SpinEdit3_;
    QPushButton* Button1_;
};

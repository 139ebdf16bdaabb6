#pragma once
/// Window unit (foilscatter_windows): Qt Widgets.
/// The beam dialog "Schar von Alphateilchen definieren": number of particles, their
/// energy and how the start points are spread. OK writes the beam settings; the
/// close button leaves them as they were.

#include "foilscatter/Einstellungen.h"
#include "platform/Widgets.h"

class QPushButton;

class TForm6 : public plat::Form {
    Q_OBJECT
public:
    explicit TForm6(TSchareinstellungen& schareinstellungen, QWidget* parent = nullptr);

private:
    void Button1Click();

    TSchareinstellungen& Schareinstellungen;

    plat::SpinEdit* SpinEdit1_;
    plat::SpinEdit* SpinEdit2_;
    plat::RadioGroup* RadioGroup1_;
    QPushButton* Button1_;
};

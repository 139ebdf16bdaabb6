#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// The start screen: the program's title with drop shadows over a photograph of
/// dice and a dice cup, and the edition's version label. Shown modally once, when
/// the main window appears; closed only with "OK".

#include "decaydice/Ausgabe.h"
#include "decaydice/Bausteine.h"

class QPushButton;

class TStart_Formular : public TNurOkFormular {
    Q_OBJECT
public:
    explicit TStart_Formular(TEdition ausgabe, QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void Button1Click();

    TEdition Ausgabe;

    plat::Image* Image1_;
    plat::Label* Label7_; ///< version label, shadow
    plat::Label* Label8_; ///< version label, yellow
    QPushButton* Button1_;
};

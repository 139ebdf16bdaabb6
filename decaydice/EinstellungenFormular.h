#pragma once
/// Window unit (decaydice_windows): Qt Widgets.
/// The modal dialog "Neue Einstellungen:": die type with the C14 and Rn220 presets,
/// number of dice, hit probability, time per throw and display mode. Every way of
/// closing applies the settings, once both checks pass.

#include "decaydice/Laufzustand.h"
#include "platform/Widgets.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class TEinstellungen_Formular : public plat::Form {
    Q_OBJECT
public:
    explicit TEinstellungen_Formular(TLaufzustand& lauf, QWidget* parent = nullptr);

protected:
    void FormShow() override;
    bool CloseQuery() override;

private:
    void ZeitFelderAktualisieren();
    bool WahrscheinlichkeitPruefen();
    bool ZeitdauerPruefen();
    void Uebernehmen();
    void Sperren(QWidget* w, bool gesperrt);
    /// The C14 and Rn220 presets: probability and time fixed, their fields locked.
    void Voreinstellung(double p, std::uint8_t einheit, double wert);

    void RadioGroup1Click();
    void RadioGroup2Click();
    void SpinEdit1KeyPress(int key);
    void Button1Click();

    TLaufzustand& lauf_;
    TZeitraum DialogZeitraum;
    double DialogWahrscheinlichkeit = 1.0 / 6;
    bool ErstesZeigen = true;

    // Results of the checks, used when the settings are applied.
    std::uint8_t gepruefterTyp_ = 0;
    double gepruefteWahrscheinlichkeit_ = 0;
    double gepruefteZeit_ = 1;

    plat::RadioGroup* RadioGroup1_;
    plat::SpinEdit* SpinEdit1_;
    plat::Edit* Edit1_;
    plat::Edit* Edit2_;
    QComboBox* ComboBox1_;
    plat::RadioGroup* RadioGroup2_;
    QCheckBox* CheckBox1_;
    QPushButton* Button1_;
};

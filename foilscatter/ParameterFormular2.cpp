/*
 * Builds the beam dialog at fixed positions and copies its three inputs into the settings object
 * the caller handed in. The controls start from the constants below, so values already in that
 * object are not shown. Data flows out only through Button1Click, which the OK button and Return
 * in a number field both reach.
 */
#include "foilscatter/ParameterFormular2.h"

#include "foilscatter/Bausteine.h"
#include "platform/Application.h"

// Only a reference is kept, so the settings object must outlive the dialog.
TForm6::TForm6(TSchareinstellungen& schareinstellungen, QWidget* parent)
    : plat::Form(parent), Schareinstellungen(schareinstellungen)
{
    setObjectName("TForm6");
    SetCaption("Schar von Alphateilchen definieren");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(plat::biSystemMenu);
    SetStayOnTop(true);
    SetCentered(true);
    SetClientSize(293, 251);
    setFont(plat::LegacyFont("Tahoma", 13, true));

    plat::NewLabel(this, "Label4", "Anzahl:", 24, 20);
    SpinEdit1_ = new plat::SpinEdit(this);
    SpinEdit1_->setObjectName("SpinEdit1");
    SpinEdit1_->SetRange(1, 200000);
    SpinEdit1_->SetValue(10);
    plat::Place(SpinEdit1_, 105, 17, 89, 26);
    plat::NameControl(SpinEdit1_, "Anzahl");

    plat::NewLabel(this, "Label5", "Kinetische Energie in MeV:", 24, 72);
    SpinEdit2_ = new plat::SpinEdit(this);
    SpinEdit2_->setObjectName("SpinEdit2");
    SpinEdit2_->SetRange(1, 6);
    SpinEdit2_->SetValue(4);
    plat::Place(SpinEdit2_, 224, 69, 41, 26);
    plat::NameControl(SpinEdit2_, "Kinetische Energie in MeV");

    RadioGroup1_ = new plat::RadioGroup(this, "Vertikale Verteilung:");
    RadioGroup1_->setObjectName("RadioGroup1");
    RadioGroup1_->SetColumns(2);
    RadioGroup1_->SetItems({"äquidistant", "zufällig"});
    // Index 1 is "zufällig" and Button1Click compares with the same number, so reordering the
    // items means changing both places.
    RadioGroup1_->SetItemIndex(1);
    plat::Place(RadioGroup1_, 24, 120, 241, 65);

    Button1_ = plat::NewButton(this, "Button1", "OK", 79, 200, 135, 33);
    connect(Button1_, &QPushButton::clicked, this, &TForm6::Button1Click);
    // Return in either number field confirms, as OK does.
    for (plat::SpinEdit* feld : {SpinEdit1_, SpinEdit2_})
        connect(feld, &plat::SpinEdit::KeyPress, this, [this](int taste) {
            // 13 is the carriage return code.
            if (taste == 13)
                Button1Click();
        });
}

void TForm6::Button1Click()
{
    // The settings are filled before the modal result is set, so code that acts on mrOk finds them
    // complete.
    Schareinstellungen.Anzahl = SpinEdit1_->Value();
    Schareinstellungen.Energie = SpinEdit2_->Value();
    Schareinstellungen.Zufaellig = RadioGroup1_->ItemIndex() == 1;
    SetModalResult(plat::mrOk);
}

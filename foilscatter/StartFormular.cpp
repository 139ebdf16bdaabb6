/*
 * Builds the title window from one picture with lettering laid over it and lets only the OK button
 * close it. The constructor sets up picture, labels and button, and FormShow fills in the version
 * and gives OK the focus. Button1Click sets knopfSchliesst_, and CloseQuery reads and clears it,
 * so a click has to come before the window agrees to close.
 */
#include "foilscatter/StartFormular.h"

#include "foilscatter/Bausteine.h"
#include "foilscatter/Bilder.h"
#include "platform/Application.h"

namespace {

/// Lettering in bold italic Tahoma over the picture.
plat::Label* Schriftzug(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                        int pixel, const QColor& farbe)
{
    return plat::NewFixedLabel(parent, name, text, x, y, w, h, plat::LegacyFont("Tahoma", pixel, true, true),
                               farbe);
}

} // namespace

TForm9::TForm9(QWidget* parent) : plat::Form(parent)
{
    setObjectName("TForm9");
    SetCaption("");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(0);
    // Escape would otherwise be a second way to ask for closing, next to the button.
    SetEscapeCloses(false);
    SetCentered(true);
    SetClientSize(646, 410);
    setFont(plat::LegacyFont("Tahoma", 11));

    // Created before the labels and the button, because Qt stacks later siblings on top; created
    // last, the picture would cover them.
    Image1_ = new plat::Image(this);
    Image1_->setObjectName("Image1");
    // The picture is 3 pixels wider than the client area of 646, so its right edge is cut off by
    // the window.
    plat::Place(Image1_, 0, 0, 649, 410);
    Image1_->SetPicture(StreuversuchBild());
    plat::SetPictureDescription(
        Image1_, "Startbild",
        "Bild: Alphateilchen aus einer Quelle durch eine Goldfolie, die meisten geradeaus, "
        "einige abgelenkt, und der kreisförmige Schirm");

    // Each line twice: the white copy first, the dark one 2 pixels up and left on
    // top of it, so the white shows as a shadow to the lower right.
    const QColor weiss(255, 255, 255), schwarz(0, 0, 0), blaugruen(0, 128, 128);
    Schriftzug(this, "Label12", "Folimar-Zoom", 25, 28, 465, 35, 32, weiss);
    Schriftzug(this, "Label11", "Folimar-Zoom", 23, 26, 560, 35, 32, schwarz);
    Schriftzug(this, "Label1", "Eine Simulation zum", 23, 165, 322, 33, 24, weiss);
    Schriftzug(this, "Label2", "Eine Simulation zum", 21, 163, 324, 33, 24, schwarz);
    Schriftzug(this, "Label3", "Folimarschen", 23, 202, 465, 35, 24, weiss);
    Schriftzug(this, "Label4", "Folimarschen", 21, 200, 560, 35, 24, schwarz);
    Schriftzug(this, "Label9", "Streuversuch", 23, 240, 465, 35, 24, weiss);
    Schriftzug(this, "Label10", "Streuversuch", 21, 238, 560, 35, 24, schwarz);
    Schriftzug(this, "Label5", "mit Zoom-Funktion", 23, 278, 246, 29, 24, weiss);
    Schriftzug(this, "Label6", "mit Zoom-Funktion", 21, 276, 273, 33, 24, schwarz);
    // These two are kept in members because FormShow changes their captions; the other lettering
    // stays as created.
    Label7_ = Schriftzug(this, "Label7", "Version", 23, 340, 246, 29, 21, weiss);
    Label8_ = Schriftzug(this, "Label8", "Version", 21, 338, 273, 33, 21, blaugruen);

    Button1_ = plat::NewButton(this, "Button1", "OK", 550, 362, 88, 40);
    Button1_->setFont(plat::LegacyFont("Tahoma", 16, true));
    connect(Button1_, &QPushButton::clicked, this, &TForm9::Button1Click);
}

void TForm9::FormShow()
{
    Label7_->SetCaption("Version 1.0");
    // Taken from the shadow label, so that the text and its shadow cannot differ when the version
    // changes.
    Label8_->SetCaption(Label7_->Caption());
    Button1_->setFocus();
}

void TForm9::Button1Click()
{
    // Must be true before CloseQuery is asked, or the close is refused.
    knopfSchliesst_ = true;
    SetModalResult(plat::mrOk);
}

bool TForm9::CloseQuery()
{
    const bool erlaubt = knopfSchliesst_;
    // Clearing the flag locks the window again for the next showing.
    knopfSchliesst_ = false;
    return erlaubt;
}

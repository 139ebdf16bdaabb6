#include "decaydice/StartFormular.h"

#include "decaydice/Bilder.h"
#include "platform/Application.h"

#include <QPushButton>

namespace {

/// Lettering in bold italic Tahoma over the picture.
plat::Label* Schriftzug(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h,
                        int pixel, const QColor& farbe)
{
    return plat::NewFixedLabel(parent, name, text, x, y, w, h, plat::LegacyFont("Tahoma", pixel, true, true),
                               farbe);
}

} // namespace

TStart_Formular::TStart_Formular(TEdition ausgabe, QWidget* parent) : TNurOkFormular(parent), Ausgabe(ausgabe)
{
    setObjectName("Start_Formular");
    // No caption; an empty title would make the window system fall back to the
    // application's name, so the title is a single blank.
    SetCaption(" ");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetBorderIcons(0);
    SetEscapeCloses(false);
    SetCentered(true);
    SetClientSize(599, 439);

    Image1_ = new plat::Image(this);
    Image1_->setObjectName("Image1");
    plat::Place(Image1_, 0, 0, 601, 443);
    Image1_->SetPicture(WuerfelFoto());
    plat::SetPictureDescription(Image1_, "Startbild",
                                "Foto: weiße und rote Würfel und ein Würfelbecher auf grünem Filz");

    // Each text twice: the black copy first, so that the light one lies on top of it.
    const QColor schwarz(0, 0, 0), weiss(255, 255, 255), gelb(255, 255, 0);
    Schriftzug(this, "Label3", "Kubiko", 11, 12, 465, 35, 35, schwarz);
    Schriftzug(this, "Label4", "Kubiko", 8, 9, 560, 35, 35, weiss);
    Schriftzug(this, "Label5", "für eine Analogiebetrachtung zum", 11, 65, 418, 29, 21, schwarz);
    Schriftzug(this, "Label6", "für eine Analogiebetrachtung zum", 8, 62, 420, 33, 21, weiss);
    Schriftzug(this, "Label9", "radioaktiven Zerfallsgesetz", 11, 97, 465, 35, 27, schwarz);
    Schriftzug(this, "Label10", "radioaktiven Zerfallsgesetz", 8, 94, 560, 35, 27, weiss);
    Label7_ = Schriftzug(this, "Label7", "", 10, 145, 246, 29, 24, schwarz);
    Label8_ = Schriftzug(this, "Label8", "", 8, 143, 273, 33, 24, gelb);

    Button1_ = new QPushButton("OK", this);
    Button1_->setObjectName("Button1");
    Button1_->setFont(plat::LegacyFont("Tahoma", 16, true));
    plat::Place(Button1_, 502, 393, 88, 40);

    connect(Button1_, &QPushButton::clicked, this, &TStart_Formular::Button1Click);
}

void TStart_Formular::FormShow()
{
    const QString version = VersionsText(Ausgabe);
    Label7_->SetCaption(version);
    Label8_->SetCaption(version);
    Button1_->setFocus();
}

void TStart_Formular::Button1Click() { OkSchliessen(); }

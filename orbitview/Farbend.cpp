/*
 * Sets up the colour-map window: a picture area on top and a legend strip along the bottom edge,
 * whose ten labels take their backgrounds from the band colours. The constructor builds the legend
 * once; after that the picture height is always the window height less the strip. A resize only
 * fits the image and blanks it to black, while FormPaint hands the routine held in Bild to the
 * base class for drawing. This class never assigns Bild, so it has to be supplied from outside.
 */
#include "orbitview/Farbend.h"

#include "orbitview/Hinweise.h"
#include "platform/Application.h"
#include "platform/CanvasQt.h"

namespace orbitview {

const std::array<plat::Color, 14>& TForm3::Farbtabelle()
{
    // ZeichneFarben reads a separate table with the same fourteen colours. A change to one must be
    // made in the other too, or the legend no longer matches the picture.
    static const std::array<plat::Color, 14> t = {
        plat::Color{0, 0, 0},       plat::Color{0, 0, 128},    plat::Color{0, 0, 255},
        plat::Color{0, 128, 128},   plat::Color{0, 128, 0},    plat::Color{128, 128, 0},
        plat::Color{0, 255, 0},     plat::Color{255, 255, 0},  plat::Color{255, 0, 0},
        plat::Color{128, 0, 0},     plat::Color{128, 0, 0},    plat::Color{128, 0, 0},
        plat::Color{255, 255, 255}, plat::Color{255, 255, 255}};
    return t;
}

TForm3::TForm3(TOrbitalZustand& zustand) : TKindFenster(zustand, kFensterFarbe, &zustand.NeuFarbe, Qt::black)
{
    setObjectName("Form3");
    SetCaption("Farbdarstellung  von |Psi|^2");
    SetHinweis("Farbdarstellung");
    resize(352, 178);
    Image1->Picture().Canvas().font =
        plat::Font{"Arial", plat::PointsToPixels(8), false, false, plat::clBlack};
    // FormResize places the image itself, so automatic alignment is switched off.
    plat::SetAlign(Image1, plat::Align::None);

    Panel1 = new plat::Panel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 178 - 27, 352, 27);
    Panel1->SetBevelOuter(plat::BevelCut::None);
    Panel1->SetBevelInner(plat::BevelCut::Lowered);
    // The legend has the dialog colour, not the window's black.
    Panel1->SetColor(plat::ButtonFace());
    QPalette legendenFarben = Panel1->palette();
    legendenFarben.setColor(QPalette::Window, plat::ButtonFace());
    legendenFarben.setColor(QPalette::WindowText, Qt::black);
    Panel1->setPalette(legendenFarben);
    plat::SetAlign(Panel1, plat::Align::Bottom);

    auto* label11 = new plat::Label(Panel1, "Farbskala(%):");
    label11->setObjectName("Label11");
    label11->setFont(plat::LegacyFont("Arial", 13, true));
    label11->SetFontColor(Qt::black);
    plat::Place(label11, 1, 4);

    struct Legende {
        int x, breite;
        const char* text;
        bool weisseSchrift;
        const char* hinweis;
    };
    // The position in this array is the band index. Each x is the previous x plus its width, as in
    // 90 + 24 = 114, so the labels join without gaps up to 260.
    static const Legende legende[10] = {{90, 24, "0-10", true, "0-10% des Maximalwertes"},
                                        {114, 16, "20", true, "11-20% des Maximalwertes"},
                                        {130, 16, "30", true, "21-30% des Maximalwertes"},
                                        {146, 16, "40", true, "31-40% des Maximalwertes"},
                                        {162, 16, "50", false, "41-50% des Maximalwertes"},
                                        {178, 16, "60", false, "51-60% des Maximalwertes"},
                                        {194, 16, "70", false, "61-70% des Maximalwertes"},
                                        {210, 16, "80", false, "71-80% des Maximalwertes"},
                                        {226, 16, "90", false, "81-90% des Maximalwertes"},
                                        {242, 18, "100", false, "91-100% des Maximalwertes"}};
    // Only bands 0 to 9 get a label; colours 10 to 13 do not appear in the legend.
    for (int i = 0; i < 10; ++i) {
        const Legende& l = legende[i];
        auto* label = new plat::Label(Panel1, l.text);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setFont(plat::LegacyFont("Arial", 11));
        label->SetBounds(l.x, 4, l.breite, 20);
        label->SetAlignment(Qt::AlignHCenter);
        label->SetColor(plat::ToQColor(Farbtabelle()[static_cast<std::size_t>(i)]));
        label->SetFontColor(l.weisseSchrift ? Qt::white : Qt::black);
        SetzeHinweis(label, l.hinweis);
    }
}

// Takes the middle third of the screen width. The height is divided before it is doubled, so 1920
// and 1000 give x = 640, width 635 and height 333 · 2 − 5 = 661.
void TForm3::FormCreate(int bildschirmBreite, int mdiHoehe)
{
    SetBounds(bildschirmBreite / 3, 0, bildschirmBreite / 3 - 5, (mdiHoehe / 3) * 2 - 5);
}

// At the initial size this is 178 − 27 = 151. It turns negative when the window is lower than the
// legend, which is why FormResize limits the image height to 0.
int TForm3::Bildhoehe() const { return height() - Panel1->height(); }

QSize TForm3::Bildgroesse() const { return {width(), Bildhoehe()}; }

void TForm3::FormResize()
{
    Image1->setGeometry(0, 0, width(), std::max(0, Bildhoehe()));
    TKindFenster::FormResize();
    FormLeer();
    Image1->Repaint();
}

void TForm3::FormLeer() { LeerZeigen(plat::clBlack); }

void TForm3::FormPaint() { BildZeichnen(plat::clBlack, Bild); }

} // namespace orbitview

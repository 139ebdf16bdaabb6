#pragma once
/// Window unit (orbitview_windows): Qt Widgets.
/// Colour-map window: |ψ|² in ten colour bands above a legend strip (picture
/// routine from Bildanschluss). The picture area is the client width × Bildhoehe.

#include "orbitview/Kindfenster.h"

#include <array>

namespace orbitview {

class TForm3 : public TKindFenster {
    Q_OBJECT
public:
    explicit TForm3(TOrbitalZustand& z);

    void FormCreate(int bildschirmBreite, int mdiHoehe) override;
    void FormResize() override;
    /// Black picture.
    void FormLeer();
    void FormPaint();

    /// Height of the picture area: client height − legend.
    int Bildhoehe() const;

    plat::Panel* Panel1 = nullptr;
    /// Band colours 0..13 (10..13 take densities above the estimated maximum).
    static const std::array<plat::Color, 14>& Farbtabelle();

    TBildRoutine Bild;

protected:
    QSize Bildgroesse() const override;
};

} // namespace orbitview

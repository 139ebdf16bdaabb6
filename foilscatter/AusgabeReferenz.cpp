#include "foilscatter/AusgabeReferenz.h"

#include <cstdlib>

void ZeichneLinieEinfach(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe)
{
    const long long W = Bild.Width(), H = Bild.Height();
    const std::uint32_t rgb = Farbe.Rgb32();
    const long long dx = std::llabs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    const long long dy = -std::llabs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    long long err = dx + dy;
    long long x = a.x, y = a.y;
    while (!(x == b.x && y == b.y)) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            Bild.ScanLine(static_cast<int>(y))[x] = rgb;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void ZeichneEinfach(TAusgabe& Ausgabe, bool MitBahnen, bool MitMassstab)
{
    Ausgabe.ZeichneHintergrund(true);
    const TAlphateilchenSchar* Schar = Ausgabe.Schar();
    if (MitBahnen && Schar) {
        plat::Bitmap& Bild = Ausgabe.Bild();
        const plat::Color Farbe = Ausgabe.Einstellungen().FarbeBahn;
        auto Strich = [&](TSegmentart Art, TPunkt A, TPunkt B) {
            if (const auto p = Ausgabe.Segmentpixel(Art, A, B))
                ZeichneLinieEinfach(Bild, p->first, p->second, Farbe);
        };
        for (int k = 0; k < Schar->Anzahl(); ++k) {
            const TBahn& S = Schar->Teilchen(k).Bahn();
            const TPunkt Start = S[0].Start;
            Strich(TSegmentart::Eintritt, Ausgabe.Eintrittspunkt(Start), Start);
            S.FuerJedenSchritt(
                [&](const TBahnschritt& s) { Strich(TSegmentart::Innen, s.Start, Endpunkt(s)); });
            const TBahnschritt letzter = S.back();
            Strich(TSegmentart::Austritt, Endpunkt(letzter), Ausgabe.Schirmpunkt(letzter));
        }
    }
    Ausgabe.ZeichneBeschriftung(MitMassstab);
}

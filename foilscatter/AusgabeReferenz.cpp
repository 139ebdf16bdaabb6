/*
 * Draws the scene on the calling thread in layers: background, then the path segments set straight
 * into the bitmap without index or masks, then labels on top.
 */
#include "foilscatter/AusgabeReferenz.h"

#include "platform/RasterLine.h"

#include <cstdlib>

void ZeichneLinieEinfach(plat::Bitmap& Bild, TPixel a, TPixel b, plat::Color Farbe)
{
    const long long W = Bild.Width(), H = Bild.Height();
    const std::uint32_t rgb = Farbe.Rgb32();
    plat::WalkLineEinfach(plat::LinePoint{a.x, a.y}, plat::LinePoint{b.x, b.y},
                          [&](long long x, long long y) {
                              // The test runs on the 64-bit coordinates, before y is narrowed to
                              // int: a pixel far outside would otherwise wrap and could land on a
                              // valid row.
                              if (x >= 0 && y >= 0 && x < W && y < H)
                                  Bild.ScanLine(static_cast<int>(y))[x] = rgb;
                          });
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
            // Needs a path of at least one step, as back() does below.
            const TPunkt Start = S[0].Start;
            Strich(TSegmentart::Eintritt, Ausgabe.Eintrittspunkt(Start), Start);
            S.FuerJedenSchritt(
                [&](const TBahnschritt& s) { Strich(TSegmentart::Innen, s.Start, Endpunkt(s)); });
            const TBahnschritt letzter = S.back();
            // The exit starts where the last step ends, so a path of n steps gives n + 2 segments,
            // each dropped if Segmentpixel returns nothing.
            Strich(TSegmentart::Austritt, Endpunkt(letzter), Ausgabe.Schirmpunkt(letzter));
        }
    }
    Ausgabe.ZeichneBeschriftung(MitMassstab);
}

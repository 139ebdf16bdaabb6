/*
 * Draws one computed path as a chain of line segments from the source's slot to the screen, and
 * gives the canvas its former pen back afterwards.
 */
#include "foilscatter/Zielbahn.h"

void ZeichneZielbahn(const TAusgabe& Szene, const std::vector<TBahnschritt>& Bahn, plat::Color Farbe)
{
    // front() and back() below need at least one step.
    if (Bahn.empty())
        return;
    plat::Canvas& c = Szene.Bild().Canvas();
    const plat::Pen alt = c.pen;
    c.pen = plat::Pen{Farbe, 2, plat::PenStyle::Solid, plat::PenMode::Copy};
    auto strecke = [&](TSegmentart art, TPunkt A, TPunkt B) {
        const auto p = Szene.Segmentpixel(art, A, B);
        // A segment without pixel ends is skipped; the others are still drawn.
        if (!p)
            return;
        c.MoveTo(static_cast<int>(p->first.x), static_cast<int>(p->first.y));
        c.LineTo(static_cast<int>(p->second.x), static_cast<int>(p->second.y));
    };
    strecke(TSegmentart::Eintritt, Szene.Eintrittspunkt(Bahn.front().Start), Bahn.front().Start);
    for (const TBahnschritt& s : Bahn)
        strecke(TSegmentart::Innen, s.Start, Endpunkt(s));
    strecke(TSegmentart::Austritt, Endpunkt(Bahn.back()), Szene.Schirmpunkt(Bahn.back()));
    c.pen = alt;
}

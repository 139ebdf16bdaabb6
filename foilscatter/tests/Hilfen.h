#pragma once
/// Test helper of foilscatter's model tests.
// Shared helpers of the model tests.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"

namespace testhilfen {

/// The ten significant bytes of two extended values are equal (padding ignored).
inline bool Bitgleich(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

inline ::testing::AssertionResult GleicheBahn(const TEinAlphateilchen& a, const TEinAlphateilchen& b)
{
    if (a.Bahn().size() != b.Bahn().size())
        return ::testing::AssertionFailure()
               << "step counts " << a.Bahn().size() << " and " << b.Bahn().size();
    for (std::size_t i = 0; i < a.Bahn().size(); ++i) {
        const TBahnschritt s = a.Bahn()[i], t = b.Bahn()[i];
        if (!Bitgleich(s.Start.x, t.Start.x) || !Bitgleich(s.Start.y, t.Start.y) ||
            !Bitgleich(s.Geschwindigkeit.x, t.Geschwindigkeit.x) ||
            !Bitgleich(s.Geschwindigkeit.y, t.Geschwindigkeit.y) || !Bitgleich(s.Dauer, t.Dauer))
            return ::testing::AssertionFailure() << "step " << i << " differs";
    }
    if (!Bitgleich(a.Energie(), b.Energie()) || !Bitgleich(a.Minimalabstand(), b.Minimalabstand()))
        return ::testing::AssertionFailure() << "energy or closest approach differs";
    return ::testing::AssertionSuccess();
}

/// The lattice rectangle of B x H atom diameters, widened by 1e-19 m.
inline TRechteck Auswahlbereich(int B, int H, Extended r)
{
    TRechteck R = ZentriertesRechteck(Punkt(0, 0), B, H, r);
    R.P1.x = R.P1.x - 1e-19L;
    R.P1.y = R.P1.y - 1e-19L;
    R.P2.x = R.P2.x + 1e-19L;
    R.P2.y = R.P2.y + 1e-19L;
    return R;
}

/// Records what a progress window would show.
struct Fortschrittsprotokoll : IFortschritt {
    std::string titel;
    int begonnen = 0, beendet = 0;
    std::vector<int> stand;
    void Beginne(const std::string& Titel, int Gesamt) override
    {
        titel = Titel;
        ++begonnen;
        stand.push_back(-Gesamt);
    }
    void Fortschritt(int Fertig, int) override { stand.push_back(Fertig); }
    void Beende() override { ++beendet; }
};

} // namespace testhilfen

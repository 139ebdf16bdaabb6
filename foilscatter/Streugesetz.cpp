/*
 * Predicts how many particles of a beam fall into a range of deflection angles and sets that
 * against counts. TStreugesetz reduces the beam to d_ and faktor_, from which its methods work.
 * SchaetzeKernladung and VergleicheMitGesetz both divide a sum of counts by AnzahlImWinkelbereich,
 * which takes whole degrees where the other methods take radians.
 */
#include "foilscatter/Streugesetz.h"

#include <cmath>

#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"

namespace {

constexpr Extended Grad = Pi / 180.0L;

// cot(theta / 2), 0 at theta = pi.
Extended CotHalb(Extended theta)
{
    if (theta >= Pi)
        return 0.0L;
    return 1.0L / std::tan(theta / 2.0L);
}

int Summe(const std::array<int, 181>& H, int von, int bis)
{
    int s = 0;
    for (int i = von; i <= bis; ++i)
        s += H[static_cast<std::size_t>(i)];
    return s;
}

} // namespace

// faktor_ uses d_, so d_ must stay declared before it. The :: reaches the free function, which the
// member of the same name hides here.
TStreugesetz::TStreugesetz(int Ordnungszahl, Extended EnergieMeV, Extended KerneProMeter, int Anzahl)
    : d_(::Minimalabstand(Ordnungszahl, EnergieMeV)), faktor_(Anzahl * KerneProMeter * d_)
{
}

Extended TStreugesetz::Stossparameter(Extended theta) const { return d_ / 2.0L * CotHalb(theta); }

Extended TStreugesetz::Dichte(Extended theta) const
{
    const Extended s = std::sin(theta / 2.0L);
    return faktor_ / (2.0L * s * s);
}

Extended TStreugesetz::AnzahlUeber(Extended theta) const { return faktor_ * CotHalb(theta); }

Extended TStreugesetz::AnzahlImWinkelbereich(int von, int bis) const
{
    if (bis < von)
        return 0.0L;
    // Neighbouring ranges share a limit, so no angle is counted twice. For 1..2 the limits are 0.5
    // and 2.5 degrees, and the cotangents of their halves, 229.18 - 45.83, give 183.35 times
    // faktor_.
    const Extended unten = (von - 0.5L) * Grad;
    const Extended oben = bis >= 180 ? Pi : (bis + 0.5L) * Grad;
    return AnzahlUeber(unten) - AnzahlUeber(oben);
}

Extended KerneProMeter(int AnzahlKerne, Extended yAnfang, Extended yEnde)
{
    return AnzahlKerne / (yEnde - yAnfang);
}

Extended KerneProMeterStandard(const TAtomgitter& Gitter)
{
    const TRechteck& G = Gitter.Gitterbereich();
    return KerneProMeter(static_cast<int>(Gitter.Gitteratome().size()), G.P1.y + 5e-19L, G.P2.y - 5e-19L);
}

TKernladung SchaetzeKernladung(const std::array<int, 181>& Haeufigkeit, int Anzahl, Extended EnergieMeV,
                               Extended KerneProMeter, int AbGrad)
{
    TKernladung k;
    k.AbGrad = AbGrad;
    k.Gezaehlt = Summe(Haeufigkeit, AbGrad, 180);
    // The law's count is proportional to the charge, so the count for charge 1 is the divisor: 790
    // counted against 10 expected give Z = 79 with an error of sqrt(790) / 10 = 2.81.
    k.ProLadung = TStreugesetz(1, EnergieMeV, KerneProMeter, Anzahl).AnzahlImWinkelbereich(AbGrad, 180);
    k.Z = k.Gezaehlt / k.ProLadung;
    k.Fehler = std::sqrt(static_cast<Extended>(k.Gezaehlt > 0 ? k.Gezaehlt : 1)) / k.ProLadung;
    return k;
}

const std::vector<std::array<int, 2>>& Vergleichsbereiche()
{
    static const std::vector<std::array<int, 2>> b{{1, 2},   {3, 4},   {5, 9},   {10, 19},
                                                   {20, 39}, {40, 89}, {90, 180}};
    return b;
}

std::vector<TGesetzvergleich> VergleicheMitGesetz(const std::array<int, 181>& Haeufigkeit,
                                                  const TStreugesetz& Gesetz,
                                                  const std::vector<std::array<int, 2>>& Bereiche)
{
    std::vector<TGesetzvergleich> v;
    for (const auto& [von, bis] : Bereiche) {
        TGesetzvergleich g;
        g.Von = von;
        g.Bis = bis;
        g.Gemessen = Summe(Haeufigkeit, von, bis);
        g.Erwartet = Gesetz.AnzahlImWinkelbereich(von, bis);
        // Needs von <= bis: a reversed range expects 0, and the ratio divides by it.
        g.Verhaeltnis = g.Gemessen / g.Erwartet;
        g.Fehler = std::sqrt(static_cast<Extended>(g.Gemessen > 0 ? g.Gemessen : 1)) / g.Erwartet;
        v.push_back(g);
    }
    return v;
}

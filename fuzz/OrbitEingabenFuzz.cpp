// The fields of orbitview as its handlers read them: n, l, m typed (any text, the
// int limits among them) and then committed, the spin steps, the size field, the
// particle dialogs' mass field in each unit and their charge steps, and everything
// derived from them: the letter of l, the automatic size, the expectation value, the
// formula's name, the energy and the length unit.
// Holds: no crash and no undefined behaviour (no signed overflow anywhere); after
// committing, 1 <= n <= 20, 0 <= l < n, -l <= m <= l; the size is in 1..400; an
// accepted mass is finite and positive; the charges keep their sign; no "nan" or
// "inf" in any text a label or field shows.
#include "Fuzzhilfe.h"
#include "orbitview/Formelbilder.h"
#include "orbitview/Orbitalzustand.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

using namespace orbitview;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const std::string nText = fdp.ConsumeRandomLengthString(24);
    const std::string lText = fdp.ConsumeRandomLengthString(24);
    const std::string mText = fdp.ConsumeRandomLengthString(24);
    const std::string gText = fdp.ConsumeRandomLengthString(24);
    const std::string masseKern = fdp.ConsumeRandomLengthString(24);
    const std::string masseTeilchen = fdp.ConsumeRandomLengthString(24);
    const int einheitKern = fdp.ConsumeIntegralInRange(0, 2);
    const int einheitTeilchen = fdp.ConsumeIntegralInRange(0, 2);
    const int schritte = fdp.ConsumeIntegralInRange(-40, 40);

    // While typing: the raw values go into the labels and the name of the formula.
    const int n = GanzzahlAusText(nText), l = GanzzahlAusText(lText), m = GanzzahlAusText(mText);
    const std::string name = Formelname(n, l, m);
    FUZZ_PRUEFE(name.size() >= 9 && name.size() <= 10);
    plat::Bitmap formel;
    const bool gueltig = n >= 1 && n <= 4 && l >= 0 && l < n && m >= -l && m <= l;
    if (!gueltig)
        FUZZ_PRUEFE(!FormelBild(name, formel)); // never the formula of another state
    FUZZ_PRUEFE(!Spektralbuchstabe(l).empty());
    const int auto1 = AutoGroessenWert(n, l);
    FUZZ_PRUEFE(auto1 >= kGroesseMin && auto1 <= kGroesseMax);
    FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(ErwartungswertHinweis(n, l, "a0")));
    FUZZ_PRUEFE(MNachTypedL(m, l) == m || l < 0 || MNachTypedL(m, l) == l || MNachTypedL(m, l) == -l);

    // Committing the fields one after the other, as leaving them does.
    const TGeklemmt kn = KlemmeN(n);
    FUZZ_PRUEFE(kn.Wert >= 1 && kn.Wert <= kHoechstesN && kn.Beep == (kn.Wert != n));
    const TGeklemmt kl = KlemmeL(l, kn.Wert);
    FUZZ_PRUEFE(kl.Wert >= 0 && kl.Wert < kn.Wert && kl.Beep == (kl.Wert != l));
    const TGeklemmt km = KlemmeM(m, kl.Wert);
    FUZZ_PRUEFE(km.Wert >= -kl.Wert && km.Wert <= kl.Wert && km.Beep == (km.Wert != m));
    // A clamp against a typed, unclamped bound still gives a value in range.
    const TGeklemmt roh = KlemmeL(l, n);
    FUZZ_PRUEFE(roh.Wert >= 0 && (n < 1 || roh.Wert <= n - 1 || roh.Wert == 0));
    const TGeklemmt rohM = KlemmeM(m, l);
    FUZZ_PRUEFE(l < 0 || (rohM.Wert >= -static_cast<long long>(l) && rohM.Wert <= l));

    // Spin steps from raw and committed values stay within their bounds or beep.
    for (const int wert : {n, l, m, kn.Wert})
        for (const int schritt : {-1, 1}) {
            const TSpinSchritt s = SpinSchritt(wert, schritt, 0, static_cast<long long>(kn.Wert) - 1);
            FUZZ_PRUEFE(s.Beep ? s.Wert == wert : (s.Wert >= 0 && s.Wert < kn.Wert));
        }

    const int g = GroesseAusText(gText);
    FUZZ_PRUEFE(g >= kGroesseMin && g <= kGroesseMax);

    // The particle dialogs.
    TOrbitalZustand z;
    const TMasseneingabe mk = MasseVerlassen(masseKern, einheitKern, true);
    const TMasseneingabe mt = MasseVerlassen(masseTeilchen, einheitTeilchen, false);
    for (const TMasseneingabe& e : {mk, mt}) {
        FUZZ_PRUEFE(std::isfinite(e.Wert) && e.Wert > 0);
        FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(e.Text));
    }
    z.KernMasse = MasseInKg(mk.Wert, einheitKern);
    z.TeilchenMasse = MasseInKg(mt.Wert, einheitTeilchen);
    FUZZ_PRUEFE(std::isfinite(z.KernMasse) && z.KernMasse > 0);
    FUZZ_PRUEFE(std::isfinite(z.TeilchenMasse) && z.TeilchenMasse > 0);
    for (int i = 0; i < std::abs(schritte); ++i) {
        z.KernLadung = KernLadungSchritt(z.KernLadung, schritte > 0 ? 1 : -1);
        z.TeilchenLadung = OrbitLadungSchritt(z.TeilchenLadung, schritte > 0 ? -1 : 1);
    }
    FUZZ_PRUEFE(z.KernLadung != 0 && z.TeilchenLadung != 0);
    FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(LadungsText(z.KernLadung)) &&
                fuzzhilfe::Anzeigbar(LadungsText(z.TeilchenLadung)));
    z.Ableiten();
    FUZZ_PRUEFE(std::isfinite(z.ReduzierteMasse) && z.ReduzierteMasse > 0);
    FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(LaengeneinheitText(z.Laengeneinheit, z.EinheitName)));
    for (const int k : {kn.Wert, n})
        if (k != 0)
            FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(EnergieText(z, k)));
    return 0;
}

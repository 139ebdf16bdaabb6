// The settings of the dice experiment as its dialog reads them (probability and time
// per throw as typed, with the first comma as the decimal point; the unit; the count)
// and, for every accepted setting, the time-span normalisation and the history
// diagram in both sizes, on the throw and on the time axis, with every option.
// Holds: no crash and no undefined behaviour; a normalised span is the same span in
// its largest unit with an amount of at least 1 (or in µs); no "nan" or "inf" in any
// text; the axis ends are round, reach the data and have positive tick spacings.
#include "Fuzzhilfe.h"
#include "decaydice/Diagramm.h"
#include "decaydice/Zeit.h"
#include "platform/Numbers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The dialog's reading of a field.
std::optional<double> LiesZahl(std::string s)
{
    if (auto pos = s.find(','); pos != std::string::npos)
        s[pos] = '.';
    return plat::ParseReal(s);
}

void PruefeZeitraum(const TZeitraum& t)
{
    TZeitraum n = t;
    n.Normalisieren();
    FUZZ_PRUEFE(n.Einheit <= 6);
    FUZZ_PRUEFE(n.Einheit == 0 || n.Wert >= 1.0);
    if (n.Einheit < 6)
        FUZZ_PRUEFE(n.WertIn(static_cast<std::uint8_t>(n.Einheit + 1)) < 1.0);
    const double vorher = t.InMikrosekunden(), nachher = n.InMikrosekunden();
    if (std::isfinite(vorher))
        FUZZ_PRUEFE(std::fabs(vorher - nachher) <= 1e-12 * std::fabs(vorher));
    FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(n.ZeitText()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzhilfe::QtStarten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FuzzedDataProvider fdp(daten, groesse);
    const int anzahl = fdp.ConsumeIntegralInRange(1, 1000000); // the spin edit's range
    const auto einheit = fdp.ConsumeIntegralInRange<std::uint8_t>(0, 6);
    const std::uint8_t optionen = fdp.ConsumeIntegral<std::uint8_t>();
    const std::string pText = fdp.ConsumeRandomLengthString(40);
    const std::string tText = fdp.ConsumeRandomLengthString(40);

    // The span as typed, before the dialog's checks: any amount the parser gives.
    const auto t = LiesZahl(tText);
    if (t && std::isfinite(*t) && *t >= 0) {
        TZeitraum roh;
        roh.Setze(einheit, *t);
        PruefeZeitraum(roh);
    }

    // The dialog's checks: 0 < p < 1; a permitted span of at least 0.01 µs in any unit.
    const auto p = LiesZahl(pText);
    if (!p || !(*p > 0.0 && *p < 1.0) || !t)
        return 0;
    TZeitraum zeit;
    zeit.Setze(einheit, *t);
    if (!ZeitProSchrittZulaessig(zeit) || zeit.InMikrosekunden() < 0.01)
        return 0;
    zeit.Normalisieren();

    // The expected history: each throw takes p of the remaining dice (at least one).
    std::vector<int> verlauf{anzahl};
    while (verlauf.back() > 0 && verlauf.size() < 3000) {
        const int v = verlauf.back();
        verlauf.push_back(v - std::max(1, static_cast<int>(std::lround(v * *p))));
    }

    TDiagrammZeichner d;
    for (const bool gross : {false, true}) {
        d.SetzeFarben(gross ? AuswertungsFarben() : TDiagrammFarben{});
        if (gross)
            d.SetzeGroesse(600, 400, 10, 10);
        else
            d.SetzeGroesse(353, 218, 5, 5);
        TDiagrammOptionen o;
        o.Flaechen = optionen & 1;
        o.Zeitachse = optionen & 2;
        o.OhneGitter = optionen & 4;
        o.OhneEndmarke = optionen & 8;
        o.Halbwert = static_cast<THalbwertlinien>((optionen >> 4) % 3);
        o.Gross = gross;
        d.SetzeOptionen(o);
        d.SetzeZeitProSchritt(zeit);
        d.SetzeWahrscheinlichkeit(*p);
        d.SetzeRestanzahlEnde(1.5);
        if (optionen & 64)
            d.ZeichneGestreckt(verlauf, 0.03);
        else
            d.Zeichne(verlauf);

        FUZZ_PRUEFE(d.N0() == anzahl);
        FUZZ_PRUEFE(d.YMax() >= anzahl && d.YTeilung() > 0 && d.YMax() == AchseAufrunden(d.YMax()));
        FUZZ_PRUEFE(d.XMax() >= 1 && d.XTeilung() > 0);
        FUZZ_PRUEFE(d.XMax() <= kGroessterBereich * 2);
        FUZZ_PRUEFE(d.Bild().Width() == (gross ? 600 : 353) && d.Bild().Height() == (gross ? 400 : 218));
        FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(d.XTitel()));
        for (int j = 1; j <= std::min(d.XStriche(), 50); ++j)
            FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(d.XBeschriftung(j)));
        if (std::getenv("FUZZ_ZEIGEN"))
            std::fprintf(
                stderr,
                "n %d p %.17g t %.17g unit %d -> %s, throws %lld, x end %lld, time end %s, factor %g\n",
                anzahl, *p, *t, einheit, zeit.ZeitText().c_str(), d.Schrittbereich(), d.XMax(),
                d.ZeitMax().ZeitText().c_str(), d.ZeitFaktor());
        if (o.Zeitachse) {
            FUZZ_PRUEFE(std::isfinite(d.ZeitFaktor()) && d.ZeitFaktor() > 0);
            FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(d.ZeitMax().ZeitText()));
            FUZZ_PRUEFE(fuzzhilfe::Anzeigbar(d.ZeitTeilung().ZeitText()));
        }
        const double h = d.HalbwertSchritt();
        FUZZ_PRUEFE(h == -1 || (h >= 0 && h <= static_cast<double>(verlauf.size())));
    }

    // The axis rules on their own, over the range of whole numbers the axes use.
    const long long a =
        static_cast<long long>(fdp.ConsumeIntegralInRange<std::uint64_t>(0, 1'000'000'000'000'000'000ULL));
    const long long ende = AchseAufrunden(a);
    FUZZ_PRUEFE(ende >= a && AchseAufrunden(ende) == ende);
    FUZZ_PRUEFE(Teilung(ende) > 0 && Teilung(ende) <= std::max(1LL, ende));
    return 0;
}

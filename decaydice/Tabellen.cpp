/*
 * Turns one dice run or a whole series into rows of text cells, a header row first. The four
 * builders share TZeilen as their result and keep no state. Number cells go through Ganz, Anteil
 * or Tabellenzahl, which settle the text form, while the theory columns are computed per row by
 * the functions of Theorie. An empty string stands for a value that does not exist.
 */
#include "decaydice/Tabellen.h"

#include "decaydice/Theorie.h"
#include "platform/Csv.h"
#include "platform/Numbers.h"

#include <charconv>
#include <cmath>

std::string Tabellenzahl(double v)
{
    if (!std::isfinite(v))
        return "";
    char buf[64];
    // Rounds by way of text: v is written with 12 digits and read back, so 0.30000000000000004
    // becomes 0.3 before CsvNumber sees it. If the conversion fails, v goes on unrounded.
    auto [ende, fehler] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 12);
    double gerundet = v;
    if (fehler == std::errc())
        std::from_chars(buf, ende, gerundet);
    return plat::CsvNumber(gerundet);
}

namespace {

std::string Ganz(long long n) { return plat::IntText(n); }

std::string Anteil(long long vorher, long long nachher)
{
    // Needs vorher > 0. From 100 to 83 dice gives 17,0.
    return ZahlTextFest(static_cast<double>(vorher - nachher) * 100 / static_cast<double>(vorher), 1);
}

} // namespace

TZeilen VerlaufAlsTabelle(const std::vector<int>& Verlauf, const std::string& W)
{
    TZeilen z{{"Schritt", "Würfel", W, "Anteil in %"}};
    // Each row needs a pair of neighbouring counts: {100, 83, 70} gives 1;100;17;17,0 and
    // 2;83;13;15,7. Histories of length 0 or 1 yield no row.
    for (std::size_t k = 1; k < Verlauf.size(); ++k)
        z.push_back({Ganz(static_cast<long long>(k)), Ganz(Verlauf[k - 1]), Ganz(Verlauf[k - 1] - Verlauf[k]),
                     Anteil(Verlauf[k - 1], Verlauf[k])});
    if (Verlauf.size() > 1 && Verlauf.back() == 0)
        z.push_back({Ganz(static_cast<long long>(Verlauf.size())), "0", "", ""});
    return z;
}

TZeilen AuswertungAlsTabelle(const std::vector<int>& Verlauf, const TZeitraum& ZeitProSchritt,
                             const std::string& W)
{
    TZeilen z{{"Schritt Nr.", "verstrichene Zeit in " + ZeitProSchritt.EinheitText(), "Anzahl Würfel vorher",
               "Anzahl Würfel nachher", "Anzahl " + W, "Anteil " + W + " in %"}};
    const std::size_t L = Verlauf.size();
    for (std::size_t r = 1; r < L; ++r) {
        const long long vorher = Verlauf[r - 1], nachher = Verlauf[r];
        z.push_back({Ganz(static_cast<long long>(r)),
                     Tabellenzahl(ZeitProSchritt.Wert * static_cast<double>(r)), Ganz(vorher), Ganz(nachher),
                     Ganz(vorher - nachher), Anteil(vorher, nachher)});
    }
    if (L > 0)
        z.push_back({Ganz(static_cast<long long>(L)),
                     Tabellenzahl(ZeitProSchritt.Wert * static_cast<double>(L)), "0", "", "", ""});
    return z;
}

TZeilen SerieAlsTabelle(const TSerienErgebnis& Serie, const TZeitraum& ZeitProSchritt)
{
    TZeilen z{{"Schritt", "Zeit in " + ZeitProSchritt.EinheitText(), "Mittelwert", "Standardabweichung",
               "erwarteter Mittelwert", "erwartete Standardabweichung"}};
    const auto& e = Serie.Einstellung;
    // Starts at k = 0, the state before the first throw. Streuung must be at least as long as
    // Mittel.
    for (std::size_t k = 0; k < Serie.Mittel.size(); ++k) {
        const double kk = static_cast<double>(k);
        z.push_back({Ganz(static_cast<long long>(k)), Tabellenzahl(ZeitProSchritt.Wert * kk),
                     Tabellenzahl(Serie.Mittel[k]), Tabellenzahl(Serie.Streuung[k]),
                     Tabellenzahl(ErwarteteAnzahl(e.N0, e.p, kk)),
                     Tabellenzahl(StreuungAnzahl(e.N0, e.p, kk))});
    }
    return z;
}

TZeilen HalbwertszeitenAlsTabelle(const TSerienErgebnis& Serie)
{
    TZeilen z{{"Experiment", "gemessene Halbwertszeit in Würfen"}};
    // A negative entry means the count never fell to half; its row stays, so the numbering still
    // matches the experiments.
    for (std::size_t j = 0; j < Serie.Halbwertszeiten.size(); ++j)
        z.push_back({Ganz(static_cast<long long>(j) + 1),
                     Serie.Halbwertszeiten[j] < 0 ? std::string() : Tabellenzahl(Serie.Halbwertszeiten[j])});
    return z;
}

/*
 * Computes what the decay law predicts, measures and fits the same quantities from a run's
 * history, and words both for display. Ueberleben is the base of the predictions, and
 * Zerfallskonstante links them to half-lives. All calculations are in throws; TZeitangabe converts
 * to time only when a text is built. Missing results travel as -1, infinity or Gueltig = false,
 * and the text functions test for the first and the last.
 */
#include "decaydice/Theorie.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// q^k through the logarithm, exact at p = 0 and p = 1.
double Ueberleben(double p, double k)
{
    if (p <= 0)
        return 1;
    // Needs its own branch because log1p(-1) is minus infinity, and multiplied by k = 0 that would
    // give NaN instead of 1.
    if (p >= 1)
        return k > 0 ? 0 : 1;
    return std::exp(k * std::log1p(-p));
}

} // namespace

double ErwarteteAnzahl(int N0, double p, double k) { return N0 * Ueberleben(p, k); }

double StreuungAnzahl(int N0, double p, double k)
{
    const double u = Ueberleben(p, k);
    // A negative k would make u larger than 1 and the product negative; the clamp then yields 0
    // instead of the root of a negative number.
    return std::sqrt(std::max(0.0, N0 * u * (1 - u)));
}

double Zerfallskonstante(double p)
{
    if (p >= 1)
        return std::numeric_limits<double>::infinity();
    return -std::log1p(-std::max(0.0, p));
}

double Halbwertszeit(double p)
{
    if (p <= 0)
        return std::numeric_limits<double>::infinity();
    return std::log(2.0) / Zerfallskonstante(p);
}

double GemesseneHalbwertszeit(const std::vector<int>& Verlauf)
{
    if (Verlauf.empty() || Verlauf[0] <= 0)
        return -1;
    const int n0 = Verlauf[0];
    for (std::size_t i = 1; i < Verlauf.size(); ++i) {
        // The search compares with the integer half, the interpolation below with the exact one.
        // For {100, 80, 40} it stops at i = 2 and returns 1 + (80 - 50) / (80 - 40) = 1.75. The
        // divisor cannot be 0: the previous count was still above n0 / 2, this one is not.
        if (Verlauf[i] <= n0 / 2) {
            const Extended vorher = Verlauf[i - 1];
            return static_cast<double>(static_cast<Extended>(i - 1) +
                                       (vorher - static_cast<Extended>(n0) / 2) / (vorher - Verlauf[i]));
        }
    }
    return -1;
}

double FehlerGemesseneHalbwertszeit(int N0, double p)
{
    // The negated comparisons also catch a NaN in p.
    if (N0 <= 0 || !(p > 0) || !(p < 1))
        return std::numeric_limits<double>::infinity();
    // The throw i the mean first reaches half in, and the chord the rule draws there.
    const double t = Halbwertszeit(p);
    // At p = 0.5 the half-life is 1 throw; the small tolerance keeps a rounding error from lifting
    // i to 2.
    long long i = std::max(1LL, static_cast<long long>(std::ceil(t - 1e-9)));
    const double ua = Ueberleben(p, static_cast<double>(i - 1)); // share left before throw i
    const double ub = Ueberleben(p, static_cast<double>(i)); // and after it
    const double c = ua - ub;
    // s = (i-1) + (a - N0/2) / (a - b) with a = D(i-1), b = D(i); per die (all / N0):
    const double dsda = (0.5 - ub) / (c * c);
    const double dsdb = (ua - 0.5) / (c * c);
    // Var D(j) = N0 u_j (1 - u_j); Cov(D(i-1), D(i)) = N0 u_i (1 - u_(i-1)).
    const double var =
        dsda * dsda * ua * (1 - ua) + dsdb * dsdb * ub * (1 - ub) + 2 * dsda * dsdb * ub * (1 - ua);
    // The derivatives are per die, so one factor N0 remains under the root: four times the dice
    // halve the error.
    return std::sqrt(var / N0);
}

TAnpassung AnpassungAn(const std::vector<int>& Verlauf)
{
    TAnpassung a;
    if (Verlauf.size() < 2)
        return a;
    // The last count is left out because nobody has thrown those dice yet. {100, 80, 65} gives 180
    // trials, 35 decays and p = 0.194.
    for (std::size_t k = 0; k + 1 < Verlauf.size(); ++k)
        a.Versuche += Verlauf[k];
    a.Zerfaelle = static_cast<long long>(Verlauf.front()) - Verlauf.back();
    // Without this exit p would be 0 or 1, and the divisions by Lambda or 1 - p below would fail.
    // The two counts stay filled in, but Gueltig remains false.
    if (a.Zerfaelle <= 0 || a.Zerfaelle >= a.Versuche)
        return a;
    const double t = static_cast<double>(a.Versuche);
    a.p = static_cast<double>(a.Zerfaelle) / t;
    a.FehlerP = std::sqrt(a.p * (1 - a.p) / t);
    a.Lambda = Zerfallskonstante(a.p);
    // d lambda / d p = 1 / (1 - p).
    a.FehlerLambda = a.FehlerP / (1 - a.p);
    a.Halbwertszeit = std::log(2.0) / a.Lambda;
    // The half-life is a constant divided by Lambda, so both have the same relative error.
    a.FehlerHalbwertszeit = a.Halbwertszeit * a.FehlerLambda / a.Lambda;
    a.Gueltig = true;
    return a;
}

int DezimalenFuer(double v, int stellen)
{
    // Zero has no logarithm, so it gets the decimals of a number between 1 and 10.
    if (!(v != 0) || !std::isfinite(v))
        return std::max(0, stellen - 1);
    // The exponent is taken before rounding: 0.25 with two digits gives exponent -1 and 2
    // decimals, while 0.0996 gives 3 decimals and reads 0,100.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    return std::clamp(stellen - 1 - exponent, 0, 12);
}

std::string ZahlTextFest(double v, int dezimalen)
{
    return plat::CommaDecimal(plat::FormatFixed(v, dezimalen));
}

std::string ZahlText(double v, int stellen) { return ZahlTextFest(v, DezimalenFuer(v, stellen)); }

double TZeitangabe::Wert(double wuerfe) const
{
    if (!Zeitachse)
        return wuerfe;
    return wuerfe * ZeitProSchritt.WertIn(Einheit);
}

std::string TZeitangabe::Einheitstext() const
{
    if (!Zeitachse)
        return "Würfe";
    TZeitraum t;
    t.Setze(Einheit, 1);
    return t.EinheitText();
}

namespace {

// "3,82 ± 0,25": the error with two significant digits, the value to the same decimals.
std::string MitFehler(double wert, double fehler)
{
    // The error alone sets the decimals, so the value never shows digits finer than its
    // uncertainty allows.
    const int d = DezimalenFuer(fehler, 2);
    return ZahlTextFest(wert, d) + " ± " + ZahlTextFest(fehler, d);
}

} // namespace

std::string HalbwertszeitText(const std::vector<int>& Verlauf, double p, const TZeitangabe& z)
{
    std::string einheit = " ";
    einheit += z.Einheitstext();
    std::string erwartet = "erwartet ";
    erwartet += ZahlText(z.Wert(Halbwertszeit(p)), 3);
    erwartet += einheit;
    std::string text = "T½ ";
    const double s = GemesseneHalbwertszeit(Verlauf);
    // A result of 0 or more also proves that Verlauf[0] exists and is positive, which the error
    // formula below relies on.
    if (s >= 0) {
        text += "gemessen ";
        text += MitFehler(z.Wert(s), z.Wert(FehlerGemesseneHalbwertszeit(Verlauf[0], p)));
        text += einheit;
        text += " · ";
    }
    text += erwartet;
    return text;
}

std::string AnpassungText(const TAnpassung& a, const TZeitangabe& z)
{
    if (!a.Gueltig)
        return "";
    // lambda per throw becomes lambda per unit of time by dividing by the span of one throw.
    const double proWurf = z.Wert(1);
    std::string text = "Anpassung: λ = ";
    // With 2 years per throw, 0.18 per throw becomes 0.09 per year, whereas the half-life below is
    // multiplied by 2.
    text += MitFehler(a.Lambda / proWurf, a.FehlerLambda / proWurf);
    text += z.Zeitachse ? " pro " + z.Einheitstext() : std::string(" pro Wurf");
    text += " · T½ = ";
    text += MitFehler(z.Wert(a.Halbwertszeit), z.Wert(a.FehlerHalbwertszeit));
    text += " ";
    text += z.Einheitstext();
    return text;
}

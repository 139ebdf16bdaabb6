/*
 * Derives reduced mass and length unit from the masses and charges, computes energies and radii
 * from them and the quantum numbers, and turns typed text and spin steps into values within
 * limits. Unreadable input falls back to a default, while the Klemme functions report a corrected
 * value through Beep. Physical formulas with very small constants run in long double, and number
 * texts become "?" when a value cannot be shown.
 */
#include "orbitview/Orbitalzustand.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

namespace orbitview {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

int SaettigeInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

} // namespace

TOrbitalZustand::TOrbitalZustand() { Ableiten(); }

// The length unit uses ReduzierteMasse, so the mass comes first. After a change to a mass or
// charge both stay outdated until this runs again.
void TOrbitalZustand::Ableiten()
{
    ReduzierteMasse = ReduzierteMasseAus(TeilchenMasse, KernMasse);
    Laengeneinheit = LaengeneinheitAus(ReduzierteMasse, TeilchenLadung, KernLadung);
}

bool TOrbitalZustand::Zeichenbar() const { return N >= 1 && N <= kHoechstesN && L >= 0 && L <= kHoechstesL; }

bool TOrbitalZustand::IrgendeineAnforderung() const
{
    return NeuPunktdichte || NeuRadial || Neu3D || NeuFormel || NeuKugel || NeuFarbe;
}

void TOrbitalZustand::AlleAnfordern()
{
    NeuPunktdichte = NeuRadial = Neu3D = NeuFormel = NeuKugel = NeuFarbe = true;
}

void TOrbitalZustand::AnforderungenLoeschen()
{
    NeuPunktdichte = NeuRadial = Neu3D = NeuFormel = NeuKugel = NeuFarbe = false;
}

bool TOrbitalZustand::DarfZeichnen(int code) const
{
    return MaximiertesFenster == kKeinFenster || MaximiertesFenster == code;
}

// ---------------------------------------------------------------------------------

double ReduzierteMasseAus(double m1, double m2)
{
    // In extended precision the product of two doubles cannot overflow, and the
    // result is never larger than the smaller mass.
    const long double a = m1, b = m2;
    return static_cast<double>(a * b / (a + b));
}

long double LaengeneinheitAus(long double mu, double teilchenLadung, double kernLadung)
{
    // Only the orbiting charge is taken as an absolute value. A zero or negative nuclear charge
    // therefore gives a result that LaengeneinheitText shows as "? m".
    const long double he = static_cast<long double>(Planck) / Elementarladung;
    return he * he * (static_cast<long double>(Epsilon0) / mu) / kPi / std::fabs(teilchenLadung) / kernLadung;
}

long double Energie(const TOrbitalZustand& z, int n)
{
    // The result is in electronvolts, joules divided by e. n enters squared, so n = 2 gives a
    // quarter of the energy at n = 1.
    const long double e = Elementarladung;
    const long double f =
        e * z.TeilchenLadung * z.KernLadung / (static_cast<long double>(Epsilon0) * Planck * n);
    return -(f * f) * static_cast<long double>(z.ReduzierteMasse) / 8 * e;
}

std::string EnergieText(const TOrbitalZustand& z, int n)
{
    const long double e = Energie(z, n);
    if (std::isfinite(e) && std::fabs(e) < 1e15L)
        return PunktZahl(static_cast<double>(e), 2, 4);
    // Mantissa and exponent by hand: the value may lie beyond the range of a double.
    if (!std::isfinite(e) || e == 0)
        return "?";
    const long double a = std::fabs(e);
    long long k = static_cast<long long>(std::floor(std::log10(a)));
    long double mant = a / std::pow(10.0L, static_cast<long double>(k));
    // 9.9996 with k = 17 becomes 0.99996 with k = 18 and prints as 1.000E18.
    if (mant >= 9.9995L) { // would round to 10.000
        mant /= 10;
        ++k;
    }
    std::string text = e < 0 ? "-" : "";
    text += PunktZahl(static_cast<double>(mant), 3);
    text += 'E';
    text += plat::IntText(k);
    return text;
}

std::string LaengeneinheitText(long double r0, const std::string& einheitName)
{
    const std::string prefix = einheitName + " = ";
    if (!std::isfinite(r0) || r0 <= 0)
        return prefix + "? m";
    // For 5.29e-11 the logarithm is about -10.28, truncated to -10, so k is -11 and the text ends
    // in "5.2900E-11 m".
    const long long k = static_cast<long long>(std::trunc(std::log10(r0))) - 1;
    const long double mant = r0 / std::pow(10.0L, static_cast<long double>(k));
    return prefix + PunktZahl(static_cast<double>(mant), 4, 2) + "E" + plat::IntText(k) + " m";
}

std::string Spektralbuchstabe(int l)
{
    static const char* const kErste[] = {"S", "P", "D", "F"};
    if (l >= 0 && l <= 3)
        return kErste[l];
    const long long ll = l;
    // From l = 4 the letters run on from G, leaving out P and S, which kErste already uses: 12
    // gives O, 13 Q, 14 R, 15 T.
    long long code = ll <= 12 ? 67 + ll : (ll <= 14 ? 68 + ll : 69 + ll);
    // The second modulo brings negative remainders into 0 to 255 too.
    code = ((code % 256) + 256) % 256;
    const bool druckbar = (code >= 32 && code <= 126) || code >= 160;
    if (!druckbar)
        return "?";
    if (code < 128)
        return std::string(1, static_cast<char>(code));
    // Latin-1 code as UTF-8.
    std::string s;
    // Code 228 becomes the bytes C3 A4.
    s += static_cast<char>(0xC0 | (code >> 6));
    s += static_cast<char>(0x80 | (code & 0x3F));
    return s;
}

int AutoGroessenWert(int n, int l)
{
    // |n|, |l| <= 2^31: 3n² < 2^64 and l(l+1) are whole numbers that the 64-bit
    // mantissa of the extended type holds exactly, and so is their difference.
    const long double nn = n, ll = l;
    // n = 3, l = 2 gives 27 - 6 = 21 before the limits apply.
    const long double g = 3 * nn * nn - ll * (ll + 1);
    return static_cast<int>(std::clamp<long double>(g, kGroesseMin, kGroesseMax));
}

double RadialerErwartungswert(int n, int l)
{
    const long double nn = n, ll = l;
    return static_cast<double>((3 * nn * nn - ll * (ll + 1)) / 2);
}

std::string ErwartungswertHinweis(int n, int l, const std::string& einheitName)
{
    return "radialer Erwartungswert :" + PunktZahl(RadialerErwartungswert(n, l), 1, 3) + " [" + einheitName +
           "]";
}

// ---------------------------------------------------------------------------------

std::string PunktZahl(double x, int decimals, int width)
{
    if (!std::isfinite(x))
        return "?";
    char buf[512];
    // to_chars writes a decimal point whatever the locale; a number too long for the buffer ends
    // as "?".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return "?";
    std::string s(buf, end);
    if (static_cast<int>(s.size()) < width)
        s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

int GanzzahlAusText(const std::string& text)
{
    const auto v = plat::ParseInt(text);
    return v ? SaettigeInt(*v) : 0;
}

TGeklemmt KlemmeN(int v)
{
    TGeklemmt k{v, false};
    if (k.Wert > kHoechstesN) {
        k.Wert = kHoechstesN;
        k.Beep = true;
    }
    if (k.Wert < 1) {
        k.Wert = 1;
        k.Beep = true;
    }
    return k;
}

TGeklemmt KlemmeL(int v, int n)
{
    TGeklemmt k{v, false};
    // Computed in 64 bits so that the smallest int does not wrap. For n = 0 the bound is -1, and
    // the check against 0 below must come second to lift the value back to 0.
    const long long hoechstes = static_cast<long long>(n) - 1;
    if (k.Wert > hoechstes) {
        k.Wert = SaettigeInt(hoechstes);
        k.Beep = true;
    }
    if (k.Wert < 0) {
        k.Wert = 0;
        k.Beep = true;
    }
    return k;
}

TGeklemmt KlemmeM(int v, int l)
{
    TGeklemmt k{v, false};
    if (k.Wert > l) {
        k.Wert = l;
        k.Beep = true;
    }
    if (static_cast<long long>(k.Wert) < -static_cast<long long>(l)) {
        k.Wert = SaettigeInt(-static_cast<long long>(l));
        k.Beep = true;
    }
    return k;
}

// The same limits as KlemmeM but without a Beep: m = 3 with l = 1 silently becomes 1.
int MNachTypedL(int m, int l)
{
    long long v = m;
    if (v > l)
        v = l;
    if (v < -static_cast<long long>(l))
        v = -static_cast<long long>(l);
    return SaettigeInt(v);
}

TSpinSchritt SpinSchritt(int wert, int schritt, long long lo, long long hi)
{
    const long long v = static_cast<long long>(wert) + schritt;
    // A step past a limit is refused, not cut short: 18 plus 5 with an upper limit of 20 stays 18,
    // with the flag true.
    if (v < lo || v > hi)
        return {wert, true};
    return {static_cast<int>(v), false};
}

int GroesseAusText(const std::string& text)
{
    double wert = 0;
    // Drops characters from the end until ParseReal accepts the rest, so the longest readable
    // beginning counts. If nothing is readable, 0 goes into the clamp.
    for (std::size_t n = text.size(); n > 0; --n) {
        if (const auto v = plat::ParseReal(text.substr(0, n))) {
            wert = *v;
            break;
        }
    }
    // clamp would let NaN through, and NaN has no valid conversion to int.
    if (std::isnan(wert))
        wert = 0;
    wert = std::clamp<double>(wert, kGroesseMin, kGroesseMax);
    return static_cast<int>(plat::Round(wert));
}

// ---------------------------------------------------------------------------------

double MasseInKg(double wert, int einheit)
{
    const int k = std::clamp(einheit, 0, 2);
    const double c = Lichtgeschwindigkeit;
    // Units 0, 1 and 2 stand for 10^3, 10^6 and 10^9 electronvolts; dividing the energy by c²
    // gives kilograms.
    return wert * std::pow(10.0, 3 * (k + 1)) * Elementarladung / (c * c);
}

std::string KommaAlsPunkt(std::string text)
{
    if (const auto pos = text.find(','); pos != std::string::npos)
        text[pos] = '.';
    return text;
}

bool MasseBrauchbar(double wert, int einheit)
{
    if (!std::isfinite(wert) || !(wert > 0))
        return false;
    const double kg = MasseInKg(wert, einheit);
    // Subnormal results are refused because they have already lost digits.
    return std::isfinite(kg) && kg > 0 && std::isnormal(kg);
}

TMasseneingabe MasseVerlassen(const std::string& text, int einheit, bool kern)
{
    TMasseneingabe e;
    const auto v = plat::ParseReal(KommaAlsPunkt(text));
    e.Wert = (v && MasseBrauchbar(*v, einheit)) ? *v : 1.0;
    e.Text = PunktZahl(e.Wert, 2, 3);
    // A nuclear mass of 0.004 is usable but would read "0.00", so text and value both become 1.
    // Otherwise Wert keeps the full precision and only the text is rounded.
    if (kern && e.Text == "0.00") {
        e.Text = "1.00";
        e.Wert = 1;
    }
    return e;
}

double OrbitLadungSchritt(double ladung, int schritt)
{
    double q = ladung + schritt;
    // Zero would put a division by zero into LaengeneinheitAus. Landing on it gives -1, so a step
    // of +1 from -1 stays at -1, while -1 from 1 jumps to -1.
    if (q == 0)
        q = -1;
    return q;
}

double KernLadungSchritt(double ladung, int schritt)
{
    double q = ladung + schritt;
    // Here zero turns into +1 instead, so a step of -1 from 1 stays at 1.
    if (q == 0)
        q = 1;
    return q;
}

std::string LadungsText(double ladung) { return plat::IntText(plat::Round(ladung)); }

} // namespace orbitview

#include "orbitview/Formelbilder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace orbitview {

namespace {

constexpr double kPi = 3.14159265358979323846;

// n, l, |m|, polynomial, p, s, q, t: the normalised functions of the hydrogen atom.
const std::vector<TFormel> kTabelle = {
    {1, 0, 0, {1}, 1, 1, 1, 1},
    {2, 0, 0, {2, -1}, 1, 1, 4, 2},
    {2, 1, 0, {1}, 1, 1, 4, 2},
    {2, 1, 1, {1}, 1, 1, 8, 1},
    {3, 0, 0, {27, -18, 2}, 1, 1, 81, 3},
    {3, 1, 0, {6, -1}, 1, 2, 81, 1},
    {3, 1, 1, {6, -1}, 1, 1, 81, 1},
    {3, 2, 0, {1}, 1, 1, 81, 6},
    {3, 2, 1, {1}, 1, 1, 81, 1},
    {3, 2, 2, {1}, 1, 1, 162, 1},
    {4, 0, 0, {192, -144, 24, -1}, 1, 1, 1536, 1},
    {4, 1, 0, {80, -20, 1}, 1, 1, 512, 5},
    {4, 1, 1, {80, -20, 1}, 1, 1, 512, 10},
    {4, 2, 0, {12, -1}, 1, 1, 3072, 1},
    {4, 2, 1, {12, -1}, 1, 1, 512, 6},
    {4, 2, 2, {12, -1}, 1, 1, 1024, 6},
    {4, 3, 0, {1}, 1, 1, 3072, 5},
    {4, 3, 1, {1}, 1, 1, 2048, 15},
    {4, 3, 2, {1}, 1, 1, 1024, 6},
    {4, 3, 3, {1}, 1, 1, 6144, 1},
};

// The angular polynomial of l, |m| as cos and sin powers with whole coefficients.
double Winkelteil(int l, int mu, double theta)
{
    const double c = std::cos(theta), s = std::sin(theta);
    switch (l * 10 + mu) {
    case 0: return 1;
    case 10: return c;
    case 11: return s;
    case 20: return 3 * c * c - 1;
    case 21: return s * c;
    case 22: return s * s;
    case 30: return 5 * c * c * c - 3 * c;
    case 31: return s * (5 * c * c - 1);
    case 32: return s * s * c;
    case 33: return s * s * s;
    default: return 0;
    }
}

const char* WinkelText(int l, int mu)
{
    switch (l * 10 + mu) {
    case 10: return "cos ϑ";
    case 11: return "sin ϑ";
    case 20: return "(3 cos²ϑ − 1)";
    case 21: return "sin ϑ cos ϑ";
    case 22: return "sin²ϑ";
    case 30: return "(5 cos³ϑ − 3 cos ϑ)";
    case 31: return "sin ϑ (5 cos²ϑ − 1)";
    case 32: return "sin²ϑ cos ϑ";
    case 33: return "sin³ϑ";
    default: return "";
    }
}

// --- a small typesetter ----------------------------------------------------------

struct Stueck {
    enum Art { Text, Hoch, Wurzel } art = Text;
    std::string text;
    std::vector<Stueck> innen; ///< under the root sign
};
using Folge = std::vector<Stueck>;

Stueck T(std::string s) { return {Stueck::Text, std::move(s), {}}; }
Stueck H(std::string s) { return {Stueck::Hoch, std::move(s), {}}; }
Stueck W(Folge f) { return {Stueck::Wurzel, {}, std::move(f)}; }

const plat::Font kGross{"DejaVu Serif Condensed", 15, false, false, plat::clBlack};
const plat::Font kKlein{"DejaVu Serif Condensed", 10, false, false, plat::clBlack};
constexpr int kWurzelBreite = 9;

struct Satz {
    plat::Canvas& c;
    int hoeheGross = 0;

    explicit Satz(plat::Canvas& canvas) : c(canvas)
    {
        c.font = kGross;
        hoeheGross = c.TextHeight("Mg");
    }

    int Breite(const Folge& f)
    {
        int b = 0;
        for (const Stueck& s : f) {
            if (s.art == Stueck::Wurzel) {
                b += kWurzelBreite + Breite(s.innen) + 1;
                continue;
            }
            c.font = s.art == Stueck::Hoch ? kKlein : kGross;
            b += c.TextWidth(s.text);
        }
        return b;
    }

    /// Draws with the top of the large letters at `oben`; returns the end. Exponents
    /// stand `hoch` pixels higher (less under a root, whose roof is above them).
    int Zeichne(const Folge& f, int x, int oben, int hoch = 5)
    {
        for (const Stueck& s : f) {
            switch (s.art) {
            case Stueck::Text:
                c.font = kGross;
                c.TextOut(x, oben, s.text);
                x += c.TextWidth(s.text);
                break;
            case Stueck::Hoch:
                c.font = kKlein;
                c.TextOut(x, oben - hoch, s.text);
                x += c.TextWidth(s.text);
                break;
            case Stueck::Wurzel: {
                const int ende = x + kWurzelBreite + Breite(s.innen) + 1;
                const int unten = oben + hoeheGross - 2;
                // The roof clears the exponents under it.
                const bool mitHoch = std::any_of(s.innen.begin(), s.innen.end(),
                                                 [](const Stueck& i) { return i.art == Stueck::Hoch; });
                const int dach = oben - (mitHoch ? 5 : 1);
                c.pen = plat::Pen{plat::clBlack, 1};
                c.MoveTo(x, oben + hoeheGross / 2 + 1);
                c.LineTo(x + 2, oben + hoeheGross / 2 - 1);
                c.LineTo(x + 5, unten);
                c.LineTo(x + 8, dach);
                c.LineTo(ende, dach);
                Zeichne(s.innen, x + kWurzelBreite, oben, 2);
                x = ende;
                break;
            }
            }
        }
        return x;
    }
};

std::string Ziffer(int v) { return std::to_string(v); }

std::string Hochzahl(int v)
{
    static const char* const z[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    return v >= 0 && v <= 9 ? z[v] : std::to_string(v);
}

// The radial polynomial: "(27 − 18 r/r₀ + 2 r²/r₀²)".
std::string PolynomText(const std::vector<int>& p)
{
    if (p.size() <= 1)
        return "";
    std::string s = "(";
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int k = p[i];
        if (i > 0)
            s += k < 0 ? " − " : " + ";
        const int b = std::abs(k);
        if (i == 0 || b != 1) {
            s += std::to_string(b);
            if (i > 0)
                s += ' ';
        }
        if (i == 1) {
            s += "r/r₀";
        } else if (i > 1) {
            const std::string hoch = Hochzahl(static_cast<int>(i));
            s += 'r';
            s += hoch;
            s += "/r₀";
            s += hoch;
        }
    }
    return s + ")";
}

} // namespace

const std::vector<TFormel>& Formeltabelle() { return kTabelle; }

const TFormel* FormelFuer(int n, int l, int m)
{
    const long long mu = std::llabs(static_cast<long long>(m)); // m may be the most negative int
    for (const TFormel& f : kTabelle)
        if (f.N == n && f.L == l && f.MBetrag == mu)
            return &f;
    return nullptr;
}

double FormelKonstante(const TFormel& f)
{
    return f.P * std::sqrt(static_cast<double>(f.S)) / (f.Q * std::sqrt(f.T * kPi));
}

double FormelWert(const TFormel& f, double r, double theta)
{
    double poly = 0, potenz = 1;
    for (const int k : f.Polynom) {
        poly += k * potenz;
        potenz *= r;
    }
    return FormelKonstante(f) * std::pow(r, f.L) * poly * std::exp(-r / f.N) *
           Winkelteil(f.L, f.MBetrag, theta);
}

namespace {

// The character 48 + v of a name; typed values may be anywhere in the int range, so the
// sum is formed in 64 bits, and a value whose character would not be a byte gives '?'
// (never a digit, so such a name matches no formula).
char NamensZeichen(long long v)
{
    const long long code = 48 + v;
    return code >= 0 && code <= 255 ? static_cast<char>(static_cast<unsigned char>(code)) : '?';
}

} // namespace

std::string Formelname(int n, int l, int m)
{
    std::string s = "Formel";
    s += NamensZeichen(n);
    s += NamensZeichen(l);
    if (m < 0) {
        s += 'm';
        s += NamensZeichen(-static_cast<long long>(m));
    } else {
        s += NamensZeichen(m);
    }
    return s;
}

std::vector<std::string> AlleFormelnamen()
{
    std::vector<std::string> namen;
    for (int n = 1; n <= 4; ++n)
        for (int l = 0; l < n; ++l)
            for (int m = -l; m <= l; ++m) {
                std::string s = Formelname(n, l, m);
                std::transform(s.begin(), s.end(), s.begin(),
                               [](unsigned char ch) { return std::toupper(ch); });
                namen.push_back(s);
            }
    return namen;
}

bool FormelBild(const std::string& name, plat::Bitmap& bild)
{
    const TFormel* formel = nullptr;
    int m = 0;
    for (const TFormel& f : kTabelle)
        for (const int vz : {1, -1}) {
            if (vz < 0 && f.MBetrag == 0)
                continue;
            const std::string kandidat = Formelname(f.N, f.L, vz * f.MBetrag);
            if (kandidat.size() == name.size() &&
                std::equal(kandidat.begin(), kandidat.end(), name.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) ==
                           std::tolower(static_cast<unsigned char>(b));
                })) {
                formel = &f;
                m = vz * f.MBetrag;
            }
        }
    if (!formel) {
        bild.SetSize(0, 0);
        return false;
    }
    const TFormel& f = *formel;

    // Pieces: head, fraction, radial part, angle, exponential, phase.
    const std::string mText = m < 0 ? "−" + Ziffer(-m) : Ziffer(m);
    const Folge kopf{T("ψ(" + Ziffer(f.N) + "," + Ziffer(f.L) + "," + mText + ") = ")};
    Folge zaehler;
    if (f.S == 1)
        zaehler.push_back(T(Ziffer(f.P)));
    else
        zaehler = {T(f.P == 1 ? "" : Ziffer(f.P)), W({T(Ziffer(f.S))})};
    Folge unterWurzel;
    unterWurzel.push_back(T((f.T == 1 ? std::string() : Ziffer(f.T)) + "π r₀"));
    unterWurzel.push_back(H(Ziffer(3 + 2 * f.L)));
    Folge nenner;
    if (f.Q != 1)
        nenner.push_back(T(Ziffer(f.Q)));
    nenner.push_back(W(unterWurzel));

    Folge rest{T(" ")};
    if (const std::string p = PolynomText(f.Polynom); !p.empty())
        rest.push_back(T(p + " "));
    if (f.L == 1)
        rest.push_back(T("r "));
    else if (f.L > 1) {
        rest.push_back(T("r"));
        rest.push_back(H(Ziffer(f.L)));
        rest.push_back(T(" "));
    }
    if (f.L > 0)
        rest.push_back(T(std::string(WinkelText(f.L, f.MBetrag)) + " "));
    rest.push_back(T("e"));
    rest.push_back(H("−r/" + (f.N == 1 ? std::string() : Ziffer(f.N)) + "r₀"));
    if (m != 0) {
        rest.push_back(T(" e"));
        const std::string betrag = std::abs(m) == 1 ? std::string() : Ziffer(std::abs(m));
        rest.push_back(H((m < 0 ? "−" : "") + betrag + "iφ"));
    }

    // Measure on a scratch bitmap, then draw into the picture.
    plat::Bitmap mass(1, 1);
    Satz messen(mass.Canvas());
    const int bKopf = messen.Breite(kopf);
    const int bZaehler = messen.Breite(zaehler);
    const int bNenner = messen.Breite(nenner);
    const int bBruch = std::max(bZaehler, bNenner) + 6;
    const int bRest = messen.Breite(rest);
    const int rand = 6;
    const int breite = std::max(200, rand + bKopf + bBruch + bRest + rand);
    const int hoehe = 54;

    bild.SetSize(breite, hoehe);
    plat::Canvas& c = bild.Canvas();
    c.brush = plat::Brush{plat::clWhite, plat::BrushStyle::Clear};
    Satz satz(c);
    const int hg = satz.hoeheGross;
    const int strich = 25; // fraction bar
    const int mitte = strich - hg / 2; // top of the text on the bar's line
    int x = satz.Zeichne(kopf, rand, mitte);
    satz.Zeichne(zaehler, x + (bBruch - bZaehler) / 2, strich - 2 - hg);
    c.pen = plat::Pen{plat::clBlack, 1};
    c.MoveTo(x, strich);
    c.LineTo(x + bBruch, strich);
    satz.Zeichne(nenner, x + (bBruch - bNenner) / 2, strich + 8);
    x += bBruch;
    satz.Zeichne(rest, x, mitte);

    // Monochrome like a one-bit picture: smoothed letter edges become black or white.
    for (int y = 0; y < bild.Height(); ++y) {
        std::uint32_t* zeile = bild.ScanLine(y);
        for (int i = 0; i < bild.Width(); ++i) {
            const plat::Color p = plat::Color::FromRgb32(zeile[i]);
            const int hell = (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
            zeile[i] = (hell < 160 ? plat::clBlack : plat::clWhite).Rgb32();
        }
    }
    return true;
}

} // namespace orbitview

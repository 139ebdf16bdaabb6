#include "orbitview/Formelbilder.h"

#include "orbitview/Orbitalansicht.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>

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
    // The key joins l and |m| into one number, so l = 3, |m| = 2 gives 32. This stays unique
    // because |m| ≤ l ≤ 3 in the table.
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

// The printed twin of Winkelteil with the same keys: a changed case must be changed in both, or
// picture and value disagree. For l = 0 the factor is 1 and the text is empty.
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
//
// Sizes are picture pixels at scale 1; a picture for a scaled window is set with every
// size multiplied by the scale, so its letters are shaped at the screen's resolution.

struct Stueck {
    enum Art {
        Text, ///< main line
        Tief, ///< subscript of the main line (the 0 of r₀)
        Hoch, ///< exponent
        HochTief, ///< subscript inside an exponent
        Wurzel, ///< root sign over `innen`
    } art = Text;
    std::string text;
    std::vector<Stueck> innen; ///< under the root sign
};
using Folge = std::vector<Stueck>;

Stueck T(std::string s) { return {Stueck::Text, std::move(s), {}}; }
Stueck U(std::string s) { return {Stueck::Tief, std::move(s), {}}; }
Stueck H(std::string s) { return {Stueck::Hoch, std::move(s), {}}; }
Stueck HU(std::string s) { return {Stueck::HochTief, std::move(s), {}}; }
Stueck W(Folge f) { return {Stueck::Wurzel, {}, std::move(f)}; }

TGesetzt::Art Gesetzt(Stueck::Art art)
{
    switch (art) {
    case Stueck::Tief: return TGesetzt::Index;
    case Stueck::Hoch: return TGesetzt::Exponent;
    case Stueck::HochTief: return TGesetzt::IndexImExponenten;
    default: return TGesetzt::Zeile;
    }
}

/// r₀ on the main line and in an exponent: the 0 a real subscript, not the tiny
/// subscript character of the font.
void RNull(Folge& f, bool imExponenten)
{
    if (imExponenten) {
        f.push_back(H("r"));
        f.push_back(HU("0"));
    } else {
        f.push_back(T("r"));
        f.push_back(U("0"));
    }
}

const char* const kSchrift = "DejaVu Serif Condensed";
constexpr int kGross = 15; ///< main line
constexpr int kHoch = 12; ///< exponents: their digits 9 pixels high
constexpr int kTief = 11; ///< subscripts of the main line
constexpr int kHochTief = 10; ///< subscripts in exponents
constexpr int kHochUeber = 7; ///< exponent baseline above the main baseline
constexpr int kTiefUnter = 4; ///< subscript baseline below its line's baseline
constexpr int kWurzelBreite = 9;

struct Satz {
    plat::Canvas& c;
    double s; ///< device pixels per picture pixel
    std::vector<TGesetzt>* satz = nullptr;
    int hoeheGross = 0;
    int ascentGross = 0;

    Satz(plat::Canvas& canvas, double skala) : c(canvas), s(skala)
    {
        Schrift(Stueck::Text);
        hoeheGross = c.TextHeight("Mg");
        ascentGross = c.TextAscent();
    }

    int P(double v) const { return static_cast<int>(std::lround(v * s)); }

    void Schrift(Stueck::Art art)
    {
        const int px = art == Stueck::Hoch       ? kHoch
                       : art == Stueck::Tief     ? kTief
                       : art == Stueck::HochTief ? kHochTief
                                                 : kGross;
        c.font = plat::Font{kSchrift, P(px), false, false, plat::clBlack};
    }

    /// π upright in this face looks like Π at these sizes: it is set in italics, as
    /// mathematics sets its Greek letters.
    void Zeichen(int x, int oben, const std::string& text)
    {
        std::size_t von = 0;
        for (std::size_t pi = text.find("π"); von < text.size(); pi = text.find("π", von)) {
            const std::string stueck =
                text.substr(von, pi == std::string::npos ? std::string::npos : pi - von);
            c.TextOut(x, oben, stueck);
            x += c.TextWidth(stueck);
            if (pi == std::string::npos)
                break;
            plat::Font vorher = c.font;
            c.font.italic = true;
            c.TextOut(x, oben, "π");
            x += c.TextWidth("π");
            c.font = vorher;
            von = pi + std::string("π").size();
        }
    }

    int Breite(const std::string& text)
    {
        int b = 0;
        std::size_t von = 0;
        for (std::size_t pi = text.find("π"); von < text.size(); pi = text.find("π", von)) {
            b += c.TextWidth(text.substr(von, pi == std::string::npos ? std::string::npos : pi - von));
            if (pi == std::string::npos)
                break;
            plat::Font vorher = c.font;
            c.font.italic = true;
            b += c.TextWidth("π");
            c.font = vorher;
            von = pi + std::string("π").size();
        }
        return b;
    }

    /// Draws `f` with the main baseline at `grund` (or only measures it when `grund` is
    /// negative); returns the end. An exponent right after a subscript stands above it
    /// (r₀⁵), not behind it.
    int Setze(const Folge& f, int x, int grund)
    {
        int tiefAnfang = -1, tiefEnde = 0;
        for (const Stueck& st : f) {
            if (st.art == Stueck::Wurzel) {
                x = grund < 0 ? x + P(kWurzelBreite) + Breite(st.innen) + P(1)
                              : ZeichneWurzel(st.innen, x, grund);
                tiefAnfang = -1;
                continue;
            }
            Schrift(st.art);
            const bool ueberTief = st.art == Stueck::Hoch && tiefAnfang >= 0;
            const int links = ueberTief ? tiefAnfang : x;
            if (grund >= 0) {
                int linie = grund;
                if (st.art == Stueck::Hoch || st.art == Stueck::HochTief)
                    linie -= P(kHochUeber);
                if (st.art == Stueck::Tief || st.art == Stueck::HochTief)
                    linie += P(kTiefUnter);
                Zeichen(links, linie - c.TextAscent(), st.text);
                if (satz)
                    satz->push_back(
                        {Gesetzt(st.art), st.text, links, linie, Breite(st.text), c.TextAscent()});
            }
            const int ende = links + Breite(st.text);
            if (st.art == Stueck::Tief) {
                tiefAnfang = x;
                tiefEnde = ende;
            } else {
                tiefAnfang = -1;
            }
            x = ueberTief ? std::max(ende, tiefEnde) : ende;
        }
        return x;
    }
    int Breite(const Folge& f) { return Setze(f, 0, -1); }
    int Zeichne(const Folge& f, int x, int grund) { return Setze(f, x, grund); }

    int ZeichneWurzel(const Folge& innen, int x, int grund)
    {
        const int ende = x + P(kWurzelBreite) + Breite(innen) + P(1);
        const int oben = grund - ascentGross;
        const int unten = grund + P(1);
        // The roof clears the exponents under it.
        const bool mitHoch =
            std::any_of(innen.begin(), innen.end(), [](const Stueck& i) { return i.art == Stueck::Hoch; });
        const int dach = mitHoch ? grund - P(kHochUeber) - P(kHoch * 0.75) - P(3) : oben + P(2);
        c.pen = plat::Pen{plat::clBlack, std::max(1, P(1))};
        const int mitteY = (oben + unten) / 2;
        c.MoveTo(x, mitteY + P(1));
        c.LineTo(x + P(2), mitteY - P(1));
        c.LineTo(x + P(5), unten);
        c.LineTo(x + P(8), dach);
        c.LineTo(ende, dach);
        Zeichne(innen, x + P(kWurzelBreite), grund);
        return ende;
    }
};

std::string Ziffer(int v) { return std::to_string(v); }

// Text whose superscript characters ² and ³ become exponents of the typesetter.
Folge MitHochzahlen(const std::string& text)
{
    Folge f;
    std::string stueck;
    for (std::size_t i = 0; i < text.size();) {
        const char* hoch = text.compare(i, 2, "²") == 0 ? "2" : text.compare(i, 2, "³") == 0 ? "3" : nullptr;
        if (!hoch) {
            stueck += text[i++];
            continue;
        }
        f.push_back(T(stueck));
        stueck.clear();
        f.push_back(H(hoch));
        i += 2;
    }
    if (!stueck.empty())
        f.push_back(T(stueck));
    return f;
}

// The radial polynomial: "(27 − 18 r/r₀ + 2 r²/r₀²)".
Folge Polynom(const std::vector<int>& p)
{
    Folge f;
    if (p.size() <= 1)
        return f;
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
        if (i == 0)
            continue;
        f.push_back(T(s + "r"));
        s.clear();
        if (i > 1)
            f.push_back(H(Ziffer(static_cast<int>(i))));
        f.push_back(T("/r"));
        f.push_back(U("0"));
        if (i > 1)
            f.push_back(H(Ziffer(static_cast<int>(i))));
    }
    f.push_back(T(s + ")"));
    return f;
}

// The picture of row f headed by `kopfText`: the constant p·√s/(q·√(t·π·r0^…)), radial
// part, angle and exponential, then the pieces of `azimut`; sizes times `skala`.
void Setzen(plat::Bitmap& bild, const std::string& kopfText, const TFormel& f, int P, int S, int Q, int T_,
            const Folge& azimut, double skala, std::vector<TGesetzt>* gesetzt);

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
    // For n = 3, l = 1, m = 0 the row holds p = 1, s = 2, q = 81, t = 1, which gives √2 / (81·√π),
    // about 0.00985.
    return f.P * std::sqrt(static_cast<double>(f.S)) / (f.Q * std::sqrt(f.T * kPi));
}

double FormelWert(const TFormel& f, double r, double theta)
{
    // The coefficients are stored from the lowest power up, so potenz runs through 1, r, r² and so
    // on. For {2, -1} at r = 2 the sum is 2 − 2 = 0, the node of the 2s state.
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

bool FormelBild(const std::string& name, plat::Bitmap& bild, double skala, std::vector<TGesetzt>* gesetzt)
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
    Folge phase;
    if (m != 0) {
        phase.push_back(T(" e"));
        const std::string betrag = std::abs(m) == 1 ? std::string() : Ziffer(std::abs(m));
        phase.push_back(H((m < 0 ? "−" : "") + betrag + "iφ"));
    }
    Setzen(bild, "ψ(" + Ziffer(f.N) + "," + Ziffer(f.L) + "," + mText + ") = ", f, f.P, f.S, f.Q, f.T, phase,
           skala, gesetzt);
    return true;
}

namespace {

// The pieces of ψ's formula: the fraction's numerator p·√s and denominator
// q·√(t·π·r0^(3+2l)), and the rest (polynomial, power of r, angle part, exponential,
// phase) that follows the fraction on the main line.
struct TFormelteile {
    Folge zaehler, nenner, rest;
};

TFormelteile Formelteile(const TFormel& f, int P, int S, int Q, int T_, const Folge& azimut)
{
    TFormelteile t;
    if (S == 1)
        t.zaehler.push_back(T(Ziffer(P)));
    else
        t.zaehler = {T(P == 1 ? "" : Ziffer(P)), W({T(Ziffer(S))})};
    Folge unterWurzel{T((T_ == 1 ? std::string() : Ziffer(T_)) + "π ")};
    RNull(unterWurzel, false);
    unterWurzel.push_back(H(Ziffer(3 + 2 * f.L)));
    if (Q != 1)
        t.nenner.push_back(T(Ziffer(Q)));
    t.nenner.push_back(W(unterWurzel));

    Folge& rest = t.rest;
    rest.push_back(T(" "));
    if (const Folge p = Polynom(f.Polynom); !p.empty()) {
        rest.insert(rest.end(), p.begin(), p.end());
        rest.push_back(T(" "));
    }
    if (f.L == 1)
        rest.push_back(T("r "));
    else if (f.L > 1) {
        rest.push_back(T("r"));
        rest.push_back(H(Ziffer(f.L)));
        rest.push_back(T(" "));
    }
    if (f.L > 0) {
        const Folge winkel = MitHochzahlen(std::string(WinkelText(f.L, f.MBetrag)) + " ");
        rest.insert(rest.end(), winkel.begin(), winkel.end());
    }
    rest.push_back(T("e"));
    rest.push_back(H("−r/" + (f.N == 1 ? std::string() : Ziffer(f.N))));
    RNull(rest, true);
    rest.insert(rest.end(), azimut.begin(), azimut.end());
    return t;
}

// Monochrome like a one-bit picture: the smoothed letter edges become black where
// they carry a third of the ink or more, so thin strokes keep their pixels.
void Schwarzweiss(plat::Bitmap& bild)
{
    for (int y = 0; y < bild.Height(); ++y) {
        std::uint32_t* zeile = bild.ScanLine(y);
        for (int i = 0; i < bild.Width(); ++i) {
            const plat::Color p = plat::Color::FromRgb32(zeile[i]);
            const int hell = (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
            zeile[i] = (hell < 170 ? plat::clBlack : plat::clWhite).Rgb32();
        }
    }
}

void Setzen(plat::Bitmap& bild, const std::string& kopfText, const TFormel& f, int P, int S, int Q, int T_,
            const Folge& azimut, double skala, std::vector<TGesetzt>* gesetzt)
{
    const Folge kopf{T(kopfText)};
    const TFormelteile teile = Formelteile(f, P, S, Q, T_, azimut);
    const Folge &zaehler = teile.zaehler, &nenner = teile.nenner, &rest = teile.rest;

    // Measure on a scratch bitmap at scale 1 (the picture's size in picture pixels),
    // then set the picture at its scale.
    plat::Bitmap mass(1, 1);
    Satz messen(mass.Canvas(), 1.0);
    const int rand = 6;
    const int bBruch1 = std::max(messen.Breite(zaehler), messen.Breite(nenner)) + 6;
    const int breite = std::max(200, rand + messen.Breite(kopf) + bBruch1 + messen.Breite(rest) + rand);
    const int hoehe = 54;
    const double s = skala > 0 ? skala : 1.0;
    bild.SetSize(static_cast<int>(std::lround(breite * s)), static_cast<int>(std::lround(hoehe * s)));

    plat::Canvas& c = bild.Canvas();
    c.brush = plat::Brush{plat::clWhite, plat::BrushStyle::Clear};
    Satz satz(c, s);
    if (gesetzt)
        gesetzt->clear();
    satz.satz = gesetzt;
    const int bZaehler = satz.Breite(zaehler);
    const int bNenner = satz.Breite(nenner);
    const int bBruch = std::max(bZaehler, bNenner) + satz.P(6);
    const int strich = satz.P(25); // fraction bar
    const int dicke = std::max(1, satz.P(1));
    // The main line's letters stand centred on the bar, numerator and denominator a few
    // pixels above and below it.
    const int grund = strich + satz.ascentGross - satz.hoeheGross / 2;
    int x = satz.Zeichne(kopf, satz.P(rand), grund);
    satz.Zeichne(zaehler, x + (bBruch - bZaehler) / 2,
                 strich - satz.P(3) - (satz.hoeheGross - satz.ascentGross));
    c.brush = plat::Brush{plat::clBlack, plat::BrushStyle::Solid};
    c.FillRect(x, strich, x + bBruch, strich + dicke);
    c.brush = plat::Brush{plat::clWhite, plat::BrushStyle::Clear};
    satz.Zeichne(nenner, x + (bBruch - bNenner) / 2, strich + satz.P(8) + satz.ascentGross);
    x += bBruch;
    satz.Zeichne(rest, x, grund);

    Schwarzweiss(bild);
}

} // namespace

TReelleFormel ReelleFormelFuer(int n, int l, int m)
{
    TReelleFormel r;
    r.Zeile = FormelFuer(n, l, m);
    if (!r.Zeile)
        return r;
    const TFormel& f = *r.Zeile;
    r.M = m;
    r.P = f.P;
    r.S = f.S;
    r.Q = f.Q;
    r.T = f.T;
    if (m == 0)
        return r;
    // p·√s/(q·√t) times √2, in lowest terms: no square under the roots, the roots'
    // common factors cancelled, √s/q as 1/((q/s)·√s) where s divides q.
    r.S *= 2;
    const int g = std::gcd(r.S, r.T);
    r.S /= g;
    r.T /= g;
    for (int k = 2; k * k <= std::max(r.S, r.T); ++k) {
        while (r.S % (k * k) == 0) {
            r.S /= k * k;
            r.P *= k;
        }
        while (r.T % (k * k) == 0) {
            r.T /= k * k;
            r.Q *= k;
        }
    }
    if (r.S > 1 && r.Q % r.S == 0) {
        r.Q /= r.S;
        r.T *= r.S;
        r.S = 1;
    }
    const int h = std::gcd(r.P, r.Q);
    r.P /= h;
    r.Q /= h;
    return r;
}

double ReelleFormelKonstante(const TReelleFormel& f)
{
    return f.P * std::sqrt(static_cast<double>(f.S)) / (f.Q * std::sqrt(f.T * kPi));
}

double ReelleFormelWert(const TReelleFormel& f, double r, double theta, double phi)
{
    if (!f.Zeile)
        return 0;
    const TFormel& z = *f.Zeile;
    double poly = 0, potenz = 1;
    for (const int k : z.Polynom) {
        poly += k * potenz;
        potenz *= r;
    }
    const int mu = std::abs(f.M);
    const double azimut = f.M > 0 ? std::cos(mu * phi) : f.M < 0 ? std::sin(mu * phi) : 1.0;
    return ReelleFormelKonstante(f) * std::pow(r, z.L) * poly * std::exp(-r / z.N) *
           Winkelteil(z.L, z.MBetrag, theta) * azimut;
}

bool ReellesFormelBild(int n, int l, int m, plat::Bitmap& bild, double skala)
{
    const TReelleFormel f = ReelleFormelFuer(n, l, m);
    if (!f.Zeile) {
        bild.SetSize(0, 0);
        return false;
    }
    Folge azimut;
    if (m != 0) {
        const int mu = std::abs(m);
        azimut.push_back(
            T(std::string(m > 0 ? " cos " : " sin ") + (mu == 1 ? std::string() : Ziffer(mu)) + "φ"));
    }
    Setzen(bild, "ψ(" + ReellerName(n, l, m).Text() + ") = ", *f.Zeile, f.P, f.S, f.Q, f.T, azimut, skala,
           nullptr);
    return true;
}

} // namespace orbitview

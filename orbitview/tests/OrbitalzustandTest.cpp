// The program-wide state: derived quantities with their texts and the rules of the
// editing handlers. Expected values are worked out by hand from the constants.
#include "orbitview/Orbitalzustand.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

using namespace orbitview;

namespace {

// Tests the state object and the free rule functions without opening any window. A case sets the
// public fields, calls Ableiten when derived quantities matter, and compares numbers or finished
// texts with values worked out by hand. Many tests walk a local table and stream the input into
// the failure message, so the failing row can be recognised. Each test builds its own state, which
// makes the order of the tests irrelevant. This helper changes only the orbiting particle; the
// nucleus keeps its start values.
TOrbitalZustand MitTeilchen(double masse, double ladung)
{
    TOrbitalZustand z;
    z.TeilchenMasse = masse;
    z.TeilchenLadung = ladung;
    // Must follow both assignments: the length unit is worked out here, and without the call it
    // would still be that of the start pair.
    z.Ableiten();
    return z;
}

TEST(Orbitalzustand, StartwerteDesElektronProtonPaars)
{
    const TOrbitalZustand z;
    EXPECT_EQ(z.N, 1);
    EXPECT_EQ(z.L, 0);
    EXPECT_EQ(z.M, 0);
    EXPECT_EQ(z.Groesse, 3);
    EXPECT_TRUE(z.AutoGroesse);
    // μ = me·mp/(me+mp) = 9.10458E-31 kg by hand.
    EXPECT_NEAR(z.ReduzierteMasse / 9.10458E-31, 1.0, 1e-5);
    // The Bohr radius for an infinitely heavy nucleus, 5.2918E-11 m, times me/μ = 1.000545 gives
    // 5.2947E-11 m, so this also shows that the reduced mass is used.
    EXPECT_NEAR(z.Laengeneinheit / 5.2947E-11, 1.0, 1e-4);
    EXPECT_EQ(LaengeneinheitText(z.Laengeneinheit, z.EinheitName), "a0 = 5.2947E-11 m");
    // Five requests at start; the colour map waits for a button, resize or particle.
    EXPECT_TRUE(z.NeuPunktdichte && z.NeuRadial && z.Neu3D && z.NeuFormel && z.NeuKugel);
    EXPECT_FALSE(z.NeuFarbe);
    EXPECT_TRUE(z.Bereit);
}

// One row of the energy table. The name becomes the suffix of the generated test, so it has to be
// unique and may hold only letters, digits and underscores.
struct EnergieFall {
    const char* name; ///< the case as it shows in test lists
    double masse;
    double ladung;
    double kernLadung;
    int n;
    const char* text;
};

// Failure messages show the case by its name instead of its bytes.
void PrintTo(const EnergieFall& f, std::ostream* os) { *os << f.name; }

class EnergieTexte : public ::testing::TestWithParam<EnergieFall> { };

// The text is compared exactly, rounding and sign included: n = 20 gives 13.598/400 = 0.034 and
// thus "-0.03", while n = 1000000 rounds to zero and still keeps its minus. A negative n is
// harmless because it enters squared.
TEST_P(EnergieTexte, ZweiDezimalenMitPunkt)
{
    const auto& f = GetParam();
    TOrbitalZustand z;
    z.TeilchenMasse = f.masse;
    z.TeilchenLadung = f.ladung;
    z.KernLadung = f.kernLadung;
    z.Ableiten();
    // n is passed as an argument of its own; z.N stays at its start value 1, and the rows with
    // other n still get their own energy.
    EXPECT_EQ(EnergieText(z, f.n), f.text);
}

// 13.598 eV · (q_o·q_n / n)²; the muon value is the one the program shows.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EnergieTexte,
    ::testing::Values(EnergieFall{"elektron_n1", Elektronenmasse, -1, 1, 1, "-13.60"},
                      EnergieFall{"elektron_n2", Elektronenmasse, -1, 1, 2, "-3.40"},
                      EnergieFall{"elektron_n3", Elektronenmasse, -1, 1, 3, "-1.51"},
                      EnergieFall{"elektron_n20", Elektronenmasse, -1, 1, 20, "-0.03"},
                      EnergieFall{"elektron_n_minus2", Elektronenmasse, -1, 1, -2, "-3.40"},
                      EnergieFall{"elektron_n1000000", Elektronenmasse, -1, 1, 1000000, "-0.00"},
                      EnergieFall{"kernladung2_n2", Elektronenmasse, -1, 2, 2, "-13.60"},
                      EnergieFall{"teilchenladung2_n2", Elektronenmasse, -2, 1, 2, "-13.60"},
                      EnergieFall{"myon_n1", Myonenmasse, -1, 1, 1, "-2527.75"}),
    [](const ::testing::TestParamInfo<EnergieFall>& info) { return std::string(info.param.name); });

TEST(Orbitalzustand, LaengeneinheitFolgtMasseUndLadungen)
{
    const TOrbitalZustand e = MitTeilchen(Elektronenmasse, -1);
    const TOrbitalZustand myon = MitTeilchen(Myonenmasse, -1);
    EXPECT_EQ(LaengeneinheitText(myon.Laengeneinheit, "r0"), "r0 = 2.8483E-13 m");
    // r0 ∝ 1/(|q_o|·q_n): charge −3 gives a third of the electron's length unit.
    const TOrbitalZustand drei = MitTeilchen(Elektronenmasse, -3);
    // Compares the unrounded numbers to 1e-12, which the five digits of the text below could not
    // show.
    EXPECT_NEAR(drei.Laengeneinheit * 3 / e.Laengeneinheit, 1.0, 1e-12);
    EXPECT_EQ(LaengeneinheitText(drei.Laengeneinheit, "r0"), "r0 = 1.7649E-11 m");
}

TEST(Orbitalzustand, AbsurdeMassenGebenEndlicheTexte)
{
    // Two huge masses: μ and the energy leave the range of a double in between.
    TOrbitalZustand z;
    z.TeilchenMasse = 1e300;
    z.KernMasse = 1e300;
    z.Ableiten();
    // Two equal masses have half of one as reduced mass. The product 1e300 · 1e300 would already
    // be infinite in a double, so the result needs a way around it. The tolerance is a relative
    // 2e-15, a few rounding steps.
    EXPECT_NEAR(z.ReduzierteMasse, 5e299, 1e285);
    const std::string e = EnergieText(z, 1);
    // The expected 9.641E-341 lies below the smallest positive double, about 4.9E-324; a length
    // held in a double would have come out as zero here.
    const std::string r = LaengeneinheitText(LaengeneinheitAus(z.ReduzierteMasse, -1, 1), "r0");
    for (const std::string& s : {e, r}) {
        EXPECT_EQ(s.find("inf"), std::string::npos) << s;
        EXPECT_EQ(s.find("nan"), std::string::npos) << s;
        // The length limit catches fixed notation, which would write the energy with more than 300
        // digits.
        EXPECT_LT(s.size(), 30u) << s;
    }
    // 5e299 kg is 5e299/9.10458e-31 = 5.4917e329 times μ of hydrogen: 13.598 eV times that.
    EXPECT_EQ(e.substr(0, 7), "-7.468E");
    EXPECT_EQ(e.substr(7), "330");
    // r0 = 5.2947E-11 m · 9.10458E-31 / 5E299 = 9.641E-341 m.
    EXPECT_EQ(r.substr(0, 10), "r0 = 9.641");
    // Index 10 holds the fourth decimal, which the hand calculation with rounded constants does
    // not settle, so the comparison resumes at the exponent.
    EXPECT_EQ(r.substr(11), "E-341 m");
}

TEST(Orbitalzustand, Spektralbuchstaben)
{
    // After O comes Q, because P already stands for l = 1, and after R comes T, because S stands
    // for l = 0. J is not skipped.
    const std::string folge = "SPDFGHIJKLMNOQRTUVWX";
    for (int l = 0; l < 20; ++l)
        EXPECT_EQ(Spektralbuchstabe(l), folge.substr(static_cast<std::size_t>(l), 1)) << l;
    struct Fall {
        int l;
        const char* text;
    };
    // Values outside 0 … 19 still give one character. The expected texts fit a code of 67 + l at
    // the lower end and 69 + l at the upper end, wrapped to one byte and written as UTF-8: −1
    // gives 66 = "B", 100 gives 169 = "©". Codes that wrap to a control character become "?", as
    // −40 does with 27.
    for (const Fall f : {Fall{-1, "B"}, Fall{-100, "\xC3\x9F"}, Fall{100, "\xC2\xA9"}, Fall{-40, "?"},
                         Fall{187, "?"}, Fall{INT_MAX, "D"}, Fall{INT_MIN, "C"}})
        EXPECT_EQ(Spektralbuchstabe(f.l), f.text) << f.l;
}

TEST(Orbitalzustand, AutomatischeGroesse)
{
    struct Fall {
        int n, l, groesse;
    };
    // The expected sizes are 3n² − l(l+1), held within 1 … 400: n = 3, l = 4 gives 27 − 20 = 7,
    // and n = 12, l = 0 gives 432, hence 400. The pair with n = 100000 straddles zero: l = 173204
    // leaves 201180, l = 173205 leaves −145230. Both products exceed a 32-bit int, so a wrapped
    // intermediate value would show up here.
    for (const Fall f : {Fall{1, 0, 3}, Fall{2, 0, 12}, Fall{2, 1, 10}, Fall{3, 0, 27}, Fall{11, 0, 363},
                         Fall{12, 0, 400}, Fall{20, 19, 400}, Fall{1, 1, 1}, Fall{1, 5, 1}, Fall{0, 0, 1},
                         Fall{INT_MAX, 0, 400}, Fall{0, INT_MAX, 1}, Fall{INT_MIN, INT_MIN, 400},
                         Fall{-2, 0, 12}, Fall{100000, 173204, 400}, Fall{100000, 173205, 1}, Fall{3, 4, 7}})
        EXPECT_EQ(AutoGroessenWert(f.n, f.l), f.groesse) << f.n << "," << f.l;
}

// Half of the expression behind the automatic size, (3n² − l(l+1))/2: for n = 20, l = 19 it is
// (1200 − 380)/2 = 410. The unit's name is inserted as passed.
TEST(Orbitalzustand, Erwartungswert)
{
    EXPECT_EQ(ErwartungswertHinweis(1, 0, "a0"), "radialer Erwartungswert :1.5 [a0]");
    EXPECT_EQ(ErwartungswertHinweis(2, 1, "a0"), "radialer Erwartungswert :5.0 [a0]");
    EXPECT_EQ(ErwartungswertHinweis(20, 19, "r0"), "radialer Erwartungswert :410.0 [r0]");
}

TEST(Orbitalzustand, ZeichenbarNurImBereich)
{
    struct Fall {
        int n, l;
        bool ja;
    };
    // n must lie in 1 … 20 and l in 0 … 19, each checked by itself: n = 3 with l = 5 counts as
    // drawable although l is not below n.
    for (const Fall f : {Fall{1, 0, true}, Fall{20, 19, true}, Fall{3, 5, true}, Fall{21, 0, false},
                         Fall{0, 0, false}, Fall{-1, 0, false}, Fall{5, -1, false}, Fall{20, 20, false},
                         Fall{100000, 0, false}, Fall{2, 100000, false}}) {
        TOrbitalZustand z;
        z.N = f.n;
        z.L = f.l;
        EXPECT_EQ(z.Zeichenbar(), f.ja) << f.n << "," << f.l;
    }
}

TEST(Orbitalzustand, NurDasMaximierteFensterZeichnet)
{
    TOrbitalZustand z;
    // With no window maximised, as at the start, the radial window may draw.
    EXPECT_TRUE(z.DarfZeichnen(kFensterRadial));
    z.MaximiertesFenster = kFensterFarbe;
    EXPECT_TRUE(z.DarfZeichnen(kFensterFarbe));
    EXPECT_FALSE(z.DarfZeichnen(kFensterRadial));
    // NeuFarbe is false at the start, so it is the flag that proves the call had an effect.
    // Requests also stay set for windows that may not draw at the moment.
    z.AlleAnfordern();
    EXPECT_TRUE(z.NeuFarbe && z.NeuKugel);
    z.AnforderungenLoeschen();
    EXPECT_FALSE(z.IrgendeineAnforderung());
}

TEST(Regeln, GanzzahlAusText)
{
    struct Fall {
        const char* text;
        int wert;
    };
    // The whole text has to be an integer, apart from leading blanks and a plus sign: "4x" gives
    // 0, not 4. Numbers too large for an int stop at its limits instead of wrapping.
    for (const Fall f :
         {Fall{"25", 25}, Fall{"-3", -3}, Fall{" +4", 4}, Fall{"", 0}, Fall{"abc", 0}, Fall{"4x", 0},
          Fall{"2.5", 0}, Fall{"99999999999", INT_MAX}, Fall{"-99999999999999999999999", INT_MIN}})
        EXPECT_EQ(GanzzahlAusText(f.text), f.wert) << f.text;
}

TEST(Regeln, KlemmenMitBeep)
{
    struct Fall {
        TGeklemmt ist;
        int wert;
        bool beep;
    };
    // The ranges are 1 … 20 for n, 0 … n − 1 for l and −l … l for m, and the beep is set only when
    // the value had to change. With n = INT_MIN the bound n − 1 would overflow; the result must
    // still be 0.
    const Fall faelle[] = {
        {KlemmeN(25), 20, true},        {KlemmeN(0), 1, true},
        {KlemmeN(-5), 1, true},         {KlemmeN(7), 7, false},
        {KlemmeN(INT_MIN), 1, true},    {KlemmeN(INT_MAX), 20, true},
        {KlemmeL(5, 3), 2, true},       {KlemmeL(-1, 3), 0, true},
        {KlemmeL(2, 3), 2, false},      {KlemmeL(0, 1), 0, false},
        {KlemmeL(3, INT_MIN), 0, true}, {KlemmeM(-3, 2), -2, true},
        {KlemmeM(3, 2), 2, true},       {KlemmeM(-2, 2), -2, false},
        {KlemmeM(0, 0), 0, false},      {KlemmeM(INT_MIN, 19), -19, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.ist.Wert, f.wert);
        EXPECT_EQ(f.ist.Beep, f.beep) << f.wert;
    }
}

TEST(Regeln, MFolgtDemGetipptenL)
{
    EXPECT_EQ(MNachTypedL(-2, 1), -1);
    EXPECT_EQ(MNachTypedL(2, 1), 1);
    EXPECT_EQ(MNachTypedL(1, 3), 1);
    // A negative l: first m := l, then m := −l.
    EXPECT_EQ(MNachTypedL(0, -3), 3);
    // The same two steps at the edge: m becomes INT_MIN, and −l would be 2147483648, one more than
    // an int holds, so m ends at INT_MAX.
    EXPECT_EQ(MNachTypedL(0, INT_MIN), INT_MAX);
}

TEST(Regeln, SpinSchritteBleibenImBereich)
{
    struct Fall {
        int wert, schritt, lo, hi, neu;
        bool beep;
    };
    // A step that would leave lo … hi is refused with a beep and the value stays as it was. That
    // holds even for a value already outside: INT_MAX is not pulled back to 20, and INT_MAX + 1
    // must not overflow.
    for (const Fall f :
         {Fall{1, 1, 1, 20, 2, false}, Fall{20, 1, 1, 20, 20, true}, Fall{1, -1, 1, 20, 1, true},
          Fall{0, -1, 0, 0, 0, true}, Fall{-1, -1, -1, 1, -1, true}, Fall{-1, 1, -1, 1, 0, false},
          Fall{INT_MAX, 1, 1, 20, INT_MAX, true}, Fall{INT_MIN, -1, -5, 5, INT_MIN, true}}) {
        const TSpinSchritt s = SpinSchritt(f.wert, f.schritt, f.lo, f.hi);
        EXPECT_EQ(s.Wert, f.neu) << f.wert << "+" << f.schritt;
        EXPECT_EQ(s.Beep, f.beep) << f.wert << "+" << f.schritt;
    }
}

TEST(Regeln, GroessenfeldSchneidetKlemmtUndRundet)
{
    struct Fall {
        const char* text;
        int groesse;
    };
    // Unlike the integer fields, this one reads the longest numeric beginning: "12x3" is 12.
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4, 398.5 to 398), then the result is held
    // within 1 … 400. An overflowing "1e999" reaches the upper limit, whereas the words "inf" and
    // "nan" count as no number and give 1.
    for (const Fall f : {Fall{"abc", 1}, Fall{"2.5", 2}, Fall{"3.5", 4}, Fall{"999", 400}, Fall{"", 1},
                         Fall{"12x3", 12}, Fall{"1e999", 400}, Fall{"-5", 1}, Fall{" 7", 7}, Fall{"1e2", 100},
                         Fall{"1e", 1}, Fall{"0.5", 1}, Fall{"2,5", 2}, Fall{"nan", 1}, Fall{"inf", 1},
                         Fall{"1.5.3", 2}, Fall{"398.5", 398}, Fall{"399.5", 400}, Fall{"10abc", 10}})
        EXPECT_EQ(GroesseAusText(f.text), f.groesse) << f.text;
}

TEST(Teilchendialoge, MasseInKg)
{
    // 1 keV/c² = 1e3 · 1.602189e-19 / 299792458² kg = 1.7826757e-33 kg.
    EXPECT_NEAR(MasseInKg(1, 0) / 1.7826757e-33, 1.0, 1e-6);
    // The second argument picks the unit in steps of a thousand: 0 is keV/c², 1 is MeV/c², 2 is
    // GeV/c².
    EXPECT_NEAR(MasseInKg(511.5, 0) / 9.1184e-31, 1.0, 1e-4);
    EXPECT_NEAR(MasseInKg(938.28, 1) / 1.672634e-27, 1.0, 1e-5);
    EXPECT_NEAR(MasseInKg(1, 2) / MasseInKg(1, 1), 1000.0, 1e-9);
}

TEST(Teilchendialoge, MassenfeldVerlassen)
{
    struct Fall {
        const char* text;
        int einheit;
        bool kern;
        const char* neu;
        double wert;
    };
    // A single comma is read as the decimal point; unreadable, non-positive or overflowing input
    // and the tiny 1e-320 are replaced by 1.
    for (const Fall f : {Fall{"511,5", 0, false, "511.50", 511.5}, Fall{"938.28", 1, true, "938.28", 938.28},
                         Fall{"0.001", 1, true, "1.00", 1.0}, Fall{"0.001", 0, false, "0.00", 0.001},
                         Fall{"1e999", 0, false, "1.00", 1.0}, Fall{"1e-320", 0, false, "1.00", 1.0},
                         Fall{"nan", 0, false, "1.00", 1.0}, Fall{"-5", 2, false, "1.00", 1.0},
                         Fall{"", 1, true, "1.00", 1.0}, Fall{"0", 0, false, "1.00", 1.0},
                         Fall{"1e-30", 0, false, "0.00", 1e-30}, Fall{"12,5,3", 0, false, "1.00", 1.0},
                         Fall{" 7", 2, true, "7.00", 7.0}}) {
        const TMasseneingabe e = MasseVerlassen(f.text, f.einheit, f.kern);
        EXPECT_EQ(e.Text, f.neu) << f.text;
        // Text and value may differ: 0.001 is shown as "0.00", yet the value keeps its full
        // precision and is not read back from the rounded text.
        EXPECT_DOUBLE_EQ(e.Wert, f.wert) << f.text;
        EXPECT_TRUE(MasseBrauchbar(e.Wert, f.einheit)) << f.text;
    }
}

// The orbiting charge stays at −1 or below and the nuclear charge at 1 or above; a step towards
// zero from the limit returns the same charge, so neither can become neutral or change sign.
TEST(Teilchendialoge, LadungBleibtAufIhrerSeite)
{
    EXPECT_EQ(OrbitLadungSchritt(-1, +1), -1);
    EXPECT_EQ(OrbitLadungSchritt(-1, -1), -2);
    EXPECT_EQ(OrbitLadungSchritt(-3, +1), -2);
    EXPECT_EQ(KernLadungSchritt(1, -1), 1);
    EXPECT_EQ(KernLadungSchritt(1, +1), 2);
    EXPECT_EQ(KernLadungSchritt(3, -1), 2);
    EXPECT_EQ(LadungsText(-1), "-1");
    EXPECT_EQ(LadungsText(12), "12");
}

} // namespace

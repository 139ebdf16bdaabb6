/*
 * Draws prepared sets of dice into a field of 1000 by 400 pixels and compares single pixels,
 * colour counts or whole pictures with values worked out beforehand. Mit, AlleCodes and Gruppen
 * write the die codes straight into a TWuerfler, so the tests built on them do not depend on
 * chance; ZweiterWurf really throws, for the gallery. Zeichne picks a size level from the count,
 * fills Feld and leaves its choice in GemerkteGroesse and GemerkteAnzahl. That choice carries over
 * to the next call, so a test that reuses one drawer must mind the order of its counts or call
 * GroesseZuruecksetzen.
 */
#include "decaydice/WuerfelKlassen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using plat::Color;

// Short names for the case tables: N shows new hits like the remaining dice, R shows them red, and
// O leaves their places empty.
constexpr TBildArt N = TBildArt::Normal, R = TBildArt::TrefferRot, O = TBildArt::OhneTreffer;

// A constant seed makes the throws in ZweiterWurf, and with them the gallery pictures, the same on
// each run.
std::uint64_t FesteSaat() { return 2024; }

// The coordinates in the tests rest on these numbers. With a margin of 5 on each side, 990 by 390
// pixels remain for dice. At pitch 55 that is 18 columns and 7 rows, hence the 126 dice of the
// first level.
std::unique_ptr<TWuerfelErgebnisZeichner> NeuerZeichner()
{
    return std::make_unique<TWuerfelErgebnisZeichner>(TWuerfelFarben{}, 1000, 400, 5);
}

// Sets the codes directly instead of throwing, so a test knows the state of each die. The vector's
// length is the number of dice.
TWuerfler Mit(std::vector<std::uint8_t> codes)
{
    TWuerfler w(FesteSaat);
    w.Wuerfel = std::move(codes);
    return w;
}

/// Every code 1..10 in turn: per ten dice two new hits, two decayed, six remaining.
TWuerfler AlleCodes(int n)
{
    std::vector<std::uint8_t> codes(static_cast<std::size_t>(n));
    // Codes 6 and 8 are the new hits, 9 and 10 the decayed dice. If n is not a multiple of ten the
    // last group is cut short, and the two-two-six split holds only roughly.
    for (int i = 0; i < n; ++i)
        codes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 10 + 1);
    return Mit(std::move(codes));
}

/// n dice: a groups of code 9, b of code 6, the rest code 1.
TWuerfler Gruppen(int n, int zerfallen, int treffer)
{
    // The two groups together must not exceed n, as fill_n does not check the end of the vector.
    // Decayed dice come first, then hits; what is left keeps code 1.
    std::vector<std::uint8_t> codes(static_cast<std::size_t>(n), 1);
    std::fill_n(codes.begin(), zerfallen, std::uint8_t{9});
    std::fill_n(codes.begin() + zerfallen, treffer, std::uint8_t{6});
    return Mit(std::move(codes));
}

Color Px(const plat::Bitmap& b, int x, int y) { return Color::FromRgb32(b.ScanLine(y)[x]); }

std::map<std::uint32_t, int> Farbanteile(const plat::Bitmap& b)
{
    std::map<std::uint32_t, int> m;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            ++m[b.ScanLine(y)[x]];
    return m;
}

// A colour that does not occur has no entry in the map and counts as 0, so tests can also ask for
// colours that must be absent.
int Anzahl(const std::map<std::uint32_t, int>& m, Color c)
{
    const auto it = m.find(c.Rgb32());
    return it == m.end() ? 0 : it->second;
}

// The sizes must agree before the rows are compared, because the loop takes height and width from
// the first picture and would read beyond a smaller second one.
bool Gleich(const plat::Bitmap& a, const plat::Bitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.ScanLine(y), a.ScanLine(y) + a.Width(), b.ScanLine(y)))
            return false;
    return true;
}

TEST(WuerfelZeichner, KapazitaetenDerZwoelfStufen)
{
    // Each capacity is whole columns times whole rows in 990 by 390 pixels. Pitch 16 gives 61 * 24
    // = 1464, pitch 3 gives 330 * 130 = 42900, and single pixels give 990 * 390 = 386100.
    const auto z = NeuerZeichner();
    const int kapazitaet[12] = {126, 330, 1464, 3150, 4730, 5904, 7755, 10725, 15444, 42900, 96525, 386100};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(z->Kapazitaet(TWuerfelErgebnisZeichner::Stufen[static_cast<std::size_t>(i)]), kapazitaet[i])
            << "level " << i + 1;
}

TEST(WuerfelZeichner, StufeWechseltGenauAnDerKapazitaet)
{
    // Each level appears with the first and the last count it serves, so a limit that is off by
    // one die fails on one side or the other.
    struct {
        int n, groesse, abstand;
    } cases[] = {
        {1, 50, 55},   {126, 50, 55}, {127, 30, 33}, {330, 30, 33}, {331, 14, 16}, {1464, 14, 16},
        {1465, 9, 11}, {3150, 9, 11}, {3151, 8, 9},  {4730, 8, 9},  {4731, 7, 8},  {5904, 7, 8},
        {5905, 6, 7},  {7755, 6, 7},  {7756, 5, 6},  {10725, 5, 6}, {10726, 4, 5}, {15444, 4, 5},
        {15445, 3, 3}, {42900, 3, 3}, {42901, 2, 2}, {96525, 2, 2}, {96526, 1, 1}, {386100, 1, 1},
    };
    const auto z = NeuerZeichner();
    for (const auto& c : cases) {
        // Without this the size kept from the case before could take part in the choice; here the
        // count alone is to decide.
        z->GroesseZuruecksetzen();
        z->Zeichne(Mit(std::vector<std::uint8_t>(static_cast<std::size_t>(c.n), 7)), N, 1.0);
        EXPECT_EQ(z->GemerkteGroesse.Groesse, c.groesse) << c.n;
        EXPECT_EQ(z->GemerkteGroesse.Abstand, c.abstand) << c.n;
        EXPECT_EQ(z->GemerkteAnzahl, c.n);
    }
    // One die more than single pixels can hold. The drawer goes over to the pie chart and notes -2
    // instead of a count.
    z->Zeichne(Mit(std::vector<std::uint8_t>(386101, 7)), N, 1.0);
    EXPECT_EQ(z->GemerkteAnzahl, -2);
}

TEST(WuerfelZeichner, RasterIstZentriert)
{
    // The raster reads columns, rows, left, top. For 500 dice at pitch 16, 23 columns take 368
    // pixels and 22 rows take 352, so the grid starts at (1000 - 368) / 2 = 316 and (400 - 352) /
    // 2 = 24. For 127 dice a square would need 12 rows of 33 = 396 pixels, more than the 390
    // available, so the top is the margin 5. No dice give an empty grid in the centre of the
    // field.
    struct {
        int n, abstand;
        TWuerfelRaster raster;
    } cases[] = {
        {500, 16, {23, 22, 316, 24}}, // rows of 23, the last one short
        {12, 55, {4, 4, 390, 90}}, // the fourth row stays empty
        {400, 16, {20, 20, 340, 40}}, // a perfect square
        {1, 55, {1, 1, 472, 172}},     {126, 55, {18, 7, 5, 5}}, // too high for a square: all rows from the top margin
        {127, 33, {12, 11, 302, 5}},   {3150, 11, {90, 35, 5, 5}}, {96526, 1, {311, 311, 344, 44}},
        {386100, 1, {990, 390, 5, 5}}, {0, 55, {0, 0, 500, 200}},
    };
    const auto z = NeuerZeichner();
    for (const auto& c : cases)
        EXPECT_EQ(z->Raster(c.n, c.abstand), c.raster) << c.n;
}

TEST(WuerfelZeichner, WuerfelSitzenAnIhrenPlaetzen)
{
    // Picture dice have a black outline at their top-left pixel.
    struct {
        // Places follow from the raster: die i lies in column i % columns and row i / columns. Die
        // 499 of 500 is 21 * 23 + 16, so x = 316 + 16 * 16 = 572 and y = 24 + 21 * 16 = 360.
        // Neighbouring probes must show background, which catches a grid shifted by one pixel.
        int n, x, y;
        Color farbe;
    } cases[] = {
        {500, 316, 24, plat::clBlack}, // die 0
        {500, 315, 24, FeldHintergrund},
        {500, 316, 23, FeldHintergrund},
        {500, 668, 24, plat::clBlack}, // die 22, last column
        {500, 684, 24, FeldHintergrund}, // no 24th column
        {500, 572, 360, plat::clBlack}, // die 499: row 21, column 16
        {500, 588, 360, FeldHintergrund}, // the rest of the last row is empty
        {12, 390, 90, plat::clBlack},
        {12, 555, 200, plat::clBlack}, // die 11: row 2, column 3
        {12, 390, 255, FeldHintergrund}, // the fourth row is empty
        {96526, 344, 44, WuerfelNormal}, // single pixels
        {96526, 343, 44, FeldHintergrund},
        {96526, 459, 354, WuerfelNormal}, // die 96525: row 310, column 115
        {96526, 460, 354, FeldHintergrund},
    };
    const auto z = NeuerZeichner();
    // No case has -1 dice, so the first one is sure to draw. After that, cases with the same count
    // share one picture.
    int gezeichnet = -1;
    for (const auto& c : cases) {
        if (c.n != gezeichnet) {
            z->GroesseZuruecksetzen();
            z->Zeichne(Mit(std::vector<std::uint8_t>(static_cast<std::size_t>(c.n), 1)), N, 1.0);
            gezeichnet = c.n;
        }
        EXPECT_EQ(Px(z->Feld, c.x, c.y), c.farbe) << c.n << " at " << c.x << "," << c.y;
    }
}

TEST(WuerfelZeichner, BildstufenKopierenDasBildJedesCodes)
{
    // Variant and face per code 1..10 and kind; {0, 0}: left out.
    struct Erwartet {
        int variante, seite;
    };
    // The variant selects the die colour: 1 normal, 2 new hit, 3 decayed. Codes 9 and 10 have no
    // faces of their own but show faces 6 and 8 in the decayed colour, whatever the kind.
    const Erwartet art1[10] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                               {1, 6}, {1, 7}, {1, 8}, {3, 6}, {3, 8}};
    const Erwartet art2[10] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                               {2, 6}, {1, 7}, {2, 8}, {3, 6}, {3, 8}};
    // Only the new hits, codes 6 and 8, disappear. Decayed dice stay visible in this kind too.
    const Erwartet art3[10] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                               {0, 0}, {1, 7}, {0, 0}, {3, 6}, {3, 8}};
    const Erwartet* arten[3] = {art1, art2, art3};
    struct {
        // Picture set 3 holds the largest dice and set 0 the smallest. The counts rise on purpose:
        // the drawer keeps its size by default, so after 1465 dice a set of 12 would still be
        // drawn with the small pictures.
        int n, bild;
    } stufen[] = {{12, 3}, {127, 2}, {331, 1}, {1465, 0}};

    const auto z = NeuerZeichner();
    for (const auto& st : stufen) {
        const TWuerfler w = AlleCodes(st.n);
        const int s = z->Bilder[static_cast<std::size_t>(st.bild)][0][0].Width();
        for (int art = 1; art <= 3; ++art) {
            z->Zeichne(w, static_cast<TBildArt>(art), 1.0);
            // The pitch is known only after Zeichne has chosen the level, so the raster has to be
            // asked for afterwards.
            const TWuerfelRaster r = z->Raster(st.n, z->GemerkteGroesse.Abstand);
            for (int i = 0; i < st.n; ++i) {
                const Erwartet e = arten[art - 1][i % 10];
                const int x0 = r.Links + z->GemerkteGroesse.Abstand * (i % r.Spalten);
                const int y0 = r.Oben + z->GemerkteGroesse.Abstand * (i / r.Spalten);
                // Both pixel loops stop at the first difference, which gives one message per die
                // instead of one per pixel.
                bool stimmt = true;
                for (int y = 0; y < s && stimmt; ++y)
                    for (int x = 0; x < s && stimmt; ++x) {
                        const Color soll =
                            e.variante == 0
                                ? FeldHintergrund
                                : Px(z->Bilder[static_cast<std::size_t>(st.bild)][static_cast<std::size_t>(
                                         e.variante - 1)][static_cast<std::size_t>(e.seite - 1)],
                                     x, y);
                        stimmt = Px(z->Feld, x0 + x, y0 + y) == soll;
                    }
                EXPECT_TRUE(stimmt) << "n " << st.n << " kind " << int(art) << " die " << i;
            }
        }
    }
}

TEST(WuerfelZeichner, QuadrateHabenDenUmrissIhrerStufe)
{
    // The outline fades as the squares shrink: black at 8 pixels, a mixed colour at 7 and 6, and
    // the die's own colour from 5 down. Each count is the capacity of its level. Code 9 with kind
    // O also shows that decayed dice are still drawn there.
    struct {
        int n, code;
        TBildArt art;
        Color umriss, fuellung;
    } cases[] = {
        {4730, 1, N, plat::clBlack, WuerfelNormal},        {4730, 6, R, plat::clBlack, WuerfelTreffer},
        {4730, 9, O, plat::clBlack, WuerfelZerfallen},     {5904, 2, N, MischNormal, WuerfelNormal},
        {5904, 8, R, MischTreffer, WuerfelTreffer},        {5904, 10, N, MischZerfallen, WuerfelZerfallen},
        {7755, 7, R, MischNormal, WuerfelNormal},          {10725, 6, R, WuerfelTreffer, WuerfelTreffer},
        {42900, 9, N, WuerfelZerfallen, WuerfelZerfallen},
    };
    const auto z = NeuerZeichner();
    for (const auto& c : cases) {
        z->Zeichne(
            Mit(std::vector<std::uint8_t>(static_cast<std::size_t>(c.n), static_cast<std::uint8_t>(c.code))),
            c.art, 1.0);
        const int s = z->GemerkteGroesse.Groesse, p = z->GemerkteGroesse.Abstand;
        const TWuerfelRaster r = z->Raster(c.n, p);
        EXPECT_EQ(Px(z->Feld, r.Links, r.Oben), c.umriss) << c.n;
        EXPECT_EQ(Px(z->Feld, r.Links + s - 1, r.Oben + s - 1), c.umriss) << c.n;
        EXPECT_EQ(Px(z->Feld, r.Links + 1, r.Oben + 1), c.fuellung) << c.n;
        // At 3 pixels and below the pitch equals the size. The next pixel then belongs to the
        // neighbouring die, so there is no gap to test.
        if (p > s) {
            EXPECT_EQ(Px(z->Feld, r.Links + s, r.Oben), FeldHintergrund) << c.n;
        }
    }
}

TEST(WuerfelZeichner, ArtenFaerbenGenauDieNeuenTreffer)
{
    // 50,000 dice at 2x2 pixels: 10,000 new hits, 10,000 decayed, 30,000 remaining.
    struct {
        // Each die covers 4 pixels of the 400,000 in the field. Kind O draws 40,000 dice, which
        // leaves 400,000 - 160,000 = 240,000 pixels of background; the other kinds draw all 50,000
        // and leave 200,000.
        TBildArt art;
        int normal, rot, grau, hintergrund;
    } cases[] = {
        {N, 4 * 40000, 0, 4 * 10000, 400000 - 4 * 50000},
        {R, 4 * 30000, 4 * 10000, 4 * 10000, 400000 - 4 * 50000},
        {O, 4 * 30000, 0, 4 * 10000, 400000 - 4 * 40000},
    };
    const auto z = NeuerZeichner();
    const TWuerfler w = AlleCodes(50000);
    for (const auto& c : cases) {
        z->Zeichne(w, c.art, 1.0);
        const auto m = Farbanteile(z->Feld);
        EXPECT_EQ(Anzahl(m, WuerfelNormal), c.normal) << int(c.art);
        EXPECT_EQ(Anzahl(m, WuerfelTreffer), c.rot) << int(c.art);
        EXPECT_EQ(Anzahl(m, WuerfelZerfallen), c.grau) << int(c.art);
        EXPECT_EQ(Anzahl(m, FeldHintergrund), c.hintergrund) << int(c.art);
    }
}

TEST(WuerfelZeichner, GroesseBeibehaltenHaeltDieStufe)
{
    // On its own, 100 dice would be drawn at 50 pixels and 500 at 14. Keeping the size therefore
    // shows as 14 at the end of a falling sequence. A pie chart has no die size to keep, so 100
    // dice after 400,000 choose afresh.
    struct {
        bool beibehalten;
        std::vector<int> folge;
        bool zuruecksetzen;
        int groesse;
    } cases[] = {
        {true, {500, 100}, false, 14},      {false, {500, 100}, false, 50}, {false, {500, 127}, false, 30},
        {true, {500, 300, 100}, false, 14}, {true, {500, 100}, true, 50}, // a new experiment chooses afresh
        {true, {100, 500}, false, 14}, // more dice than before: a smaller level
        {true, {400000, 100}, false, 50}, // after the pie chart
    };
    for (const auto& c : cases) {
        const auto z = NeuerZeichner();
        z->GroesseBeibehalten = c.beibehalten;
        for (std::size_t k = 0; k < c.folge.size(); ++k) {
            // The reset falls just before the last drawing, where a new experiment would begin.
            if (c.zuruecksetzen && k + 1 == c.folge.size())
                z->GroesseZuruecksetzen();
            z->Zeichne(Mit(std::vector<std::uint8_t>(static_cast<std::size_t>(c.folge[k]), 3)), N, 1.0);
        }
        EXPECT_EQ(z->GemerkteGroesse.Groesse, c.groesse) << c.beibehalten << " " << c.folge.back();
        EXPECT_EQ(z->GemerkteAnzahl, c.folge.back());
    }
    // 100 dice kept at 14 pixels sit in a 10 x 10 grid of pitch 16 from 420,120.
    const auto z = NeuerZeichner();
    // GroesseBeibehalten is not set here, so this part also relies on keeping being the default. A
    // die covers 420 to 433, the gap is 434 and 435, and the next die starts at 436.
    z->Zeichne(Mit(std::vector<std::uint8_t>(500, 3)), N, 1.0);
    z->Zeichne(Mit(std::vector<std::uint8_t>(100, 3)), N, 1.0);
    EXPECT_EQ(Px(z->Feld, 420, 120), plat::clBlack);
    EXPECT_EQ(Px(z->Feld, 433, 133), plat::clBlack);
    EXPECT_EQ(Px(z->Feld, 434, 120), FeldHintergrund);
    EXPECT_EQ(Px(z->Feld, 436, 120), plat::clBlack);

    // Single pixels kept until every die is gone: an empty field, without the caption.
    const auto leer = NeuerZeichner();
    leer->Zeichne(Mit(std::vector<std::uint8_t>(100000, 3)), N, 1.0);
    ASSERT_EQ(leer->GemerkteGroesse.Groesse, 1);
    leer->Zeichne(Mit({}), N, 1.0);
    // ASSERT ends the test at the first wrong pixel; EXPECT could print up to 400,000 messages.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 1000; ++x)
            ASSERT_EQ(Px(leer->Feld, x, y), FeldHintergrund) << x << "," << y;
}

TEST(WuerfelZeichner, Wuerfelbilder)
{
    // Top-left pip pixels: size 9 at 2,4,6; 14 at 3,6,9; 30 at 5,13,21; 50 at 7,21,35.
    struct {
        // Picture sets 0 to 3 have 9, 14, 30 and 50 pixels per side. In the largest the single pip
        // spans 21 to 28: its corner 21,21 keeps the die colour, 22,22 is mixed and 23,23 black,
        // so the pip looks round. At 30 pixels it spans 13 to 16 with only the corners cut, and at
        // 14 pixels it is a plain square of 2 by 2. Probes in the middle of face 6 make sure that
        // no pip lies there.
        int bild, variante, seite, x, y;
        Color farbe;
    } cases[] = {
        {3, 1, 1, 0, 0, plat::clBlack},      {3, 1, 1, 49, 49, plat::clBlack},
        {3, 1, 1, 1, 1, WuerfelNormal},      {3, 1, 1, 21, 21, WuerfelNormal},
        {3, 1, 1, 22, 22, MischNormal},      {3, 1, 1, 23, 23, plat::clBlack},
        {3, 1, 1, 21, 24, plat::clBlack},    {3, 1, 1, 24, 21, plat::clBlack},
        {3, 1, 1, 27, 27, MischNormal},      {3, 1, 1, 28, 28, WuerfelNormal},
        {3, 1, 1, 28, 25, plat::clBlack},    {3, 1, 1, 29, 25, WuerfelNormal},
        {3, 2, 1, 22, 22, MischTreffer},     {3, 2, 1, 1, 1, WuerfelTreffer},
        {3, 3, 6, 8, 22, MischZerfallen},    {3, 3, 6, 36, 36, MischZerfallen},
        {3, 3, 6, 24, 24, WuerfelZerfallen}, {2, 1, 1, 13, 13, WuerfelNormal},
        {2, 1, 1, 14, 13, plat::clBlack},    {2, 1, 1, 13, 14, plat::clBlack},
        {2, 1, 1, 16, 16, WuerfelNormal},    {2, 1, 1, 15, 15, plat::clBlack},
        {2, 1, 1, 17, 14, WuerfelNormal},    {2, 1, 6, 6, 14, plat::clBlack},
        {2, 1, 6, 22, 14, plat::clBlack},    {2, 1, 6, 14, 14, WuerfelNormal},
        {2, 1, 6, 6, 6, plat::clBlack},      {1, 1, 1, 6, 6, plat::clBlack},
        {1, 1, 1, 7, 7, plat::clBlack},      {1, 1, 1, 5, 6, WuerfelNormal},
        {1, 1, 1, 8, 8, WuerfelNormal},      {1, 1, 2, 3, 9, plat::clBlack},
        {1, 1, 2, 9, 3, plat::clBlack},      {1, 1, 2, 3, 3, WuerfelNormal},
        {1, 1, 2, 13, 13, plat::clBlack},
    };
    const auto z = NeuerZeichner();
    for (const auto& c : cases)
        EXPECT_EQ(Px(z->Bilder[static_cast<std::size_t>(c.bild)][static_cast<std::size_t>(c.variante - 1)]
                              [static_cast<std::size_t>(c.seite - 1)],
                     c.x, c.y),
                  c.farbe)
            << "picture " << c.bild << " face " << c.seite << " at " << c.x << "," << c.y;
}

TEST(WuerfelZeichner, KleinsteBilderPixelGenau)
{
    // '#' black, '.' die colour, in the 9-pixel pictures.
    struct {
        // Each string is one row of nine pixels, so the tables can be read as pictures. Faces 7
        // and 8 carry the letters N and T instead of pips. The test reads the hit variant, which
        // is why a dot means WuerfelTreffer.
        int seite;
        const char* zeilen[9];
    } cases[] = {
        {5,
         {"#########", "#.......#", "#.#...#.#", "#.......#", "#...#...#", "#.......#", "#.#...#.#",
          "#.......#", "#########"}},
        {6,
         {"#########", "#.......#", "#.#...#.#", "#.......#", "#.#...#.#", "#.......#", "#.#...#.#",
          "#.......#", "#########"}},
        {3,
         {"#########", "#.......#", "#.....#.#", "#.......#", "#...#...#", "#.......#", "#.#.....#",
          "#.......#", "#########"}},
        {7,
         {"#########", "#.......#", "#.#...#.#", "#.##..#.#", "#.#.#.#.#", "#.#..##.#", "#.#...#.#",
          "#.......#", "#########"}},
        {8,
         {"#########", "#.......#", "#.#####.#", "#...#...#", "#...#...#", "#...#...#", "#...#...#",
          "#.......#", "#########"}},
    };
    const auto z = NeuerZeichner();
    for (const auto& c : cases)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(Px(z->Bilder[0][1][static_cast<std::size_t>(c.seite - 1)], x, y),
                          c.zeilen[y][x] == '#' ? plat::clBlack : WuerfelTreffer)
                    << "face " << c.seite << " at " << x << "," << y;
}

TEST(WuerfelZeichner, BuchstabenStehenAnIhremPlatz)
{
    // The letters of the larger pictures start at their text position and stay inside.
    struct {
        int bild, seite, x, y;
    } cases[] = {
        {1, 7, 4, 0}, {1, 8, 4, 0}, {2, 7, 7, 1}, {2, 8, 8, 1}, {3, 7, 11, 2}, {3, 8, 12, 2},
    };
    const auto z = NeuerZeichner();
    for (const auto& c : cases) {
        const plat::Bitmap& b =
            z->Bilder[static_cast<std::size_t>(c.bild)][0][static_cast<std::size_t>(c.seite - 1)];
        // The letters are smoothed: their pixels count as dark below mid-grey.
        int schwarz = 0, links = b.Width(), oben = b.Height();
        // The outermost pixels are skipped because the outline is black and would count as ink of
        // the letter.
        for (int y = 1; y < b.Height() - 1; ++y)
            for (int x = 1; x < b.Width() - 1; ++x)
                if (const Color p = Px(b, x, y); p.r + p.g + p.b < 3 * 128) {
                    ++schwarz;
                    links = std::min(links, x);
                    oben = std::min(oben, y);
                }
        // Has to hold for the next two checks to mean anything: without ink, links and oben would
        // keep the picture's full width and height and pass both bounds.
        EXPECT_GT(schwarz, b.Width() / 2) << c.bild << " " << c.seite;
        EXPECT_GE(links, c.x) << c.bild << " " << c.seite;
        EXPECT_GT(oben, c.y) << c.bild << " " << c.seite;
        // The pixel just above the lower outline must keep the die colour, so the letter does not
        // run down to the edge.
        EXPECT_EQ(Px(b, b.Width() / 2, b.Height() - 2), WuerfelNormal) << c.bild << " " << c.seite;
    }
}

TEST(WuerfelZeichner, Torte)
{
    // 1,000,000 dice; Faktor 1 gives radius 156 round 500,180. Probes at 45 degrees
    // (decayed dice, if any, start there), 135 degrees and straight down.
    const Color rot = WuerfelTreffer, grau = WuerfelZerfallen, normal = WuerfelNormal, hg = FeldHintergrund;
    // Angles run counter-clockwise from the right. 250,000 of 1,000,000 dice are 90 degrees, so
    // decayed dice fill 0 to 90 and hits 90 to 180. The probes lie 57 pixels up and to the side of
    // the centre, about 81 from it and thus well inside the radius. Without decayed dice the hits
    // start at 0 and the upper right probe turns red.
    struct {
        int zerfallen, treffer;
        bool geworfen;
        TBildArt art;
        Color oben_rechts, oben_links, unten;
    } cases[] = {
        {250000, 250000, false, R, normal, normal, normal}, // before the first throw: a plain disc
        {250000, 250000, true, N, grau, normal, normal},
        {250000, 250000, true, R, grau, rot, normal},
        {250000, 250000, true, O, grau, hg, normal},
        {0, 250000, true, R, rot, normal, normal}, // hits from 0 to 90 degrees
        {0, 1000000, true, R, rot, rot, rot}, // every die a new hit
        {1000000, 0, true, R, grau, grau, grau},
    };
    const auto z = NeuerZeichner();
    for (const auto& c : cases) {
        // Until this is set the slices are not shown, even though the codes already contain hits
        // and decayed dice.
        z->Geworfen = c.geworfen;
        z->Zeichne(Gruppen(1000000, c.zerfallen, c.treffer), c.art, 1.0);
        EXPECT_EQ(z->GemerkteAnzahl, -2);
        EXPECT_EQ(Px(z->Feld, 557, 123), c.oben_rechts)
            << c.zerfallen << " " << c.treffer << " " << int(c.art);
        EXPECT_EQ(Px(z->Feld, 443, 123), c.oben_links)
            << c.zerfallen << " " << c.treffer << " " << int(c.art);
        EXPECT_EQ(Px(z->Feld, 500, 260), c.unten) << c.zerfallen << " " << c.treffer << " " << int(c.art);
        EXPECT_EQ(Px(z->Feld, 340, 180), hg);
        EXPECT_EQ(Px(z->Feld, 344, 180), plat::clBlack); // the outline's leftmost pixel
        if (c.zerfallen == 0) {
            // No grey in the disc (the smoothed caption below it has grey edges).
            int graue = 0;
            // The disc ends at 180 + 156 = 336, so 350 rows cover it completely.
            for (int y = 0; y < 350; ++y)
                for (int x = 0; x < z->Feld.Width(); ++x)
                    graue += Px(z->Feld, x, y) == grau;
            EXPECT_EQ(graue, 0);
        }
    }
}

TEST(WuerfelZeichner, TorteOhneDuenneSegmenteUeberDieGanzeScheibe)
{
    // A group with no dice, or too few for a pixel of arc, must not become a whole disc.
    struct {
        // 100 of 1,000,000 dice make an arc of 2 * pi * 156 / 10,000, about 0.1 pixel. Start and
        // end then fall on the same pixel, which some pie routines take for a full circle.
        int zerfallen, treffer;
    } cases[] = {{250000, 0}, {0, 0}, {250000, 100}, {0, 100}};
    const auto z = NeuerZeichner();
    z->Geworfen = true;
    for (const auto& c : cases) {
        z->Zeichne(Gruppen(1000000, c.zerfallen, c.treffer), R, 1.0);
        // The limit leaves room for a thin line of red, while a whole disc would have about 76,000
        // pixels.
        EXPECT_LT(Anzahl(Farbanteile(z->Feld), WuerfelTreffer), 200) << c.zerfallen << " " << c.treffer;
        EXPECT_EQ(Px(z->Feld, 500, 260), WuerfelNormal) << c.zerfallen << " " << c.treffer;
    }
}

TEST(WuerfelZeichner, TorteSchrumpftMitDemFaktor)
{
    // Faktor 0.5: radius 78, box 422,102 to 578,258: the same centre 500,180.
    const auto z = NeuerZeichner();
    z->Geworfen = true;
    z->Zeichne(Gruppen(500000, 0, 0), N, 0.5);
    EXPECT_EQ(Px(z->Feld, 500, 200), WuerfelNormal);
    EXPECT_EQ(Px(z->Feld, 422, 180), plat::clBlack);
    EXPECT_EQ(Px(z->Feld, 421, 180), FeldHintergrund);
    EXPECT_EQ(Px(z->Feld, 500, 300), FeldHintergrund);
}

/// The bounding box of one colour's pixels in rows y0..y1-1.
struct Kasten {
    // The start values lie outside any picture used here, so the first matching pixel sets all
    // four sides. If none matches the box stays inverted, and anzahl == 0 is the sign to go by.
    int links = 1 << 20, oben = 1 << 20, rechts = -1, unten = -1, anzahl = 0;
};
// Counts exact matches only. The blended pixels at the edges of smoothed letters are left out, so
// the box can be a little narrower than the text.
Kasten Tinte(const plat::Bitmap& b, Color c, int y0, int y1)
{
    Kasten k;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (Px(b, x, y) == c) {
                k.links = std::min(k.links, x);
                k.rechts = std::max(k.rechts, x);
                k.oben = std::min(k.oben, y);
                k.unten = std::max(k.unten, y);
                ++k.anzahl;
            }
    return k;
}

TEST(WuerfelZeichner, Beschriftungen)
{
    // The text drawn second is complete: its ink lies in the text box moved one pixel up and left.
    struct {
        int n;
        const char* text;
        Color oben_auf;
    } cases[] = {
        {96526, "Jeder Bildschirmpunkt repräsentiert einen Würfel", plat::clBlack},
        {386101, "Zu viele Würfel: Keine Darstellung einzelner Würfel möglich", plat::clWhite},
    };
    const auto z = NeuerZeichner();
    z->Geworfen = true;
    for (const auto& c : cases) {
        // The text is measured on a bitmap of its own with the same font, as its width depends on
        // the fonts installed. The expected position is then derived from it: centred, and above
        // the lower margin.
        plat::Bitmap messen(10, 10);
        messen.Canvas().font.pixelSize = 19; // 14 points
        messen.Canvas().font.bold = true;
        const int w = messen.Canvas().TextWidth(c.text), h = messen.Canvas().TextHeight(c.text);
        const int x = (1000 - w) / 2 + 1, y = 400 - h - 5 - 4;

        z->Zeichne(Mit(std::vector<std::uint8_t>(static_cast<std::size_t>(c.n), 1)), N, 1.0);
        // The rows start at y - 1 because the upper text lies one pixel higher than the first one.
        // For the pie chart they also keep the disc and its black outline out of the count.
        const Kasten k = Tinte(z->Feld, c.oben_auf, y - 1, y - 1 + h);
        EXPECT_GT(k.anzahl, 300) << c.n;
        EXPECT_GE(k.links, x - 3) << c.n; // a glyph may reach a little left of its origin
        EXPECT_LT(k.rechts, x - 1 + w) << c.n;
        // Ink over nine tenths of the measured width shows that the text is there from end to end.
        EXPECT_GT(k.rechts - k.links, w * 9 / 10) << c.n;
        // The other colour shows below and right of it.
        const Kasten schatten =
            Tinte(z->Feld, c.oben_auf == plat::clWhite ? plat::clBlack : plat::clWhite, y, y + h);
        EXPECT_GT(schatten.anzahl, 50) << c.n;
        // Both texts have the same shape, so their rightmost ink must differ by exactly the one
        // pixel of the offset.
        EXPECT_EQ(schatten.rechts, k.rechts + 1) << c.n;
    }
    // Fewer dice show no caption.
    z->Zeichne(Mit(std::vector<std::uint8_t>(96525, 1)), N, 1.0);
    EXPECT_EQ(Tinte(z->Feld, plat::clWhite, 0, 400).anzahl, 0);
}

TEST(WuerfelZeichner, LeerenUndAusgeben)
{
    const auto z = NeuerZeichner();
    z->Zeichne(Mit({}), N, 1.0);
    EXPECT_EQ(Anzahl(Farbanteile(z->Feld), FeldHintergrund), 400000);

    z->Zeichne(AlleCodes(500), N, 1.0);
    // The window is larger than the field. Placed at 8,300 the field covers x 8 to 1007 and y 300
    // to 699, and the probes on either side of these bounds must find the window still white.
    plat::Bitmap fenster(1016, 708);
    z->Ausgeben(fenster.Canvas(), 8, 300);
    EXPECT_EQ(Px(fenster, 7, 300), plat::clWhite);
    EXPECT_EQ(Px(fenster, 8, 300), FeldHintergrund);
    EXPECT_EQ(Px(fenster, 8 + 316, 300 + 24), plat::clBlack);
    EXPECT_EQ(Px(fenster, 8 + 317, 300 + 25), WuerfelNormal);
    EXPECT_EQ(Px(fenster, 1007, 699), FeldHintergrund);
    EXPECT_EQ(Px(fenster, 1008, 699), plat::clWhite);

    z->Leeren();
    // Drawn dice must be gone completely: 1000 * 400 = 400,000 pixels of background.
    EXPECT_EQ(Anzahl(Farbanteile(z->Feld), FeldHintergrund), 400000);
}

TEST(WuerfelZeichner, ZeilenweiseWieEinfach)
{
    // Every level, the pie chart and an empty set, each kind: the row-wise drawing
    // gives the very picture of the die-by-die canvas drawing.
    const int anzahlen[] = {0,    12,    126,   330,   1464,  3150,   4730,   5904,
                            7755, 10725, 15444, 42900, 96525, 386100, 1000000};
    // Both drawers go through the same sequence, so the size each keeps from the drawing before is
    // the same too. The counts are mostly the capacities of the levels in rising order, so each
    // level comes up with its field full.
    const auto schnell = NeuerZeichner();
    const auto einzeln = NeuerZeichner();
    schnell->Geworfen = einzeln->Geworfen = true;
    for (const int n : anzahlen) {
        const TWuerfler w = AlleCodes(n);
        for (const TBildArt art : {N, R, O}) {
            schnell->Zeichne(w, art, 0.8);
            einzeln->ZeichneEinfach(w, art, 0.8);
            EXPECT_TRUE(Gleich(schnell->Feld, einzeln->Feld)) << n << " kind " << int(art);
            EXPECT_EQ(schnell->GemerkteAnzahl, einzeln->GemerkteAnzahl);
        }
    }
}

/// A realistic throw in display mode 0: a first throw whose hits decayed, then the rest
/// thrown again, so the field holds remaining dice, new hits and grey decayed ones.
TWuerfler ZweiterWurf(int n, bool laplace)
{
    TWuerfler w(FesteSaat);
    if (laplace) {
        w.NeuWuerfelnLaplace(n);
        // Has to come between the two throws: it turns the first hits into decayed dice, which the
        // second throw then leaves alone. Without it there would be no grey in the field.
        w.TrefferAlsZerfallenMarkieren();
        w.RestWuerfelnLaplace();
    } else {
        w.NeuWuerfelnAbstrakt(n, 0.2);
        w.TrefferAlsZerfallenMarkieren();
        w.RestWuerfelnAbstrakt(0.2);
    }
    return w;
}

TEST(WuerfelZeichner, Galerie)
{
    // One pair of counts lies on either side of the first change of level, another where pictures
    // give way to plain squares; the last two show single pixels and the pie chart.
    struct {
        int n;
        bool laplace;
    } cases[] = {
        {126, true}, {127, false}, {3150, true}, {3151, false}, {96526, true}, {386101, true},
    };
    // GALLERY_DIR must be defined by the build as a string literal. A directory that already
    // exists is no error.
    std::filesystem::create_directories(GALLERY_DIR);
    const auto z = NeuerZeichner();
    z->Geworfen = true;
    for (const auto& c : cases) {
        const TWuerfler w = ZweiterWurf(c.n, c.laplace);
        z->GroesseZuruecksetzen();
        z->Zeichne(w, R, 1.0);
        EXPECT_EQ(z->Feld.Width(), 1000);
        EXPECT_EQ(z->Feld.Height(), 400);
        const auto m = Farbanteile(z->Feld);
        // The colours come from real throws, so the test asks only that both occur and not how
        // often.
        EXPECT_GT(Anzahl(m, WuerfelTreffer), 0) << c.n;
        EXPECT_GT(Anzahl(m, WuerfelZerfallen), 0) << c.n;
        const std::string pfad =
            std::string(GALLERY_DIR) + "/decaydice-field-" + std::to_string(c.n) + ".png";
        EXPECT_TRUE(z->Feld.SavePng(pfad)) << pfad;
    }
}

} // namespace

// The angle-distribution window: table, labels, options and the diagram.
#include "Hilfen.h"
#include "foilscatter/Alphateilchen.h"
#include "foilscatter/Atomgitter.h"
#include "foilscatter/Winkelverteilung.h"
#include "foilscatter/WinkelverteilungsFormular.h"
#include "platform/CanvasQt.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

TEST(RelativeHaeufigkeit, FormatNachScharGroesse)
{
    struct Fall {
        int n, N;
        const char* text;
    };
    // The percentages are rounded, not cut: 2 of 3 is 66.67 and gives " 67", 1 of 101 is 0.99 and
    // gives "1.0", 5 of 1001 is 0.4995 and gives "0.50". So 199999 of 200000, which is 99.9995,
    // reads "100" although one particle is missing. The percent sign is not part of this text; the
    // table cells carry it.
    const Fall faelle[] = {
        // up to 100 particles: whole percent, three characters
        {1, 50, "  2"},
        {0, 50, "  0"},
        {50, 50, "100"},
        {1, 3, " 33"},
        {2, 3, " 67"},
        {1, 100, "  1"},
        // 101 to 1000: one decimal below 10 %
        {3, 500, "0.6"},
        {0, 500, "0.0"},
        {25, 500, "5.0"},
        {60, 500, " 12"},
        {500, 500, "100"},
        {5, 1000, "0.5"},
        {150, 1000, " 15"},
        {1, 101, "1.0"},
        // more than 1000: two decimals below 1 %
        {7, 2000, "0.35"},
        {0, 2000, "0.00"},
        {30, 2000, "1.5"},
        {2000, 2000, "100"},
        {5, 1001, "0.50"},
        {199999, 200000, "100"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(RelativeHaeufigkeitText(f.n, f.N), f.text) << f.n << " of " << f.N;
}

TEST(Zentrieren, LeerzeichenVorDemText)
{
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(13);
    font.setBold(true);
    const QFontMetrics fm(font);
    const int leer = fm.horizontalAdvance(' ');
    const QString text = "17°";
    // Leading spaces fill half of the free width, rounded down to whole spaces. With a text 21
    // pixels wide and a space of 4 pixels, (141 - 21) / 8 gives 15 spaces.
    const int k = (141 - fm.horizontalAdvance(text)) / (2 * leer);
    // With k = 0 the expected text would equal the input, and the next check would no longer show
    // any padding.
    ASSERT_GT(k, 0);
    EXPECT_EQ(Zentriert(text, 141, font), QString(k, ' ') + text);
    // A text wider than its column leaves nothing to share out, so it has to come back unchanged
    // rather than with a negative number of spaces.
    const QString lang = "Ein viel zu langer Text für diese Spalte";
    EXPECT_EQ(Zentriert(lang, 98, font), lang);
}

// The lattice and the three swarms are built once for the suite and shared by its tests, so a test
// must not change them. The settings and the window are new for each test, which therefore starts
// with the default options.
class Winkelfenster : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // release() hands the object to a raw static pointer, which TearDownTestSuite has to
        // delete. The lattice comes first because each swarm is made from it.
        gitter = ErzeugeGitter(Elementtabelle[0], 20, 40, 11).release();
        TScharOptionen o;
        o.Saat = 7;
        klein = ErzeugeStandardschar(*gitter, 50, 4, true, o).release();
        gross = ErzeugeStandardschar(*gitter, 2000, 4, false, o).release();
        eins = ErzeugeStandardschar(*gitter, 1, 4, false, o).release();
    }
    static void TearDownTestSuite()
    {
        // The swarms are deleted before the lattice they were made from, the reverse of their
        // creation.
        delete klein;
        delete gross;
        delete eins;
        delete gitter;
    }

    // Declared before fenster, which is constructed from it. Tests change s.Anzahl after that and
    // expect the window to show the new number, so the settings have to be read at showing time.
    TSchareinstellungen s{50, 4, true};
    TForm7 fenster{s};

    template <class T> T* F(const char* name) { return Find<T>(&fenster, name); }
    QImage Diagrammbild()
    {
        // A picture of width 0 becomes a null image, which a caller can detect with isNull().
        return F<plat::Image>("Image1")->Picture().Width()
                   ? plat::QtImage(F<plat::Image>("Image1")->Picture())
                   : QImage();
    }
    /// Opens the window on `schar`, runs `blick` inside, closes with "OK".
    void Zeigen(const TAlphateilchenSchar* schar, const std::function<void()>& blick)
    {
        fenster.SetzeQuelle(schar, gitter);
        ModalZeigen(fenster, blick);
        EXPECT_FALSE(fenster.isVisible());
    }
    static QImage Erwartet(const TAlphateilchenSchar& schar, bool absolut, bool log, bool gitterlinien,
                           bool saeulen)
    {
        // The expected picture is drawn directly by a second distribution object, without the
        // window. copy() detaches the result from the bitmap, which is destroyed together with v
        // on return.
        TWinkelverteilung v(schar, 2, 250);
        v.Zeichne(absolut, log, gitterlinien, saeulen, plat::Color{255, 0, 0});
        return plat::QtImage(v.Bild()).copy();
    }

    static inline TAtomgitter* gitter = nullptr;
    static inline TAlphateilchenSchar* klein = nullptr;
    static inline TAlphateilchenSchar* gross = nullptr;
    static inline TAlphateilchenSchar* eins = nullptr;
};

TEST_F(Winkelfenster, TabelleUndBeschriftung)
{
    bool geschlossenGemeldet = false;
    fenster.NachSchliessen = [&] { geschlossenGemeldet = true; };
    Zeigen(klein, [&] {
        auto* grid = F<plat::StringGrid>("StringGrid1");
        // One heading row and 181 rows for 0° to 180°, so angle i stands in row i + 1. A failed
        // ASSERT leaves just this lambda; ModalZeigen still presses OK afterwards and the modal
        // loop ends.
        ASSERT_EQ(grid->RowCount(), 182);
        EXPECT_EQ(grid->ColWidth(0), 98);
        EXPECT_EQ(grid->ColWidth(1), 141);
        EXPECT_EQ(grid->ColWidth(2), 139);
        EXPECT_EQ(grid->Cells(0, 0).trimmed(), "Ablenkwinkel:");
        EXPECT_EQ(grid->Cells(1, 0).trimmed(), "Absolute Häufigkeit:");
        EXPECT_EQ(grid->Cells(2, 0).trimmed(), "Relative Häufigkeit:");
        int summe = 0;
        for (int i = 0; i <= 180; ++i) {
            const int n = klein->Haeufigkeit(i);
            summe += grid->Cells(1, i + 1).trimmed().toInt();
            EXPECT_EQ(grid->Cells(0, i + 1).trimmed(), QString::number(i) + "°");
            EXPECT_EQ(grid->Cells(1, i + 1).trimmed(), QString::number(n));
            // 50 particles: whole percentages, n * 2 %.
            EXPECT_EQ(grid->Cells(2, i + 1).trimmed(), QString::number(2 * n) + "%") << i;
            // The comparisons above trim the cells, so the padding that centres the text is
            // checked separately.
            EXPECT_TRUE(grid->Cells(2, i + 1).startsWith(' '));
        }
        // The sum would differ from 50 if a particle were missing from the table or counted in two
        // rows.
        EXPECT_EQ(summe, 50);
        EXPECT_EQ(F<plat::Label>("Label3")->Caption(), "50");
        EXPECT_EQ(F<plat::Label>("Label4")->Caption(), "4 MeV");
        EXPECT_EQ(F<plat::Label>("Label6")->Caption(), "Gold");
        EXPECT_NE(fenster.AktuelleVerteilung(), nullptr);
    });
    EXPECT_TRUE(geschlossenGemeldet);
    // The distribution exists while the window is open, as checked inside the lambda, and is gone
    // once it has closed.
    EXPECT_EQ(fenster.AktuelleVerteilung(), nullptr);
}

TEST_F(Winkelfenster, GrosseScharZweiDezimalen)
{
    s.Anzahl = 2000;
    Zeigen(gross, [&] {
        auto* grid = F<plat::StringGrid>("StringGrid1");
        EXPECT_EQ(F<plat::Label>("Label3")->Caption(), "2000");
        int leer = 0, selten = 0;
        for (int i = 0; i <= 180; ++i) {
            const int n = gross->Haeufigkeit(i);
            if (n == 0) {
                ++leer;
                EXPECT_EQ(grid->Cells(1, i + 1).trimmed(), "0");
                EXPECT_EQ(grid->Cells(2, i + 1).trimmed(), "0.00%") << i;
            }
            if (n > 0 && n < 20) {
                ++selten; // below 1 %: two decimals, worked out here as n / 20
                // The expected text uses integers alone, so it shares no rounding with the code
                // under test. For n = 7 of 2000, 7 / 20 is 0 and 7 * 5 is 35, giving "0.35%"; for
                // n = 1 the 5 is padded to "0.05%".
                const QString erwartet = QString::number(n / 20, 10) + "." +
                                         QString::number(n % 20 * 5).rightJustified(2, '0') + "%";
                EXPECT_EQ(grid->Cells(2, i + 1).trimmed(), erwartet) << i;
            }
        }
        // Without at least one empty and one rare angle, the checks in the loop would pass without
        // having tested anything.
        EXPECT_GT(leer, 0);
        EXPECT_GT(selten, 0);
    });
}

TEST_F(Winkelfenster, OptionenZeichnenNurDasDiagrammUndBleiben)
{
    QImage vorher, nachher;
    QStringList tabelleVorher, tabelleNachher;
    auto tabelle = [&] {
        QStringList t;
        auto* grid = F<plat::StringGrid>("StringGrid1");
        for (int r = 0; r < 182; ++r)
            t << grid->Cells(0, r) + grid->Cells(1, r) + grid->Cells(2, r);
        return t;
    };
    Zeigen(gross, [&] {
        // A deep copy, because the clicks below redraw the picture that Diagrammbild reads.
        vorher = Diagrammbild().copy();
        tabelleVorher = tabelle();
        // A new window starts with absolute counts, a linear axis, grid lines and columns.
        EXPECT_EQ(vorher, Erwartet(*gross, true, false, true, true));
        F<plat::RadioGroup>("RadioGroup1")->Button(1)->click(); // logarithmisch
        EXPECT_EQ(Diagrammbild(), Erwartet(*gross, true, true, true, true));
        F<plat::RadioGroup>("RadioGroup2")->Button(1)->click(); // Punktdiagramm
        F<plat::RadioGroup>("RadioGroup3")->Button(1)->click(); // relativ
        F<QCheckBox>("CheckBox1")->click(); // no grid
        nachher = Diagrammbild().copy();
        tabelleNachher = tabelle();
    });
    // All four options are now the opposite of the start: relative, logarithmic, no grid lines,
    // points.
    EXPECT_EQ(nachher, Erwartet(*gross, false, true, false, false));
    EXPECT_NE(vorher, nachher);
    EXPECT_EQ(tabelleVorher, tabelleNachher);
    EXPECT_TRUE(fenster.OptLogarithmisch);
    EXPECT_FALSE(fenster.OptSaeulen);
    EXPECT_FALSE(fenster.OptAbsolut);
    EXPECT_FALSE(fenster.OptGitter);

    // Reopened: the options last chosen, the same table.
    QImage wieder;
    Zeigen(gross, [&] {
        wieder = Diagrammbild().copy();
        EXPECT_EQ(F<plat::RadioGroup>("RadioGroup1")->ItemIndex(), 1);
        EXPECT_EQ(tabelle(), tabelleVorher);
    });
    EXPECT_EQ(wieder, nachher);
}

TEST_F(Winkelfenster, EinTeilchenInAllenArten)
{
    s.Anzahl = 1;
    Zeigen(eins, [&] {
        auto* grid = F<plat::StringGrid>("StringGrid1");
        int zeilen100 = 0;
        // Each comparison adds 1 when it holds, so the total is the number of rows that read
        // "100%".
        for (int i = 1; i <= 181; ++i)
            zeilen100 += grid->Cells(2, i).trimmed() == "100%";
        EXPECT_EQ(zeilen100, 1);
        for (int log : {0, 1})
            for (int relativ : {0, 1}) {
                // Both groups are set in every pass, so no pass depends on what the one before it
                // left selected.
                F<plat::RadioGroup>("RadioGroup1")->Button(log)->click();
                F<plat::RadioGroup>("RadioGroup3")->Button(relativ)->click();
                const QImage bild = Diagrammbild();
                ASSERT_FALSE(bild.isNull());
                // The one particle shows as a red column, except on the logarithmic
                // count scale, where a count of 1 has height 0.
                int rot = 0;
                for (int y = 0; y < bild.height(); ++y)
                    for (int x = 0; x < bild.width(); ++x)
                        rot += bild.pixelColor(x, y) == QColor(255, 0, 0);
                // The logarithm of 1 is 0, while the same particle as a percentage is 100 and has
                // a positive one. Finding no red here also shows that axes, grid and labels
                // contain none, so red in the other three cases comes from the column.
                if (log && !relativ)
                    EXPECT_EQ(rot, 0);
                else
                    EXPECT_GT(rot, 0) << "log " << log << ", relative " << relativ;
            }
    });
}

} // namespace

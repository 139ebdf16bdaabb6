// The window icons compiled into the programs, the icon theme taking precedence once
// the programs are installed, and orbitview finding its help where it is installed.
#include "orbitview/Hilfe.h"
#include "packaging/Programmsymbol.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

/// An icon theme search path with nothing in it, so that only the compiled-in
/// pictures can answer (an installed copy of the programs must not).
class ProgrammsymbolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(leer_.isValid());
        QIcon::setThemeSearchPaths({leer_.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    void TearDown() override { QIcon::setThemeSearchPaths({}); }

    static QImage Bild(const char* programm, int groesse)
    {
        return Programmsymbol(programm).pixmap(QSize(groesse, groesse)).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir leer_;
};

TEST_F(ProgrammsymbolTest, EveryProgramHasAllSizesCompiledIn)
{
    for (const char* programm : {"decaydice", "decaydice_s", "foilscatter", "orbitview"}) {
        SCOPED_TRACE(programm);
        const QIcon symbol = Programmsymbol(programm);
        ASSERT_FALSE(symbol.isNull());
        const QList<QSize> groessen = symbol.availableSizes();
        for (int g : {16, 32, 48, 64, 128, 256}) {
            EXPECT_TRUE(groessen.contains(QSize(g, g))) << g;
            const QImage bild = Bild(programm, g);
            EXPECT_EQ(bild.size(), QSize(g, g));
            // Every icon covers its middle.
            EXPECT_EQ(qAlpha(bild.pixel(g / 2, g / 2)), 255) << g;
        }
    }
}

TEST_F(ProgrammsymbolTest, StudentEditionIsTheSameDieWithABlueMark)
{
    const QImage lehrer = Bild("decaydice", 256);
    const QImage schueler = Bild("decaydice_s", 256);
    // The upper left six-pip is red on both.
    for (const QImage& bild : {lehrer, schueler}) {
        const QColor auge = bild.pixelColor(70, 118);
        EXPECT_GT(auge.red(), 180);
        EXPECT_LT(auge.green(), 80);
    }
    EXPECT_EQ(lehrer.pixel(108, 156), schueler.pixel(108, 156));
    // Left inside the badge, clear of its letter: the die's light top face on one,
    // the blue mark on the other.
    const QColor oben = lehrer.pixelColor(168, 60);
    const QColor marke = schueler.pixelColor(168, 60);
    EXPECT_GT(oben.red(), 200);
    EXPECT_GT(oben.green(), 200);
    EXPECT_GT(marke.blue(), marke.red() + 100);
}

TEST_F(ProgrammsymbolTest, InstalledThemeIconWins)
{
    // A minimal hicolor theme with a plain green 16 px icon under the program's name.
    QTemporaryDir thema;
    ASSERT_TRUE(thema.isValid());
    ASSERT_TRUE(QDir(thema.path()).mkpath("hicolor/16x16/apps"));
    QFile index(thema.filePath("hicolor/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=16x16/apps\n\n"
                "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QImage gruen(16, 16, QImage::Format_ARGB32);
    gruen.fill(QColor(0, 200, 0));
    ASSERT_TRUE(gruen.save(thema.filePath("hicolor/16x16/apps/" + ProgrammKennung("foilscatter") + ".png")));
    QIcon::setThemeSearchPaths({thema.path()});

    const QColor mitte = Bild("foilscatter", 16).pixelColor(8, 8);
    EXPECT_EQ(mitte, QColor(0, 200, 0));
    // A program without a theme icon keeps its own.
    EXPECT_NE(Bild("orbitview", 16).pixelColor(8, 8), QColor(0, 200, 0));
}

TEST(HilfeVerzeichnis, BesideTheProgramElseInstalledShare)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString w = wurzel.path();
    struct Fall {
        const char* name;
        bool daneben;   // bin/hilfe exists
        bool geteilt;   // share/orbitview/hilfe exists
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"build folder", true, false, "/bin/hilfe"},
        {"installed", false, true, "/share/orbitview/hilfe"},
        {"both: the one beside the program", true, true, "/bin/hilfe"},
        {"none: named beside the program for the message", false, false, "/bin/hilfe"},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString praefix = w + "/p" + QString::number(nummer++);
        ASSERT_TRUE(QDir().mkpath(praefix + "/bin"));
        if (f.daneben) {
            ASSERT_TRUE(QDir().mkpath(praefix + "/bin/hilfe"));
        }
        if (f.geteilt) {
            ASSERT_TRUE(QDir().mkpath(praefix + "/share/orbitview/hilfe"));
        }
        EXPECT_EQ(orbitview::THilfe::StandardVerzeichnis(praefix + "/bin"), praefix + f.erwartet);
    }
}

} // namespace

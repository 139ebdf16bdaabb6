// The window icons compiled into the programs, the icon theme taking precedence once
// the programs are installed, and orbitview finding its help where it is installed.
#include "packaging/Programmsymbol.h"
#include "orbitview/Hilfe.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QPainter>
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
        return Programmsymbol(programm)
            .pixmap(QSize(groesse, groesse))
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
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

/// The keys of a menu entry's "[Desktop Entry]" group.
QMap<QString, QString> Menueeintrag(const char* programm)
{
    QMap<QString, QString> werte;
    QFile datei(QStringLiteral(PHYSIK_DESKTOP_DIR "/") + ProgrammKennung(programm) + ".desktop");
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return werte;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split('\n')) {
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich > 0)
            werte.insert(zeile.left(gleich), zeile.mid(gleich + 1));
    }
    return werte;
}

// The menu entries name the icon and the program that the programs themselves use;
// the picture shows each entry's icon at every size on a light and a dark menu.
TEST_F(ProgrammsymbolTest, MenuEntriesNameTheProgramsIcon)
{
    const char* programme[] = {"decaydice", "decaydice_s", "foilscatter", "orbitview"};
    QImage blatt(760, 4 * 184, QImage::Format_RGB32);
    blatt.fill(QColor(246, 245, 244));
    QPainter maler(&blatt);
    maler.fillRect(380, 0, 380, blatt.height(), QColor(48, 48, 52));
    int zeile = 0;
    for (const char* programm : programme) {
        SCOPED_TRACE(programm);
        const QMap<QString, QString> eintrag = Menueeintrag(programm);
        ASSERT_FALSE(eintrag.isEmpty());
        EXPECT_EQ(eintrag.value("Icon"), ProgrammKennung(programm));
        EXPECT_EQ(eintrag.value("Exec"), QLatin1String(programm));
        EXPECT_FALSE(eintrag.value("Name[de]").isEmpty());
        EXPECT_FALSE(eintrag.value("GenericName[de]").isEmpty());

        const QIcon symbol = Programmsymbol(programm);
        const int y = zeile++ * 184;
        for (int seite = 0; seite < 2; ++seite) {
            const int x0 = seite * 380 + 8;
            int x = x0;
            for (int g : {16, 32, 48, 64}) {
                maler.drawPixmap(x, y + 8, symbol.pixmap(g));
                x += g + 8;
            }
            maler.drawPixmap(x, y + 8, symbol.pixmap(128));
            maler.setPen(seite == 0 ? Qt::black : Qt::white);
            maler.drawPixmap(x0, y + 142, symbol.pixmap(16));
            maler.drawText(x0 + 22, y + 155, eintrag.value("Name[de]"));
            maler.drawPixmap(x0, y + 162, symbol.pixmap(16));
            maler.drawText(x0 + 22, y + 175, eintrag.value("GenericName[de]"));
        }
    }
    maler.end();
    QDir().mkpath(GALLERY_DIR);
    EXPECT_TRUE(blatt.save(GALLERY_DIR "/packaging-menu-icons.png"));
}

TEST(HilfeVerzeichnis, BesideTheProgramElseInstalledShare)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString w = wurzel.path();
    struct Fall {
        const char* name;
        bool daneben; // bin/hilfe exists
        bool geteilt; // share/orbitview/hilfe exists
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

// The help window on a small help file of its own: contents, keyword, search, all of
// Qt Help's own texts in German, the folder it looks in and the message for a missing file.

#include "platform/Help.h"
#include "platform/testing/Testing.h"

#include <QDir>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {

using plat::Hilfe;
using plat::HilfeFenster;
using plat::test::Find;

// Gives each test a Hilfe object of its own that reads the small test help file, with a plain
// widget as its owner.
class HilfeProbe : public ::testing::Test {
protected:
    void SetUp() override
    {
        eltern = std::make_unique<QWidget>();
        hilfe = std::make_unique<Hilfe>(eltern.get(), "probe");
        hilfe->SetVerzeichnis(HILFE_DIR);
    }
    // The help object was built with a pointer to eltern, so it has to go first.
    void TearDown() override
    {
        hilfe.reset();
        eltern.reset();
    }

    /// Every visible text of the window's widgets (labels, buttons, tabs).
    static QStringList Texte(QWidget* w)
    {
        // findChildren searches the whole tree below w. Tab captions are no widgets of their own,
        // so they are read from each tab widget by index.
        QStringList t;
        for (QLabel* l : w->findChildren<QLabel*>())
            t << l->text();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            t << b->text();
        for (QTabWidget* r : w->findChildren<QTabWidget*>())
            for (int i = 0; i < r->count(); ++i)
                t << r->tabText(i);
        return t;
    }

    std::unique_ptr<QWidget> eltern;
    std::unique_ptr<Hilfe> hilfe;
};

TEST_F(HilfeProbe, InhaltUndStichwortZeigenIhreSeiten)
{
    // ASSERT rather than EXPECT, since Fenster() returns null when the file could not be opened
    // and the lines below use its result.
    ASSERT_TRUE(hilfe->Inhalt("Probe"));
    HilfeFenster* f = hilfe->Fenster("Probe");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->SeitenTitel(), "Probeseite");
    EXPECT_EQ(f->Reiter()->currentIndex(), 0);

    // The keyword goes to the window that is already open: it changes the page, switches to the
    // index tab (1 instead of 0) and fills the filter field.
    ASSERT_TRUE(hilfe->Stichwort("Probe", "Würfel"));
    EXPECT_EQ(hilfe->Fenster("Probe"), f) << "one window per help file";
    EXPECT_EQ(f->SeitenTitel(), "Würfel");
    EXPECT_EQ(f->Reiter()->currentIndex(), 1);
    EXPECT_EQ(Find<QLineEdit>(f, "IndexFilter")->text(), "Würfel");
}

TEST_F(HilfeProbe, SucheSprichtDeutsch)
{
    ASSERT_TRUE(hilfe->Inhalt("Probe"));
    HilfeFenster* f = hilfe->Fenster("Probe");
    ASSERT_NE(f, nullptr);
    // A repeated call has to report success too, not just the first one that loads the texts.
    EXPECT_TRUE(plat::InstallHelpTranslations()) << "the window has loaded them already";
    QWidget* anfrage = Find<QWidget>(f, "Suchanfrage");
    QWidget* ergebnis = Find<QWidget>(f, "Suchergebnis");
    EXPECT_TRUE(Texte(anfrage).contains("Suche")) << Texte(anfrage).join(" | ").toStdString();
    EXPECT_TRUE(Texte(ergebnis).contains("0 - 0 von 0 Treffern"))
        << Texte(ergebnis).join(" | ").toStdString();
    // Looks through the whole window for English leftovers: "Hits" anywhere in a text, "Search"
    // only as a complete one.
    for (const QString& t : Texte(f)) {
        EXPECT_FALSE(t.contains("Hits")) << t.toStdString();
        EXPECT_NE(t, "Search");
    }

    // A search that finds the page counts its hits in German too.
    PLAT_TRY_VERIFY(f->Indiziert(), 10000);
    // The search waits for the index above, because indexing goes on after the window has opened
    // and an early search could miss the page.
    f->Suche("Sechstel");
    QHelpSearchEngine* suche = f->Engine()->searchEngine();
    PLAT_TRY_VERIFY(suche->searchResultCount() == 1, 10000);
    // value(0) yields a default result if the list is empty, so a missing hit fails the check
    // instead of reading past the end.
    EXPECT_TRUE(suche->searchResults(0, 1).value(0).url().path().endsWith("wuerfel.html"));
    // The result widget may update later than the engine's count, hence a wait of its own.
    PLAT_TRY_VERIFY(Texte(ergebnis).join(" ").contains("Treffer"), 5000);
    EXPECT_FALSE(Texte(ergebnis).join(" ").contains("Hits"));
}

TEST_F(HilfeProbe, UeberFensternDieObenBleibenBleibtSieOben)
{
    struct Fall {
        const char* name;
        bool obenBleiben, modal;
    };
    // The cases cover each pairing of the two flags. The modal flag only chooses the call below: a
    // keyword lookup that passes the owner, or a plain Inhalt.
    for (const Fall f : {Fall{"plain owner", false, false}, Fall{"owner on top", true, false},
                         Fall{"modal dialog on top", true, true}, Fall{"modal dialog", false, true}}) {
        SCOPED_TRACE(f.name);
        auto besitzer = std::make_unique<QWidget>();
        besitzer->setWindowFlag(Qt::WindowStaysOnTopHint, f.obenBleiben);
        Hilfe h(besitzer.get(), "probe");
        h.SetVerzeichnis(HILFE_DIR);
        ASSERT_TRUE(f.modal ? h.Stichwort("Probe", "Würfel", besitzer.get()) : h.Inhalt("Probe"));
        HilfeFenster* fenster = h.Fenster("Probe");
        ASSERT_NE(fenster, nullptr);
        EXPECT_TRUE(fenster->isWindow());
        EXPECT_TRUE(fenster->isVisible());
        // The help window takes over the stay-on-top flag of its owner; without it, it would open
        // hidden behind such an owner.
        EXPECT_EQ(fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint), f.obenBleiben);
        // With an owner passed in, the help window becomes its child, as a modal dialog blocks
        // windows that are not its own descendants. isWindow() above shows that it is still a
        // top-level window then.
        EXPECT_EQ(fenster->parentWidget(), f.modal ? besitzer.get() : nullptr);
        h.Schliessen();
    }
}

TEST_F(HilfeProbe, FehlendeDateiMeldetSichMitNamenUndOrdner)
{
    hilfe->SetVerzeichnis("/nonexistent/hilfe");
    QString titel, text;
    // The answer has to be prepared before Inhalt is called, because the message box blocks that
    // call until someone closes it.
    auto a = plat::test::AnswerModal([&](QWidget* box) {
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            titel = m->windowTitle();
            text = m->text();
        }
        // Accepts whatever dialog appears, also one that is no QMessageBox; the test then fails on
        // the empty texts instead of hanging.
        static_cast<QDialog*>(box)->accept();
    });
    EXPECT_FALSE(hilfe->Inhalt("Probe"));
    ASSERT_TRUE(a.Answered());
    EXPECT_EQ(titel, "Fehler");
    EXPECT_TRUE(text.contains("Probe.qch")) << text.toStdString();
    EXPECT_TRUE(text.contains("/nonexistent/hilfe")) << text.toStdString();
    EXPECT_EQ(hilfe->Fenster("Probe"), nullptr);
}

TEST(HilfeOrdner, BesideTheProgramElseTheProgramsShareFolder)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    struct Fall {
        const char* name;
        const char* programm;
        const char* vorhanden; // folders made below the prefix, separated by ';'
        const char* erwartet;
    };
    // The order of preference is bin/hilfe, then share/<program>/hilfe. If neither exists, the
    // answer is still bin/hilfe, so that the message for a missing file can name a folder.
    const Fall faelle[] = {
        {"build folder", "decaydice", "bin/hilfe", "/bin/hilfe"},
        {"installed", "decaydice", "share/decaydice/hilfe", "/share/decaydice/hilfe"},
        {"another program's share folder does not count", "decaydice", "share/orbitview/hilfe", "/bin/hilfe"},
        {"both: the one beside the program", "orbitview", "bin/hilfe;share/orbitview/hilfe", "/bin/hilfe"},
        {"none: named beside the program for the message", "decaydice", "", "/bin/hilfe"},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets a fresh prefix (p0, p1, ...), since folders left by an earlier case would
        // change the outcome of the next.
        const QString praefix = wurzel.path() + "/p" + QString::number(nummer++);
        ASSERT_TRUE(QDir().mkpath(praefix + "/bin"));
        for (const QString& ordner : QString(f.vorhanden).split(';', Qt::SkipEmptyParts))
            ASSERT_TRUE(QDir().mkpath(praefix + "/" + ordner));
        // The texts are compared exactly, so the share path must come back resolved:
        // <prefix>/share/..., not <prefix>/bin/../share/....
        EXPECT_EQ(Hilfe::StandardVerzeichnis(praefix + "/bin", f.programm), praefix + f.erwartet);
    }
}

} // namespace

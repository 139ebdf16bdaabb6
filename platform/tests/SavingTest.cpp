// Saving: the file dialog and its folder, writing through a temporary file, and the
// "Fehler" box when writing fails (the old file stays as it was).

#include "platform/Saving.h"
#include "platform/testing/Testing.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// A file that cannot be opened gives "(missing)", so a comparison tells it apart from an empty
// file, for which readAll gives an empty array.
QByteArray Inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The text of the next message box, which is confirmed.
struct Meldung {
    // Both stay empty when the window is not a QMessageBox, so the comparison with "Fehler" then
    // fails.
    QString titel, text;
};

TEST(Speichern, SchreibtUndErsetzt)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("tabelle.csv");
    EXPECT_TRUE(plat::WriteFileSafely(nullptr, pfad, "eins"));
    EXPECT_EQ(Inhalt(pfad), "eins");
    // The second write goes to the same path with longer content. Appending would give
    // "einszwei;drei", so the next check shows that the content is replaced.
    EXPECT_TRUE(plat::WriteFileSafely(nullptr, pfad, "zwei;drei"));
    EXPECT_EQ(Inhalt(pfad), "zwei;drei");
    // Nothing but the file is left in the folder (no temporary file).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tabelle.csv"});
}

TEST(Speichern, FehlschlagMeldetDateiUndGrundUndLaesstDieAlteDatei)
{
    QTemporaryDir dir;
    const QString alt = dir.filePath("alt.csv");
    ASSERT_TRUE(plat::WriteFileSafely(nullptr, alt, "alter Inhalt"));

    struct Fall {
        const char* name;
        QString pfad;
        bool grosseDatei; // more than the file size limit set below
        QString grund;
    };
    const Fall faelle[] = {
        {"folder missing", dir.filePath("fehlt/x.csv"), false,
         "Den Ordner \"" + QDir::toNativeSeparators(dir.filePath("fehlt")) + "\" gibt es nicht."},
        {"a folder of that name", dir.path(), false, "Unter diesem Namen gibt es schon einen Ordner."},
        {"disk full in the middle (file size limit)", alt, true,
         "Beim Schreiben ist ein Fehler aufgetreten (Datenträger voll?)."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Meldung m;
        // This has to be set up before WriteFileSafely, which shows the box and waits for it
        // inside the call. The lambda fills m during that wait, and the checks below read it
        // afterwards.
        auto a = plat::test::AnswerModal([&](QWidget* box) {
            if (auto* b = qobject_cast<QMessageBox*>(box)) {
                m.titel = b->windowTitle();
                m.text = b->text();
            }
            // Done outside the if, so that a window of another type is closed as well.
            static_cast<QDialog*>(box)->accept();
        });
        rlimit vorher{};
        getrlimit(RLIMIT_FSIZE, &vorher);
        if (f.grosseDatei) {
            // Writing past the limit fails with "file too large" (even for root).
            std::signal(SIGXFSZ, SIG_IGN);
            // Just the soft limit is lowered. A process may raise that again up to its hard limit
            // without special rights, which the restore below relies on.
            rlimit klein = vorher;
            klein.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &klein);
        }
        // 100000 bytes do not fit under the limit of 4096, so that write breaks off partway. The
        // other cases need no more than 10 bytes, since they fail because of their path.
        const bool ok = plat::WriteFileSafely(nullptr, f.pfad, QByteArray(f.grosseDatei ? 100000 : 10, 'x'));
        // Restored before the checks: ASSERT_TRUE leaves the function on failure, and the low
        // limit would then stay in force for the tests that follow.
        setrlimit(RLIMIT_FSIZE, &vorher);
        EXPECT_FALSE(ok);
        ASSERT_TRUE(a.Answered());
        EXPECT_EQ(m.titel, "Fehler");
        EXPECT_TRUE(m.text.contains(QDir::toNativeSeparators(f.pfad))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains("konnte nicht gespeichert werden:\n")) << m.text.toStdString();
        // section('\n', 1) takes everything after the first line break, so the whole reason is
        // compared and not just a part of it.
        EXPECT_EQ(m.text.section('\n', 1).toStdString(), f.grund.toStdString());
        EXPECT_EQ(Inhalt(alt), "alter Inhalt");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.csv"});
}

TEST(Speichern, PngMitBildpunkten)
{
    QTemporaryDir dir;
    // PNG is lossless, so the pixel must come back exactly. Unequal coordinates and colour
    // channels would show up swapped axes or channels.
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    bild.setPixel(3, 4, qRgb(230, 120, 0));
    const QString pfad = dir.filePath("bild.png");
    ASSERT_TRUE(plat::SavePng(nullptr, bild, pfad));
    const QImage gelesen(pfad);
    EXPECT_EQ(gelesen.size(), QSize(30, 20));
    EXPECT_EQ(gelesen.pixel(3, 4), qRgb(230, 120, 0));
}

TEST(Speichern, DialogMerktSichDenOrdner)
{
    QTemporaryDir dir;
    // The folder is remembered between calls, so the test sets a known start that differs from
    // dir.
    plat::SetSaveFolder(QDir::homePath());
    QString gezeigterOrdner, vorschlag;
    auto a = plat::test::AnswerModal([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Tabelle speichern");
        gezeigterOrdner = d->directory().absolutePath();
        vorschlag = d->selectedFiles().value(0);
        // The name points into another folder and has no suffix. The checks below expect
        // "ergebnis.csv" from the "csv" argument and dir as the remembered folder.
        d->selectFile(dir.filePath("ergebnis"));
        // QFileDialog declares accept() protected, so it is called through QDialog, where it is
        // public. The call is virtual and still runs the file dialog's own version.
        static_cast<QDialog*>(d)->accept();
    });
    const QString name =
        plat::AskSaveFileName(nullptr, "Tabelle speichern", "Verlauf.csv", "CSV-Dateien (*.csv)", "csv");
    ASSERT_TRUE(a.Answered());
    EXPECT_EQ(gezeigterOrdner, QDir::homePath());
    EXPECT_TRUE(vorschlag.endsWith("Verlauf.csv")) << vorschlag.toStdString();
    EXPECT_EQ(name, dir.filePath("ergebnis.csv"));
    EXPECT_EQ(plat::SaveFolder(), dir.path());

    // The next dialog opens there; cancelling gives no name.
    auto b = plat::test::AnswerModal([&](QWidget* w) {
        gezeigterOrdner = static_cast<QFileDialog*>(w)->directory().absolutePath();
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_EQ(plat::AskSaveFileName(nullptr, "Bild speichern", "Bild.png", "PNG-Bilder (*.png)", "png"),
              QString());
    ASSERT_TRUE(b.Answered());
    EXPECT_EQ(gezeigterOrdner, dir.path());
}

} // namespace

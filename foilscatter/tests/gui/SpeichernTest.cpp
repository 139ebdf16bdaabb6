// Saving: the file dialog of Ctrl+S, the CSV a German spreadsheet reads, the PNG of
// the scene, and a failed write that leaves what was there and says why.
#include "Hauptfenster.h"
#include "foilscatter/WinkelverteilungsFormular.h"
#include "foilscatter/ZielFormular.h"
#include "platform/CanvasQt.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Arms an answer for the save dialog that chooses `pfad`.
auto SpeichernUnter(const QString& pfad)
{
    return AnswerModal([pfad](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(d->objectName(), "Speichern");
        // Typed into the name field: selectFile leaves the choice to the dialog's
        // file model, which reads the folder later.
        Find<QLineEdit>(d, "fileNameEdit")->setText(pfad);
        QMetaObject::invokeMethod(d, "accept");
    });
}

QByteArray Lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class Speichern : public Hauptfenster {
protected:
    void Taste(QWidget* fenster, Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier)
    {
        // Activation on the offscreen platform arrives late and sometimes twice:
        // let it settle before the key goes to the active window's shortcuts.
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        QTest::qWait(20);
        ASSERT_EQ(QApplication::activeWindow(), fenster);
        QTest::keyClick(fenster->windowHandle(), k, m);
    }
    QTemporaryDir ordner;
};

TEST_F(Speichern, WinkeltabelleUndDiagramm)
{
    Schar(500, 4);
    const QString csv = ordner.filePath("winkel.csv"), png = ordner.filePath("winkel.png");
    TForm7* w = f->Winkel.get();
    auto antwort = AnswerModal([&](QWidget*) {
        {
            auto a = SpeichernUnter(csv);
            Taste(w, Qt::Key_S);
        }
        {
            auto a = SpeichernUnter(png);
            Taste(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        Find<QPushButton>(w, "Button1")->click();
    });
    F<QPushButton>("Button12")->click();
    const QByteArray daten = Lies(csv);
    ASSERT_TRUE(daten.startsWith("\xEF\xBB\xBF")) << daten.left(40).toHex().toStdString();
    const QStringList zeilen = QString::fromUtf8(daten.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 182);
    EXPECT_EQ(zeilen[0], "Ablenkwinkel in Grad;Absolute Häufigkeit;Relative Häufigkeit in %");
    int summe = 0;
    for (int i = 0; i <= 180; ++i) {
        const QStringList z = zeilen[i + 1].split(';');
        ASSERT_EQ(z.size(), 3);
        EXPECT_EQ(z[0], QString::number(i));
        const int n = h->Schar()->Haeufigkeit(i);
        EXPECT_EQ(z[1].toInt(), n);
        summe += z[1].toInt();
        // n of 500 is n / 5 percent: a decimal comma, no percent sign.
        EXPECT_EQ(z[2], QString::number(n / 5) + "," + QString::number(n % 5 * 2) + "000") << i;
    }
    EXPECT_EQ(summe, 500);
    QImage bild;
    ASSERT_TRUE(bild.load(png));
    EXPECT_EQ(bild.size(), QSize(489, 305)); // the picture control, at factor 1
}

TEST_F(Speichern, SzeneUndZieltabelle)
{
    const QString png = ordner.filePath("szene.png"), csv = ordner.filePath("ziele.csv");
    {
        auto a = SpeichernUnter(png);
        Taste(h, Qt::Key_S);
    }
    QImage bild;
    ASSERT_TRUE(bild.load(png));
    EXPECT_EQ(bild.size(), QSize(672, 672));
    EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32),
              plat::QtImage(*h->Bild()).convertToFormat(QImage::Format_RGB32));

    Taste(h, Qt::Key_E);
    TZielFormular* z = h->Zielfenster();
    Find<QPushButton>(z, "Button1")->click();
    ASSERT_EQ(h->Ziele().Schuesse.size(), 1u);
    {
        auto a = SpeichernUnter(csv);
        Taste(z, Qt::Key_S);
    }
    const QStringList zeilen = QString::fromUtf8(Lies(csv).mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith("Element;E in MeV;b in fm;b in Einheiten von d;"));
    EXPECT_TRUE(zeilen[1].startsWith("Gold;4;28,4397;0,5000;")) << zeilen[1].toStdString();
    z->hide();
}

TEST_F(Speichern, MisslungenesSchreibenBehaeltDieAlteDatei)
{
    // A target whose folder is a file cannot be written: the "Fehler" box names it,
    // and the file in the way keeps what it holds.
    const QString datei = ordner.filePath("alt.csv");
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // The save dialog comes first, then the warning: answers armed in that order.
    auto dialog = SpeichernUnter(datei + "/bild.png");
    const QString text = WarnungNach([&] { Taste(h, Qt::Key_S); });
    EXPECT_TRUE(text.contains("bild.png")) << text.toStdString();
    EXPECT_EQ(Lies(datei), "alt");
}

} // namespace

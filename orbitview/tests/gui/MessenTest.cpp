// The marks over the pictures and saving, in the real frame: the entries of the menu
// "Orbitale" and their keys, nodes and the 90 % boundary drawn only when switched on,
// the radial function as a CSV table and the active picture as PNG.
#include "Fixture.h"
#include "orbitview/Messwerte.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Radial.h"
#include "platform/CanvasQt.h"
#include "platform/Saving.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace orbitview;

namespace {

class Messen : public OrbitFenster {
protected:
    void Zustand(int n, int l, int m)
    {
        for (auto [name, wert] : {std::pair{"Edit1", n}, std::pair{"Edit2", l}, std::pair{"Edit3", m}}) {
            Tippen(name, QString::number(wert));
            Verlassen(name);
        }
        z->AlleAnfordern();
        h->ZeichneFenster();
    }
    static int Anzahl(const plat::Bitmap& b, plat::Color farbe)
    {
        const QImage q = plat::QtImage(b).convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x)
                n += q.pixel(x, y) == qRgb(farbe.r, farbe.g, farbe.b);
        return n;
    }
    /// Saves through the action `aktion`, answering the file dialog with `datei`.
    void Speichern(const char* aktion, const QString& datei, QString* vorschlag = nullptr)
    {
        auto antwort = plat::test::AnswerModal([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            if (vorschlag)
                *vorschlag = QFileInfo(d->selectedFiles().value(0)).fileName();
            testhilfe::Find<QLineEdit>(d, "fileNameEdit")->setText(datei);
            static_cast<QDialog*>(d)->accept();
        });
        Aktion(aktion);
        ASSERT_TRUE(antwort.Answered()) << aktion;
    }
};

TEST_F(Messen, EntriesAndKeysInTheMenu)
{
    const std::pair<const char*, QKeySequence> eintraege[] = {
        {"KnotenZeigen1", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"GrenzeZeigen1", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"SondeZeigen1", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"BildSpeichern1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"RadialSpeichern1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
    };
    for (auto [name, taste] : eintraege) {
        auto* a = F<QAction>(name);
        EXPECT_EQ(a->shortcut(), taste) << name;
        // No other action of the frame has the key.
        for (QAction* b : h->findChildren<QAction*>()) {
            if (b != a) {
                EXPECT_NE(b->shortcut(), taste) << name << " " << b->objectName().toStdString();
            }
        }
    }
    EXPECT_FALSE(F<QAction>("KnotenZeigen1")->isChecked());
    EXPECT_FALSE(F<QAction>("GrenzeZeigen1")->isChecked());
    EXPECT_EQ(z->Messen, TMessAnzeige{});
}

TEST_F(Messen, NodesAndBoundaryOnlyWhenSwitchedOn)
{
    Zustand(3, 1, 0);
    const plat::Bitmap radialVorher = h->Form5->Image1->Picture();
    EXPECT_EQ(Anzahl(h->Form1->Image1->Picture(), RadialKnotenFarbe), 0);
    EXPECT_EQ(Anzahl(radialVorher, RadialKnotenFarbe), 0);

    Aktion("KnotenZeigen1");
    EXPECT_TRUE(z->Messen.Knoten);
    EXPECT_TRUE(F<QAction>("KnotenZeigen1")->isChecked());
    // 3p: one radial node (r = 6, a circle) and the x–y plane (a line across the picture).
    EXPECT_GT(Anzahl(h->Form1->Image1->Picture(), RadialKnotenFarbe), 50);
    EXPECT_GT(Anzahl(h->Form1->Image1->Picture(), WinkelKnotenFarbe), 50);
    EXPECT_GT(Anzahl(h->Form5->Image1->Picture(), RadialKnotenFarbe), 5);
    EXPECT_EQ(Anzahl(h->Form1->Image1->Picture(), GrenzFarbe), 0);

    Aktion("GrenzeZeigen1");
    EXPECT_GT(Anzahl(h->Form1->Image1->Picture(), GrenzFarbe), 50);

    // Both off: the radial picture is the specified one again, pixel for pixel.
    Aktion("KnotenZeigen1");
    Aktion("GrenzeZeigen1");
    const QImage nachher = plat::QtImage(h->Form5->Image1->Picture()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(nachher, plat::QtImage(radialVorher).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Anzahl(h->Form1->Image1->Picture(), GrenzFarbe), 0);
}

TEST_F(Messen, TheBoundaryEnclosesTheChosenShare)
{
    // 1s: the boundary is the circle of radius 2.661 at 90 % and 1.337 at 50 %
    // (1 − e^(−2r)(1 + 2r + 2r²) = share), so its line is about half as long. Choosing a
    // share shows the boundary, and the menu names the share.
    Zustand(1, 0, 0);
    Aktion("GrenzeZeigen1");
    const int bei90 = Anzahl(h->Form1->Image1->Picture(), GrenzFarbe);
    ASSERT_GT(bei90, 50);
    Aktion("GrenzeZeigen1");
    EXPECT_FALSE(z->Messen.Grenze);
    EXPECT_TRUE(F<QAction>("GrenzAnteil90")->isChecked());

    Aktion("GrenzAnteil50");
    EXPECT_TRUE(z->Messen.Grenze);
    EXPECT_DOUBLE_EQ(z->Messen.Anteil, 0.5);
    EXPECT_TRUE(F<QAction>("GrenzeZeigen1")->isChecked());
    EXPECT_TRUE(F<QAction>("GrenzAnteil50")->isChecked());
    EXPECT_FALSE(F<QAction>("GrenzAnteil90")->isChecked());
    EXPECT_EQ(F<QAction>("GrenzeZeigen1")->text(), "&Grenze: 50 % der Wahrscheinlichkeit");
    const int bei50 = Anzahl(h->Form1->Image1->Picture(), GrenzFarbe);
    EXPECT_NEAR(static_cast<double>(bei50) / bei90, 1.337 / 2.661, 0.1) << bei50 << " " << bei90;

    Aktion("GrenzAnteil90");
    EXPECT_EQ(F<QAction>("GrenzeZeigen1")->text(), "&Grenze: 90 % der Wahrscheinlichkeit");
    EXPECT_EQ(Anzahl(h->Form1->Image1->Picture(), GrenzFarbe), bei90);
}

TEST_F(Messen, RadialFunctionAsCsvAndPictureAsPng)
{
    QTemporaryDir dir;
    plat::SetSaveFolder(dir.path());
    Zustand(2, 1, 0);
    QString vorschlag;
    Speichern("RadialSpeichern1", dir.filePath("radial.csv"), &vorschlag);
    EXPECT_EQ(vorschlag, "Radialfunktion-2p.csv");
    QFile csv(dir.filePath("radial.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBFr [a0];R [a0^-3/2];R² [a0^-3];r²R² [1/a0]\r\n0;0;0;0\r\n"))
        << text.left(120).toStdString();
    EXPECT_EQ(text.count("\r\n"), 1002);

    h->Form5->Rahmen()->mdiArea()->setActiveSubWindow(h->Form5->Rahmen());
    Speichern("BildSpeichern1", dir.filePath("bild.png"), &vorschlag);
    EXPECT_EQ(vorschlag, "2p-Radialfunktion.png");
    const QImage png(dir.filePath("bild.png"));
    const QImage bild = h->Form5->Image1->CopyPicture();
    EXPECT_EQ(png.size(), bild.size());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bild.convertToFormat(QImage::Format_RGB32));
}

TEST_F(Messen, FailedSaveSaysWhy)
{
    QTemporaryDir dir;
    QString meldung;
    auto dialog = plat::test::AnswerModal([&](QWidget* w) {
        auto* d = static_cast<QFileDialog*>(w);
        d->selectFile(dir.filePath("fehlt/radial.csv"));
        static_cast<QDialog*>(d)->accept();
    });
    auto fehler = plat::test::AnswerModal([&](QWidget* w) {
        if (auto* m = qobject_cast<QMessageBox*>(w))
            meldung = m->windowTitle() + ": " + m->text();
        static_cast<QDialog*>(w)->accept();
    });
    Aktion("RadialSpeichern1");
    ASSERT_TRUE(dialog.Answered());
    ASSERT_TRUE(fehler.Answered());
    EXPECT_TRUE(meldung.startsWith("Fehler: ")) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("radial.csv")) << meldung.toStdString();

    // A state without a radial function is refused with a reason, before any dialog.
    z->N = 2;
    z->L = 3;
    QString grund;
    auto keine = plat::test::AnswerModal([&](QWidget* w) {
        if (auto* m = qobject_cast<QMessageBox*>(w))
            grund = m->text();
        static_cast<QDialog*>(w)->accept();
    });
    Aktion("RadialSpeichern1");
    ASSERT_TRUE(keine.Answered());
    EXPECT_TRUE(grund.contains("keine Radialfunktion")) << grund.toStdString();
}

} // namespace

// The five computed pictures in the real frame: all six windows in the standard
// arrangement on a 1600 × 1000 screen after "Alle Fenster sichtbar" and "Alle
// Fenster neu zeichnen", for several states; pictures in build/gallery/.
#include "Hilfen.h"

#include "orbitview/D3dar.h"
#include "orbitview/Farbend.h"
#include "orbitview/Hauptformular.h"
#include "orbitview/Kugel.h"
#include "orbitview/Pktdi.h"
#include "orbitview/Radial.h"

#include <QDir>
#include <QMdiSubWindow>

#include <memory>

using namespace orbitview;
using testhilfe::Find;

namespace {

class BilderFenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The focus starts in the n field, whose text cursor stays lit in the pictures.
        QApplication::setCursorFlashTime(0);
        f = std::make_unique<TMainForm>();
        // Only the test draws: the 300-ms timer would redraw at moments that depend
        // on the machine's load, and each dot picture continues the generator.
        f->Timer1->stop();
        f->showNormal();
        f->setGeometry(0, 0, 1600, 1000);
        QApplication::processEvents();
        f->MassstabNehmen();
        f->NormalEinstellung1Click();
        QApplication::processEvents();
    }

    // Commits n, l, m as the user does: typed text, then leaving the field.
    void Zustand(int n, int l, int m)
    {
        // n goes first, then l, then m, because each limits the next: l = 19 entered while n is
        // still 1 would be cut to 0.
        for (auto [name, wert] : {std::pair{"Edit1", n}, std::pair{"Edit2", l}, std::pair{"Edit3", m}}) {
            auto* e = Find<plat::Edit>(f.get(), name);
            e->setText(QString::number(wert));
            // Setting the text does not move the focus, so the signal for leaving the field is
            // emitted by hand; without it the number would stay typed but not committed.
            emit e->Exit();
        }
    }

    void Neu()
    {
        f->Button1Click();
        QApplication::processEvents();
    }

    // Counts exact matches of the 32-bit value, opacity included; a blended shade of the same
    // colour does not count.
    static int Anzahl(const plat::Bitmap& b, std::uint32_t farbe)
    {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += b.ScanLine(y)[x] == farbe;
        return n;
    }

    void Speichern(const QString& name)
    {
        QDir().mkpath(GALLERY_DIR);
        EXPECT_TRUE(f->grab().save(QString(GALLERY_DIR) + "/orbitview-main-" + name + ".png"));
    }

    std::unique_ptr<TMainForm> f;
};

TEST_F(BilderFenster, StandardArrangementShowsEveryPicture)
{
    struct Fall {
        const char* name;
        int n, l, m;
    };
    // Each row is a valid combination, l < n and |m| ≤ l, so the fields take it unchanged. The
    // last one has the largest n and l that can be drawn.
    const Fall faelle[] = {{"standard", 1, 0, 0},
                           {"2p0", 2, 1, 0},
                           {"3d1", 3, 2, 1},
                           {"4f3", 4, 3, 3},
                           {"n20l19m19", 20, 19, 19}};
    auto* radio = Find<plat::RadioGroup>(f.get(), "RadioGroup1");
    for (const auto& fall : faelle) {
        Zustand(fall.n, fall.l, fall.m);
        radio->SetItemIndex(2); // r²·R² with the expectation-value bar
        Neu();
        const auto& z = f->Zustand();
        // Stops here if an entry was clamped, since the counts below would then belong to another
        // state.
        ASSERT_EQ(z.N, fall.n);
        ASSERT_EQ(z.M, fall.m);
        // The thresholds are lower bounds that tell a drawn picture from an empty one; they do not
        // fix its exact shape.
        EXPECT_GT(Anzahl(f->Form1->Image1->Picture(), 0xFFFFFFFFu), 200) << fall.name;
        EXPECT_GT(Anzahl(f->Form2->Image1->Picture(), 0xFF000000u), 1000) << fall.name;
        EXPECT_GT(Anzahl(f->Form5->Image1->Picture(), 0xFFFF0000u), 50) << fall.name;
        EXPECT_GT(Anzahl(f->Form6->Image1->Picture(), 0xFF000000u), 50) << fall.name;
        const auto& farben = f->Form3->Image1->Picture();
        EXPECT_EQ(farben.Height(), f->Form3->Bildhoehe());
        EXPECT_GT(Anzahl(farben, 0xFF000000u), 0);
        // Some black is expected in the colour map, but a map that is black throughout means
        // nothing was drawn into it.
        EXPECT_LT(Anzahl(farben, 0xFF000000u), farben.Width() * farben.Height()) << fall.name;
        EXPECT_TRUE(f->Form5->Shape1->isVisible());
        Speichern(fall.name);
    }
}

TEST_F(BilderFenster, FirstDotPictureIsAlwaysTheSameAndTheNextContinues)
{
    Neu();
    // A copy, not a reference: the later redraw goes to the same image, and a reference would then
    // compare the new picture with itself.
    const plat::Bitmap erstes = f->Form1->Image1->Picture();
    // A second frame starts its own generator from the beginning.
    TMainForm zweiter;
    zweiter.Timer1->stop();
    zweiter.showNormal();
    zweiter.setGeometry(0, 0, 1600, 1000);
    QApplication::processEvents();
    zweiter.MassstabNehmen();
    zweiter.NormalEinstellung1Click();
    zweiter.Button1Click();
    QApplication::processEvents();
    const plat::Bitmap& anderes = zweiter.Form1->Image1->Picture();
    // The loops below use the first picture's bounds for both bitmaps, so unequal sizes would read
    // past the end of a line.
    ASSERT_EQ(anderes.Width(), erstes.Width());
    ASSERT_EQ(anderes.Height(), erstes.Height());
    int verschieden = 0;
    for (int y = 0; y < erstes.Height(); ++y)
        for (int x = 0; x < erstes.Width(); ++x)
            verschieden += erstes.ScanLine(y)[x] != anderes.ScanLine(y)[x];
    EXPECT_EQ(verschieden, 0);
    Neu();
    verschieden = 0;
    const plat::Bitmap& zweitesBild = f->Form1->Image1->Picture();
    for (int y = 0; y < erstes.Height(); ++y)
        for (int x = 0; x < erstes.Width(); ++x)
            verschieden += erstes.ScanLine(y)[x] != zweitesBild.ScanLine(y)[x];
    // One differing pixel is enough: a generator restarted for each picture would give exactly
    // zero.
    EXPECT_GT(verschieden, 0);
}

TEST_F(BilderFenster, SphericalWindowWithoutAngularFunction)
{
    auto* e = Find<plat::Edit>(f.get(), "Edit1");
    e->setText("3");
    emit e->Exit();
    Find<plat::Edit>(f.get(), "Edit2")->setText("1");
    emit Find<plat::Edit>(f.get(), "Edit2")->Exit();
    // Typed, not committed: m = 2 > l.
    Find<plat::Edit>(f.get(), "Edit3")->setText("2");
    // Requests and draws directly instead of leaving the m field, because leaving it would cut m =
    // 2 to the allowed 1 and the invalid case would never be drawn.
    f->Zustand().NeuKugel = true;
    f->ZeichneFenster();
    QApplication::processEvents();
    // The caption keeps the letters l and m, since there is no function whose numbers it could
    // show.
    EXPECT_EQ(f->Form6->Caption(), "Y(l,m): Kugelflächenfunktion");
    QDir().mkpath(GALLERY_DIR);
    EXPECT_TRUE(
        f->Form6->Rahmen()->grab().save(QString(GALLERY_DIR) + "/orbitview-window-spherical-invalid.png"));
}

} // namespace

// "Neu" starts a new experiment whose dice are drawn at the size their number
// calls for, also while "Würfelgröße beibehalten" is checked (the default).
#include "Hilfen.h"
#include "decaydice/Fenster.h"
#include "platform/Application.h"
#include "platform/testing/Testing.h"

#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// Edge in pixels of the first die in the field (the run of non-background pixels
/// from the top-left die's first pixel); 0 for an empty field.
int ErsteWuerfelKante(QWidget* h)
{
    const QImage bild = h->grab().toImage();
    const QRgb gruen = qRgb(0, 153, 17);
    for (int y = 300; y < 700; ++y)
        for (int x = 8; x < 1008; ++x)
            if ((bild.pixel(x, y) & 0xffffff) != (gruen & 0xffffff)) {
                int n = 0;
                while (x + n < 1008 && (bild.pixel(x + n, y) & 0xffffff) != (gruen & 0xffffff))
                    ++n;
                return n;
            }
    return 0;
}

struct Fall {
    int vorher, nachher;
    int kanteVorher, kanteNachher;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.vorher << " -> " << f.nachher; }

class NeuGroesse : public FensterTest<::testing::TestWithParam<Fall>> {
protected:
    void SetUp() override
    {
        FensterTest::SetUp();
        Entwurfsgroesse();
    }

    /// "Neu" with `anzahl` dice, every other setting as the dialog shows it.
    void Neu(int anzahl)
    {
        auto* d = fenster->Einstellungen;
        auto antwort = plat::test::AnswerModal([&] {
            plat::test::Find<plat::SpinEdit>(d, "SpinEdit1")->SetText(QString::number(anzahl));
            plat::test::Find<QPushButton>(d, "Button1")->click();
        });
        plat::test::Find<QPushButton>(h, "Button1")->click();
        QApplication::processEvents();
    }
};

TEST_P(NeuGroesse, NeuWaehltDieWuerfelgroesseFrisch)
{
    const Fall f = GetParam();
    if (f.vorher != 500)
        Neu(f.vorher);
    EXPECT_EQ(ErsteWuerfelKante(h), f.kanteVorher);
    Neu(f.nachher);
    EXPECT_EQ(ErsteWuerfelKante(h), f.kanteNachher);
}

// The field is 1000 x 400 with a margin of 5: n dice take the largest level whose
// grid (990 div pitch) x (390 div pitch) holds them: pitch 55 holds 18 x 7 = 126,
// pitch 33 holds 30 x 11 = 330, pitch 16 holds 61 x 24 = 1464, pitch 11 holds
// 90 x 35 = 3150, pitch 9 holds 110 x 43 = 4730, pitch 2 holds 495 x 195 = 96,525.
// A run of single pixels is as wide as the grid's columns (311 for 96,526 dice).
INSTANTIATE_TEST_SUITE_P(Tabelle, NeuGroesse,
                         ::testing::Values(Fall{500, 100, 14, 50}, Fall{96526, 3151, 311, 8},
                                           Fall{3151, 127, 8, 30}, Fall{127, 126, 30, 50}));

} // namespace

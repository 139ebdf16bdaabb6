// The monkey on Orbitview: seeded random use of the frame, its menus and child
// windows, the particle dialogs, the about box and the help, with the pictures
// computed as the program computes them. After each step: once the focus is on
// another control of the frame than the n, l, m fields, 1 <= n <= 20, 0 <= l < n and
// -l <= m <= l; the size is in 1..400; the labels of n and l show the state.
#include "Fixture.h"
#include "platform/testing/Monkey.h"

#include <string>

using namespace orbitview;

namespace {

class Affe : public OrbitFenster, public ::testing::WithParamInterface<std::uint64_t> { };

TEST_P(Affe, ZufaelligeBedienung)
{
    BilderAnschliessen(*h);
    h->Timer1->start();
    plat::test::Monkey affe(plat::test::MonkeySeed(GetParam()), plat::test::MonkeySteps(1500));
    affe.Avoid = {"Druck", "ENDE", "Beenden"};
    affe.Check = [&]() -> std::string {
        if (z->Groesse < kGroesseMin || z->Groesse > kGroesseMax)
            return "size " + std::to_string(z->Groesse);
        // A typed 0 (or a text that is no number) leaves the label of n as it was.
        if (z->N != 0 && Beschriftung("Label14") != QString::number(z->N))
            return "n shown as " + Beschriftung("Label14").toStdString() + ", held " + std::to_string(z->N);
        if (Beschriftung("Label13") != QString::fromStdString(Spektralbuchstabe(z->L)))
            return "the letter of l = " + std::to_string(z->L) + " shown as " +
                   Beschriftung("Label13").toStdString();
        QWidget* fokus = QApplication::focusWidget();
        const bool imFeld = fokus && (fokus->objectName() == "Edit1" || fokus->objectName() == "Edit2" ||
                                      fokus->objectName() == "Edit3");
        if (fokus && fokus->window() == h.get() && !imFeld &&
            !(z->N >= 1 && z->N <= 20 && z->L >= 0 && z->L < z->N && z->M >= -z->L && z->M <= z->L))
            return "n, l, m = " + std::to_string(z->N) + ", " + std::to_string(z->L) + ", " +
                   std::to_string(z->M) + " with the focus on " + fokus->objectName().toStdString();
        return {};
    };
    EXPECT_TRUE(affe.Run()) << affe.Where();
    EXPECT_GT(affe.Counts().Total(), 0);
}

// A seed that once broke an invariant joins this list as a regular test.
INSTANTIATE_TEST_SUITE_P(OrbitSaaten, Affe, ::testing::Values(1u, 2u, 3u));

} // namespace

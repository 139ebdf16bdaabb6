// The monkey on Kubiko: seeded random use of the main window, the settings, the
// evaluation and the info screen, also while a run of a million dice goes on at full
// speed. After each step: the history only falls, the first count is the one set,
// every die has a valid code, and the table's numbers read back and add up (dice
// before minus hits is the next row's dice before).
#include "Hilfen.h"
#include "platform/Numbers.h"
#include "platform/testing/Monkey.h"

#include <QScrollBar>

#include <string>

namespace {

/// A cell of the history table as a whole number; "16,8%" as its share.
std::optional<long long> Zahl(const QString& zelle) { return plat::ParseInt(zelle.trimmed().toStdString()); }

std::string Pruefen(THaupt_Formular& h)
{
    const TLaufzustand& z = h.Lauf();
    if (z.Verlauf.empty())
        return "empty history";
    if (z.AnfangsAnzahl < 1 || z.AnfangsAnzahl > 1000000)
        return "initial count " + std::to_string(z.AnfangsAnzahl);
    if (z.Verlauf[0] != z.AnfangsAnzahl)
        return "history starts at " + std::to_string(z.Verlauf[0]) + ", set " +
               std::to_string(z.AnfangsAnzahl);
    for (std::size_t k = 1; k < z.Verlauf.size(); ++k)
        if (z.Verlauf[k] < 0 || z.Verlauf[k] > z.Verlauf[k - 1])
            return "history rises at throw " + std::to_string(k);
    if (z.Wuerfler) {
        const TWuerfler& w = *z.Wuerfler;
        if (w.AnzahlUebrig() + w.AnzahlTreffer() + w.AnzahlZerfallen() != static_cast<int>(w.Wuerfel.size()))
            return "a die with an invalid code";
        if (static_cast<int>(w.Wuerfel.size()) > z.AnfangsAnzahl)
            return "more dice than set";
    }
    const auto* g = plat::test::Find<plat::StringGrid>(&h, "StringGrid1");
    std::optional<long long> vorherNaechste;
    for (int r = g->RowCount() - 1; r >= 1; --r) {
        const QString schritt = g->Cells(0, r), vorher = g->Cells(1, r), treffer = g->Cells(2, r);
        if (schritt.trimmed().isEmpty())
            continue;
        const auto s = Zahl(schritt), v = Zahl(vorher), t = Zahl(treffer);
        if (!s || !v || (!treffer.trimmed().isEmpty() && !t))
            return "table row " + std::to_string(r) +
                   " does not read back: " + (schritt + " | " + vorher + " | " + treffer).toStdString();
        QString anteil = g->Cells(3, r).trimmed();
        if (!anteil.isEmpty()) {
            anteil.replace(',', '.');
            anteil.remove('%');
            if (!plat::ParseReal(anteil.toStdString()))
                return "share in row " + std::to_string(r) +
                       " does not read back: " + g->Cells(3, r).toStdString();
        }
        if (t && (*t < 0 || *t > *v))
            return "row " + std::to_string(r) + ": more hits than dice";
        if (t && vorherNaechste && *v - *t != *vorherNaechste)
            return "rows " + std::to_string(r) + " and " + std::to_string(r + 1) + " do not add up";
        vorherNaechste = v;
    }
    return {};
}

class Affe : public FensterTest<::testing::TestWithParam<std::uint64_t>> { };

TEST_P(Affe, ZufaelligeBedienung)
{
    Entwurfsgroesse();
    // Full speed, so that runs go on between the monkey's steps.
    plat::test::Find<QScrollBar>(h, "ScrollBar1")->setValue(100);
    plat::test::Monkey affe(plat::test::MonkeySeed(GetParam()), plat::test::MonkeySteps(1500));
    affe.Avoid = {"Druck", "ENDE", "Beenden"};
    affe.Windows = [&] { return QList<QWidget*>{h, fenster->Auswertung}; };
    affe.Reopen = [&] { h->show(); };
    affe.Check = [&] { return Pruefen(*h); };
    EXPECT_TRUE(affe.Run()) << affe.Where();
    EXPECT_GT(affe.Counts().Total(), 0);
}

// A seed that once broke an invariant joins this list as a regular test.
INSTANTIATE_TEST_SUITE_P(KubikoSaaten, Affe, ::testing::Values(1u, 2u, 3u));

} // namespace

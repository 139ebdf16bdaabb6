// The monkey on Folimar-Zoom: seeded random use of the main window with its zoom and
// pan, the lattice and beam dialogs (beams of up to 200,000 particles among them),
// the angle distribution, the info screen and the flight of the beam, which runs from
// its frame timer meanwhile. After each step: the lattice keeps the dialog's rules, the
// beam's counts add up to its particles, the scale stays within the zoom's limits, the
// angle table's numbers read back, and the flight's clock and screen add up.
#include "Hauptfenster.h"
#include "foilscatter/Flug.h"
#include "foilscatter/FlugFormular.h"
#include "platform/Numbers.h"
#include "platform/testing/Monkey.h"

#include <QAction>

#include <cmath>
#include <string>

namespace {

std::string Pruefen(TForm3& h, TForm7& winkel)
{
    const TGittereinstellungen& g = h.Einstellungen().Gitter;
    if (g.Breite < 10 || g.Breite > 100 || g.Hoehe < g.Breite || g.Breite * g.Hoehe > 10000 || g.Winkel < 0 ||
        g.Winkel > 29)
        return "lattice " + std::to_string(g.Breite) + " x " + std::to_string(g.Hoehe) + ", " +
               std::to_string(g.Winkel) + " degrees";
    if (!h.Gitter() || h.Gitter()->Gitteratome().empty())
        return "no lattice";
    if (const TAlphateilchenSchar* s = h.Schar()) {
        int summe = 0;
        for (int w = 0; w <= 180; ++w)
            summe += s->Haeufigkeit(w);
        if (summe != s->Anzahl())
            return "the angle counts add up to " + std::to_string(summe) + " of " +
                   std::to_string(s->Anzahl());
        if (s->Anzahl() > 200000)
            return "a beam of " + std::to_string(s->Anzahl()) + " particles";
    }
    if (TAusgabe* a = h.Szene()) {
        const Extended m = a->Massstab();
        if (!std::isfinite(m) || m < a->MassstabMin() * (1 - 1e-9L) || m > a->MassstabMax() * (1 + 1e-9L))
            return "scale outside the zoom's limits";
        if (!std::isfinite(a->Ursprung().x) || !std::isfinite(a->Ursprung().y))
            return "the view's origin is not finite";
    }
    if (const TFlug* f = h.Flug()) {
        if (!h.Schar() || f->Anzahl() > h.Schar()->Anzahl())
            return "a flight of " + std::to_string(f->Anzahl()) + " particles without its beam";
        if (!(f->Zeit() >= 0) || f->Zeit() > f->Ende())
            return "the flight's time outside 0 .. its end";
        if (f->Karte().Gesamt() != f->Gelandet() || f->Gelandet() > f->Anzahl())
            return "the screen counts " + std::to_string(f->Karte().Gesamt()) + " hits of " +
                   std::to_string(f->Gelandet()) + " landed";
    }
    const auto* grid = Find<plat::StringGrid>(&winkel, "StringGrid1");
    for (int r = 1; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColCount(); ++c) {
            QString t = grid->Cells(c, r).trimmed();
            if (t.isEmpty())
                continue;
            t.replace(',', '.');
            t.remove('%');
            t.remove(QChar(0xB0)); // degrees
            // An angle range "10 - 20" reads as two numbers.
            for (const QString& teil : t.split(QRegularExpression("\\s*[-–]\\s*(?=\\d)"), Qt::SkipEmptyParts))
                if (!plat::ParseReal(teil.trimmed().toStdString()))
                    return "angle table cell " + std::to_string(c) + "," + std::to_string(r) +
                           " does not read back: " + grid->Cells(c, r).toStdString();
        }
    return {};
}

class Affe : public Hauptfenster, public ::testing::WithParamInterface<std::uint64_t> { };

TEST_P(Affe, ZufaelligeBedienung)
{
    h->Threads = 0; // every core: beams of 200,000 particles come up
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kSchritte = 400; // such a beam takes a minute under the sanitizers
#else
    constexpr int kSchritte = 1500;
#endif
    plat::test::Monkey affe(plat::test::MonkeySeed(GetParam()), plat::test::MonkeySteps(kSchritte));
    affe.Avoid = {"Druck", "ENDE", "Beenden"};
    affe.Windows = [&] { return QList<QWidget*>{h, f->Winkel.get(), h->Flugfenster()}; };
    // The flight's window is open and its flight running whenever there is a beam; the
    // monkey may pause or close it, then the next check opens and starts it again.
    auto fliegen = [&] {
        if (!h->Flugfenster()->isVisible())
            Find<QAction>(h, "Flugaktion")->trigger();
        if (h->Flug() && !h->Flug()->Laeuft())
            Find<QPushButton>(h->Flugfenster(), "Button1")->click();
    };
    affe.Check = [&] {
        std::string fehler = Pruefen(*h, *f->Winkel);
        if (fehler.empty() && !QApplication::activeModalWidget())
            fliegen();
        return fehler;
    };
    EXPECT_TRUE(affe.Run()) << affe.Where();
    EXPECT_GT(affe.Counts().Total(), 0);
}

// A seed that once broke an invariant joins this list as a regular test.
INSTANTIATE_TEST_SUITE_P(FolimarSaaten, Affe, ::testing::Values(1u, 2u, 3u));

} // namespace

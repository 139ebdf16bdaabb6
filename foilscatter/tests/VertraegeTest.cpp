#include "foilscatter/Alphateilchen.h"
#include "platform/RasterLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The preconditions of the fast code stop the program where checks run (Debug and
// sanitizer builds); elsewhere they cost nothing and the test has nothing to see.
TEST(Vertraege, StepsAndLinesOutsideTheirRangeStop)
{
#if PLAT_CHECKS_ACTIVE
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<TBahnschritt> schritte(3);
    for (std::size_t i = 0; i < schritte.size(); ++i)
        schritte[i] = TBahnschritt{Punkt(Extended(i), 0.0L), Vektor(1.0L, 0.0L), 1.0L};
    const TBahn bahn(schritte);
    EXPECT_EQ(bahn[2].Start.x, 2.0L);
    EXPECT_DEATH(bahn[3], "check failed: i < anzahl_");
    plat::LineSpan s;
    EXPECT_DEATH(plat::ClipLine({0, 0}, {plat::LineLimit, 0}, 10, 10, s), "check failed");
#else
    GTEST_SKIP() << "checks are compiled away in this build";
#endif
}

} // namespace

#include "orbitview/Bildgrundlagen.h"

#include <gtest/gtest.h>

namespace orbitview {
namespace {

// The radial table takes only the squared distances it was prepared for, where checks
// run (Debug and sanitizer builds).
TEST(Vertraege, RadialTableOutsideItsRangeStops)
{
#if PLAT_CHECKS_ACTIVE
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TRadialTabelle t;
    t.Beginne(10);
    t.Markiere(10);
    EXPECT_DEATH(t.Markiere(11), "check failed");
    EXPECT_DEATH(t.Markiere(-1), "check failed");
    EXPECT_DEATH(t.Beginne(TRadialTabelle::Grenze + 1), "check failed");
#else
    GTEST_SKIP() << "checks are compiled away in this build";
#endif
}

} // namespace
} // namespace orbitview

#include "platform/Check.h"

#include <gtest/gtest.h>

namespace {

int Zaehle(int& n)
{
    ++n;
    return n;
}

// In Debug and sanitizer builds a failed check names its condition and ends the
// program; in release builds the condition is not even evaluated.
TEST(Check, StopsOnAFailedConditionWhereActive)
{
    int n = 0;
    PLAT_CHECK(Zaehle(n) > 0);
#if PLAT_CHECKS_ACTIVE
    EXPECT_EQ(n, 1);
    EXPECT_DEATH(PLAT_CHECK(n == 2), "check failed: n == 2");
#else
    EXPECT_EQ(n, 0);
    PLAT_CHECK(n == 2); // compiled away
#endif
}

} // namespace

#pragma once
/// Platform unit for model code (platform_base): plain C++, no Qt.
/// Checks of the preconditions that fast code states: active in Debug builds and in the
/// sanitizer build (PLAT_CHECKS), compiled away in release builds, where the condition
/// is not even evaluated. A failed check names the condition and its place on stderr and
/// aborts. Plain C++, no Qt.

#include <cstdio>
#include <cstdlib>

#if defined(PLAT_CHECKS) || !defined(NDEBUG)
#define PLAT_CHECKS_ACTIVE 1
#define PLAT_CHECK(condition)                                                                              \
    (__builtin_expect(static_cast<bool>(condition), 1) ? void(0)                                           \
                                                       : ::plat::CheckFailed(#condition, __FILE__, __LINE__))
#else
#define PLAT_CHECKS_ACTIVE 0
#define PLAT_CHECK(condition) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

namespace plat {

[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace plat

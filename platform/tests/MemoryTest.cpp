// Heap arenas: a program whose threads rebuild large work again and again limits
// them, so that freed memory is not left scattered over one arena per thread.
#include "platform/MappedMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

TEST(Speicher, HoechstensZweiArenenFuerAchtThreads)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers bring their own allocator";
#else
    if (plat::HeapArenas() == 0)
        GTEST_SKIP() << "the C library does not count its arenas";
    plat::LimitHeapArenas(2);
    // Eight threads allocate at the same time, each in a loop, so that they contend.
    std::atomic<int> bereit{0};
    std::vector<std::thread> arbeiter;
    for (int t = 0; t < 8; ++t)
        arbeiter.emplace_back([&] {
            ++bereit;
            while (bereit < 8) { }
            std::vector<std::unique_ptr<char[]>> bloecke;
            for (int i = 0; i < 20000; ++i)
                bloecke.emplace_back(new char[64 + i % 512]);
        });
    for (auto& a : arbeiter)
        a.join();
    EXPECT_LE(plat::HeapArenas(), 2);
#endif
}

} // namespace

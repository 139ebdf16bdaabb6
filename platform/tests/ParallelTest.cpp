/*
 * Exercises the parallel loop with threads of its own and with a shared WorkerPool. The loop
 * bodies run on several threads, so they record what they see in atomics or under a mutex, and the
 * test thread compares the totals once ParallelFor has returned. Beyond the split into ranges, the
 * tests cover the First and Waiting callbacks, exceptions from the body and from Waiting, nested
 * and simultaneous loops on one pool, and the number of workers under a CPU affinity mask.
 */
#include "platform/Parallel.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// One loop to run: count indices in ranges of the given length. With workers 0 the loop picks the
// number itself.
struct Fall {
    long long count, range;
    int workers;
    bool pool;
};

// Every index once, in ranges of the asked length (the last may be shorter), each
// worker number in range and never busy twice at once.
TEST(ParallelFor, EveryIndexOnceInWholeRanges)
{
    const Fall faelle[] = {
        {0, 1, 0, false},   {1, 1, 0, false},  {1000, 1, 4, false}, {1000, 7, 3, false}, {1000, 256, 0, false},
        {5, 100, 8, false}, {1000, 1, 4, true}, {999, 10, 0, true},  {3, 1, 16, true},
        {1, 1, 0, true}, {77, 5, 2, true},
    };
    for (const Fall& f : faelle) {
        plat::WorkerPool pool(4);
        std::vector<std::atomic<int>> mal(static_cast<std::size_t>(f.count));
        // One slot per possible worker number, above zero while that worker is inside the body.
        std::vector<std::atomic<int>> belegt(plat::MaxWorkers);
        std::atomic<int> schlecht{0};
        plat::ParallelOptions o;
        o.Workers = f.workers;
        o.Pool = f.pool ? &pool : nullptr;
        // With a pool its thread count bounds the worker numbers, not o.Workers: the case {3, 1,
        // 16, true} asks for 16 on a pool of 4.
        const int grenze = f.pool ? pool.Threads() : plat::WorkerCount(f.workers);
        plat::ParallelFor(
            f.count, f.range,
            [&](long long b, long long e, int w) {
                // fetch_add returns the value from before, so anything but 0 means that a second
                // thread is in the body under the same worker number.
                if (w < 0 || w >= grenze || belegt[std::size_t(w)].fetch_add(1) != 0)
                    ++schlecht;
                // A range starts at a multiple of the length and is full unless it ends at count.
                // With 1000 and 7 the last one runs from 994 to 1000 and has 6 indices; with 5 and
                // 100 the only one is 0 to 5.
                if (b % f.range != 0 || (e - b != f.range && e != f.count) || e <= b)
                    ++schlecht;
                for (long long i = b; i < e; ++i)
                    ++mal[std::size_t(i)];
                // Gives other threads a chance to run while the slot is still taken, so that a
                // worker number used twice is more likely to be noticed.
                std::this_thread::yield();
                belegt[std::size_t(w)].fetch_sub(1);
            },
            o);
        EXPECT_EQ(schlecht.load(), 0) << f.count << " " << f.range;
        for (long long i = 0; i < f.count; ++i)
            ASSERT_EQ(mal[std::size_t(i)].load(), 1) << f.count << " " << f.range << " at " << i;
    }
}

TEST(ParallelFor, FirstRunsOnceAlsoWithoutRanges)
{
    // Zero is the special case: the body has no range to run, yet First must still be called.
    for (const long long count : {0LL, 1LL, 10000LL}) {
        std::atomic<int> erstes{0};
        plat::ParallelOptions o;
        o.Workers = 4;
        o.First = [&] { ++erstes; };
        plat::ParallelFor(count, 16, [](long long, long long, int) {}, o);
        EXPECT_EQ(erstes.load(), 1) << count;
    }
}

TEST(ParallelFor, FailureStopsTheOthersAndIsRethrown)
{
    plat::WorkerPool pool(3);
    for (const bool mitPool : {false, true}) {
        std::atomic<long long> getan{0};
        plat::ParallelOptions o;
        o.Workers = 3;
        o.Pool = mitPool ? &pool : nullptr;
        EXPECT_THROW(plat::ParallelFor(
                         1000000, 1,
                         [&](long long b, long long, int) {
                             // Ranges have length 1, so exactly one call sees b == 50 and throws,
                             // early in a loop of a million.
                             if (b == 50)
                                 throw std::runtime_error("voll");
                             ++getan;
                         },
                         o),
                     std::runtime_error);
        // Had the other workers carried on to the end, the count would be 999999, every index but
        // the one that threw.
        EXPECT_LT(getan.load(), 1000000 - 1); // the rest was left undone
    }
    // The pool works on afterwards.
    std::atomic<int> n{0};
    plat::ParallelOptions o;
    // This is the pool that has just carried a failed loop; all 100 calls show that it lost no
    // work and keeps no old error.
    o.Pool = &pool;
    plat::ParallelFor(100, 1, [&](long long, long long, int) { ++n; }, o);
    EXPECT_EQ(n.load(), 100);
}

TEST(ParallelFor, WaitingRunsOnTheCallerWhileWorkersWork)
{
    const std::thread::id rufer = std::this_thread::get_id();
    std::atomic<int> warten{0}, fremd{0};
    plat::ParallelOptions o;
    o.Workers = 1; // still on a thread of its own, so that the caller can wait
    // The single worker needs two ranges of 30 ms, about 60 ms in all, which leaves room for some
    // 30 calls at 2 ms. Asking for only 5 below allows for a slow machine.
    o.WaitInterval = std::chrono::milliseconds(2);
    o.Waiting = [&] { ++warten; };
    plat::ParallelFor(
        2, 1,
        [&](long long, long long, int) {
            // Counts bodies that run on the calling thread; there must be none, or the caller
            // could not serve Waiting meanwhile.
            if (std::this_thread::get_id() == rufer)
                ++fremd;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        },
        o);
    EXPECT_GE(warten.load(), 5);
    EXPECT_EQ(fremd.load(), 0);

    // A failing display stops the loop as a failing body does.
    std::atomic<long long> getan{0};
    // This exception starts on the caller, not on a worker, and has to stop the worker before it
    // leaves ParallelFor.
    o.Waiting = [] { throw std::runtime_error("Anzeige"); };
    EXPECT_THROW(plat::ParallelFor(
                     100000, 1,
                     [&](long long, long long, int) {
                         ++getan;
                         // 100000 ranges of at least 50 µs would take one worker 5 s or more, so a
                         // stop after the first few waits leaves most of them undone.
                         std::this_thread::sleep_for(std::chrono::microseconds(50));
                     },
                     o),
                 std::runtime_error);
    EXPECT_LT(getan.load(), 100000);
}

// The outer bodies occupy the pool's threads while they start inner loops on the same pool. An
// inner loop must therefore get done without waiting for a free thread, or the test would hang.
TEST(ParallelFor, LoopsInsideLoopsAndFromTwoThreadsShareOnePool)
{
    plat::WorkerPool pool(4);
    plat::ParallelOptions o;
    o.Pool = &pool;
    std::vector<std::atomic<int>> innen(12 * 7);
    plat::ParallelFor(
        12, 1,
        [&](long long a, long long, int) {
            // Each pair (a, b) has its own slot: a = 2, b = 3 is slot 17 of 84.
            plat::ParallelFor(7, 1, [&](long long b, long long, int) { ++innen[std::size_t(a * 7 + b)]; }, o);
        },
        o);
    for (const auto& n : innen)
        EXPECT_EQ(n.load(), 1);

    // The second thread fills slots 5000 to 9999 and the caller 0 to 4999, so ranges mixed up
    // between the two loops would show as a count other than 1.
    std::vector<std::atomic<int>> beide(2 * 5000);
    std::thread zweiter([&] {
        plat::ParallelFor(5000, 3, [&](long long b, long long e, int) {
            for (long long i = b; i < e; ++i)
                ++beide[std::size_t(5000 + i)];
        }, o);
    });
    plat::ParallelFor(5000, 3, [&](long long b, long long e, int) {
        for (long long i = b; i < e; ++i)
            ++beide[std::size_t(i)];
    }, o);
    // The join comes before the check, as the caller's loop may finish while the other is still
    // writing.
    zweiter.join();
    for (const auto& n : beide)
        EXPECT_EQ(n.load(), 1);
}

// A program pinned to fewer cores starts fewer workers.
TEST(ParallelFor, WorkersFollowTheAffinityMask)
{
    cpu_set_t alt;
    ASSERT_EQ(sched_getaffinity(0, sizeof(alt), &alt), 0);
    // The smaller masks are built from CPUs the process may already use, since the kernel refuses
    // a mask without a permitted one.
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &alt))
            cpus.push_back(c);
    for (const std::size_t k : {std::size_t(1), std::size_t(2)}) {
        if (cpus.size() < k)
            continue;
        cpu_set_t neu;
        CPU_ZERO(&neu);
        for (std::size_t i = 0; i < k; ++i)
            CPU_SET(cpus[i], &neu);
        // Pid 0 means the calling thread; threads it starts from now on inherit the mask.
        ASSERT_EQ(sched_setaffinity(0, sizeof(neu), &neu), 0);
        // The number must follow the current mask, so a value remembered from an earlier call
        // would fail here.
        EXPECT_EQ(plat::AvailableWorkers(), int(k));
        EXPECT_EQ(plat::WorkerCount(0), int(k));
        std::mutex m;
        std::vector<int> gesehen;
        plat::ParallelFor(10000, 1, [&](long long, long long, int w) {
            const std::lock_guard<std::mutex> g(m);
            gesehen.push_back(w);
        });
        // Worker numbers start at 0, so with k CPUs the largest one seen may be k - 1.
        for (int w : gesehen)
            EXPECT_LT(w, int(k));
        // Puts the old mask back before the next round and for later tests. The checks since the
        // change are EXPECTs, so a failure there does not skip this line.
        ASSERT_EQ(sched_setaffinity(0, sizeof(alt), &alt), 0);
    }
    // An explicit number is taken as it is, even on a machine with fewer cores, up to the limit
    // MaxWorkers.
    EXPECT_EQ(plat::WorkerCount(3), 3);
    EXPECT_EQ(plat::WorkerCount(1000), plat::MaxWorkers);
}

} // namespace

#pragma once
/// Platform unit for model code (platform_base): plain C++, no Qt.
/// Loops over an index range on several threads, and helper threads kept between such
/// loops. Plain C++ for model code: no Qt.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

/// The most workers a loop starts, whatever is asked for.
constexpr int MaxWorkers = 64;

/// The CPUs this process may run on (its affinity mask, so a program pinned to two
/// cores counts two), at least 1 and at most MaxWorkers.
int AvailableWorkers();

/// The workers a loop asked for `requested` (0: AvailableWorkers()) may use at the most:
/// per-worker state indexed by the loop's worker number needs this many slots.
int WorkerCount(int requested);

/// Helper threads started once and kept for every later loop that is handed them:
/// starting threads anew for each loop costs more than a small loop's work. One loop
/// runs on them at a time; a loop started while another runs (from inside it, or from a
/// second thread) runs on its caller alone.
class WorkerPool {
public:
    /// WorkerCount(workers) threads; fewer if the system gives no more.
    explicit WorkerPool(int workers = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The threads that did start.
    int Threads() const { return static_cast<int>(threads_.size()); }

private:
    friend class ParallelRun;
    // Runs job(worker) on the first `workers` threads; false (nothing run) if the pool
    // is busy or this is one of its threads.
    bool Start(int workers, const std::function<void(int)>& job);
    void Wait();
    bool WaitFor(std::chrono::milliseconds interval);
    void Loop(int index);

    std::mutex busy_, m_;
    std::condition_variable start_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    int active_ = 0;
    int open_ = 0;
    std::uint64_t round_ = 0;
    bool halt_ = false;
};

/// How a ParallelFor runs.
struct ParallelOptions {
    /// Workers to use (0: AvailableWorkers(), or the pool's threads); never more than
    /// there are ranges.
    int Workers = 0;
    /// The threads to run on; null: threads started for this loop alone.
    WorkerPool* Pool = nullptr;
    /// Runs once on one worker before it takes its first range (on the caller when the
    /// loop has no range at all).
    std::function<void()> First;
    /// Runs on the calling thread every WaitInterval while it waits for the workers
    /// (a progress display, say); if it throws, the workers stop as for a failing body.
    std::function<void()> Waiting;
    std::chrono::milliseconds WaitInterval{40};
};

/// Runs body(begin, end, worker) over the ranges [begin, end) that split [0, count),
/// each minimumRange long but the last, taken in turn by the workers (worker = 0 ..
/// WorkerCount(options.Workers) - 1, one thread each; a worker's calls never overlap).
/// The calling thread only waits while helper threads work: the body reads the
/// caller's locals, and a working caller's writes to its stack beside them would take
/// their cache lines away from the other threads. It works alone when a single worker
/// suffices and neither a pool nor Waiting is given, when the pool is busy or the caller
/// is one of its threads, or when no thread can be started. If the body (or
/// First or Waiting) throws, the workers stop after their current range and the first
/// exception is rethrown here once every worker has ended.
void ParallelFor(long long count, long long minimumRange,
                 const std::function<void(long long begin, long long end, int worker)>& body,
                 const ParallelOptions& options = {});

} // namespace plat

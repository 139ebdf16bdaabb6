/*
 * Splits an index range into pieces that workers claim from a shared atomic counter, on a pool's
 * standing threads, on threads started for one loop, or on the caller. ParallelFor builds a
 * ParallelRun, whose Run picks the way and rethrows the first stored exception at the end. The
 * pool works in numbered rounds: Start publishes a job under m_, each thread answers once in Loop,
 * and the caller must then use Wait, or WaitFor until it gives true, to free the pool.
 */
#include "platform/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <system_error>

namespace plat {

namespace {

// True on a pool's thread: a loop started there runs on its caller alone.
thread_local bool poolThread = false;

} // namespace

int AvailableWorkers()
{
    // The mask may name more CPUs than a cpu_set_t holds: grow it until it fits.
    for (int cpus = 1024; cpus <= (1 << 16); cpus *= 2) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            break;
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        CPU_ZERO_S(size, set);
        const bool ok = sched_getaffinity(0, size, set) == 0;
        const int n = ok ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (ok)
            return std::clamp(n, 1, MaxWorkers);
        // EINVAL says the buffer is smaller than the kernel's mask, so a doubled one may do; a
        // larger size cures no other error.
        if (errno != EINVAL)
            break;
    }
    const unsigned n = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(n), 1, MaxWorkers);
}

int WorkerCount(int requested) { return requested > 0 ? std::min(requested, MaxWorkers) : AvailableWorkers(); }

// ---- the pool ------------------------------------------------------------------------------

WorkerPool::WorkerPool(int workers)
{
    const int n = WorkerCount(workers);
    for (int t = 0; t < n; ++t) {
        try {
            threads_.emplace_back([this, t] { Loop(t); });
        } catch (const std::system_error&) {
            break; // a thread that cannot start leaves its share to the others
        }
    }
}

WorkerPool::~WorkerPool()
{
    {
        // Set under m_, or a thread that has just found nothing to do could miss the notification
        // and sleep on, and join would hang.
        const std::lock_guard<std::mutex> g(m_);
        halt_ = true;
    }
    start_.notify_all();
    for (auto& t : threads_)
        t.join();
}

bool WorkerPool::Start(int workers, const std::function<void(int)>& job)
{
    if (poolThread || threads_.empty() || !busy_.try_lock())
        return false;
    {
        const std::lock_guard<std::mutex> g(m_);
        job_ = &job;
        active_ = std::min(workers, Threads());
        // Every thread checks in, even those past active_: with 8 threads and 3 active, open_
        // falls from 8 to 0. So none can still be about to read this round's job_ when the next
        // Start replaces it.
        open_ = Threads();
        ++round_;
    }
    start_.notify_all();
    return true;
}

// True ends the round and releases busy_; false leaves the round running and busy_ held, so the
// caller must wait again.
bool WorkerPool::WaitFor(std::chrono::milliseconds interval)
{
    std::unique_lock<std::mutex> g(m_);
    if (!done_.wait_for(g, interval, [&] { return open_ == 0; }))
        return false;
    job_ = nullptr;
    g.unlock();
    busy_.unlock();
    return true;
}

void WorkerPool::Wait()
{
    {
        std::unique_lock<std::mutex> g(m_);
        done_.wait(g, [&] { return open_ == 0; });
        job_ = nullptr;
    }
    busy_.unlock();
}

void WorkerPool::Loop(int index)
{
    poolThread = true;
    std::uint64_t seen = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        bool mine = false;
        {
            std::unique_lock<std::mutex> g(m_);
            // Comparing round numbers copes with spurious wake-ups and with a thread that gets
            // here only after the first Start has notified: its seen is 0, round_ already 1.
            start_.wait(g, [&] { return halt_ || round_ != seen; });
            if (halt_)
                return;
            seen = round_;
            job = job_;
            mine = index < active_;
        }
        if (mine)
            (*job)(index); // the job catches what its body throws
        const std::lock_guard<std::mutex> g(m_);
        if (--open_ == 0)
            done_.notify_all();
    }
}

// ---- the loop ------------------------------------------------------------------------------

class ParallelRun {
public:
    using Body = std::function<void(long long, long long, int)>;

    ParallelRun(long long count, long long range, const Body& body, const ParallelOptions& o)
        : count_(count), range_(std::max(range, 1LL)), body_(body), o_(o)
    {
        // Rounds up: 10 indices in ranges of 4 make (10 + 3) / 4 = 3 ranges, so 8 workers asked
        // for become 3.
        const long long ranges = count_ > 0 ? (count_ + range_ - 1) / range_ : 0;
        const int asked = o.Pool && o.Workers <= 0 ? o.Pool->Threads() : WorkerCount(o.Workers);
        workers_ = static_cast<int>(std::clamp<long long>(ranges, 1, std::max(asked, 1)));
    }

    void Run()
    {
        if (count_ <= 0) {
            First();
            return;
        }
        // A pool takes even a single range: its threads are there already, and arithmetic
        // on them ran at twice the speed it did on a GUI thread (measured in orbitview's
        // pictures).
        const bool threads = workers_ > 1 || o_.Waiting || o_.Pool;
        if (!threads || !(o_.Pool ? OnPool() : OnOwnThreads()))
            Work(0, true); // alone: one worker, or no thread to be had
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    // The worker that runs First: the last to start, so that the others are well on
    // their way while it does.
    bool TakesFirst(int worker) const { return worker == workers_ - 1; }

    void First()
    {
        if (o_.First && !firstTaken_.exchange(true))
            o_.First();
    }

    void Work(int worker, bool first)
    {
        try {
            if (first)
                First();
            while (!stop_.load(std::memory_order_relaxed)) {
                // Each claim is a distinct start: with count 10 and range 4 the workers draw 0, 4
                // and 8, the last cut to [8, 10), and a draw of 12 ends its worker. Relaxed order
                // is enough, as the counter only hands out numbers and publishes no data.
                const long long begin = next_.fetch_add(range_, std::memory_order_relaxed);
                if (begin >= count_)
                    return;
                body_(begin, std::min(count_, begin + range_), worker);
            }
        } catch (...) {
            Fail(std::current_exception());
        }
    }

    void Fail(std::exception_ptr e)
    {
        stop_.store(true, std::memory_order_relaxed);
        const std::lock_guard<std::mutex> lock(errorMutex_);
        if (!error_)
            error_ = std::move(e);
    }

    void Waiting()
    {
        if (!o_.Waiting || stop_.load(std::memory_order_relaxed))
            return;
        try {
            o_.Waiting();
        } catch (...) {
            Fail(std::current_exception());
        }
    }

    bool OnPool()
    {
        // The pool keeps only a pointer to this local, so the function must not leave before the
        // round has ended, not even by an exception from the Waiting callback.
        const std::function<void(int)> job = [this](int worker) { Work(worker, TakesFirst(worker)); };
        WorkerPool& pool = *o_.Pool;
        // Lowered before Start, as TakesFirst compares with workers_ on the pool's threads: too
        // large a number would leave First to a worker that does not exist.
        workers_ = std::min(workers_, std::max(pool.Threads(), 1));
        if (!pool.Start(workers_, job))
            return false;
        if (o_.Waiting) {
            while (!pool.WaitFor(o_.WaitInterval))
                Waiting();
        } else {
            pool.Wait();
        }
        return true;
    }

    bool OnOwnThreads()
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < workers_; ++t) {
            // Counted before the thread exists, since a short one may finish and subtract itself
            // before emplace_back returns.
            running_.fetch_add(1);
            try {
                threads.emplace_back([this, t] {
                    Work(t, TakesFirst(t));
                    if (running_.fetch_sub(1) == 1) {
                        // Under the mutex the notification cannot fall between the caller's test
                        // of running_ and its sleep, which would cost up to another WaitInterval.
                        const std::lock_guard<std::mutex> g(doneMutex_);
                        done_.notify_all();
                    }
                });
            } catch (const std::system_error&) {
                running_.fetch_sub(1);
                break; // the threads that did start share the work
            }
        }
        if (threads.empty())
            return false;
        if (static_cast<int>(threads.size()) < workers_)
            First(); // its worker did not start
        if (o_.Waiting) {
            std::unique_lock<std::mutex> g(doneMutex_);
            while (!done_.wait_for(g, o_.WaitInterval, [&] { return running_.load() == 0; })) {
                // Released meanwhile, or the last worker would block on the mutex until the
                // callback returns.
                g.unlock();
                Waiting();
                g.lock();
            }
        }
        for (auto& t : threads)
            t.join();
        return true;
    }

    const long long count_, range_;
    const Body& body_;
    const ParallelOptions& o_;
    int workers_ = 1;
    std::atomic<long long> next_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> firstTaken_{false};
    std::mutex errorMutex_;
    std::exception_ptr error_;
    std::atomic<int> running_{0};
    std::mutex doneMutex_;
    std::condition_variable done_;
};

void ParallelFor(long long count, long long minimumRange,
                 const std::function<void(long long begin, long long end, int worker)>& body,
                 const ParallelOptions& options)
{
    ParallelRun(count, minimumRange, body, options).Run();
}

} // namespace plat

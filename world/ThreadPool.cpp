#include "world/ThreadPool.h"

#include <chrono>

ThreadPool::ThreadPool(unsigned workerCount)
{
    workers.reserve(workerCount);
    for (unsigned i = 0; i < workerCount; ++i) {
        workers.emplace_back(&ThreadPool::workerLoop, this);
    }
}

// No batch is open while the pool ends (runEach returns only when its batch is done), so every
// worker is asleep or watching and leaves at once.
ThreadPool::~ThreadPool()
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        stop = true;
    }
    batchOpened.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

// The batch closes (no worker can join it any more) once every call is taken; the caller then waits
// only for the calls still running on workers, which are short.
void ThreadPool::runEach(int count, const std::function<void(int)>& job)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        batchJob = &job;
        nextCall.store(0, std::memory_order_relaxed);
        callCount.store(count, std::memory_order_relaxed);
        ++batchNumber;
        batchesOpened.store(batchNumber, std::memory_order_release);
    }
    batchOpened.notify_all();
    workThroughBatch(job);
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        batchJob = nullptr;
    }
    while (workersInBatch.load(std::memory_order_acquire) > 0) {
        std::this_thread::yield();
    }
}

void ThreadPool::workThroughBatch(const std::function<void(int)>& job)
{
    const int count = callCount.load(std::memory_order_relaxed);
    for (int call = nextCall.fetch_add(1, std::memory_order_relaxed); call < count;
         call = nextCall.fetch_add(1, std::memory_order_relaxed)) {
        job(call);
    }
}

void ThreadPool::watchForNextBatch(unsigned batchSeen, std::chrono::microseconds watchTime) const
{
    const auto until = std::chrono::steady_clock::now() + watchTime;
    while (batchesOpened.load(std::memory_order_acquire) == batchSeen &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
}

// After a batch a worker watches long enough for the caller to finish its last chunk and open the
// next tick of a frame that runs several: a worker that fell asleep in that gap joined the next
// tick 40 to 140 us late.
void ThreadPool::workerLoop()
{
    constexpr auto afterBatch = std::chrono::microseconds{500};
    unsigned batchSeen = 0;
    while (true) {
        const std::function<void(int)>* job = nullptr;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            // A batch that closed before this worker woke still counts as seen: the worker then
            // watches for the next one, which in a threaded step follows at once.
            batchOpened.wait(lock, [&] { return stop || batchNumber != batchSeen; });
            if (stop) {
                return;
            }
            batchSeen = batchNumber;
            job = batchJob;
            workersInBatch += job ? 1 : 0;
        }
        if (job) {
            workThroughBatch(*job);
            workersInBatch.fetch_sub(1, std::memory_order_release);
        }
        watchForNextBatch(batchSeen, afterBatch);
    }
}

#include "world/ThreadPool.h"

#include <algorithm>
#include <chrono>

namespace {

thread_local int workerIndex = -1;

std::atomic<std::chrono::milliseconds::rep> waitBoundMilliseconds{
    ThreadPool::defaultWaitBound.count()};

} // namespace

// hardware_concurrency may report 0; without a worker waitAll would never return.
ThreadPool::ThreadPool(unsigned workerCount)
{
    unsigned count = std::max(workerCount, 1u);
    workers.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        workers.emplace_back(&ThreadPool::workerLoop, this, static_cast<int>(i));
    }
}

// Workers finish the tasks still queued, then leave; sleeping workers leave without running any.
ThreadPool::~ThreadPool()
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        stop = true;
    }
    taskAvailable.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

// activeTasks rises before a task is visible, so waitAll cannot see 0 while one is still queued.
void ThreadPool::enqueue(std::function<void()> task)
{
    ++activeTasks;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        tasks.push_back(std::move(task));
    }
    taskAvailable.notify_one();
}

void ThreadPool::enqueueAll(std::vector<std::function<void()>> batch)
{
    activeTasks += static_cast<int>(batch.size());
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        for (std::function<void()>& task : batch) {
            tasks.push_back(std::move(task));
        }
    }
    taskAvailable.notify_all();
}

void ThreadPool::waitAll()
{
    std::unique_lock<std::mutex> lock(waitMutex);
    while (activeTasks > 0) {
        allDone.wait_for(lock, waitBound());
    }
}

// The batch closes (no worker can join it any more) once every call is taken; the caller then
// waits only for the calls still running on workers, which are short.
void ThreadPool::runEach(int count, const std::function<void(int)>& job)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        batchJob = &job;
        untakenCalls = static_cast<uint64_t>(count) << 32;
        ++batchNumber;
        batchesOpened.store(batchNumber, std::memory_order_release);
    }
    taskAvailable.notify_all();
    const int ownIndex = workerIndex;
    workerIndex = static_cast<int>(workerCount());
    workThroughBatch(job, true);
    workerIndex = ownIndex;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        batchJob = nullptr;
    }
    while (workersInBatch.load(std::memory_order_acquire) > 0) {
        std::this_thread::yield();
    }
}

void ThreadPool::workThroughBatch(const std::function<void(int)>& job, bool fromFront)
{
    uint64_t untaken = untakenCalls.load(std::memory_order_acquire);
    while (true) {
        const auto front = static_cast<uint32_t>(untaken);
        const auto back = static_cast<uint32_t>(untaken >> 32);
        if (front >= back) {
            return;
        }
        const uint64_t taken = fromFront ? untaken + 1 : untaken - (uint64_t{1} << 32);
        if (untakenCalls.compare_exchange_weak(untaken, taken, std::memory_order_acq_rel)) {
            job(static_cast<int>(fromFront ? front : back - 1));
            untaken = untakenCalls.load(std::memory_order_acquire);
        }
    }
}

void ThreadPool::watchForNextBatch(unsigned batchSeen) const
{
    constexpr auto watchTime = std::chrono::microseconds{50};
    const auto until = std::chrono::steady_clock::now() + watchTime;
    while (batchesOpened.load(std::memory_order_acquire) == batchSeen &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
}

void ThreadPool::setWaitBound(std::chrono::milliseconds bound)
{
    waitBoundMilliseconds = std::max(bound, std::chrono::milliseconds{1}).count();
}

std::chrono::milliseconds ThreadPool::waitBound()
{
    return std::chrono::milliseconds{waitBoundMilliseconds.load()};
}

int ThreadPool::currentWorkerIndex()
{
    return workerIndex;
}

void ThreadPool::workerLoop(int index)
{
    workerIndex = index;
    unsigned batchSeen = 0;
    while (true) {
        std::function<void()> task;
        const std::function<void(int)>* job = nullptr;
        bool sawBatch = false;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            // A batch that closed before this worker woke still counts as seen: the worker then
            // watches for the next one, which in a threaded step follows at once.
            taskAvailable.wait(
                lock, [&] { return stop || !tasks.empty() || batchNumber != batchSeen; });
            sawBatch = batchNumber != batchSeen;
            if (sawBatch) {
                batchSeen = batchNumber;
                job = batchJob;
                workersInBatch += job ? 1 : 0;
            } else if (tasks.empty()) {
                return;
            } else {
                task = std::move(tasks.front());
                tasks.pop_front();
            }
        }
        if (sawBatch) {
            if (job) {
                workThroughBatch(*job, false);
                workersInBatch.fetch_sub(1, std::memory_order_release);
            }
            watchForNextBatch(batchSeen);
            continue;
        }
        task();
        // Finishing under waitMutex means the waiter is either before its test of activeTasks
        // or already waiting on allDone, so the signal cannot fall between the two.
        std::lock_guard<std::mutex> lock(waitMutex);
        if (--activeTasks == 0) {
            allDone.notify_all();
        }
    }
}

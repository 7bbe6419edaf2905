// Worker threads that run the chunk tasks of a threaded grid step, either queued one by one (the
// caller waits for them) or as one batch the caller works through beside them.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ThreadPool final {
public:
    explicit ThreadPool(unsigned workerCount);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void enqueue(std::function<void()> task);
    // Queues several tasks at once and wakes the workers once, not once per task.
    void enqueueAll(std::vector<std::function<void()>> batch);
    // Blocks until every task enqueued so far has finished.
    void waitAll();
    // Runs job(0) to job(count - 1), each once, on the workers and on the calling thread, and
    // returns when all have finished. Cheaper than a task per call: one wake-up for the workers,
    // and the caller starts at once instead of waiting for one of them to wake. While it helps, the
    // caller counts as a worker (its index is workerCount()).
    void runEach(int count, const std::function<void(int)>& job);

    unsigned workerCount() const { return static_cast<unsigned>(workers.size()); }

    // waitAll is woken by the last finishing task; between wake-ups it sleeps at most this long, a
    // guard against a lost wake-up. One setting for every pool of the process; tests raise it far
    // above any phase, so a lost wake-up shows as a stall instead of hiding behind the bound.
    static constexpr std::chrono::milliseconds defaultWaitBound{8};
    static void setWaitBound(std::chrono::milliseconds bound);
    static std::chrono::milliseconds waitBound();

    // Index of the calling worker (0..n-1), or -1 on any other thread.
    static int currentWorkerIndex();

private:
    void workerLoop(int index);
    // Takes calls of the open batch until none is left: the caller from the front, the workers
    // from the back. Each thread so keeps to about the same calls batch after batch (in a threaded
    // step, the same chunks of the grid, still in its own cache).
    void workThroughBatch(const std::function<void(int)>& job, bool fromFront);
    // Watches for the next batch for a moment before the worker goes to sleep: the phases of one
    // step follow each other within microseconds, sooner than a sleeping thread wakes.
    void watchForNextBatch(unsigned batchSeen) const;

    std::vector<std::thread> workers;
    std::deque<std::function<void()>> tasks;
    std::mutex queueMutex;
    std::condition_variable taskAvailable;
    bool stop = false;
    std::atomic<int> activeTasks{0};
    std::mutex waitMutex;
    std::condition_variable allDone;

    // The open batch of runEach (guarded by queueMutex; job is null while none is open), the calls
    // not yet taken, and the workers still inside it.
    const std::function<void(int)>* batchJob = nullptr;
    unsigned batchNumber = 0;
    // batchNumber, readable without the lock, for the watch.
    std::atomic<unsigned> batchesOpened{0};
    // The calls not yet taken: from the low 32 bits (the front) up to the high ones (the back).
    std::atomic<uint64_t> untakenCalls{0};
    std::atomic<int> workersInBatch{0};
};

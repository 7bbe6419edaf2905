// Worker threads that run the chunks of a threaded grid step as batches the caller works through
// beside them.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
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

    // Runs job(0) to job(count - 1), each once, on the workers and on the calling thread, and
    // returns when all have finished: one wake-up for the workers, and the caller starts at once
    // instead of waiting for one of them to wake. Calls are handed out in the order of their index,
    // so the caller, which starts first, takes call 0. With no workers the caller runs every call
    // itself.
    void runEach(int count, const std::function<void(int)>& job);

    unsigned workerCount() const { return static_cast<unsigned>(workers.size()); }

private:
    void workerLoop();
    // Takes calls of the open batch, lowest index first, until none is left.
    void workThroughBatch(const std::function<void(int)>& job);
    // Watches for the next batch for a moment before the worker goes to sleep: ticks run back to
    // back follow each other within microseconds, sooner than a sleeping thread wakes.
    void watchForNextBatch(unsigned batchSeen, std::chrono::microseconds watchTime) const;

    std::vector<std::thread> workers;
    std::mutex queueMutex;
    std::condition_variable batchOpened;
    bool stop = false;

    // The open batch of runEach (guarded by queueMutex; job is null while none is open).
    const std::function<void(int)>* batchJob = nullptr;
    unsigned batchNumber = 0;
    // batchNumber, readable without the lock, for the watch.
    std::atomic<unsigned> batchesOpened{0};
    // The next call to take, and the number of calls, of the open batch.
    std::atomic<int> nextCall{0};
    std::atomic<int> callCount{0};
    // The workers still inside the open batch.
    std::atomic<int> workersInBatch{0};
};

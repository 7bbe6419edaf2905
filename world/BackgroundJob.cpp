/*
 * One worker thread shares a single slot, job, with its owner. The slot is guarded by mutex and
 * changes are signalled on changed. start waits for the slot to empty, fills it and wakes the
 * worker. run executes the job outside the lock and then clears the slot. wait, start and the
 * destructor all block until the slot is empty, so a job is never replaced or abandoned while it
 * runs.
 */
#include "world/BackgroundJob.h"

BackgroundJob::~BackgroundJob()
{
    if (!thread.joinable()) {
        return;
    }
    {
        std::unique_lock lock(mutex);
        // The job already started finishes before stop is set, so shutting down never cuts one
        // short.
        changed.wait(lock, [this] { return !job; });
        stop = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundJob::start(std::function<void()> next)
{
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !job; });
        job = std::move(next);
    }
    if (!thread.joinable()) {
        // The thread is created on the first start, after the slot is filled, so run finds the job
        // waiting.
        thread = std::thread(&BackgroundJob::run, this);
    }
    changed.notify_all();
}

void BackgroundJob::wait()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !job; });
}

// The job runs outside the lock; clearing it afterwards tells the owner it has finished.
void BackgroundJob::run()
{
    std::unique_lock lock(mutex);
    while (true) {
        // The predicate guards against spurious wakeups and lets stop win over an empty slot.
        changed.wait(lock, [this] { return stop || job; });
        if (stop) {
            return;
        }
        lock.unlock();
        job();
        lock.lock();
        job = nullptr;
        changed.notify_all();
    }
}

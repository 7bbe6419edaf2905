// One thread that runs a job handed to it while its owner goes on, until the owner waits for it.
// The thread starts with the first job.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class BackgroundJob final {
public:
    BackgroundJob() = default;
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Waits for the job still running, then starts this one.
    void start(std::function<void()> job);
    // Returns once no job is running.
    void wait();

private:
    void run();

    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> job; // the job started and not yet finished (guarded by mutex)
    bool stop = false;
};

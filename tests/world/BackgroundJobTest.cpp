/*
 * Checks BackgroundJob with a job that spins until the test releases it. start returns while the
 * job runs, and wait blocks until it is done and may be repeated. A second start waits for the
 * first job, and the end of a scope waits for a job still running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "world/BackgroundJob.h"

namespace {

// A job that runs until the test lets it go.
struct HeldJob {
    std::atomic<bool> released{false};
    std::atomic<int> runs{0};

    void operator()()
    {
        // Spins until released, then counts one finished run.
        while (!released) {
            std::this_thread::yield();
        }
        ++runs;
    }
};

TEST(BackgroundJobTest, AJobRunsBesideItsOwnerAndWaitReturnsOnceItIsDone)
{
    BackgroundJob background;
    HeldJob held;
    background.start([&] { held(); });
    EXPECT_EQ(held.runs, 0) << "start returns while the job still runs";
    held.released = true;
    background.wait();
    EXPECT_EQ(held.runs, 1);
    background.wait();
    background.start([&] { held(); });
    background.start([&] { held(); }); // waits for the one before
    background.wait();
    EXPECT_EQ(held.runs, 3);
}

TEST(BackgroundJobTest, ItsEndWaitsForTheJobStillRunning)
{
    HeldJob held;
    std::thread release;
    {
        BackgroundJob background;
        background.start([&] { held(); });
        // The release comes from another thread, because the end of the scope blocks until the job
        // finishes.
        release = std::thread([&] { held.released = true; });
    }
    EXPECT_EQ(held.runs, 1);
    release.join();
    // A job that was never started must be destroyed without waiting.
    BackgroundJob neverStarted;
}

} // namespace

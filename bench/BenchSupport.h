// What the benchmark programs share: the short smoke mode ./check runs each of them in, and the
// checks of their own figures that make a program fail.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// GRAINFIRE_BENCH_SMOKE=1: every benchmark runs one short repetition, enough to show that the
// program still runs and its checks hold. The figures mean nothing then.
inline bool smoke()
{
    static const bool on = [] {
        const char* value = std::getenv("GRAINFIRE_BENCH_SMOKE");
        return value && *value && std::string(value) != "0";
    }();
    return on;
}

inline benchmark::IterationCount iterations(benchmark::IterationCount full)
{
    return smoke() ? std::min<benchmark::IterationCount>(full, 3) : full;
}

inline int repetitions(int full)
{
    return smoke() ? 1 : full;
}

inline int& failedChecks()
{
    static int count = 0;
    return count;
}

// A check of what a benchmark measured (draw calls, a reused texture), made after its loop: when
// it does not hold the benchmark reports the error and the program exits non-zero.
inline void check(benchmark::State& state, bool holds, const std::string& what)
{
    if (!holds) {
        ++failedChecks();
        std::fprintf(stderr, "CHECK FAILED: %s\n", what.c_str());
        state.SkipWithError(what.c_str());
    }
}

// In smoke mode a program that needs a window fails without one (./check runs it under Xvfb);
// otherwise it says so and skips.
inline int noDisplay(const char* program)
{
    std::printf("%s: no display, %s\n", program, smoke() ? "failed" : "skipped");
    return smoke() ? 1 : 0;
}

// What a benchmark's play saves (settings, progress, replays of its attempts) goes to a scratch
// folder of the program's own, removed at its end, never into the home of whoever measures.
class ScratchSaveFolders {
public:
    ScratchSaveFolders()
    {
        char pattern[] = "/tmp/grainfire-bench-home.XXXXXX";
        if (const char* made = mkdtemp(pattern)) {
            folder = made;
            setenv("HOME", (folder / "home").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
            setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        }
    }
    ~ScratchSaveFolders()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchSaveFolders(const ScratchSaveFolders&) = delete;
    ScratchSaveFolders& operator=(const ScratchSaveFolders&) = delete;

private:
    std::filesystem::path folder;
};

// Runs the registered benchmarks, in smoke mode as briefly as they allow. Non-zero when a check
// failed.
inline int run(int argc, char** argv)
{
    const ScratchSaveFolders saves;
    std::vector<char*> args(argv, argv + argc);
    std::string shortRuns = "--benchmark_min_time=0.01";
    if (smoke()) {
        args.push_back(shortRuns.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (failedChecks() > 0) {
        std::fprintf(stderr, "%d benchmark check(s) failed\n", failedChecks());
        return 1;
    }
    return 0;
}

} // namespace bench

#define GRAINFIRE_BENCHMARK_MAIN()                                                                 \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return bench::run(argc, argv);                                                             \
    }

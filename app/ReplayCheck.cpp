#include "app/ReplayCheck.h"

#include <iostream>
#include <memory>

#include "core/FrameLoop.h"
#include "core/SceneManager.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLevel.h"
#include "scenes/SceneGame.h"

namespace {

// The recording and its level, or false after the line that says why not.
bool openReplay(const std::string& file, Replay& replay, std::string& level, int& exitCode)
{
    std::string error;
    if (!readReplayFile(file, replay, error)) {
        std::cerr << error << "\n";
        exitCode = 2;
        return false;
    }
    level = findReplayLevel(replay.header, file, error);
    if (level.empty()) {
        std::cerr << file << ": cannot be played: " << error << "\n";
        exitCode = 1;
        return false;
    }
    return true;
}

// While it lives, the game's own lines (what it loads, what it hits) go nowhere, so a check prints
// its one line alone.
class QuietStreams final {
public:
    QuietStreams() : out(std::cout.rdbuf(nullptr)), err(std::cerr.rdbuf(nullptr)) {}
    ~QuietStreams()
    {
        std::cout.rdbuf(out);
        std::cerr.rdbuf(err);
    }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

private:
    std::streambuf* out;
    std::streambuf* err;
};

bool sameOutcome(const ReplayOutcome& a, const ReplayOutcome& b)
{
    return a.end == b.end && a.steps == b.steps && a.heartsLeft == b.heartsLeft &&
           a.worldHash == b.worldHash;
}

std::shared_ptr<ReplayVerdict> playWithoutWindow(const Replay& replay, const std::string& level)
{
    QuietStreams quiet;
    auto verdict = std::make_shared<ReplayVerdict>();
    SceneManager& scenes = SceneManager::instance();
    scenes.pushScene(new SceneGame(replay, level, AfterReplay::Nothing, verdict));
    // The scene comes in at the first step and the replay ends at most one step after its last.
    const size_t mostSteps = replay.steps.size() + 2;
    for (size_t step = 0; step < mostSteps && !verdict->outcome; ++step) {
        scenes.fixedUpdate(FrameLoop::stepSeconds);
    }
    scenes.shutdown();
    SceneManager::destroyInstance();
    return verdict;
}

} // namespace

int verifyReplay(const std::string& file)
{
    Replay replay;
    std::string level;
    int exitCode = 0;
    if (!openReplay(file, replay, level, exitCode)) {
        return exitCode;
    }
    const auto verdict = playWithoutWindow(replay, level);
    const ReplayOutcome outcome = verdict->outcome.value_or(ReplayOutcome{});
    if (verdict->outcome && sameOutcome(outcome, replay.outcome)) {
        std::cout << file << ": " << describeOutcome(outcome) << ", as recorded\n";
        return 0;
    }
    std::cout << file << ": " << describeOutcome(outcome) << ", but the recording "
              << describeOutcome(replay.outcome);
    if (verdict->firstDifference >= 0) {
        std::cout << "; the worlds first differ by step " << verdict->firstDifference;
    }
    std::cout << "\n";
    return 1;
}

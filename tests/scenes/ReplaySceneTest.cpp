// An attempt is recorded as it is played and, read back from its file after the game has gone,
// plays again to the same end and the same world, however often the screen was drawn.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "level/LevelLoader.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayStore.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"
#include "tests/scenes/SceneTestSupport.h"

using namespace scenetest;

namespace {

// Player start at column 20 on the floor, the entrance door beside it, the exit door at column 200,
// a grunt at column 60 and one at 120.
const std::vector<Marker> twoGrunts = {
    {20, 10, 100}, {12, 10, 102}, {200, 10, 101}, {60, 10, 110}, {120, 10, 110}};

// Frames of uneven length: some draw the screen twice between steps, some not at all, as a slow or
// fast machine does.
void drawFrames(int step)
{
    for (int k = 0; k < step % 3; ++k) {
        SceneManager::instance().draw(1.0 / 60);
    }
}

class ReplaySceneTest : public SceneTest {
protected:
    // Runs right, jumps, and fires at the grunts now and then, drawing unevenly, then leaves.
    void playAndLeave()
    {
        SceneManager::instance().pushScene(new SceneGame(0));
        step();
        top<SceneGame>()->setThreadedStep(threaded);
        headless::pressKey(AEVK_D);
        for (int k = 0; k < 240; ++k) {
            if (k % 45 == 10) {
                headless::setCursor(900 + k, 600);
                headless::pressKey(AEVK_LBUTTON);
            }
            if (k == 30) {
                headless::pressKey(AEVK_SPACE);
            }
            step();
            headless::releaseKey(AEVK_LBUTTON);
            headless::releaseKey(AEVK_SPACE);
            drawFrames(k);
            randomBits64(); // a draw outside the attempt's steps, as a menu's might be
        }
        headless::releaseKey(AEVK_D);
        SceneManager::instance().popScene();
        step();
    }

    static Replay firstAttempt()
    {
        Replay recorded;
        std::string error;
        EXPECT_TRUE(readReplayFile(replayFolder() / "attempt-00000001.replay", recorded, error))
            << error;
        return recorded;
    }

    // The world steps on worker threads after the step the level comes in on.
    bool threaded = false;
};

} // namespace

TEST_F(ReplaySceneTest, ARecordedAttemptReplaysToTheSameEndAfterARestart)
{
    level(1, twoGrunts);
    seedRandom(11);
    playAndLeave();
    // The game ends: only the file is left.
    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
    headless::reset();
    Renderer::instance().init();

    const Replay recorded = firstAttempt();
    EXPECT_EQ(recorded.header.levelNumber, 1);
    EXPECT_EQ(recorded.outcome.end, ReplayEnd::Left);
    EXPECT_EQ(recorded.outcome.steps, 241); // the step the level came in on, then 240
    EXPECT_EQ(recorded.checkpoints.size(), 4u);

    seedRandom(99); // whatever the game drew before, the replay draws its own course
    auto verdict = std::make_shared<ReplayVerdict>();
    SceneManager::instance().pushScene(
        new SceneGame(recorded, levelPath(0), AfterReplay::MainMenu, verdict));
    bool markShown = false;
    for (int k = 0; k < 300 && !verdict->outcome; ++k) {
        step();
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        for (const headless::PrintCall& print : headless::prints()) {
            markShown = markShown || print.text == "REPLAY";
        }
    }
    ASSERT_TRUE(verdict->outcome.has_value());
    EXPECT_EQ(verdict->outcome->end, ReplayEnd::Left);
    EXPECT_EQ(verdict->outcome->steps, 241);
    EXPECT_EQ(verdict->outcome->heartsLeft, recorded.outcome.heartsLeft);
    EXPECT_EQ(verdict->outcome->worldHash, recorded.outcome.worldHash);
    EXPECT_EQ(verdict->firstDifference, -1);
    EXPECT_TRUE(markShown);
    step();
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    // Watching records no attempt of its own.
    EXPECT_FALSE(fs::exists(replayFolder() / "attempt-00000002.replay"));
}

// On worker threads the world's course does not hang on which thread took which part of it, so an
// attempt stepped there replays exactly too, time and again.
TEST_F(ReplaySceneTest, AnAttemptSteppedOnWorkerThreadsReplaysExactly)
{
    level(1, twoGrunts);
    seedRandom(11);
    threaded = true;
    playAndLeave();
    const Replay recorded = firstAttempt();
    for (int watching = 0; watching < 2; ++watching) {
        auto verdict = std::make_shared<ReplayVerdict>();
        SceneManager::instance().pushScene(
            new SceneGame(recorded, levelPath(0), AfterReplay::Nothing, verdict));
        step();
        top<SceneGame>()->setThreadedStep(true);
        for (int k = 0; k < 300 && !verdict->outcome; ++k) {
            step();
        }
        ASSERT_TRUE(verdict->outcome.has_value());
        EXPECT_EQ(verdict->outcome->worldHash, recorded.outcome.worldHash) << watching;
        EXPECT_EQ(verdict->firstDifference, -1) << watching;
    }
}

/*
 * Checks when SceneManager applies pushes and pops, and in what order it calls each scene's load,
 * update, draw, unload, restart and destructor, by recording every call in a shared journal.
 * Pushes and pops wait for the next fixedUpdate. That step unloads and deletes popped scenes,
 * loads pushed ones and updates only the top scene. draw goes through the stack from bottom to
 * top, and shutdown unloads and deletes from the top down.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/SceneManager.h"

namespace {

std::vector<std::string> journal;

class RecordingScene : public Scene {
public:
    explicit RecordingScene(std::string name) : name(std::move(name)) {}
    // Logs deletion so tests can see the manager deleting a scene right after unloading it.
    ~RecordingScene() override { journal.push_back("delete " + name); }
    bool isLoaded() override { return loaded; }
    void load() override
    {
        loaded = true;
        journal.push_back("load " + name);
    }
    void update(double) override
    {
        journal.push_back("update " + name);
        if (onUpdate) {
            onUpdate();
        }
    }
    void draw(double) override { journal.push_back("draw " + name); }
    void unload() override { journal.push_back("unload " + name); }
    void restart() override { journal.push_back("restart " + name); }

    std::string name;
    bool loaded = false;
    // Runs inside update, letting a test call the manager from within a scene.
    std::function<void()> onUpdate;
};

using Journal = std::vector<std::string>;

// Every test starts with an empty journal and an empty manager, and leaves none behind, so the
// tests also pass one after another in a single process.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Empties the manager even when a test stops before reaching its own shutdown.
    void TearDown() override
    {
        SceneManager::instance().shutdown();
        SceneManager::destroyInstance();
        journal.clear();
    }
};

} // namespace

TEST_F(SceneManagerTest, PushedSceneIsLoadedAndUpdatedOnlyAtTheNextFixedStep)
{
    auto& manager = SceneManager::instance();
    manager.pushScene(new RecordingScene("menu"));
    // A draw before any fixed step records nothing, because the pushed scene is not yet loaded.
    manager.draw(0.016);
    EXPECT_TRUE(journal.empty());
    manager.fixedUpdate(1.0 / 60);
    manager.draw(0.016);
    EXPECT_EQ(journal, (Journal{"load menu", "update menu", "draw menu"}));
    manager.shutdown();
    SceneManager::destroyInstance();
}

TEST_F(SceneManagerTest, SceneReplacingItselfIsDeletedAtTheNextStepAndSuccessorUpdatedThere)
{
    auto& manager = SceneManager::instance();
    auto* first = new RecordingScene("first");
    first->onUpdate = [&manager] {
        manager.popScene();
        manager.pushScene(new RecordingScene("second"));
    };
    manager.pushScene(first);
    manager.fixedUpdate(1.0 / 60);
    // This draw records nothing: the popped first scene is no longer drawn, and the second is
    // still pending.
    manager.draw(0.016);
    manager.fixedUpdate(1.0 / 60);
    EXPECT_EQ(journal, (Journal{"load first", "update first", "unload first", "delete first",
                                "load second", "update second"}));
    manager.shutdown();
    SceneManager::destroyInstance();
}

TEST_F(SceneManagerTest, TwoPushesInOneStepLoadBothAndUpdateOnlyTheSecond)
{
    auto& manager = SceneManager::instance();
    manager.pushScene(new RecordingScene("a"));
    manager.pushScene(new RecordingScene("b"));
    manager.fixedUpdate(1.0 / 60);
    manager.draw(0.016);
    // Both pending scenes load in push order, only the top one updates, and draw goes from bottom
    // to top.
    EXPECT_EQ(journal, (Journal{"load a", "load b", "update b", "draw a", "draw b"}));
    journal.clear();
    manager.shutdown();
    EXPECT_EQ(journal, (Journal{"unload b", "delete b", "unload a", "delete a"}));
    SceneManager::destroyInstance();
}

TEST_F(SceneManagerTest, PopOnEmptyStackIsIgnoredAndRestartReachesTheNewTop)
{
    auto& manager = SceneManager::instance();
    // Pop and restart on an empty stack do nothing.
    manager.popScene();
    manager.restartTopScene();
    manager.pushScene(new RecordingScene("game"));
    manager.pushScene(new RecordingScene("pause"));
    manager.fixedUpdate(1.0 / 60);
    journal.clear();
    manager.popScene();
    // Restart acts at once on the top as it will be after the queued pop, so game restarts while
    // pause is not yet unloaded.
    manager.restartTopScene();
    manager.popScene();
    // This third pop finds nothing left to remove and is ignored.
    manager.popScene();
    EXPECT_EQ(journal, (Journal{"restart game"}));
    manager.fixedUpdate(1.0 / 60);
    EXPECT_EQ(journal, (Journal{"restart game", "unload pause", "delete pause", "unload game",
                                "delete game"}));
    // The stack is already empty here, so the manager is destroyed without a shutdown.
    SceneManager::destroyInstance();
}

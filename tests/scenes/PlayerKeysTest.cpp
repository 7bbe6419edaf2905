// The player's own keys: chosen on the controls screen, kept in settings.txt, played with.
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "core/engine/AEInput.h"
#include "objects/BluePlayer.h"
#include "objects/PlayerActions.h"
#include "scenes/SceneControls.h"
#include "scenes/SceneGame.h"
#include "scenes/SettingsKeeper.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

using namespace scenetest;

namespace {

const std::vector<Marker> flatLevel = {{20, 10, 100}, {12, 10, 102}, {200, 10, 101}};

class PlayerKeysTest : public SceneTest {
protected:
    void TearDown() override
    {
        playerKeys() = KeyBindings{};
        SceneTest::TearDown();
    }

    // How far the hero runs while the key is held for half a second.
    float runWith(SceneGame* game, u8 key)
    {
        const float before = game->getObjects().at(0)->position.x;
        headless::pressKey(key);
        step(30);
        headless::releaseKey(key);
        step(30);
        return game->getObjects().at(0)->position.x - before;
    }

    // The key box of the action and slot on the controls screen: its boxes are the screen's push
    // buttons in rows of three, in the order of the actions.
    static UIButton* keyBox(PlayerAction action, int slot)
    {
        std::vector<UIButton*> boxes;
        for (UI* element : UIManager::instance().getElements()) {
            auto* button = dynamic_cast<UIButton*>(element);
            if (button != nullptr && element->layer == UIManager::instance().topLayer()) {
                boxes.push_back(button);
            }
        }
        return boxes.at(static_cast<size_t>(action) * KeyBindings::keysPerAction + slot);
    }

    static void clickOn(const UIButton* button)
    {
        headless::setCursor(static_cast<s32>(button->position.x + 720),
                            static_cast<s32>(450 - button->position.y));
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
        step();
    }

    static void tap(u8 key)
    {
        headless::pressKey(key);
        step();
        headless::releaseKey(key);
        step();
    }
};

} // namespace

TEST_F(PlayerKeysTest, AKeyReboundInSettingsTxtRunsTheHeroAndTheOldOneNoLonger)
{
    const fs::path settingsPath = root / "settings.txt";
    std::ofstream(settingsPath) << "key_run_right = L\n";
    SettingsFile file(settingsPath);
    SettingsKeeper(file).applySaved();
    level(1, flatLevel);
    SceneManager::instance().pushScene(new SceneGame(0));
    step(30);
    auto* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_NEAR(runWith(game, AEVK_D), 0, 1) << "D runs no more";
    EXPECT_GT(runWith(game, AEVK_L), 40) << "L runs right";
    EXPECT_GT(runWith(game, AEVK_RIGHT), 40) << "the arrow beside it still runs";
}

TEST_F(PlayerKeysTest, TheControlsScreenBindsTheNextKeySwapsATakenOneAndRestoresDefaults)
{
    SceneManager::instance().pushScene(new SceneControls());
    step();
    clickOn(keyBox(PlayerAction::Jump, 0));
    EXPECT_EQ(keyBox(PlayerAction::Jump, 0)->label, "press a key");
    tap(AEVK_D);
    EXPECT_EQ(playerKeys().key(PlayerAction::Jump, 0), AEVK_D);
    EXPECT_EQ(playerKeys().key(PlayerAction::RunRight, 0), AEVK_W) << "the two keys swapped";
    EXPECT_EQ(keyBox(PlayerAction::RunRight, 0)->label, "W");

    clickOn(keyBox(PlayerAction::Reload, 1));
    tap(AEVK_ESCAPE);
    EXPECT_EQ(playerKeys().key(PlayerAction::Reload, 1), KeyBindings::noKey) << "Esc keeps it";
    EXPECT_NE(top<SceneControls>(), nullptr) << "and stays on the screen";

    clickOn(keyBox(PlayerAction::FireRight, 2));
    clickOn(keyBox(PlayerAction::FireRight, 2)); // a mouse button is a key like any other
    EXPECT_EQ(playerKeys().key(PlayerAction::FireRight, 2), AEVK_LBUTTON);
    EXPECT_EQ(playerKeys().key(PlayerAction::FireLeft, 0), KeyBindings::noKey);

    tap(AEVK_DOWN); // the keys walk the screen too: its first box, then the defaults at the end
    for (int i = 0; i < KeyBindings::actionCount; ++i) {
        tap(AEVK_DOWN);
    }
    tap(AEVK_RETURN);
    EXPECT_EQ(playerKeys(), KeyBindings{});
    tap(AEVK_ESCAPE);
    EXPECT_EQ(stackSize(), 0u);
}

/*
 * Drives the main menu, pause, transition and settings scenes through the headless window and
 * checks where each input leads. Each test pushes a scene, steps it, feeds keys, cursor and clicks
 * through headless, and then reads the top of the scene stack, the widgets UIManager holds and
 * what headless recorded as printed text, drawn textures and audio. SceneManager::shutdown ends
 * each case, and several tests check that it leaves no widget behind.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSandbox.h"
#include "scenes/SceneSetting.h"
#include "scenes/SceneTransition.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

using namespace scenetest;

namespace {

// Collects each text headless recorded as printed, once each, so a test can look for a line
// however many times it was drawn.
std::set<std::string> printedTexts()
{
    std::set<std::string> texts;
    for (const auto& print : headless::prints()) {
        texts.insert(print.text);
    }
    return texts;
}

// Collects the file name of each drawn texture that has a path: the part after the last '/', or
// the whole path when there is none, since npos plus one wraps to zero.
std::set<std::string> loadedPictures()
{
    std::set<std::string> pictures;
    for (const auto& call : headless::draws()) {
        if (const auto* info = headless::textureInfo(call.texture); info && !info->path.empty()) {
            pictures.insert(info->path.substr(info->path.find_last_of('/') + 1));
        }
    }
    return pictures;
}

class SceneFlowTest : public SceneTest {};

} // namespace

// Every key of a case is pressed before the same step. With '1', '2' and '3' together only the
// game may open, and a stack of exactly one scene shows that the menu was replaced rather than
// stacked under the choice.
TEST_F(SceneFlowTest, MainMenuKeysLeadToTheirScenesAndOnlyTheFirstChoiceOfAStepCounts)
{
    struct Case {
        std::vector<u8> keys;
        bool (*isExpected)();
    };
    const Case cases[] = {
        {{'1'}, [] { return top<SceneGame>() != nullptr; }},
        {{'2'}, [] { return top<SceneSandbox>() != nullptr; }},
        {{'3'}, [] { return top<SceneSetting>() != nullptr; }},
        {{'1', '2', '3'}, [] { return top<SceneGame>() != nullptr; }},
    };
    level(1, {{20, 10, 100}});
    for (const Case& c : cases) {
        SceneManager::instance().pushScene(new SceneMainMenu());
        step();
        for (u8 key : c.keys) {
            headless::pressKey(key);
        }
        step();
        for (u8 key : c.keys) {
            headless::releaseKey(key);
        }
        step();
        EXPECT_TRUE(c.isExpected());
        EXPECT_EQ(stackSize(), 1u);
        SceneManager::instance().shutdown();
    }
}

// The cursor sits at window x 870 and window y 450 minus the button's centre, so the y axis flips:
// screen y -90 becomes window y 540. At -400 no button is under it, so the click must leave the
// menu up and the window open.
TEST_F(SceneFlowTest, MainMenuButtonsLightUpUnderThePointerAndAClickChooses)
{
    struct Case {
        int screenY; // the button's centre, screen pixels
        bool (*isExpected)();
    };
    const Case cases[] = {
        {0, [] { return top<SceneGame>() != nullptr; }},
        {-90, [] { return top<SceneSandbox>() != nullptr; }},
        {-160, [] { return top<SceneSetting>() != nullptr; }},
        {-230, [] { return AESysDoesWindowExist() == 0; }},
        {-400, [] { return top<SceneMainMenu>() != nullptr && AESysDoesWindowExist() != 0; }},
    };
    level(1, {{20, 10, 100}});
    writeLevel(root / "Assets" / "Levels" / "out-demo-level.txt", {});
    for (const Case& c : cases) {
        SceneManager::instance().pushScene(new SceneMainMenu());
        step();
        headless::setCursor(720 + 150, 450 - c.screenY);
        step();
        int lit = 0;
        for (UI* widget : UIManager::instance().getElements()) {
            const auto* button = static_cast<UIButton*>(widget);
            lit += button->hovered ? 1 : 0;
            // Every widget is cast to UIButton, and each must be lit exactly when its centre is
            // the row under the cursor.
            EXPECT_EQ(button->hovered, button->position.y == static_cast<float>(c.screenY));
        }
        EXPECT_EQ(lit, c.screenY == -400 ? 0 : 1) << c.screenY;
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
        step();
        EXPECT_TRUE(c.isExpected()) << c.screenY;
        SceneManager::instance().shutdown();
        // Resetting headless gives the next case an open window again after the quit button closed
        // it.
        headless::reset();
    }
}

// The button is pressed before the menu's first step and a frame passes, so the press is already
// held rather than new. Three steps must leave the menu in place before Esc closes the window.
TEST_F(SceneFlowTest, AMouseButtonHeldFromTheScreenBeforeChoosesNothingAndEscQuits)
{
    SceneManager::instance().pushScene(new SceneMainMenu());
    headless::setCursor(720, 450); // over "Start Game"
    headless::pressKey(AEVK_LBUTTON);
    headless::nextFrame();
    step(3);
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    headless::releaseKey(AEVK_LBUTTON);
    headless::pressKey(AEVK_ESCAPE);
    step();
    EXPECT_EQ(AESysDoesWindowExist(), 0);
}

// Window y 750 is screen y -300. The click's step empties the stack, and the new menu only arrives
// on the following step.
TEST_F(SceneFlowTest, BackToMainDeletesPauseAndGameAndShowsANewMenu)
{
    level(1, {{20, 10, 100}});
    SceneManager::instance().pushScene(new SceneGame(0));
    step();
    headless::pressKey(AEVK_ESCAPE);
    step();
    headless::releaseKey(AEVK_ESCAPE);
    step();
    ASSERT_NE(top<ScenePause>(), nullptr);
    headless::setCursor(720, 450 + 300); // "Back to main" at (0, -300)
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    EXPECT_EQ(stackSize(), 0u);
    step();
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
    // Four widgets show that the pause scene's buttons went with it.
    EXPECT_EQ(UIManager::instance().getElements().size(), 4u) << "the menu's own four buttons";
}

// Each next level shows its own weapon pictures and lines, and every transition prints "Wahoo!".
// Shutting down must remove all its widgets.
TEST_F(SceneFlowTest, TransitionShowsThePicturesAndLinesOfTheNextLoadout)
{
    struct Case {
        int nextLevel;
        std::set<std::string> pictures;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {1, {"norm_pistol.png", "rock_pistol.png"}, {"Normal pistol:", "Rocket pistol:", "Fire away!"}},
        {2, {"tazer_pistol.png"}, {"Tazer pistol:", "(Do not use near water)"}},
    };
    for (const Case& c : cases) {
        SceneManager::instance().pushScene(new SceneTransition(c.nextLevel, {}));
        step();
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        EXPECT_EQ(loadedPictures(), c.pictures);
        std::set<std::string> texts = printedTexts();
        EXPECT_TRUE(texts.count("Wahoo!"));
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(texts.count(line)) << line;
        }
        SceneManager::instance().shutdown();
        EXPECT_EQ(UIManager::instance().getElements().size(), 0u);
    }
}

// Level 2 starts with the TazerPistol in the left hand, matching the tazer picture the transition
// shows before it.
TEST_F(SceneFlowTest, AClickOnTheTransitionStartsTheNextLevel)
{
    level(3, {{20, 10, 100}});
    SceneManager::instance().pushScene(new SceneTransition(2, {}));
    step();
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    step();
    SceneGame* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getLevelIndex(), 2);
    EXPECT_EQ(game->getLoadout().left, TazerPistol);
}

TEST_F(SceneFlowTest, SettingsPlaysTheMusicShowsTheDemoWorldAndLeavesNoWidgetBehind)
{
    writeLevel(root / "Assets" / "Levels" / "out-demo-level.txt", {});
    SceneManager::instance().pushScene(new SceneSetting(0));
    step();
    bool musicPlayed = false;
    for (const std::string& line : headless::audioLog()) {
        // An audio line containing "loops -1" counts as the music playing.
        musicPlayed = musicPlayed || line.find("loops -1") != std::string::npos;
    }
    EXPECT_TRUE(musicPlayed);
    EXPECT_EQ(UIManager::instance().getElements().size(), 6u);
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    // The grid texture holds the demonstration world's colours, not a transparent image. It is
    // the first texture of the world's size drawn; the light follows it.
    const headless::TextureInfo* world = nullptr;
    for (const auto& call : headless::draws()) {
        const auto* info = headless::textureInfo(call.texture);
        // The check on world keeps the first texture of 240 by 150, not any later one of that
        // size.
        if (!world && info && info->width == 240 && info->height == 150) {
            world = info;
        }
    }
    ASSERT_NE(world, nullptr);
    int opaque = 0;
    // Starting at index 3 and stepping by 4 reads each pixel's fourth byte, its alpha. More than
    // 1000 non-zero alphas rule out a transparent image.
    for (size_t i = 3; i < world->pixels.size(); i += 4) {
        opaque += world->pixels[i] != 0 ? 1 : 0;
    }
    EXPECT_GT(opaque, 1000);
    SceneManager::instance().shutdown();
    EXPECT_EQ(UIManager::instance().getElements().size(), 0u);
}

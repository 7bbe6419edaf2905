#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "objects/BluePlayer.h"
#include "objects/Door.h"
#include "objects/Enemy.h"
#include "objects/GameObjectManager.h"
#include "objects/MageEnemy.h"
#include "objects/Projectile.h"
#include "objects/Weapons.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"
#include "tests/scenes/SceneTestSupport.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"

using namespace scenetest;

namespace {

// Player start at column 20 on the floor, the entrance door beside it, the exit door at column 200,
// one grunt at column 120.
const std::vector<Marker> smallLevel = {
    {20, 10, 100}, {12, 10, 102}, {200, 10, 101}, {120, 10, 110}};

BluePlayer* player(SceneGame* game)
{
    return static_cast<BluePlayer*>(game->getObjects().at(0));
}

class SceneGameTest : public SceneTest {
protected:
    SceneGame* startLevel(int levelIndex)
    {
        SceneManager::instance().pushScene(new SceneGame(levelIndex));
        step();
        return top<SceneGame>();
    }
};

} // namespace

TEST_F(SceneGameTest, LoadCreatesPlayerDoorsAndEnemiesInThatOrderWithTheLevelsLoadout)
{
    level(2, smallLevel);
    SceneGame* game = startLevel(1);
    ASSERT_NE(game, nullptr);
    const ObjectList& objects = game->getObjects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]->kind, ObjectKind::Player);
    EXPECT_EQ(objects[1]->kind, ObjectKind::Door);
    EXPECT_EQ(objects[2]->kind, ObjectKind::Door);
    EXPECT_EQ(objects[3]->kind, ObjectKind::Enemy);
    EXPECT_EQ(game->getLoadout().left, NormalPistol);
    EXPECT_EQ(game->getLoadout().right, RocketPistol);
    // Markers are consumed: no special tile is left in the grid.
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 240; ++x) {
            Element* e = game->getGrid().getElement(x, y);
            EXPECT_TRUE(!e || e->type != ElementType::SpecialTile);
        }
    }
}

TEST_F(SceneGameTest, ObjectsAreStampedIntoTheGridWhileItSteps)
{
    // Sand dropped just above the player lands on its head instead of falling through it.
    level(1, {{20, 10, 100}});
    SceneGame* game = startLevel(0);
    BluePlayer* hero = player(game);
    int headRow = static_cast<int>(hero->bounds.max.y / 6);
    int column = static_cast<int>(hero->position.x / 6);
    game->getGrid().setElement(column, headRow + 3, new Sand(0, 0, 0, 14));
    step(20);
    Element* grain = nullptr;
    for (int y = 0; y < 150 && !grain; ++y) {
        Element* e = game->getGrid().getElement(column, y);
        if (e && e->type == ElementType::Sand) {
            grain = e;
        }
    }
    ASSERT_NE(grain, nullptr);
    EXPECT_GE(grain->y * 6, hero->bounds.max.y - 6);
}

TEST_F(SceneGameTest, EscapePushesExactlyOnePauseAndTheGameFreezesUnderIt)
{
    level(1, smallLevel);
    SceneGame* game = startLevel(0);
    headless::pressKey(AEVK_ESCAPE);
    step();
    headless::releaseKey(AEVK_ESCAPE);
    step();
    ASSERT_NE(top<ScenePause>(), nullptr);
    EXPECT_EQ(stackSize(), 2u);
    AEVec2 before = player(game)->position;
    headless::pressKey('D');
    step(10);
    EXPECT_EQ(player(game)->position.x, before.x);
    EXPECT_EQ(stackSize(), 2u);
}

TEST_F(SceneGameTest, DeathScreenShowsHalfASecondAndOnlyANewClickAfterItRestartsTheLevel)
{
    level(1, smallLevel);
    SceneGame* game = startLevel(0);
    auto click = [] {
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
        step();
    };
    headless::pressKey(AEVK_LBUTTON); // still firing when the hero dies
    player(game)->hp = 0;
    step(3);
    ASSERT_NE(top<SceneDeath>(), nullptr);
    EXPECT_EQ(stackSize(), 2u);
    step(3); // the held button is no click
    headless::releaseKey(AEVK_LBUTTON);
    click(); // about 0.1 s into the screen: too early
    ASSERT_NE(top<SceneDeath>(), nullptr) << "a click before half a second does not count";
    step(40);
    ASSERT_NE(top<SceneDeath>(), nullptr) << "no click, no restart";
    click();
    ASSERT_EQ(top<SceneGame>(), game);
    EXPECT_EQ(player(game)->hp, 5);
    EXPECT_EQ(game->getObjects().size(), 4u);
}

TEST_F(SceneGameTest, CompletingAndDyingInOneStepOnlyLeavesForTheTransition)
{
    level(1, {{20, 10, 100}, {40, 10, 101}});
    SceneGame* game = startLevel(0);
    step(); // no enemy: the exit door opens
    auto* door = static_cast<Door*>(game->getObjects()[1]);
    ASSERT_TRUE(door->isOpen());
    door->enter();
    player(game)->hp = 0;
    step();
    step();
    ASSERT_NE(top<SceneTransition>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
}

TEST_F(SceneGameTest, HeartsShowOneTwentyPixelHeartPerHitPoint)
{
    level(1, smallLevel);
    SceneGame* game = startLevel(0);
    struct Case {
        int hp;
        std::vector<float> xs;
    };
    for (const Case& c : {Case{3, {-700, -670, -640}}, Case{0, {}}, Case{-2, {}}}) {
        player(game)->hp = c.hp;
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
        std::vector<float> xs;
        for (const auto& call : headless::draws()) {
            const auto* info = headless::textureInfo(call.texture);
            bool heart = call.renderMode == AE_GFX_RM_TEXTURE && info &&
                         info->path.find("playerhp") != std::string::npos;
            if (heart) {
                EXPECT_FLOAT_EQ(call.transform.m[1][2], 430.0f);
                EXPECT_FLOAT_EQ(call.transform.m[0][0], 20.0f);
                // Its own colours, whatever was drawn before it (a hurt player's blink once left
                // the hearts in the colour of the last flat quad).
                EXPECT_FLOAT_EQ(call.multiply[0], 1.0f);
                EXPECT_FLOAT_EQ(call.add[0], 0.0f);
                xs.push_back(call.transform.m[0][2]);
            }
        }
        EXPECT_EQ(xs, c.xs) << "hp " << c.hp;
    }
}

TEST_F(SceneGameTest, HeartsSetTheirWholeLookWhileThePlayerBlinksAndAShotFlies)
{
    level(1, smallLevel);
    SceneGame* game = startLevel(0);
    player(game)->takeDamage(1);
    for (int i = 0; i < 60 && !player(game)->isBlinkedOut(); ++i) {
        step();
    }
    ASSERT_TRUE(player(game)->isBlinkedOut());
    // A bullet high over the level, drawn as a flat-coloured quad just before the hearts.
    addProjectile(game->getProjectiles(),
                  new Projectile({700, 700}, {0, 0}, static_cast<int>(ProjectileType::Bullet),
                                 player(game)));

    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    int hearts = 0;
    bool flatDrawBefore = false;
    for (const auto& call : headless::draws()) {
        // A heart is known by its place and size alone, whatever state it was drawn with.
        const bool heart = call.transform.m[1][2] == 430.0f && call.transform.m[0][0] == 20.0f &&
                           call.transform.m[0][2] < -500.0f;
        if (!heart) {
            flatDrawBefore = flatDrawBefore || (call.renderMode == AE_GFX_RM_COLOR && hearts == 0);
            continue;
        }
        ++hearts;
        const auto* info = headless::textureInfo(call.texture);
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->path.find("playerhp"), std::string::npos);
        EXPECT_EQ(call.renderMode, AE_GFX_RM_TEXTURE);
        EXPECT_EQ(call.blendMode, AE_GFX_BM_BLEND);
        EXPECT_FLOAT_EQ(call.transparency, 1.0f);
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_FLOAT_EQ(call.multiply[channel], 1.0f);
            EXPECT_FLOAT_EQ(call.add[channel], 0.0f);
        }
    }
    EXPECT_TRUE(flatDrawBefore) << "a flat-coloured quad was drawn before the hearts";
    EXPECT_EQ(hearts, 4);
}

TEST_F(SceneGameTest, RestartRebuildsTheLevelFromItsFileAndKeepsTheAnimations)
{
    level(1, smallLevel);
    SceneGame* game = startLevel(0);
    game->getGrid().placeElement(50, 50, new Stone(50, 50, 0, 1));
    player(game)->hp = 2;
    size_t animationsBefore = game->getAnimations().getAnimations().size();
    game->restart();
    EXPECT_EQ(game->getGrid().getElement(50, 50), nullptr);
    EXPECT_EQ(player(game)->hp, 5);
    EXPECT_EQ(game->getObjects().size(), 4u);
    EXPECT_EQ(game->getAnimations().getAnimations().size(), animationsBefore);
}

TEST_F(SceneGameTest, WalkingThroughTheOpenExitDoorLeadsToTheTransitionOfTheNextLevel)
{
    level(1, {{20, 10, 100}, {40, 10, 101}});
    startLevel(0);
    headless::pressKey('D');
    for (int i = 0; i < 300 && !top<SceneTransition>(); ++i) {
        step();
    }
    auto* transition = top<SceneTransition>();
    ASSERT_NE(transition, nullptr);
    EXPECT_EQ(transition->getLoadout().left, NormalPistol);
    EXPECT_EQ(transition->getLoadout().right, RocketPistol);
}

TEST_F(SceneGameTest, TheSixthLevelEndsInTheVictoryScreenAndAClickReturnsToTheMenu)
{
    level(6, {{20, 10, 100}, {40, 10, 101}});
    startLevel(5);
    headless::pressKey('D');
    for (int i = 0; i < 300 && !top<SceneVictory>(); ++i) {
        step();
    }
    headless::releaseKey('D');
    ASSERT_NE(top<SceneVictory>(), nullptr);
    headless::pressKey(AEVK_LBUTTON);
    step();
    headless::releaseKey(AEVK_LBUTTON);
    step();
    EXPECT_NE(top<SceneMainMenu>(), nullptr);
    EXPECT_EQ(stackSize(), 1u);
}

// The weapon display of the second level (normal pistol on the left button, rocket pistol on the
// right): the shots left, a reload bar while reloading, and a red panel for a click that fired
// nothing.
TEST_F(SceneGameTest, WeaponDisplayCountsShotsShowsTheReloadAndAClickThatFiresNothing)
{
    level(2, smallLevel);
    SceneGame* game = startLevel(1);
    ASSERT_NE(game, nullptr);
    resetWeapons();
    weaponState(NormalPistol).cooldown = 0;
    auto drawFrame = [] {
        headless::clearRecords();
        SceneManager::instance().draw(1.0 / 60);
    };
    auto printed = [](const std::string& text) {
        return std::any_of(headless::prints().begin(), headless::prints().end(),
                           [&](const headless::PrintCall& call) { return call.text == text; });
    };
    auto panelsIn = [](int paletteIndex) {
        u32 packed = Renderer::instance().paletteColour(paletteIndex);
        const auto* bytes = reinterpret_cast<const u8*>(&packed);
        int count = 0;
        for (const headless::DrawCall& call : headless::draws()) {
            bool panel = call.renderMode == AE_GFX_RM_COLOR && call.transform.m[0][0] == 204.0f;
            count += panel && std::fabs(call.add[0] - bytes[0] / 255.0f) < 1e-6f ? 1 : 0;
        }
        return count;
    };
    auto click = [] {
        headless::pressKey(AEVK_LBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
    };

    drawFrame();
    EXPECT_TRUE(printed("10/10"));
    EXPECT_TRUE(printed("5/5")) << "the rocket pistol's panel";
    EXPECT_TRUE(printed("LMB"));
    EXPECT_TRUE(printed("RMB"));
    EXPECT_FALSE(printed("R: when empty")) << "R reloads both";
    for (int shot = 0; shot < 3; ++shot) {
        click();
        step(35); // past the half-second cooldown
    }
    drawFrame();
    EXPECT_TRUE(printed("7/10"));
    EXPECT_EQ(panelsIn(palette::blood), 0);

    click();
    click(); // at once again: still cooling down, nothing fires
    drawFrame();
    EXPECT_TRUE(printed("6/10"));
    EXPECT_EQ(panelsIn(palette::blood), 1);

    headless::pressKey(AEVK_R);
    step();
    headless::releaseKey(AEVK_R);
    step(10);
    drawFrame();
    const AEGfxVertexList* fill = Renderer::instance().mesh(Renderer::HangingSquare);
    int bars = 0;
    for (const headless::DrawCall& call : headless::draws()) {
        bars += call.mesh == fill && call.transform.m[0][0] > 0 ? 1 : 0;
    }
    EXPECT_EQ(bars, 2) << "both pistols reload on R, each with its bar";
}

// A fireball still flying when the level is left must not leave the next attempt's mage unable
// to aim its own: the mages' shared spell state starts afresh with every attempt, as do the
// hero's facing and the magazines.
TEST_F(SceneGameTest, AnAttemptStartsAfreshWhateverTheLastOneLeftFlying)
{
    level(1, {{20, 10, 100}, {12, 10, 102}, {200, 10, 101}, {60, 20, 113}});
    // Steps until the mage, told to cast a fireball, has it flying.
    auto castFireball = [this] {
        SceneGame* game = startLevel(0);
        auto* mage = dynamic_cast<MageEnemy*>(game->getObjects().back());
        mage->spell = MageSpell::Fireball;
        for (int i = 0; i < 300 && mage->spellTimer == 0; ++i) {
            step();
        }
        return mage;
    };
    const MageEnemy* first = castFireball();
    ASSERT_GT(first->spellTimer, 0) << "the mage never cast";
    ASSERT_NE(first->finalDir.x, 0) << "the fireball is aimed";
    const AEVec2 firstFireball = first->spellPosition;
    const AEVec2 firstAim = first->finalDir;
    BluePlayer::setFacingRight(false);
    weaponState(NormalPistol).ammo = 1;
    SceneManager::instance().shutdown();

    const MageEnemy* again = castFireball();
    EXPECT_FLOAT_EQ(again->finalDir.x, firstAim.x) << "the fireball is aimed again";
    EXPECT_FLOAT_EQ(again->spellPosition.x, firstFireball.x);
    EXPECT_FLOAT_EQ(again->spellPosition.y, firstFireball.y);
    EXPECT_TRUE(BluePlayer::facingRight());
    EXPECT_EQ(weaponState(NormalPistol).ammo, magazineSize(NormalPistol));
}

// The tazer of the third level is not reloaded by R, and its panel says when it is.
TEST_F(SceneGameTest, TheTazersPanelSaysItReloadsOnlyWhenEmpty)
{
    level(3, smallLevel);
    ASSERT_NE(startLevel(2), nullptr);
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    const auto& prints = headless::prints();
    EXPECT_TRUE(std::any_of(prints.begin(), prints.end(), [](const headless::PrintCall& call) {
        return call.text == "R: when empty";
    }));
}

// In play the system pointer is hidden and the crosshair's four bars sit around the cursor; over
// the pause overlay the pointer is back and no crosshair is drawn.
TEST_F(SceneGameTest, CrosshairFollowsTheCursorInPlayAndThePointerReturnsInThePause)
{
    level(1, smallLevel);
    startLevel(0);
    headless::setCursor(900, 300); // screen pixels (180, 150) from the window's centre
    step();
    auto crosshairBars = [] {
        int bars = 0;
        for (const headless::DrawCall& call : headless::draws()) {
            const float x = call.transform.m[0][2];
            const float y = call.transform.m[1][2];
            const bool bar = call.renderMode == AE_GFX_RM_COLOR &&
                             std::fabs(x - 180) <= 60 && std::fabs(y - 150) <= 60 &&
                             (call.transform.m[0][0] == 2 || call.transform.m[1][1] == 2);
            bars += bar ? 1 : 0;
        }
        return bars;
    };
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    EXPECT_EQ(crosshairBars(), 4);
    EXPECT_FALSE(headless::cursorShown());

    headless::pressKey(AEVK_ESCAPE);
    step();
    headless::releaseKey(AEVK_ESCAPE);
    step();
    ASSERT_NE(top<ScenePause>(), nullptr);
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    EXPECT_EQ(crosshairBars(), 0);
    EXPECT_TRUE(headless::cursorShown());
}

// The third level's tazer reaches 200 pixels: while aiming, faint dots run from the hero toward the
// cursor exactly that far.
TEST_F(SceneGameTest, TheTazersReachShowsWhileAiming)
{
    level(3, smallLevel);
    SceneGame* game = startLevel(2);
    ASSERT_EQ(game->getLoadout().left, TazerPistol);
    headless::setCursor(1200, 300);
    step();
    headless::clearRecords();
    SceneManager::instance().draw(1.0 / 60);
    const u32 packed = Renderer::instance().paletteColour(palette::tazerReach);
    const auto* bytes = reinterpret_cast<const u8*>(&packed);
    const AEVec2 hero = player(game)->position;
    float farthest = 0;
    int dots = 0;
    for (const headless::DrawCall& call : headless::draws()) {
        if (call.renderMode != AE_GFX_RM_COLOR || std::fabs(call.add[3] - bytes[3] / 255.0f) > 1e-6f ||
            std::fabs(call.add[2] - bytes[2] / 255.0f) > 1e-6f) {
            continue;
        }
        const float dx = call.transform.m[0][2] + 717 - hero.x;
        const float dy = call.transform.m[1][2] + 447 - hero.y;
        farthest = std::max(farthest, std::hypot(dx, dy));
        ++dots;
    }
    EXPECT_EQ(dots, 20);
    EXPECT_NEAR(farthest, 200, 1);
}

#include <gtest/gtest.h>

#include <algorithm>

#include "objects/BluePlayer.h"
#include "world/Sand.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace {

constexpr double step = 1.0 / 60;
constexpr u8 keyA = 65;
constexpr u8 keyD = 68;
constexpr u8 keySpace = 32;

// A floor of stone in row 9 (the player's bottom rests at y = 60) and the player standing on it.
class BluePlayerTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        fillStone(0, 239, 9, 9);
        player = new BluePlayer({303, 81});
        objects.push_back(player);
    }

    // As the update pass does: the box is refreshed before the player moves.
    void runStep()
    {
        player->updateBounds();
        player->actions = liveActions(camera);
        player->update(step, objects, particles, grid);
        headless::nextFrame();
    }

    float bottom() const { return player->position.y - 21; }

    BluePlayer* player = nullptr;
};

} // namespace

TEST_F(BluePlayerTest, GravityAndJumpComeFromAHundredPixelJumpInFourTenthsOfASecond)
{
    EXPECT_NEAR(player->gravity, 1250.0f, 0.001f);
    EXPECT_NEAR(player->jumpVelocity, 500.0f, 0.001f);
    EXPECT_EQ(player->size.x, 18);
    EXPECT_EQ(player->size.y, 42);
    EXPECT_EQ(player->hp, 5);
    EXPECT_TRUE(player->grounded);
}

TEST_F(BluePlayerTest, RunningReachesTopSpeedAfterAboutFifteenStepsAndStopsOnRelease)
{
    headless::pressKey(keyD);
    int steps = 0;
    while (player->velocity.x < 300.0f && steps < 100) {
        runStep();
        ++steps;
    }
    EXPECT_EQ(steps, 16);
    EXPECT_FLOAT_EQ(player->velocity.x, 300.0f);
    runStep();
    EXPECT_FLOAT_EQ(player->velocity.x, 300.0f);
    EXPECT_TRUE(player->grounded);

    headless::releaseKey(keyD);
    runStep();
    EXPECT_NEAR(player->velocity.x, 3.0f, 0.001f);
}

TEST_F(BluePlayerTest, TurningAboutStopsDeadAndBothKeysCancel)
{
    struct Case {
        float startSpeed;
        std::vector<u8> keys;
        float expected;
    };
    const float s = static_cast<float>(1200.0 * step * static_cast<double>(0.99f));
    const Case cases[] = {
        {-200, {keyD}, 0},
        {200, {keyA}, 0},
        {0, {keyA, keyD}, 0},
        {-200, {keyA}, -200 - s},
    };
    for (const Case& c : cases) {
        player->velocity.x = c.startSpeed;
        for (u8 key : c.keys) {
            headless::pressKey(key);
        }
        runStep();
        EXPECT_FLOAT_EQ(player->velocity.x, c.expected) << c.startSpeed;
        for (u8 key : c.keys) {
            headless::releaseKey(key);
        }
    }
}

TEST_F(BluePlayerTest, JumpRisesAboutAHundredPixelsAndLandsOnTheFloor)
{
    headless::pressKey(keySpace);
    runStep();
    headless::releaseKey(keySpace);
    EXPECT_FALSE(player->grounded);
    EXPECT_FLOAT_EQ(player->velocity.y, 500.0f);

    float highest = bottom();
    for (int i = 0; i < 120 && !player->grounded; ++i) {
        runStep();
        highest = std::max(highest, bottom());
    }
    EXPECT_NEAR(highest - 60, 100, 8);
    EXPECT_TRUE(player->grounded);
    EXPECT_FLOAT_EQ(bottom(), 60);
}

TEST_F(BluePlayerTest, SpaceInTheAirDoesNothing)
{
    player->position.y = 300;
    player->grounded = false;
    player->updateBounds();
    runStep();
    float fallingSpeed = player->velocity.y;
    headless::pressKey(keySpace);
    runStep();
    EXPECT_LT(player->velocity.y, fallingSpeed);
}

TEST_F(BluePlayerTest, CeilingStopsTheJumpAndThePlayerFallsBack)
{
    fillStone(40, 60, 27,
              27); // the underside of row 27 lies 102 pixels above the floor's top
    headless::pressKey(keySpace);
    runStep();
    headless::releaseKey(keySpace);
    float highestTop = 0;
    for (int i = 0; i < 120 && !player->grounded; ++i) {
        runStep();
        highestTop = std::max(highestTop, player->position.y + 21);
    }
    EXPECT_LE(highestTop, 27 * 6);
    EXPECT_GT(highestTop, 140);
    EXPECT_TRUE(player->grounded);
    EXPECT_FLOAT_EQ(bottom(), 60);
}

TEST_F(BluePlayerTest, PlayerIsKeptInsideTheWorld)
{
    struct Case {
        AEVec2 start;
        AEVec2 expected;
    };
    const Case cases[] = {
        {{5, 300}, {9, 300}},
        {{1439, 300}, {1431, 300}},
        {{303, 899}, {303, 879}},
    };
    grid.clear();
    for (const Case& c : cases) {
        player->position = c.start;
        player->velocity = {0, 0};
        player->grounded = true;
        player->updateBounds();
        runStep();
        EXPECT_FLOAT_EQ(player->position.x, c.expected.x);
        EXPECT_FLOAT_EQ(player->position.y, c.expected.y);
    }
}

TEST_F(BluePlayerTest, DamageIsIgnoredForSixTenthsOfASecondAfterAHit)
{
    player->takeDamage(1);
    runStep();
    player->takeDamage(1);
    EXPECT_EQ(player->hp, 4);
    // 0.6 in single precision is a hair above 0.6: 36 steps leave a sliver of invulnerability.
    for (int i = 1; i < 36; ++i) {
        runStep();
    }
    player->takeDamage(2);
    EXPECT_EQ(player->hp, 4);
    runStep();
    player->takeDamage(2);
    EXPECT_EQ(player->hp, 2);
}

TEST_F(BluePlayerTest, SpriteBlinksWhileHurt)
{
    struct Case {
        double hurtTimer;
        bool drawn;
    };
    const Case cases[] = {
        {0.0, true}, {0.58, true}, {0.45, false}, {0.41, false}, {0.35, true},
        {0.15, true}, {0.09, false}, {0.01, false},
    };
    for (const Case& c : cases) {
        headless::clearRecords();
        player->hurtTimer = c.hurtTimer;
        player->draw(animations, camera);
        EXPECT_EQ(headless::draws().size(), c.drawn ? 1u : 0u) << c.hurtTimer;
    }
}

TEST_F(BluePlayerTest, SpriteIsDrawnAtItsOffsetFacesWhereItAimsAndFacingOutlivesThePlayer)
{
    EXPECT_TRUE(BluePlayer::facingRight());
    player->draw(animations, camera);
    ASSERT_EQ(headless::draws().size(), 1u);
    EXPECT_EQ(headless::draws()[0].mesh, Renderer::instance().mesh(0));
    EXPECT_EQ(headless::draws()[0].texture, player->texture);
    // Translation of the quad: world (300, 78) against the camera at (717, 447).
    EXPECT_FLOAT_EQ(headless::draws()[0].transform.m[0][2], 300 - 717);
    EXPECT_FLOAT_EQ(headless::draws()[0].transform.m[1][2], 78 - 447);

    // Running right while aiming left, the hero looks left: it faces its aim, not its run.
    player->velocity.x = 300;
    player->aim = {player->position.x - 50, player->position.y + 80};
    player->draw(animations, camera);
    EXPECT_FALSE(BluePlayer::facingRight());

    auto* nextLevelPlayer = new BluePlayer({100, 100});
    objects.push_back(nextLevelPlayer);
    headless::clearRecords();
    nextLevelPlayer->draw(animations, camera);
    ASSERT_EQ(headless::draws().size(), 1u);
    EXPECT_EQ(headless::draws()[0].mesh, Renderer::instance().mesh(1));
}

TEST_F(BluePlayerTest, TextureIsLoadedOnceAndFreedWithThePlayer)
{
    int before = headless::texturesLoaded();
    auto* other = new BluePlayer({100, 100});
    delete other;
    EXPECT_EQ(headless::texturesLoaded(), before);
}

// The player stands on row 10 over columns 49-51; each case builds cells around it, holds a key for
// a second and sees where the run ends: its bottom's height (back on the floor past a single bump)
// and whether it got past the cells.
TEST_F(BluePlayerTest, OneCellBumpsAndSlopesAreClimbedWhileRunningHigherOnesAndLowCeilingsBlock)
{
    struct Cell {
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        bool sand; // the cells are sand, else stone
        u8 key;
        float expectedBottom;
        bool passes; // the player's box ends beyond column 53 (D) or 47 (A)
    };
    std::vector<Cell> slope; // 45 degrees of sand, one cell up per column from
                             // column 53, then flat
    for (int x = 53; x < 120; ++x) {
        for (int y = 10; y <= std::min(10 + x - 53, 19); ++y) {
            slope.push_back({x, y});
        }
    }
    std::vector<Cell> lowCeiling{{53, 10}};
    for (int x = 40; x <= 70; ++x) {
        lowCeiling.push_back({x, 17});
    }
    const Case cases[] = {
        {"one cell, right", {{53, 10}}, false, keyD, 60, true},
        {"one cell, left", {{47, 10}}, false, keyA, 60, true},
        {"two cells", {{53, 10}, {53, 11}}, false, keyD, 60, false},
        {"ceiling too low for the raised box", lowCeiling, false, keyD, 60, false},
        {"sand slope", slope, true, keyD, 120, true},
    };
    for (const Case& c : cases) {
        headless::reset();
        grid.clear();
        fillStone(0, 239, 9, 9);
        for (const Cell& cell : c.cells) {
            if (c.sand) {
                grid.setElement(cell.x, cell.y, new Sand(cell.x, cell.y, 0, 14));
            } else {
                putStone(cell.x, cell.y);
            }
        }
        player->position = {303, 81};
        player->velocity = {0, 0};
        player->grounded = true;
        headless::pressKey(c.key);
        for (int i = 0; i < 60; ++i) {
            runStep();
        }
        headless::releaseKey(c.key);
        player->updateBounds();
        EXPECT_FLOAT_EQ(bottom(), c.expectedBottom) << c.name;
        bool passed = c.key == keyD ? player->bounds.min.x >= 54 * 6 : player->bounds.max.x <= 47 * 6;
        EXPECT_EQ(passed, c.passes) << c.name;
    }
}

TEST_F(BluePlayerTest, InTheAirABumpAtTheFeetIsNotClimbed)
{
    // Falling past a one-cell ledge at the height of its feet, the player is stopped sideways and
    // keeps falling: it is never lifted.
    putStone(52, 30);
    player->position = {303, 180 + 21};
    player->grounded = false;
    headless::pressKey(keyD);
    float lowest = bottom();
    for (int i = 0; i < 5; ++i) {
        runStep();
        EXPECT_LE(bottom(), lowest);
        lowest = bottom();
    }
}

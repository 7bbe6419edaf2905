// A small level played through the game scene's own step, as the frame loop drives it: the scene
// manager's fixed update, its draw and the end of the input frame. Whatever order the scene steps
// the world, objects, contacts and liquids in is the order tested here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "objects/BluePlayer.h"
#include "objects/Door.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneTransition.h"
#include "tests/scenes/SceneTestSupport.h"
#include "world/StaticSolids.h"

using namespace scenetest;

namespace {

constexpr u8 keyD = 68;

// The stone floor (rows 1 to 9), the entrance door at column 15, the player at column 20, a puddle
// of six water cells on the way (columns 35 to 40) and the exit door at column 60; no enemies.
std::vector<Marker> smallLevel()
{
    std::vector<Marker> cells = {{15, 10, 102}, {20, 10, 100}, {60, 10, 101}};
    for (int x = 35; x <= 40; ++x) {
        cells.push_back({x, 10, 13});
    }
    return cells;
}

// What the last draw showed of the world: the 240 x 150 texture made from the grid's colours.
const headless::TextureInfo* drawnWorld()
{
    for (const headless::DrawCall& call : headless::draws()) {
        const headless::TextureInfo* info = headless::textureInfo(call.texture);
        if (info && info->path.empty() && info->width == 240 && info->height == 150) {
            return info;
        }
    }
    return nullptr;
}

// Whether an RGBA texel shows one of the given palette entries (alpha aside).
bool showsColour(const u8* texel, std::initializer_list<int> colourIndices)
{
    for (int index : colourIndices) {
        u32 colour = Renderer::instance().paletteColour(index);
        const auto* bytes = reinterpret_cast<const u8*>(&colour);
        if (std::equal(bytes, bytes + 3, texel)) {
            return true;
        }
    }
    return false;
}

// Texels of the drawn world that show one of the given palette entries.
int texelsOf(const headless::TextureInfo& world, std::initializer_list<int> colourIndices)
{
    int count = 0;
    for (size_t i = 0; i + 3 < world.pixels.size(); i += 4) {
        count += showsColour(&world.pixels[i], colourIndices) ? 1 : 0;
    }
    return count;
}

// The same within the cells a box covers, even partly (the texture's first row is the grid's top).
int texelsUnder(const headless::TextureInfo& world, const Box& box,
                std::initializer_list<int> colourIndices)
{
    int count = 0;
    int lastColumn = static_cast<int>(std::ceil(box.max.x / 6)) - 1;
    int lastRow = static_cast<int>(std::ceil(box.max.y / 6)) - 1;
    for (int y = static_cast<int>(box.min.y / 6); y <= lastRow; ++y) {
        for (int x = static_cast<int>(box.min.x / 6); x <= lastColumn; ++x) {
            size_t at = (static_cast<size_t>(149 - y) * 240 + static_cast<size_t>(x)) * 4;
            count += showsColour(&world.pixels.at(at), colourIndices) ? 1 : 0;
        }
    }
    return count;
}

// Every colour a water cell of a level can show.
const std::initializer_list<int> waterColours = {19, 20, 21, 22, 23, 24, 25, 26};

class LevelRunTest : public SceneTest {
protected:
    // One frame as the frame loop runs it with one fixed step: update, draw, end of input frame.
    static void frame()
    {
        headless::clearRecords();
        SceneManager::instance().fixedUpdate(1.0 / 60.0);
        SceneManager::instance().draw(1.0 / 60.0);
        headless::nextFrame();
    }
};

} // namespace

TEST_F(LevelRunTest, WalkingRightIntoTheOpenExitDoorCompletesTheLevel)
{
    seedRandom(5);
    level(1, smallLevel());
    SceneManager::instance().pushScene(new SceneGame(0));
    frame();
    auto* game = top<SceneGame>();
    ASSERT_NE(game, nullptr);

    const ObjectList& objects = game->getObjects();
    ASSERT_EQ(objects.size(), 3u) << "the player and two doors, no enemy";
    auto* player = dynamic_cast<BluePlayer*>(objects[0]);
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->position.x, 111);
    EXPECT_FLOAT_EQ(player->position.y, 81);
    auto* entrance = dynamic_cast<Door*>(objects[1]);
    auto* exitDoor = dynamic_cast<Door*>(objects[2]);
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(exitDoor, nullptr);
    EXPECT_FALSE(entrance->isExit());
    EXPECT_TRUE(exitDoor->isExit());
    const headless::TextureInfo* world = drawnWorld();
    ASSERT_NE(world, nullptr) << "the world is drawn as one texture";
    EXPECT_EQ(texelsOf(*world, waterColours), 6) << "the puddle is drawn";
    EXPECT_EQ(texelsOf(*world, {SpecialTile::markerColour}), 0) << "no marker or stamp is drawn";

    headless::pressKey(keyD);
    int waterDrawn = 6;
    int steps = 0;
    for (; steps < 300; ++steps) {
        frame();
        if (top<SceneGame>() != game) {
            break; // the level is done: the scene left the stack at its own step
        }
        ASSERT_TRUE(exitDoor->isOpen()) << "the exit door opens in the first pass";
        EXPECT_TRUE(player->grounded) << "step " << steps;
        world = drawnWorld();
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(texelsOf(*world, {SpecialTile::markerColour}), 0)
            << "a stamp outlived step " << steps;
        waterDrawn = texelsOf(*world, waterColours);
        ASSERT_EQ(texelsUnder(*world, player->bounds, waterColours), 0)
            << "the player stands in water after step " << steps;
    }
    ASSERT_LT(steps, 300) << "the level was not completed";
    // The objects stand as the scene's last step left them; it is deleted at the next step.
    EXPECT_TRUE(exitDoor->isEntered());
    EXPECT_FALSE(entrance->isEntered());
    EXPECT_GT(player->position.x, 303);
    EXPECT_FLOAT_EQ(player->position.y, 81);
    EXPECT_EQ(player->hp, 5);
    EXPECT_LT(waterDrawn, 6) << "the puddle was splashed aside";

    // The scene that replaced the level at its own step comes in at the next one.
    frame();
    EXPECT_NE(top<SceneTransition>(), nullptr);
}

/*
 * Runs one small level end to end. It writes a level file of cell values, loads it into the grid
 * and turns the player and door markers into objects. It then holds D and runs fixed steps until
 * the player walks into the open exit. The fixed step puts the simulation and object passes in one
 * order, and the test checks that the player stays grounded and unhurt, that the markers leave no
 * special tiles and that the puddle ends splashed aside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "objects/BluePlayer.h"
#include "objects/Door.h"
#include "objects/Physics.h"
#include "objects/Weapons.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace {

constexpr int columns = 240;
constexpr int rows = 150;
constexpr u8 keyD = 68;

// A stone floor (rows 0 to 9), the entrance door at column 15, the player at column 20, a puddle
// on the way and the exit door at column 60; no enemies.
std::vector<std::vector<int>> smallLevel()
{
    // The cells are indexed [y][x] with row 0 at the bottom, since writeLevel writes the last row
    // first.
    std::vector<std::vector<int>> cells(rows, std::vector<int>(columns, -1));
    for (int y = 0; y <= 9; ++y) {
        cells[y].assign(columns, 3);
    }
    // Six cells in row 10, the count the final water check must end below.
    for (int x = 35; x <= 40; ++x) {
        cells[10][x] = 13;
    }
    cells[10][15] = 102;
    cells[10][20] = 100;
    cells[10][60] = 101;
    return cells;
}

std::string writeLevel(const std::vector<std::vector<int>>& cells)
{
    // The file has a fixed name in the system's temporary directory; the test removes it once the
    // level is loaded.
    std::filesystem::path path = std::filesystem::temp_directory_path() / "grainfire-level-run.txt";
    std::ofstream file(path);
    // Rows go out from row 149 down to row 0, space-separated, with a newline after column 239.
    for (int y = rows - 1; y >= 0; --y) {
        for (int x = 0; x < columns; ++x) {
            file << cells[y][x] << (x + 1 < columns ? ' ' : '\n');
        }
    }
    return path.string();
}

class LevelRunTest : public WorldTest {
protected:
    // Objects from the level's markers, in the game's order: player, doors, enemies.
    void takeMarkers()
    {
        // takeMarker sets out for door markers, and a nonzero value makes the door an exit.
        int out = 0;
        addObject(objects, new BluePlayer(takeMarker(grid, PlayerMarker, out)));
        // takeMarker returns x -1 once no marker of that kind is left, which ends the loop.
        for (AEVec2 at = takeMarker(grid, DoorMarker, out); at.x != -1;
             at = takeMarker(grid, DoorMarker, out)) {
            addObject(objects, new Door(at, out != 0));
        }
        // Records whether an enemy marker remains, without building an enemy.
        enemyMarkersLeft = takeMarker(grid, EnemyMarker, out).x != -1;
    }

    void fixedStep(double dt)
    {
        // Objects are stamped into the grid for the particle and grid steps, and the stamps are
        // cleared before the weapon, object, contact and liquid passes.
        ObjectList stamped = objects;
        stampObjects(grid, stamped);
        particles.update(grid, dt);
        grid.step(dt);
        grid.resetUpdatedFlags();
        clearStamps(grid);
        updateWeapons(objects, projectiles, particles, grid, Loadout{NormalPistol, -1}, camera);
        updateObjects(dt, objects, projectiles, particles, grid);
        resolveContacts(objects, projectiles, grid);
        displaceLiquids(objects, projectiles, particles, grid);
    }

    bool enemyMarkersLeft = true;
};

} // namespace

TEST_F(LevelRunTest, WalkingRightIntoTheOpenExitDoorCompletesTheLevel)
{
    // A fixed seed for std::rand, so the run repeats.
    std::srand(5);
    std::string path = writeLevel(smallLevel());
    grid.loadLevel(path);
    takeMarkers();
    std::filesystem::remove(path);

    // There is one player and two doors, with the entrance before the exit in the order the
    // markers were taken.
    ASSERT_EQ(objects.size(), 3u);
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
    EXPECT_FALSE(enemyMarkersLeft);
    EXPECT_EQ(countCells(ElementType::SpecialTile), 0);

    headless::pressKey(keyD);
    int steps = 0;
    // Capped at 300 steps; each step holds D, runs a fixed 1/60 s step and advances the input
    // frame.
    while (!isLevelComplete(objects) && steps < 300) {
        fixedStep(1.0 / 60);
        headless::nextFrame();
        ++steps;
        ASSERT_TRUE(exitDoor->isOpen()) << "the exit door opens in the first pass";
        EXPECT_TRUE(player->grounded) << "step " << steps;
    }
    EXPECT_TRUE(isLevelComplete(objects));
    EXPECT_TRUE(exitDoor->isEntered());
    EXPECT_FALSE(entrance->isEntered());
    // The player ends past x 303, still on the floor at y 81 and with all 5 hp.
    EXPECT_GT(player->position.x, 303);
    EXPECT_FLOAT_EQ(player->position.y, 81);
    EXPECT_EQ(player->hp, 5);
    EXPECT_EQ(countCells(ElementType::SpecialTile), 0);
    EXPECT_LT(countCells(ElementType::Water), 6); // the puddle was splashed aside
}

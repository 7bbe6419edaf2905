/*
 * Tests the object manager's free functions on a world of probes, players, doors and projectiles.
 * It covers slot reuse in addObject and addProjectile, which kinds an update pass runs and in what
 * order, and when the first active exit door opens. It also checks how resolveContacts pushes a
 * player out of a closed door or lets it into an open exit, and the order things are drawn in.
 * Probe objects write each update and draw call into the fixture's journal, so a test compares the
 * journal with the calls it expects. The door tests cover the opening animation, the entrance's
 * closing countdown and the still images used when no animation is loaded.
 */
#include <gtest/gtest.h>

#include "objects/BluePlayer.h"
#include "objects/Door.h"
#include "objects/Physics.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace {

using Journal = std::vector<std::string>;

// Fixture that adds a shared journal and a one-step update pass to the world fixture; the journal
// lives as long as the test, so every probe built from it can keep writing to it.
class GameObjectManagerTest : public WorldTest {
protected:
    // The probe writes into this fixture's journal; tests read its calls back as strings such as
    // "update door" or "draw enemy".
    ProbeObject* probe(const std::string& name, ObjectKind kind)
    {
        return new ProbeObject(name, kind, &journal);
    }
    // One update pass at a 1/60 s step over the fixture's objects, projectiles, particles and
    // grid.
    void updatePass() { updateObjects(1.0 / 60, objects, projectiles, particles, grid); }

    Journal journal;
};

} // namespace

TEST_F(GameObjectManagerTest, AddObjectReusesTheFirstInactiveSlot)
{
    for (int i = 0; i < 5; ++i) {
        addObject(objects, probe("p" + std::to_string(i), ObjectKind::Enemy));
    }
    // Slot 3 goes inactive, so the next add must land there instead of growing the list past five.
    objects[3]->active = false;
    ProbeObject* newcomer = probe("new", ObjectKind::Enemy);
    addObject(objects, newcomer);
    ASSERT_EQ(objects.size(), 5u);
    EXPECT_EQ(objects[3], newcomer);

    // With no inactive slot left, the object is appended at index 5.
    ProbeObject* last = probe("last", ObjectKind::Enemy);
    addObject(objects, last);
    ASSERT_EQ(objects.size(), 6u);
    EXPECT_EQ(objects[5], last);

    objects[0]->active = false; // the player's slot is scanned like any other
    ProbeObject* first = probe("first", ObjectKind::Door);
    addObject(objects, first);
    EXPECT_EQ(objects[0], first);
}

TEST_F(GameObjectManagerTest, AddProjectileReusesSpentProjectiles)
{
    addProjectile(projectiles, new Projectile({0, 0}, {300, 0}, 0, nullptr));
    addProjectile(projectiles, new Projectile({0, 0}, {300, 0}, 0, nullptr));
    // The spent first projectile's slot is reused, so the list stays at two.
    projectiles[0]->active = false;
    auto* fresh = new Projectile({0, 0}, {300, 0}, 1, nullptr);
    addProjectile(projectiles, fresh);
    ASSERT_EQ(projectiles.size(), 2u);
    EXPECT_EQ(projectiles[0], fresh);
}

TEST_F(GameObjectManagerTest, UpdatePassRunsPlayerEnemiesAndDoorsThenProjectiles)
{
    addObject(objects, probe("player", ObjectKind::Player));
    addObject(objects, probe("door", ObjectKind::Door));
    addObject(objects, probe("enemy", ObjectKind::Enemy));
    // The None kind and the inactive enemy below are both skipped: the journal holds only the
    // player, door and enemy updates, in list order.
    addObject(objects, probe("other", ObjectKind::None));
    addObject(objects, probe("sleeping", ObjectKind::Enemy));
    objects[4]->active = false;
    // Moving the enemy before the pass lets the bounds check below show the box was rebuilt from
    // the new position before update ran.
    objects[2]->position = {100, 100};
    updatePass();
    EXPECT_EQ(journal, (Journal{"update player", "update door", "update enemy"}));
    EXPECT_FLOAT_EQ(objects[2]->bounds.min.x, 94); // bounds refreshed first
}

TEST_F(GameObjectManagerTest, ExitDoorOpensInTheFirstPassWithoutEnemiesAndOnlyTheFirstOne)
{
    addObject(objects, new BluePlayer({300, 81}));
    auto* entrance = new Door({100, 105}, false);
    auto* firstExit = new Door({600, 105}, true);
    auto* secondExit = new Door({900, 105}, true);
    auto* enemy = new TestEnemy({1000, 300});
    for (GameObject* obj : ObjectList{entrance, firstExit, secondExit, enemy}) {
        addObject(objects, obj);
    }

    // An active enemy remains, so the exit stays shut after the first pass.
    updatePass();
    EXPECT_FALSE(firstExit->isOpen());

    // With the only enemy inactive, the next pass opens the first exit in the list; the second
    // exit and the entrance stay closed.
    enemy->active = false;
    updatePass();
    EXPECT_TRUE(firstExit->isOpen());
    EXPECT_FALSE(secondExit->isOpen());
    EXPECT_FALSE(entrance->isOpen());

    // Deactivating the first exit makes the second one the first active exit, which the next pass
    // opens.
    firstExit->active = false;
    updatePass();
    EXPECT_TRUE(secondExit->isOpen()); // the first *active* exit door
}

TEST_F(GameObjectManagerTest, ClosedDoorPushesThePlayerOutAndAnOpenExitDoorIsEntered)
{
    struct Case {
        bool exit;
        bool open;
        float playerX;
        float expectedX;
        bool entered;
    };
    // A closed door leaves the player 33 pixels from its centre on the side the player stood, so
    // 590 becomes 567 and 610 becomes 633. Only the open exit leaves the player at 590 and marks
    // the door entered.
    const Case cases[] = {
        {true, false, 590, 600 - 24 - 9, false},
        {true, false, 610, 600 + 24 + 9, false},
        {false, true, 590, 600 - 24 - 9, false}, // an entrance door never lets the player in
        {true, true, 590, 590, true},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the list from empty, so the player is at index 0 and the door at 1.
        deleteAllObjects(objects);
        objects.clear();
        auto* player = new BluePlayer({c.playerX, 105});
        auto* door = new Door({600, 105}, c.exit);
        if (c.open) {
            door->openDoor();
        }
        addObject(objects, player);
        addObject(objects, door);
        // Only the contact pass runs, so the push and the entering come from resolveContacts
        // alone.
        resolveContacts(objects, projectiles, grid);
        EXPECT_FLOAT_EQ(player->position.x, c.expectedX) << c.playerX;
        EXPECT_EQ(door->isEntered(), c.entered);
        // The level counts as complete exactly when the door was entered.
        EXPECT_EQ(isLevelComplete(objects), c.entered);
    }
}

TEST_F(GameObjectManagerTest, InactiveDoorNeitherPushesNorDrawsNorCompletesTheLevel)
{
    auto* player = new BluePlayer({590, 105});
    // The door is open and entered, yet inactive: the contact pass must ignore it and the level
    // must not count as complete.
    auto* door = new Door({600, 105}, true);
    door->openDoor();
    door->enter();
    door->active = false;
    addObject(objects, player);
    objects.push_back(door);
    resolveContacts(objects, projectiles, grid);
    EXPECT_FLOAT_EQ(player->position.x, 590);
    EXPECT_FALSE(isLevelComplete(objects));
    headless::clearRecords();
    drawObjects(objects, projectiles, animations, camera);
    EXPECT_EQ(headless::draws().size(), 1u); // the player only
}

TEST_F(GameObjectManagerTest, PlayerIsDrawnLastOverEnemiesDoorsAndProjectiles)
{
    addObject(objects, new BluePlayer({300, 300}));
    addObject(objects, probe("door", ObjectKind::Door));
    addObject(objects, probe("enemy", ObjectKind::Enemy));
    addObject(objects, probe("dead", ObjectKind::Enemy));
    objects[3]->active = false;
    addProjectile(projectiles, new Projectile({500, 500}, {300, 0}, 0, objects[0]));
    headless::clearRecords();
    drawObjects(objects, projectiles, animations, camera);
    // The probes record into the journal in list order, and the inactive enemy draws nothing.
    EXPECT_EQ(journal, (Journal{"draw door", "draw enemy"}));
    // The bullet's flat squares first, the player's sprite last.
    const auto& draws = headless::draws();
    // There are five records: four colour squares from the projectile, then the player's textured
    // sprite.
    ASSERT_EQ(draws.size(), 5u);
    for (size_t i = 0; i + 1 < draws.size(); ++i) {
        EXPECT_EQ(draws[i].renderMode, AE_GFX_RM_COLOR);
    }
    EXPECT_EQ(draws.back().renderMode, AE_GFX_RM_TEXTURE);
}

TEST_F(GameObjectManagerTest, DoorStartsAsAClosedBoxAndDrawsItsClosedImage)
{
    auto* exitDoor = new Door({600, 105}, true);
    auto* entrance = new Door({100, 105}, false);
    objects = {exitDoor, entrance};
    EXPECT_EQ(exitDoor->kind, ObjectKind::Door);
    // A door at (600, 105) has a box from x 576 up to y 150, so it spans 24 pixels each side of
    // its centre and reaches 45 above it.
    EXPECT_FLOAT_EQ(exitDoor->bounds.min.x, 576);
    EXPECT_FLOAT_EQ(exitDoor->bounds.max.y, 150);
    // An exit starts at frame 0 and an entrance at 80, the count its closing runs down from.
    EXPECT_EQ(exitDoor->animFrame, 0u);
    EXPECT_EQ(entrance->animFrame, 80u);

    headless::clearRecords();
    // Drawing a closed exit shows its closed texture and leaves the frame counter at 0.
    exitDoor->draw(animations, camera);
    ASSERT_EQ(headless::draws().size(), 1u);
    EXPECT_EQ(headless::draws()[0].texture, exitDoor->closedTexture);
    EXPECT_FLOAT_EQ(headless::draws()[0].transform.m[0][2], 597 - 717);
    EXPECT_EQ(exitDoor->animFrame, 0u);
}

TEST_F(GameObjectManagerTest, ExitDoorPlaysItsOpeningOnceAndThenShowsTheOpenImage)
{
    animations.loadAnimation("door-opening");
    ASSERT_EQ(animations.getAnimations().size(), 1u);
    uint32_t cycle = animations.getAnimations().front().totalFrames;
    ASSERT_GT(cycle, 0u);
    auto* door = new Door({600, 105}, true);
    objects = {door};
    door->openDoor();

    uint32_t steps = 0;
    // Animate until the door reports its opening done, capped at 1000 steps so a broken counter
    // fails instead of hanging.
    while (!door->openAnimDone && steps < 1000) {
        door->animate(animations);
        ++steps;
    }
    EXPECT_EQ(steps,
              cycle + 1); // the counter completes its cycle at the value cycle
    headless::clearRecords();
    // There are two draws after the opening has finished, and the second must show the open
    // texture.
    door->draw(animations, camera);
    door->draw(animations, camera);
    ASSERT_EQ(headless::draws().size(), 2u);
    EXPECT_EQ(headless::draws()[1].texture, door->openTexture);
    EXPECT_NE(door->openTexture, door->closedTexture);
}

TEST_F(GameObjectManagerTest, EntranceDoorClosesOverEightyFramesAndStaysClosed)
{
    animations.loadAnimation("door-opening");
    auto* door = new Door({100, 105}, false);
    objects = {door};
    // Eighty animate calls bring the entrance's counter from 80 to 0; it then shows the closed
    // image and is not open.
    for (int i = 0; i < 80; ++i) {
        door->animate(animations);
    }
    EXPECT_EQ(door->animFrame, 0u);
    headless::clearRecords();
    door->draw(animations, camera);
    ASSERT_EQ(headless::draws().size(), 1u);
    EXPECT_EQ(headless::draws()[0].texture, door->closedTexture);
    EXPECT_FALSE(door->isOpen());
}

TEST_F(GameObjectManagerTest, WithoutTheOpeningAnimationDoorsShowTheirStillPictures)
{
    // "door-opening" never loaded: the list had no block for it, or its images were all missing.
    auto* exitDoor = new Door({600, 105}, true);
    auto* entrance = new Door({100, 105}, false);
    objects = {exitDoor, entrance};
    // With no animation loaded, one animate call marks the exit's opening done, so it shows its
    // open image at once while the entrance keeps its closed one.
    exitDoor->openDoor();
    exitDoor->animate(animations);
    entrance->animate(animations);
    headless::clearRecords();
    exitDoor->draw(animations, camera);
    entrance->draw(animations, camera);
    ASSERT_EQ(headless::draws().size(), 2u);
    EXPECT_EQ(headless::draws()[0].texture, exitDoor->openTexture);
    EXPECT_EQ(headless::draws()[1].texture, entrance->closedTexture);
    EXPECT_TRUE(exitDoor->openAnimDone);
}

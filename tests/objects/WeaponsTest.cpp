/*
 * Tests weapon updates: each test picks a loadout, drives updateWeapons through headless key
 * presses, and checks each weapon's ammo and reload state, the projectiles and particles it
 * spawns, and the push it gives the player. Weapon state is looked up by weapon id alone, so SetUp
 * resets it before placing a BluePlayer at (300, 300) aiming to its right. weaponStep presses
 * keys, runs one update, advances the headless frame and then releases them, so every press is a
 * fresh one in the next step. runSequence plays a table of steps and checks the expected state
 * after each one.
 */
#include <gtest/gtest.h>

#include "objects/BluePlayer.h"
#include "objects/Weapons.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace {

constexpr u8 leftButton = 1;
constexpr u8 rightButton = 2;
constexpr u8 keyR = 82;
// One step at 60 Hz.
constexpr double frame = 1.0 / 60;

class WeaponsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Without this, ammo and timers left by an earlier test would carry into this one.
        resetWeapons();
        player = new BluePlayer({300, 300});
        objects.push_back(player);
        // Aims 300 px straight to the right of the player.
        aimAt({600, 300});
    }

    // One weapon step of the given length, with the keys going down in it.
    void weaponStep(double frameTime, std::initializer_list<u8> keys = {})
    {
        for (u8 key : keys) {
            headless::pressKey(key);
        }
        // Keys are pressed before the update so it sees them go down in this step.
        updateWeapons(frameTime, liveActions(camera), objects, projectiles, particles, grid,
                      loadout);
        headless::nextFrame();
        for (u8 key : keys) {
            headless::releaseKey(key);
        }
    }

    // The expected state after one step: its length, whether the left button went down in it, and
    // the checked weapon's ammo, reload flag and projectile count.
    struct Step {
        double frameTime;
        bool click;
        int ammo;
        bool reloading;
        size_t shots; // projectiles fired so far
    };

    void runSequence(const std::vector<Step>& steps, int weapon)
    {
        int index = 0;
        for (const Step& s : steps) {
            weaponStep(s.frameTime, s.click ? std::initializer_list<u8>{leftButton}
                                            : std::initializer_list<u8>{});
            EXPECT_EQ(weaponState(weapon).ammo, s.ammo) << "step " << index;
            EXPECT_EQ(weaponState(weapon).reloading, s.reloading) << "step " << index;
            EXPECT_EQ(projectiles.size(), s.shots) << "step " << index;
            ++index;
        }
    }

    BluePlayer* player = nullptr;
    // Left and right button pistols; -1 leaves a button with no pistol.
    Loadout loadout{0, -1};
};

} // namespace

TEST_F(WeaponsTest, LaserStartsFullFiresAllFiveThenAClickStartsTheReload)
{
    loadout = {LaserPistol, -1};
    // Trace: a click one frame in does nothing, 3 s later fires the first of five, each later shot
    // needs 1.5 s, an empty pistol waits until the next click starts a 1.5 s reload (1/60 + 1.0 +
    // 0.5 s), and then it fires again.
    runSequence(
        {
            {frame, true, 5, false, 0}, // still cooling down from the start
            {3.0, true, 4, false, 1},
            {frame, true, 4, false, 1}, // 1.5 s between shots
            {1.5, true, 3, false, 2},
            {1.5, true, 2, false, 3},
            {1.5, true, 1, false, 4},
            {1.5, true, 0, false, 5},
            {1.5, false, 0, false, 5}, // empty, but no reload by itself
            {frame, true, 0, true, 5},
            {1.0, true, 0, true, 5}, // clicks while reloading do nothing
            {0.5, false, 5, false, 5},
            {1.5, true, 4, false, 6},
        },
        LaserPistol);
}

TEST_F(WeaponsTest, NormalPistolWaitsHalfASecondBetweenShots)
{
    loadout = {NormalPistol, -1};
    runSequence(
        {
            {0.5, true, 10, false, 0},
            {0.5, true, 9, false, 1},
            {0.25, true, 9, false, 1},
            {0.25, true, 8, false, 2},
        },
        NormalPistol);
    EXPECT_EQ(projectiles[0]->type, ProjectileType::Bullet);
    EXPECT_EQ(projectiles[0]->owner, player);
}

TEST_F(WeaponsTest, LavaPistolSpraysOnEveryClickTenTimesThenReloadsForThreeSeconds)
{
    loadout = {LavaPistol, -1};
    // Each click sprays particles and takes one of the ten charges, with no cooldown between
    // frames.
    for (int shot = 1; shot <= 10; ++shot) {
        weaponStep(frame, {leftButton});
        EXPECT_EQ(weaponState(LavaPistol).ammo, 10 - shot);
    }
    // Ten clicks give 50 particles, five per click, and no projectiles.
    EXPECT_EQ(particles.getParticles().size(), 50u);
    EXPECT_TRUE(projectiles.empty());

    // The eleventh click on an empty pistol starts the reload; the timer still reads the full 3 s
    // after this step.
    weaponStep(frame, {leftButton});
    EXPECT_TRUE(weaponState(LavaPistol).reloading);
    EXPECT_FLOAT_EQ(weaponState(LavaPistol).reloadTimer, 3.0f);
    // 2.5 s leaves 0.5 s of reload; the next 0.5 s step ends it and refills to 10.
    weaponStep(2.5);
    EXPECT_TRUE(weaponState(LavaPistol).reloading);
    weaponStep(0.5);
    EXPECT_FALSE(weaponState(LavaPistol).reloading);
    EXPECT_EQ(weaponState(LavaPistol).ammo, 10);
}

TEST_F(WeaponsTest, HoldingTheButtonFiresOnlyWhenItGoesDown)
{
    loadout = {NormalPistol, -1};
    // Pressed once and held through five 1 s updates: well past the 0.5 s cooldown each time, yet
    // only the first update fires.
    headless::pressKey(leftButton);
    for (int i = 0; i < 5; ++i) {
        updateWeapons(1.0, liveActions(camera), objects, projectiles, particles, grid, loadout);
        headless::nextFrame();
    }
    EXPECT_EQ(projectiles.size(), 1u);
    EXPECT_EQ(weaponState(NormalPistol).ammo, 9);
}

TEST_F(WeaponsTest, BothButtonsFireTheirOwnPistolsInTheSameStep)
{
    loadout = {NormalPistol, RocketPistol};
    // Projectiles come out in button order: left's bullet, then right's rocket.
    weaponStep(2.0, {leftButton, rightButton});
    ASSERT_EQ(projectiles.size(), 2u);
    EXPECT_EQ(projectiles[0]->type, ProjectileType::Bullet);
    EXPECT_EQ(projectiles[1]->type, ProjectileType::Rocket);
}

TEST_F(WeaponsTest, AnEmptyButtonAndAnEmptyObjectListFireNothing)
{
    // With no pistol on either button, even 5 s of waiting and both clicks fire nothing.
    loadout = {-1, -1};
    weaponStep(5.0, {leftButton, rightButton});
    EXPECT_TRUE(projectiles.empty());

    loadout = {NormalPistol, -1};
    ObjectList none;
    headless::pressKey(leftButton);
    // With no objects there is no player to fire from.
    updateWeapons(frame, liveActions(camera), none, projectiles, particles, grid, loadout);
    EXPECT_TRUE(projectiles.empty());
}

TEST_F(WeaponsTest, ReloadKeyReloadsEveryPistolButTheTazer)
{
    // Unlike the lava click reload, the R-key reload already takes this step's frame off the
    // timer.
    weaponStep(frame, {keyR});
    for (int weapon : {NormalPistol, RocketPistol, LaserPistol, LavaPistol}) {
        EXPECT_TRUE(weaponState(weapon).reloading) << weapon;
    }
    EXPECT_FALSE(weaponState(TazerPistol).reloading);
    EXPECT_NEAR(weaponState(LaserPistol).reloadTimer, 1.5 - frame, 1e-5);
    // 1.5 s more ends the laser's 1.5 s reload with 5 ammo, while the lava pistol's 3 s reload
    // goes on.
    weaponStep(1.5);
    EXPECT_EQ(weaponState(LaserPistol).ammo, 5);
    EXPECT_TRUE(weaponState(LavaPistol).reloading);
}

TEST_F(WeaponsTest, ShotsLeaveThePlayerTowardTheCursorAtThreeHundredPixelsPerSecond)
{
    loadout = {TazerPistol, -1};
    // Offset (30, 40) has length 50; scaled to 300 px/s it gives (180, 240).
    aimAt({300 + 30, 300 + 40});
    weaponStep(frame, {leftButton});
    ASSERT_EQ(projectiles.size(), 1u);
    const Projectile& beam = *projectiles[0];
    EXPECT_EQ(beam.type, ProjectileType::Tazer);
    // The shot starts at the player's position.
    EXPECT_FLOAT_EQ(beam.position.x, 300);
    EXPECT_FLOAT_EQ(beam.position.y, 300);
    EXPECT_NEAR(beam.flightVelocity.x, 180, 0.01);
    EXPECT_NEAR(beam.flightVelocity.y, 240, 0.01);
}

TEST_F(WeaponsTest, RocketFiredStraightDownThrowsThePlayerUp)
{
    loadout = {RocketPistol, -1};
    // Aims 200 px below the player: the rocket flies down at 300 px/s, and the player gets 500
    // px/s upward and is no longer grounded.
    aimAt({300, 100});
    player->grounded = true;
    weaponStep(2.0, {leftButton});
    ASSERT_EQ(projectiles.size(), 1u);
    EXPECT_EQ(projectiles[0]->type, ProjectileType::Rocket);
    EXPECT_NEAR(projectiles[0]->flightVelocity.y, -300, 0.01);
    EXPECT_NEAR(player->velocity.y, 500, 0.01);
    EXPECT_NEAR(player->velocity.x, 0, 0.01);
    EXPECT_FALSE(player->grounded);
}

TEST_F(WeaponsTest, SpawnProjectileAimsFromOnePointAtAnother)
{
    // The player from SetUp stands in as the owner.
    GameObject* turret = objects[0];
    // Offset (30, -40) has length 50, so 300 px/s gives (180, -240); type 1 makes a rocket.
    spawnProjectile(projectiles, {100, 100}, {130, 60}, 1, turret);
    ASSERT_EQ(projectiles.size(), 1u);
    EXPECT_NEAR(projectiles[0]->flightVelocity.x, 180, 0.01);
    EXPECT_NEAR(projectiles[0]->flightVelocity.y, -240, 0.01);
    EXPECT_EQ(projectiles[0]->owner, turret);
    EXPECT_EQ(projectiles[0]->type, ProjectileType::Rocket);
}

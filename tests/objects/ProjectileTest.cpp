/*
 * Drives projectiles through resolveContacts, updates and draws in a headless world, with a
 * BluePlayer at (60, 800) as the usual owner. Each test fires shots with fire, which registers
 * them through addProjectile, and then calls contacts, which runs resolveContacts once and returns
 * whatever it printed so the hit messages can be compared. Cell positions follow the 6-pixel grid,
 * so a shot at x 180 sits in column 30. The draw tests read the headless draw records: their
 * vertical translation is measured from the camera centre's y of 447, and their add colour is
 * compared with palette entries. The worm tests build segment boxes by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "objects/BluePlayer.h"
#include "objects/Physics.h"
#include "objects/Projectile.h"
#include "objects/Weapons.h"
#include "objects/WormEnemy.h"
#include "tests/objects/ObjectsTestSupport.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

class ProjectileTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        player = new BluePlayer({60, 800});
        objects.push_back(player);
    }

    Projectile* fire(ProjectileType type, AEVec2 at, AEVec2 velocity, GameObject* owner)
    {
        // The type is passed as an int, and the owner decides whom the shot may hurt.
        auto* p = new Projectile(at, velocity, static_cast<int>(type), owner);
        addProjectile(projectiles, p);
        return p;
    }
    TestEnemy* enemyAt(AEVec2 at)
    {
        auto* enemy = new TestEnemy(at);
        objects.push_back(enemy);
        return enemy;
    }
    // Contacts with their output captured.
    std::string contacts()
    {
        CaptureStdout();
        // resolveContacts writes its hit messages to standard output, so they are captured and
        // returned as one string.
        resolveContacts(objects, projectiles, grid);
        return GetCapturedStdout();
    }
    // Bedrock in place of whatever the cell held.
    void putBedrock(int x, int y)
    {
        // The old element is freed before placeElement puts the bedrock in its cell.
        delete grid.getElement(x, y);
        grid.placeElement(x, y, new Bedrock(x, y, 0, 50));
    }

    // A worm hanging down from (600, 800), its segment boxes built as its update builds them.
    WormEnemy* wormAt()
    {
        auto* worm = new WormEnemy({600, 800});
        for (AEVec2 p : worm->segments) {
            // Each box is 25 pixels square around its segment's centre, with the max corner first.
            worm->segmentBoxes.push_back({{p.x + 12.5f, p.y + 12.5f}, {p.x - 12.5f, p.y - 12.5f}});
        }
        objects.push_back(worm);
        return worm;
    }

    BluePlayer* player = nullptr;
};

// Compares the four add channels of a draw with the packed palette colour read byte by byte in
// memory order, each byte scaled to the range 0 to 1.
bool drawnInColour(const headless::DrawCall& draw, int paletteIndex)
{
    u32 packed = Renderer::instance().paletteColour(paletteIndex);
    const auto* bytes = reinterpret_cast<const u8*>(&packed);
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(draw.add[i] - bytes[i] / 255.0f) > 1e-6f) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST_F(ProjectileTest, BulletIntoStoneDigsThirteenCellsAndEnds)
{
    fillStone(20, 40, 20, 40);
    Projectile* bullet = fire(ProjectileType::Bullet, {180, 180}, {300, 0}, player);
    contacts();
    // The 21 by 21 block of 441 stones loses exactly 13 of them. The bullet's cell (30, 30) and
    // the cell (32, 30) two columns to its right are emptied, while (32, 31) stays.
    EXPECT_EQ(countCells(ElementType::Stone), 21 * 21 - 13);
    EXPECT_EQ(grid.getElement(30, 30), nullptr);
    EXPECT_EQ(grid.getElement(32, 30), nullptr);
    EXPECT_NE(grid.getElement(32, 31), nullptr);
    EXPECT_FALSE(bullet->active);
    // processed marks the shot as handled, and active being false ends it.
    EXPECT_TRUE(bullet->processed);
}

TEST_F(ProjectileTest, BulletOverlappingTwoEnemiesHurtsOnlyTheFirst)
{
    TestEnemy* first = enemyAt({600, 600});
    TestEnemy* second = enemyAt({610, 600});
    Projectile* bullet = fire(ProjectileType::Bullet, {605, 600}, {300, 0}, player);
    // At x 605 the bullet overlaps both 50-pixel-wide enemies, yet only the one earlier in objects
    // is hit and only one message is printed.
    EXPECT_EQ(contacts(), "Bullet hit enemy\n");
    EXPECT_EQ(first->hp, 4);
    EXPECT_EQ(first->wasHit, 1);
    EXPECT_EQ(second->hp, 5);
    EXPECT_EQ(second->wasHit, 0);
    EXPECT_FALSE(bullet->active);
}

TEST_F(ProjectileTest, TurretShotsHitThePlayerAndOtherEnemiesButNeverTheTurret)
{
    TestEnemy* turret = enemyAt({100, 800});
    TestEnemy* bystander = enemyAt({300, 300});
    // This bullet sits on the player and belongs to the turret, yet it takes a hit point off the
    // player; the second bullet takes one off the other enemy.
    fire(ProjectileType::Bullet, {60, 800}, {-300, 0}, turret);
    fire(ProjectileType::Bullet, {300, 300}, {300, 0}, turret);
    contacts();
    EXPECT_EQ(player->hp, 4);
    EXPECT_EQ(bystander->hp, 4);
    EXPECT_EQ(turret->hp, 5);
}

TEST_F(ProjectileTest, ExplosionHurtsEveryoneItOverlapsExceptItsOwner)
{
    TestEnemy* first = enemyAt({600, 600});
    TestEnemy* second = enemyAt({650, 600});
    player->position = {620, 600};
    player->updateBounds();
    Projectile* blast = fire(ProjectileType::Rocket, {620, 600}, {0, 0}, player);
    blast->type = ProjectileType::Explosion;
    blast->size = {120, 120};
    blast->updateBounds();

    // The 120-pixel blast spans x 560 to 680 and covers both enemies and the player. Each enemy
    // loses three hit points and prints one line, and the player, as the owner, loses none.
    EXPECT_EQ(contacts(), "Rocket splash damage on enemy\nRocket splash damage on enemy\n");
    EXPECT_EQ(first->hp, 2);
    EXPECT_EQ(second->hp, 2);
    EXPECT_EQ(first->wasHit, 1);
    EXPECT_EQ(player->hp, 5);
    EXPECT_FALSE(blast->active);
}

TEST_F(ProjectileTest, RocketBecomesAnExplosionThatHurtsOnTheNextPass)
{
    TestEnemy* enemy = enemyAt({600, 600});
    Projectile* rocket = fire(ProjectileType::Rocket, {600, 600}, {300, 0}, player);
    // The first pass only turns the rocket into an explosion; it stays active and does no damage
    // yet.
    contacts();
    EXPECT_EQ(rocket->type, ProjectileType::Explosion);
    EXPECT_TRUE(rocket->active);
    EXPECT_EQ(enemy->hp, 5);

    updateObjects(1.0 / 60, objects, projectiles, particles, grid);
    // updateObjects grows the box to the explosion's 120-pixel width, and after that the second
    // pass does the damage.
    EXPECT_FLOAT_EQ(rocket->bounds.max.x - rocket->bounds.min.x, 120);
    contacts();
    EXPECT_EQ(enemy->hp, 2);
    EXPECT_FALSE(rocket->active);
}

TEST_F(ProjectileTest, RocketIntoStoneBlastsADiscOfRadiusTenCells)
{
    fillStone(40, 100, 40, 100);
    // The bedrock at (70, 75) lies five cells above the rocket's cell (70, 70).
    putBedrock(70, 75);
    int before = countCells(ElementType::Stone);
    Projectile* rocket = fire(ProjectileType::Rocket, {420, 420}, {300, 0}, player);
    contacts();
    EXPECT_EQ(countCells(ElementType::Stone), before); // only turned into an explosion
    EXPECT_EQ(rocket->type, ProjectileType::Explosion);

    // Refreshing the bounds here, without an update pass, lets the second pass see the explosion's
    // box.
    rocket->updateBounds();
    contacts();
    // 317 is the number of cells (dx, dy) around (70, 70) with dx*dx + dy*dy <= 100. The bedrock
    // is one of them and stays, so 316 stones go.
    EXPECT_EQ(countCells(ElementType::Stone), before - 317 + 1); // the bedrock was spared
    EXPECT_EQ(countCells(ElementType::Bedrock), 1);
    EXPECT_FALSE(rocket->active);
}

TEST_F(ProjectileTest, LaserThroughAnEnemyCostsExactlyOneHitPointOnce)
{
    TestEnemy* enemy = enemyAt({500, 600});
    // Starting from x 300, the beam reaches x 800 and passes the enemy at 500.
    Projectile* laser = fire(ProjectileType::Laser, {300, 600}, {300, 0}, player);
    EXPECT_EQ(contacts(), "Laser collision with enemy\n");
    EXPECT_EQ(enemy->hp, 4);
    // The laser costs a hit point but, unlike the bullet, leaves wasHit at 0.
    EXPECT_EQ(enemy->wasHit, 0);
    EXPECT_TRUE(laser->processed);
    EXPECT_TRUE(laser->active); // visible until its tenth of a second runs out
    EXPECT_FLOAT_EQ(laser->bounds.max.x, 800);

    // processed stops the beam from hurting again on later passes while it is still visible.
    contacts();
    EXPECT_EQ(enemy->hp, 4);
}

TEST_F(ProjectileTest, TazerCostsTwoHitPointsAndNeverHurtsThePlayer)
{
    TestEnemy* enemy = enemyAt({150, 800});
    fire(ProjectileType::Tazer, {60, 800}, {300, 0}, enemy); // the player stands in the beam
    contacts();
    // The enemy in the beam loses two hit points, while the player standing at the muzzle keeps
    // all five.
    EXPECT_EQ(enemy->hp, 3);
    EXPECT_EQ(player->hp, 5);
}

TEST_F(ProjectileTest, LaserEmptiesCellsAlongItsPathButLeavesBedrock)
{
    fillStone(30, 150, 98, 102);
    putBedrock(70, 100);
    fire(ProjectileType::Laser, {300, 600}, {300, 0}, player); // cells 50 to 133 of row 100
    contacts();
    for (int x = 30; x <= 150; ++x) {
        // Row 100 is emptied one cell past each end of the path, at 49 and 134, and rows 99 and
        // 101 only over the path. That matches clearing each sampled cell and its four neighbours,
        // and rows 98 and 102 stay full.
        bool onPath = x >= 49 && x <= 134;
        for (int y = 99; y <= 101; ++y) {
            bool plusNeighbour = y == 100 || (x >= 50 && x <= 133);
            bool emptied = onPath && plusNeighbour && !(x == 70 && y == 100);
            EXPECT_EQ(grid.getElement(x, y) == nullptr, emptied) << x << "," << y;
        }
        EXPECT_NE(grid.getElement(x, 98), nullptr);
        EXPECT_NE(grid.getElement(x, 102), nullptr);
    }
    EXPECT_EQ(grid.getElement(70, 100)->type, ElementType::Bedrock);
}

TEST_F(ProjectileTest, TazerThroughAPoolChargesTheWaterAndDestroysNothing)
{
    for (int y = 30; y <= 36; ++y) {
        for (int x = 10; x <= 60; ++x) {
            putWater(x, y);
        }
    }
    fire(ProjectileType::Tazer, {60, 198}, {300, 0}, player); // cells 10 to 43 of row 33
    contacts();
    // All 357 water cells survive, because the tazer charges water rather than removing it.
    EXPECT_EQ(countCells(ElementType::Water), 7 * 51);
    auto charged = [this](int x, int y) {
        return static_cast<Water*>(grid.getElement(x, y))->isCharged();
    };
    EXPECT_TRUE(charged(10, 33));
    EXPECT_TRUE(charged(25, 34));
    EXPECT_TRUE(charged(43, 32));
    // The charged area has the same plus shape around each sampled cell: (44, 33) is one past the
    // end of the path and rows 32 and 34 are reached, but (45, 33), row 31 and row 35 are not.
    EXPECT_TRUE(charged(44, 33));
    EXPECT_FALSE(charged(45, 33));
    EXPECT_FALSE(charged(25, 35));
    EXPECT_FALSE(charged(25, 31));
}

TEST_F(ProjectileTest, FlyingShotsMoveAndExpireWhileBeamsStayPut)
{
    Projectile* bullet = fire(ProjectileType::Bullet, {100, 100}, {300, -60}, player);
    Projectile* beam = fire(ProjectileType::Laser, {100, 100}, {300, 0}, player);
    // A bullet lives 12 seconds, while a beam lives a tenth of a second.
    EXPECT_FLOAT_EQ(bullet->lifetime, 12);
    EXPECT_FLOAT_EQ(bullet->size.x, 12);
    EXPECT_FLOAT_EQ(beam->lifetime, 0.1f);

    bullet->update(0.5, objects, particles, grid);
    beam->update(0.05, objects, particles, grid);
    // Half a second at a velocity of (300, -60) moves the bullet from (100, 100) to (250, 70); the
    // beam does not move.
    EXPECT_FLOAT_EQ(bullet->position.x, 250);
    EXPECT_FLOAT_EQ(bullet->position.y, 70);
    EXPECT_FLOAT_EQ(beam->position.x, 100);
    EXPECT_TRUE(beam->active);
    beam->update(0.05, objects, particles, grid);
    // Two updates of 0.05 seconds use up the beam's 0.1-second life.
    EXPECT_FALSE(beam->active);
    bullet->update(11.5, objects, particles, grid);
    // 11.5 more seconds bring the bullet to its 12-second lifetime.
    EXPECT_FALSE(bullet->active);
}

TEST_F(ProjectileTest, EachTypeDrawsItsOwnShape)
{
    struct Case {
        ProjectileType type;
        size_t squares;
        int colour;
        float side;
    };
    // Bullets and rockets: a trail, then the head last; beams: dots from the muzzle.
    const Case cases[] = {
        {ProjectileType::Bullet, 4, 45, 5},
        {ProjectileType::Rocket, 5, 49, 11},
        {ProjectileType::Laser, 100, 46, 5},
        {ProjectileType::Tazer, 40, 25, 5},
    };
    for (const Case& c : cases) {
        Projectile shot({400, 400}, {0, 300}, static_cast<int>(c.type), player);
        headless::clearRecords();
        shot.draw(animations, camera);
        ASSERT_EQ(headless::draws().size(), c.squares) << static_cast<int>(c.type);
        const headless::DrawCall& last = headless::draws().back();
        EXPECT_TRUE(drawnInColour(last, c.colour));
        EXPECT_FLOAT_EQ(last.transform.m[0][0], c.side);
        EXPECT_FLOAT_EQ(last.transform.m[1][1], c.side);
        // Beams run from the muzzle in 5-pixel steps along the shot; a shot's head is where it is.
        const bool beam = c.type == ProjectileType::Laser || c.type == ProjectileType::Tazer;
        // Laser dots end at 400 + 5 * 99 = 895 and tazer dots at 400 + 5 * 39 = 595, and the
        // camera centre's 447 is then subtracted.
        const float lastY = beam ? 400 + 5.0f * static_cast<float>(c.squares - 1) : 400;
        EXPECT_FLOAT_EQ(last.transform.m[1][2], lastY - 447);
    }
    // An explosion: a round fireball inside its blast's box.
    Projectile blast({400, 400}, {0, 300}, static_cast<int>(ProjectileType::Rocket), player);
    blast.type = ProjectileType::Explosion;
    blast.size = {120, 120};
    headless::clearRecords();
    blast.draw(animations, camera);
    // An explosion is a single disc draw, whose scale stays between 20 and 60 for a 120-pixel
    // blast.
    ASSERT_EQ(headless::draws().size(), 1u);
    const headless::DrawCall& fireball = headless::draws().back();
    EXPECT_EQ(fireball.mesh, Renderer::instance().mesh(Renderer::Disc));
    EXPECT_GT(fireball.transform.m[0][0], 20.0f);
    EXPECT_LT(fireball.transform.m[0][0], 60.0f);
}

TEST_F(ProjectileTest, BulletsAndRocketsTrailBehindThemAndAreNeverTheColourOfSand)
{
    for (ProjectileType type : {ProjectileType::Bullet, ProjectileType::Rocket}) {
        Projectile shot({400, 400}, {300, 0}, static_cast<int>(type), player);
        headless::clearRecords();
        shot.draw(animations, camera);
        const auto& draws = headless::draws();
        ASSERT_GE(draws.size(), 3u);
        for (size_t i = 0; i + 1 < draws.size(); ++i) {
            // Flying right, every trail square lies to the left of the head, which is drawn last.
            EXPECT_LT(draws[i].transform.m[0][2], draws.back().transform.m[0][2])
                << "the trail lies behind the head, against the flight";
        }
        for (const headless::DrawCall& draw : draws) {
            // Neither shot draws in any of the palette entries 11 to 18.
            for (int sand = 11; sand <= 18; ++sand) {
                EXPECT_FALSE(drawnInColour(draw, sand)) << static_cast<int>(type);
            }
        }
    }
}

TEST_F(ProjectileTest, ShotsHitAWormSegmentBySegment)
{
    WormEnemy* worm = wormAt(); // segment 7 is centred at (600, 625)
    Projectile* bullet = fire(ProjectileType::Bullet, {600, 620}, {300, 0}, player);
    // A hit on the worm prints nothing. The worm records which segment was struck, loses one hit
    // point and sets wasHit.
    EXPECT_EQ(contacts(), "");
    EXPECT_EQ(worm->hitSegment, 7);
    EXPECT_EQ(worm->hp, 9);
    EXPECT_EQ(worm->wasHit, 1);
    EXPECT_FALSE(bullet->active);

    // At y 540 the blast is nearest segment 10, centred at 800 - 10 * 25 = 550, and it costs three
    // hit points, taking hp from 9 to 6.
    Projectile* blast = fire(ProjectileType::Rocket, {600, 540}, {300, 0}, player);
    blast->type = ProjectileType::Explosion;
    contacts();
    EXPECT_EQ(worm->hitSegment, 10);
    EXPECT_EQ(worm->hp, 6);
    EXPECT_FALSE(blast->active);
}

TEST_F(ProjectileTest, LaserAcrossAWormCostsItAHitPointPerSampleAndEnds)
{
    WormEnemy* worm = wormAt();
    Projectile* laser = fire(ProjectileType::Laser, {300, 625}, {300, 0}, player);
    contacts();
    // Each of the laser's 101 samples along y 625 costs a hit point, taking hp from 10 to -91, and
    // the worm ends the beam.
    EXPECT_EQ(worm->hp, 10 - 101);
    EXPECT_EQ(worm->hitSegment, 7);
    EXPECT_FALSE(laser->active);
}

TEST_F(ProjectileTest, DeadWormNoLongerStopsBeams)
{
    WormEnemy* worm = wormAt();
    // An inactive worm is skipped, so the beam passes by untouched and stays active.
    worm->active = false;
    Projectile* laser = fire(ProjectileType::Laser, {300, 625}, {300, 0}, player);
    contacts();
    EXPECT_EQ(worm->hp, 10);
    EXPECT_TRUE(laser->active);
}

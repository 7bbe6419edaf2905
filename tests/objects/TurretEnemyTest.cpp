/*
 * Exercises TurretEnemy through the shared EnemyTest fixture. The tests cover its firing rhythm
 * once the player is in view, its random choice among three shot kinds, where its shots start, its
 * barrel sweep while wandering, the damage image it picks from hp, and the release of its textures
 * on deletion. The turret is given a pointer to the fixture's projectile list and adds its shots
 * there; given a null list, it still enters the attack state but adds nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "objects/TurretEnemy.h"
#include "tests/objects/EnemyTestSupport.h"

class TurretTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        // The turret adds its shots to projectiles through this pointer.
        turret = add(new TurretEnemy({300, 300}, &projectiles));
    }

    TurretEnemy* turret = nullptr;
};

TEST_F(TurretTest, FiresOneSecondAfterSeeingThePlayerThenEverySecond)
{
    placePlayer({600, 300});
    std::vector<int> shotSteps;
    for (int i = 1; i <= 200; ++i) {
        size_t before = projectiles.size();
        step(*turret);
        ASSERT_EQ(turret->state, EnemyState::Attack);
        if (projectiles.size() > before) {
            shotSteps.push_back(i);
        }
    }
    // The first shot comes on step 60 and another every 60 steps after it, making three in 200
    // steps.
    EXPECT_EQ(shotSteps, (std::vector<int>{60, 120, 180}));
    for (const Projectile* shot : projectiles) {
        EXPECT_TRUE(shot->type == ProjectileType::Bullet || shot->type == ProjectileType::Rocket ||
                    shot->type == ProjectileType::Laser);
        EXPECT_EQ(shot->owner, turret) << "a turret's own shots never hurt it";
        // Each shot starts 50 pixels towards the player, at (350, 300), with a flight velocity of
        // 300 along x.
        EXPECT_FLOAT_EQ(shot->position.x, 350);
        EXPECT_FLOAT_EQ(shot->position.y, 300);
        EXPECT_NEAR(shot->flightVelocity.x, 300, 1e-3);
    }
    EXPECT_FLOAT_EQ(turret->position.x, 300);
    // With the player straight to the right, the barrel angle is -90.
    EXPECT_NEAR(turret->angle, -90, 1e-4) << "the barrel points at the player";
}

TEST_F(TurretTest, ShotsDrawAllThreeKinds)
{
    placePlayer({300, 500});
    turret->toPlayer = {0, 200};
    bool seen[3] = {};
    for (int i = 0; i < 60; ++i) {
        turret->special(objects, particles, grid, static_cast<float>(dt));
        // shotType has to stay within 0 to 2 to index seen, and 60 shots are enough here for all
        // three kinds to appear.
        seen[turret->shotType] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(TurretTest, ShotStartsFiftyPixelsOutAlongEachAxis)
{
    struct Case {
        AEVec2 playerAt;
        AEVec2 expectedStart;
    };
    // A diagonal aim splits the 50 pixels evenly, 50 / sqrt(2), about 35.36 on each axis.
    const float d = 50.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{300, 600}, {300, 350}},
        {{100, 300}, {250, 300}},
        {{500, 500}, {300 + d, 300 + d}},
    };
    for (const Case& c : cases) {
        // The earlier shots are freed and the list is then cleared, so each case sees only its own
        // shot.
        deleteAllProjectiles(projectiles);
        projectiles.clear();
        placePlayer(c.playerAt);
        turret->toPlayer = {c.playerAt.x - 300, c.playerAt.y - 300};
        turret->special(objects, particles, grid, static_cast<float>(dt));
        ASSERT_EQ(projectiles.size(), 1u);
        EXPECT_NEAR(projectiles[0]->position.x, c.expectedStart.x, 1e-3);
        EXPECT_NEAR(projectiles[0]->position.y, c.expectedStart.y, 1e-3);
    }
}

TEST_F(TurretTest, WithoutAListItFiresNothing)
{
    TurretEnemy* unarmed = add(new TurretEnemy({300, 300}, nullptr));
    placePlayer({600, 300});
    step(*unarmed, 120);
    EXPECT_EQ(unarmed->state, EnemyState::Attack);
    EXPECT_TRUE(projectiles.empty());
}

TEST_F(TurretTest, WanderingSweepsTheBarrelWithoutMoving)
{
    placePlayer({1300, 800}); // out of range
    step(*turret, 10);
    EXPECT_EQ(turret->state, EnemyState::Wander);
    // Ten wandering steps turn the barrel to -5 degrees, while the position stays at (300, 300).
    EXPECT_FLOAT_EQ(turret->angle, -5);
    EXPECT_FLOAT_EQ(turret->position.x, 300);
    EXPECT_FLOAT_EQ(turret->position.y, 300);
}

TEST_F(TurretTest, ImageShowsTheDamage)
{
    struct Case {
        int hp;
        int image;
    };
    // hp 5 and 4 show image 3, hp 3 shows image 2, hp 2 shows image 1, and hp 1 or less shows
    // image 0.
    const Case cases[] = {{5, 3}, {4, 3}, {3, 2}, {2, 1}, {1, 0}, {0, 0}, {-2, 0}};
    for (const Case& c : cases) {
        turret->hp = c.hp;
        headless::clearRecords();
        turret->draw(animations, camera);
        EXPECT_EQ(turret->damageLevel, c.image) << "hp " << c.hp;
        ASSERT_EQ(headless::draws().size(), 1u);
        EXPECT_EQ(headless::draws()[0].texture, turret->textures[c.image]);
    }
    for (int i = 0; i < TurretEnemy::imageCount; ++i) {
        // Only textures the headless layer has details for are checked, and each path must end in
        // turret-<index>.png.
        if (const headless::TextureInfo* info = headless::textureInfo(turret->textures[i])) {
            std::string name = "turret-" + std::to_string(i) + ".png";
            EXPECT_EQ(info->path.substr(info->path.size() - name.size()), name);
        }
    }
}

TEST_F(TurretTest, DestructorReleasesItsImages)
{
    int before = headless::texturesLoaded();
    // Constructing and deleting a turret leaves the count of loaded textures where it was.
    delete new TurretEnemy({100, 100}, &projectiles);
    EXPECT_EQ(headless::texturesLoaded(), before);
}

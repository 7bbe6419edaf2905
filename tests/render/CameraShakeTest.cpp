/*
 * Tests the CameraShake singleton on a Camera. start(duration, magnitude) begins a shake, and each
 * update jitters the attached camera within the magnitude, then puts it back at its origin. The
 * singleton outlives each test, so SetUp attaches this test's camera and seeds the generator, and
 * TearDown stops the shake and detaches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/Random.h"
#include "render/Camera.h"
#include "render/CameraShake.h"

namespace {

constexpr double step = 1.0 / 60.0;

class CameraShakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        camera.init({717, 447}, 0, 1440, 900);
        shake.attach(&camera);
        // A fixed seed makes the jitter the same every run.
        seedRandom(42);
    }

    void TearDown() override
    {
        // A zero shake stops anything still running before the next test.
        shake.start(0, 0);
        shake.attach(nullptr);
    }

    CameraShake& shake = CameraShake::instance();
    Camera camera;
};

TEST_F(CameraShakeTest, ShakesForEighteenStepsThenReturnsToTheOrigin)
{
    // 0.3 s at 1/60 s per step is 18 steps.
    shake.start(0.3f, 1.5f);
    bool moved = false;
    for (int i = 1; i <= 18; ++i) {
        AEVec2 before = camera.getPosition();
        shake.update(step);
        AEVec2 after = camera.getPosition();
        // No step moves the camera more than the 1.5 magnitude on either axis.
        EXPECT_LE(std::fabs(after.x - before.x), 1.5f) << i;
        EXPECT_LE(std::fabs(after.y - before.y), 1.5f) << i;
        moved = moved || after.x != 717 || after.y != 447;
    }
    EXPECT_TRUE(moved);

    // Once the shake has ended, the next update throws away this move and snaps back to the
    // origin.
    camera.translate({100, -50});
    shake.update(step);
    EXPECT_EQ(camera.getPositionX(), 717);
    EXPECT_EQ(camera.getPositionY(), 447);

    // After that it stays there.
    shake.update(step);
    EXPECT_EQ(camera.getPositionX(), 717);
    EXPECT_EQ(camera.getPositionY(), 447);
}

// A level started while the last one still shook begins still, drawing no numbers for the shake:
// its course is the same as that of a replay, which starts the level fresh.
TEST_F(CameraShakeTest, ANewCameraStartsStillWhateverShookTheLastOne)
{
    shake.start(0.3f, 1.5f);
    shake.update(step);
    Camera next;
    next.init({717, 447}, 0, 1440, 900);
    // The shake moves to a new camera while it is still running.
    shake.attach(&next);
    seedRandom(7);
    shake.update(step);
    // Reseeding and drawing again gives the same number only if the update drew none.
    const uint64_t drawnAfter = randomBits64();
    EXPECT_EQ(next.getPositionX(), 717);
    EXPECT_EQ(next.getPositionY(), 447);
    seedRandom(7);
    EXPECT_EQ(randomBits64(), drawnAfter) << "the shake drew no numbers";
}

TEST_F(CameraShakeTest, IdleShakeLeavesTheCameraAlone)
{
    // A shake that was never started does not reset the camera: 717 + 5 = 722.
    camera.translate({5, 5});
    for (int i = 0; i < 3; ++i) {
        shake.update(step);
    }
    EXPECT_EQ(camera.getPositionX(), 722);
    EXPECT_EQ(camera.getPositionY(), 452);
}

TEST_F(CameraShakeTest, WithoutACameraNothingHappens)
{
    shake.attach(nullptr);
    shake.start(0.3f, 1.5f);
    shake.update(step);
    EXPECT_EQ(camera.getPositionX(), 717);
}

} // namespace

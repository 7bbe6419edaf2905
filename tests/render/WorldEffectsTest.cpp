/*
 * Tests WorldEffects (explosion flashes, glows, motes, sparks, steam and embers) and the Backdrop
 * texture. The fixture's headless renderer lets the tests read what draw records. run advances the
 * effects in 1/60 s steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Random.h"
#include "core/engine/headless/HeadlessControl.h"
#include "render/Backdrop.h"
#include "render/Camera.h"
#include "render/RenderTestSupport.h"
#include "render/Renderer.h"
#include "render/WorldEffects.h"

namespace {

class WorldEffectsTest : public HeadlessRendererTest {
protected:
    void run(double seconds)
    {
        // Steps at 60 Hz until the seconds are used up.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            effects.update(1.0 / 60);
        }
    }

    WorldEffects effects;
};

TEST_F(WorldEffectsTest, AnExplosionFlashesGlowsAndBurstsThenEverythingFades)
{
    effects.explosion({300, 200});
    std::vector<Glow> glows;
    // Appends the glows of live effects to the list.
    effects.addGlows(glows);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_GT(glows[0].radius, 100.0f);
    EXPECT_EQ(effects.flashCount(), 1u);
    EXPECT_GT(effects.moteCount(), 20u);

    headless::clearRecords();
    effects.draw(camera);
    EXPECT_TRUE(std::any_of(headless::draws().begin(), headless::draws().end(),
                            [](const headless::DrawCall& call) {
                                // The flash is drawn with the disc mesh.
                                return call.mesh == Renderer::instance().mesh(Renderer::Disc);
                            }))
        << "the flash is round";

    // Flashes are gone within half a second; motes within two more.
    run(0.5);
    EXPECT_EQ(effects.flashCount(), 0u);
    run(2);
    EXPECT_EQ(effects.moteCount(), 0u);
}

// Replays rebuild the world from its seed: the effects must never draw from its generator.
TEST_F(WorldEffectsTest, EffectsLeaveTheWorldsRandomCourseAlone)
{
    seedRandom(42);
    const uint64_t untouched = randomBits64();
    // After reseeding, the next number matches only if no effect drew from the generator.
    seedRandom(42);
    effects.explosion({300, 200});
    effects.bulletSparks({100, 100});
    effects.steamPuff({50, 50});
    effects.embers({{10, 10}, {20, 10}}, 30);
    run(0.3);
    EXPECT_EQ(randomBits64(), untouched);
}

TEST_F(WorldEffectsTest, EmbersRiseFromFireAndStopWithIt)
{
    const std::vector<AEVec2> fires(40, AEVec2{600, 100});
    for (int frame = 0; frame < 60; ++frame) {
        // Forty fire points feed embers each frame for one second.
        effects.embers(fires, 1.0 / 60);
        effects.update(1.0 / 60);
    }
    EXPECT_GT(effects.moteCount(), 3u);
    run(3);
    // With no fire, no new embers start, and the earlier ones have faded during the 3 s.
    effects.embers({}, 1.0 / 60);
    EXPECT_EQ(effects.moteCount(), 0u);
}

// Dim enough that every material stands out (the darkest stone is 0x7D), yet not flat black.
TEST(BackdropTest, TheCaveIsTheSameEveryRunDarkAndNotFlat)
{
    const std::vector<u8> pixels = Backdrop::generatePixels();
    // Two calls must give the same pixels.
    ASSERT_EQ(pixels, Backdrop::generatePixels());
    ASSERT_EQ(pixels.size(), size_t{Backdrop::texelsWide} * Backdrop::texelsHigh * 4);
    u8 darkest = 255;
    u8 brightest = 0;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // The darkest value is taken from blue alone; the brightest from red, green and blue.
        const u8 blue = pixels[i + 2];
        darkest = std::min(darkest, blue);
        brightest = std::max({brightest, pixels[i], pixels[i + 1], blue});
        // Every texel is opaque.
        ASSERT_EQ(pixels[i + 3], 255);
    }
    EXPECT_LT(brightest, 0x50);
    EXPECT_GT(brightest - darkest, 12) << "rock, not a flat fill";
    EXPECT_GT(darkest, 0) << "not flat black either";
}

} // namespace

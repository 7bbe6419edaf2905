/*
 * Checks that a LightMap built from a CellularMatrix, a CellParticleSystem and a list of Glow
 * values gives each cell a strength that comes from lava, burning wood or a glow, falls off with
 * distance and follows cells that move. Each test fills the grid, builds the map and reads
 * strengthAt by cell column and row. SetUp starts the renderer before the map is loaded to the
 * grid's size, and TearDown unloads the map before the renderer's meshes are freed and the
 * renderer is destroyed.
 */
#include <gtest/gtest.h>

#include "core/engine/headless/HeadlessControl.h"
#include "render/Renderer.h"
#include "scenes/LightMap.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/Lava.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"
#include "world/Wood.h"

namespace {

class LightMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        Renderer::instance().init();
        // 360 by 240 units at 6 a cell gives 60 columns and 40 rows, so cell column x sits at
        // world x * 6, as the burning-cell check below expects.
        grid.init(60 * 6, 40 * 6, 6);
        light.load(grid.getCols(), grid.getRows());
    }

    void TearDown() override
    {
        light.unload();
        Renderer::instance().freeMeshes();
        Renderer::destroyInstance();
    }

    // The element goes where its own x and y say; a failing ASSERT here ends only this helper, not
    // the calling test.
    void put(Element* element) { ASSERT_TRUE(grid.setElement(element->x, element->y, element)); }

    // With no glows given, only cells of the grid and flying particles can give light.
    void build(const std::vector<Glow>& glows = {}) { light.build(grid, flying, glows); }

    CellularMatrix grid;
    CellParticleSystem flying;
    LightMap light;
};

TEST_F(LightMapTest, ALavaPoolLightsTheSpaceAroundItFadingOverAFewCells)
{
    for (int x = 20; x < 30; ++x) {
        put(new Lava(x, 10, 0, 28, false));
    }
    build();
    // The pool covers columns 20 to 29 of row 10, so column 31 is two cells past its end and (25,
    // 12) is two cells above its middle.
    const float beside = light.strengthAt(31, 10);
    const float above = light.strengthAt(25, 12);
    const float fartherAbove = light.strengthAt(25, 16);
    EXPECT_GT(beside, 0.1f);
    EXPECT_GT(above, fartherAbove);
    EXPECT_GT(fartherAbove, 0.0f);
    EXPECT_EQ(light.strengthAt(25, 30), 0.0f) << "twenty cells away it is dark";
    EXPECT_LT(light.strengthAt(25, 10), beside) << "lava shows its own grain";
}

TEST_F(LightMapTest, LightMovesWithTheLavaThatCarriesIt)
{
    put(new Lava(10, 20, 0, 28, false));
    build();
    EXPECT_GT(light.strengthAt(11, 20), 0.0f);
    // The cell moves 35 columns away, so the second build must drop the old light and add the new.
    ASSERT_TRUE(grid.moveElement(grid.getElement(10, 20), 45, 20));
    build();
    EXPECT_EQ(light.strengthAt(11, 20), 0.0f);
    EXPECT_GT(light.strengthAt(46, 20), 0.0f);
}

// Burning wood takes the colour of a grain of sand: only the fire may shine.
TEST_F(LightMapTest, BurningWoodShinesAndSandOfItsColourDoesNot)
{
    put(new Sand(10, 20, 0, Wood::burningColour));
    auto* wood = new Wood(40, 20, 0, Wood::burningColour);
    wood->ignite();
    put(wood);
    build();
    EXPECT_EQ(light.strengthAt(12, 20), 0.0f);
    EXPECT_GT(light.strengthAt(42, 20), 0.0f);
    ASSERT_EQ(light.burningCells().size(), 1u);
    EXPECT_FLOAT_EQ(light.burningCells()[0].x, 40 * 6.0f);
}

// Only the texels near light are rebuilt each frame: what an earlier build lit must not linger.
TEST_F(LightMapTest, ABuildShowsWhatAFreshMapWouldWhateverWasLitBefore)
{
    for (int x = 1; x < 12; ++x) {
        put(new Lava(x, 1, 0, 28, false));
    }
    // The first build lights the lava row and a wide glow; one lava cell then moves and the glow
    // changes, so any texel left from the first build differs from the freshly loaded map.
    build({{{50 * 6, 30 * 6}, 80, 1, 0.5f, 0.2f}});
    ASSERT_TRUE(grid.moveElement(grid.getElement(5, 1), 40, 15));
    const std::vector<Glow> glows{{{20 * 6, 35 * 6}, 40, 0.3f, 0.7f, 1}};
    build(glows);
    LightMap fresh;
    fresh.load(grid.getCols(), grid.getRows());
    fresh.build(grid, flying, glows);
    for (int y = 0; y < grid.getRows(); ++y) {
        for (int x = 0; x < grid.getCols(); ++x) {
            // Exact float equality over every cell, not just near the light.
            ASSERT_EQ(light.strengthAt(x, y), fresh.strengthAt(x, y)) << x << ", " << y;
        }
    }
    // TearDown unloads only the fixture's map, so this one is unloaded here.
    fresh.unload();
}

TEST_F(LightMapTest, AGlowLightsItsReachAndNothingBeyond)
{
    build({{{30 * 6, 20 * 6}, 60, 1, 0.5f, 0.2f}});
    EXPECT_GT(light.strengthAt(30, 20), 0.5f);
    EXPECT_GT(light.strengthAt(30, 20), light.strengthAt(36, 20));
    // The glow is centred on column 30: column 36, six cells off, reads less, and column 41,
    // eleven off, reads nothing.
    EXPECT_EQ(light.strengthAt(41, 20), 0.0f);
}

// Stone never glows, and a glow far outside the grid lights nothing and reads nothing outside it.
TEST_F(LightMapTest, StoneAndGlowsOutsideTheWorldLeaveItDark)
{
    put(new Stone(30, 20, 0, 0));
    build({{{-5000, -5000}, 200, 1, 1, 1}, {{90000, 300}, 500, 1, 1, 1}});
    // Every seventh column of row 20 is sampled, the stone's row.
    for (int x = 0; x < grid.getCols(); x += 7) {
        EXPECT_EQ(light.strengthAt(x, 20), 0.0f) << x;
    }
}

} // namespace

#include <gtest/gtest.h>

#include <set>

#include "render/Palette.h"
#include "world/PaintGrain.h"

namespace {

// A painted patch shows every shade of its material, as a level's cells do, and a cell painted
// again keeps its colour.
TEST(PaintGrainTest, APaintedPatchHasTheGrainOfItsMaterialAndACellKeepsItsShade)
{
    struct Case {
        ElementType type;
        palette::Range range;
    };
    const Case cases[] = {{ElementType::Sand, palette::sand},
                          {ElementType::Stone, palette::stone},
                          {ElementType::Lava, palette::lava},
                          {ElementType::Water, palette::paintedWater},
                          {ElementType::Wood, palette::wood}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 40; ++x) {
                const int colour = paintedColour(c.type, x, y);
                ASSERT_GE(colour, c.range.first) << static_cast<int>(c.type);
                ASSERT_LE(colour, c.range.last) << static_cast<int>(c.type);
                ASSERT_EQ(colour, paintedColour(c.type, x, y));
                seen.insert(colour);
            }
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.range.last - c.range.first + 1))
            << static_cast<int>(c.type);
    }
}

// Wood's grain runs along its rows: neighbours in a row mostly share a shade.
TEST(PaintGrainTest, WoodGrainRunsInStreaksAlongARow)
{
    int same = 0;
    int total = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 60; ++x, ++total) {
            same += paintedColour(ElementType::Wood, x, y) ==
                    paintedColour(ElementType::Wood, x + 1, y);
        }
    }
    EXPECT_GT(same, total * 3 / 4);
}

} // namespace

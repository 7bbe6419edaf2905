/*
 * Tests the Renderer on the headless engine, through draws the engine records. The cases cover the
 * byte order of packed colours, palette lookups including out-of-range indices, and which mesh
 * slots are built and freed. They also check each draw's state and transform, that cell quads line
 * up with texels of the world texture, and how camera rotation turns world quads and sprites.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/engine/headless/HeadlessControl.h"
#include "render/Camera.h"
#include "render/RenderTestSupport.h"
#include "render/Renderer.h"

namespace {

// Copies the value's bytes in memory order.
std::vector<u8> bytesOf(u32 packed)
{
    std::vector<u8> bytes(4);
    std::memcpy(bytes.data(), &packed, 4);
    return bytes;
}

class RendererTest : public HeadlessRendererTest {
protected:
    Renderer& renderer = Renderer::instance();
};

TEST_F(RendererTest, PackedColoursReadRedGreenBlueAlphaInMemory)
{
    struct Case {
        u32 rgba;
        std::vector<u8> bytes;
    };
    const Case cases[] = {
        {0x919191FF, {0x91, 0x91, 0x91, 0xFF}},
        {0xA62323F0, {0xA6, 0x23, 0x23, 0xF0}},
        {0x01020304, {0x01, 0x02, 0x03, 0x04}},
    };
    for (const Case& c : cases) {
        // The bytes read red, green, blue, alpha in memory, whatever the host's byte order.
        EXPECT_EQ(bytesOf(Renderer::packColour(c.rgba)), c.bytes) << std::hex << c.rgba;
    }
    EXPECT_EQ(bytesOf(renderer.paletteColour(0)), (std::vector<u8>{0x91, 0x91, 0x91, 0xFF}));
    EXPECT_EQ(bytesOf(renderer.paletteColour(52)), (std::vector<u8>{0xFB, 0xD1, 0x2B, 0xFF}));
}

TEST_F(RendererTest, APaletteIndexOutsideThePaletteGivesTransparentBlack)
{
    // The indices include the lowest int, so the range check is tested at both ends.
    for (int index : {-1, Renderer::paletteSize, 1000, -2147483647 - 1}) {
        EXPECT_EQ(renderer.paletteColour(index), 0u) << index;
        headless::clearRecords();
        renderer.drawMesh(4, index, 0, 0, 10, 10);
        ASSERT_EQ(headless::draws().size(), 1u);
        for (float channel : headless::draws()[0].add) {
            EXPECT_FLOAT_EQ(channel, 0) << index;
        }
    }
}

TEST_F(RendererTest, EveryMeshButSlotTwoIsBuiltAndFreedAgain)
{
    for (int i = 0; i < Renderer::meshCount; ++i) {
        // Only slot 2 is null; indices outside the slots, such as -1 and 7, give null too.
        EXPECT_EQ(renderer.mesh(i) == nullptr, i == 2) << i;
    }
    EXPECT_EQ(renderer.mesh(-1), nullptr);
    EXPECT_EQ(renderer.mesh(7), nullptr);
    renderer.freeMeshes();
    for (int i = 0; i < Renderer::meshCount; ++i) {
        EXPECT_EQ(renderer.mesh(i), nullptr) << i;
    }
}

TEST_F(RendererTest, DrawMeshReplacesTheVertexColourByThePaletteColour)
{
    renderer.drawMesh(4, 19, 10, 20, 30, 40);
    ASSERT_EQ(headless::draws().size(), 1u);
    const headless::DrawCall& call = headless::draws()[0];
    EXPECT_EQ(call.mesh, renderer.mesh(4));
    EXPECT_EQ(call.renderMode, AE_GFX_RM_COLOR);
    EXPECT_EQ(call.blendMode, AE_GFX_BM_NONE);
    EXPECT_FLOAT_EQ(call.transparency, 1);
    // Multiply by zero and add the palette colour, so the output is the palette colour whatever
    // the vertex colour.
    const float multiply[4] = {0, 0, 0, 1};
    const float add[4] = {0x41 / 255.0f, 0x6B / 255.0f, 0xDF / 255.0f, 0x88 / 255.0f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(call.multiply[i], multiply[i]);
        EXPECT_FLOAT_EQ(call.add[i], add[i]);
    }
    // Centre (10, 20) and size (30, 40): x = 10 ± 15 gives -5 to 25, and y = 20 ± 20 gives 0 to
    // 40.
    AEVec2 low = mapped(call, {-0.5f, -0.5f});
    AEVec2 high = mapped(call, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(low.x, -5);
    EXPECT_FLOAT_EQ(low.y, 0);
    EXPECT_FLOAT_EQ(high.x, 25);
    EXPECT_FLOAT_EQ(high.y, 40);
}

// The cell quad and the cell's texel of the world texture land on the same screen pixels.
TEST_F(RendererTest, CellQuadAtRestCoversItsTexelOfTheWorldTexture)
{
    // 1440 x 900 centred on the camera fills the window: 240 x 150 texels of 6 px each.
    renderer.drawTextureInWorld(0, nullptr, 717, 447, 1440, 900, camera);
    const headless::DrawCall world = headless::draws().back();
    EXPECT_EQ(world.renderMode, AE_GFX_RM_TEXTURE);
    EXPECT_EQ(world.blendMode, AE_GFX_BM_BLEND);

    struct Cell {
        int x, y;
    };
    for (Cell cell : {Cell{0, 0}, Cell{100, 50}, Cell{239, 149}}) {
        // Cell (x, y) is centred at pixel (6x, 6y).
        renderer.drawMeshInWorld(0, 14, 6.0f * cell.x, 6.0f * cell.y, 6, 6, camera);
        const headless::DrawCall& quad = headless::draws().back();
        EXPECT_EQ(quad.renderMode, AE_GFX_RM_COLOR);
        EXPECT_EQ(quad.blendMode, AE_GFX_BM_BLEND);

        // Mesh 0 spans -0.5..0.5 with the image's top row at the top: texel column x, row
        // 149 - y.
        int row = 149 - cell.y;
        AEVec2 texelLow = mapped(world, {-0.5f + cell.x / 240.0f, 0.5f - (row + 1) / 150.0f});
        AEVec2 texelHigh = mapped(world, {-0.5f + (cell.x + 1) / 240.0f, 0.5f - row / 150.0f});
        AEVec2 quadLow = mapped(quad, {-0.5f, -0.5f});
        AEVec2 quadHigh = mapped(quad, {0.5f, 0.5f});
        EXPECT_NEAR(quadLow.x, texelLow.x, 1e-3) << cell.x << ", " << cell.y;
        EXPECT_NEAR(quadLow.y, texelLow.y, 1e-3) << cell.x << ", " << cell.y;
        EXPECT_NEAR(quadHigh.x, texelHigh.x, 1e-3) << cell.x << ", " << cell.y;
        EXPECT_NEAR(quadHigh.y, texelHigh.y, 1e-3) << cell.x << ", " << cell.y;
        // Cell 0 starts at world x -3, and -3 - 717 = -720 from the screen centre.
        EXPECT_FLOAT_EQ(quadLow.x, -720.0f + 6 * cell.x);
        EXPECT_FLOAT_EQ(quadLow.y, -450.0f + 6 * cell.y);
    }
}

// A sprite drawn rotated keeps its unrotated place and turns by the camera's and its own angle,
// while world quads turn about the screen centre with the camera.
TEST_F(RendererTest, CameraRotationTurnsWorldQuadsAboutTheScreenCentre)
{
    camera.init({717, 447}, 90, 1440, 900);
    // World x 1167 is 450 px right of the camera; turned 90°, it lands at the top centre, and its
    // 20 px width runs along screen y (half-width 10).
    renderer.drawTextureInWorld(0, nullptr, 1167, 447, 20, 10, camera);
    const headless::DrawCall turnedWithWorld = headless::draws().back();
    AEVec2 centre = mapped(turnedWithWorld, {0, 0});
    AEVec2 right = mapped(turnedWithWorld, {0.5f, 0});
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 450, 1e-3);
    EXPECT_NEAR(right.x - centre.x, 0, 1e-3);
    EXPECT_NEAR(right.y - centre.y, 10, 1e-3);

    // The camera's 90° and the sprite's -90° cancel, so it stays at x 450, y 0 with its width
    // along screen x.
    renderer.drawTextureInWorldRotated(renderer.mesh(0), nullptr, 1167, 447, 20, 10, camera, -90);
    const headless::DrawCall sprite = headless::draws().back();
    centre = mapped(sprite, {0, 0});
    right = mapped(sprite, {0.5f, 0});
    EXPECT_NEAR(centre.x, 450, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
    EXPECT_NEAR(right.x - centre.x, 10, 1e-3);
    EXPECT_NEAR(right.y - centre.y, 0, 1e-3);
}

} // namespace

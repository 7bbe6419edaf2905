#include <gtest/gtest.h>

#include "core/engine/headless/HeadlessControl.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/RenderTestSupport.h"

namespace {

TEST(CameraTest, WindowPointsMapIntoTheWorld)
{
    struct Case {
        float rotation;
        AEVec2 window;
        AEVec2 world;
    };
    const Case cases[] = {
        {0, {0, 0}, {-3, 897}},       {0, {0, 900}, {-3, -3}},      {0, {720, 450}, {717, 447}},
        {0, {1440, 900}, {1437, -3}}, {90, {720, 0}, {1167, 447}}, {90, {720, 450}, {717, 447}},
    };
    for (const Case& c : cases) {
        Camera camera;
        camera.init({717, 447}, c.rotation, 1440, 900);
        AEVec2 world = camera.screenToWorld(c.window);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.rotation << ": " << c.window.x;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.rotation << ": " << c.window.y;
    }
}

// Zoomed out to fit the sandbox's 612 x 384 world, the window's top and bottom edges are the
// world's (cell k spans pixels 6k - 3 to 6k + 3).
TEST(CameraTest, ZoomedOutTheLargeWorldFitsTheWindow)
{
    Camera camera;
    camera.init({1833, 1149}, 0, 1440, 900);
    camera.setZoom(900.0f / 2304);
    const AEVec2 topLeft = camera.screenToWorld({0, 0});
    const AEVec2 bottomRight = camera.screenToWorld({1440, 900});
    EXPECT_NEAR(topLeft.y, 2301, 1e-2);
    EXPECT_NEAR(bottomRight.y, -3, 1e-2);
    // The world is a little narrower than the window: a few pixels of letterbox at each side.
    EXPECT_NEAR(camera.worldToScreen({-3, 0}).x, 2.81f, 1e-2);
    EXPECT_NEAR(camera.worldToScreen({3669, 0}).x, 1437.19f, 1e-2);
}

// Drawing the world point under a window position puts it back on that position, and so does
// worldToScreen, whatever the camera's place, turn and zoom.
TEST(CameraTest, DrawingUndoesScreenToWorld)
{
    headless::reset();
    Renderer& renderer = Renderer::instance();
    renderer.init();
    for (float rotation : {0.0f, 30.0f, 90.0f, -135.0f}) {
        Camera camera;
        camera.init({717, 447}, rotation, 1440, 900);
        camera.translate({-40, 25});
        camera.setZoom(rotation == 30.0f ? 0.39f : 1.0f);
        for (AEVec2 window : {AEVec2{720, 0}, AEVec2{100, 700}, AEVec2{1439, 899}}) {
            AEVec2 world = camera.screenToWorld(window);
            renderer.drawMeshInWorld(0, 0, world.x, world.y, 1, 1, camera);
            AEVec2 screen = mapped(headless::draws().back(), {0, 0});
            EXPECT_NEAR(screen.x, window.x - 720, 1e-2) << rotation;
            EXPECT_NEAR(screen.y, 450 - window.y, 1e-2) << rotation;
            AEVec2 back = camera.worldToScreen(world);
            EXPECT_NEAR(back.x, window.x, 1e-2) << rotation;
            EXPECT_NEAR(back.y, window.y, 1e-2) << rotation;
        }
    }
    renderer.freeMeshes();
    Renderer::destroyInstance();
}

TEST(CameraTest, TranslateMovesThePositionButNotTheOrigin)
{
    Camera camera;
    camera.init({717, 447}, 0, 1440, 900);
    camera.translate({3, -2});
    camera.translate({0.5f, 1});
    EXPECT_FLOAT_EQ(camera.getPositionX(), 720.5f);
    EXPECT_FLOAT_EQ(camera.getPositionY(), 446);
    EXPECT_FLOAT_EQ(camera.getOrigin().x, 717);
    EXPECT_FLOAT_EQ(camera.getOrigin().y, 447);
}

} // namespace

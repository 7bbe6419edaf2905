// Shared set-up for the widget tests: a fresh headless engine and renderer, mouse helpers in
// screen pixels, and a manager emptied after every test.
#pragma once

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "core/engine/headless/HeadlessControl.h"
#include "objects/AnimationManager.h"
#include "render/Renderer.h"
#include "ui/UIManager.h"

class UITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        Renderer::instance().init();
    }

    void TearDown() override
    {
        UIManager& manager = UIManager::instance();
        while (!manager.getElements().empty()) {
            manager.remove(manager.getElements().front());
        }
        AudioManager::shutdown();
        Renderer::instance().freeMeshes();
        Renderer::destroyInstance();
    }

    // Screen pixels: origin at the window centre, y up.
    static void moveCursor(int screenX, int screenY)
    {
        headless::setCursor(screenX + 720, 450 - screenY);
    }
    static void pressMouse() { headless::pressKey(AEVK_LBUTTON); }
    static void releaseMouse() { headless::releaseKey(AEVK_LBUTTON); }

    static AEVec2 mapped(const headless::DrawCall& call, AEVec2 point)
    {
        AEVec2 out;
        AEMtx33MultVec(&out, &call.transform, &point);
        return out;
    }

    // The draw covers the screen rectangle from (left, bottom) to (right, top).
    static void expectRectangle(const headless::DrawCall& call, float left, float bottom,
                                float right, float top, int meshIndex)
    {
        const AEGfxVertexList* mesh = Renderer::instance().mesh(meshIndex);
        EXPECT_EQ(call.mesh, mesh);
        // Mesh 3 hangs from its origin; the centred squares span -0.5..0.5.
        AEVec2 low = meshIndex == 3 ? AEVec2{0, -1} : AEVec2{-0.5f, -0.5f};
        AEVec2 high = meshIndex == 3 ? AEVec2{1, 0} : AEVec2{0.5f, 0.5f};
        AEVec2 a = mapped(call, low);
        AEVec2 b = mapped(call, high);
        EXPECT_FLOAT_EQ(a.x, left);
        EXPECT_FLOAT_EQ(a.y, bottom);
        EXPECT_FLOAT_EQ(b.x, right);
        EXPECT_FLOAT_EQ(b.y, top);
    }

    static void expectFlatColour(const headless::DrawCall& call, u32 rgba)
    {
        EXPECT_EQ(call.renderMode, AE_GFX_RM_COLOR);
        EXPECT_EQ(call.blendMode, AE_GFX_BM_NONE);
        EXPECT_FLOAT_EQ(call.add[0], ((rgba >> 24) & 0xFF) / 255.0f);
        EXPECT_FLOAT_EQ(call.add[1], ((rgba >> 16) & 0xFF) / 255.0f);
        EXPECT_FLOAT_EQ(call.add[2], ((rgba >> 8) & 0xFF) / 255.0f);
        EXPECT_FLOAT_EQ(call.add[3], (rgba & 0xFF) / 255.0f);
    }

    AnimationManager animations;
};

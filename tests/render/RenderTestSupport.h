// Helpers for the render tests: a renderer on the headless engine with a camera over the standard
// world, and where a recorded draw puts points of its mesh on the screen.
#pragma once

#include <gtest/gtest.h>

#include "core/engine/headless/HeadlessControl.h"
#include "render/Camera.h"
#include "render/Renderer.h"

class HeadlessRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        Renderer::instance().init();
        camera.init({717, 447}, 0, 1440, 900);
    }

    void TearDown() override
    {
        Renderer::instance().freeMeshes();
        Renderer::destroyInstance();
    }

    Camera camera;
};

inline AEVec2 mapped(const headless::DrawCall& call, AEVec2 point)
{
    AEVec2 out;
    AEMtx33MultVec(&out, &call.transform, &point);
    return out;
}

// Four white bars around the aim that spread out on every shot and close in again. The aim is the
// cursor, or a point circling the hero where the pad's right stick points: whichever of the two
// moved last leads, and the stick's aim stays where the stick was let go.
#pragma once

#include "core/engine/AEEngine.h"
#include "ui/UI.h"

class UICrosshair final : public UI {
public:
    UICrosshair(AEVec2 position, int32_t id);

    void update(double dt) override;
    void draw(AnimationManager& animations) override;
    int32_t getId() const override { return id; }
    // Where the aim is, in window pixels (origin top-left, y down).
    AEVec2 aimInWindow() const { return toWindow(position); }

    AEVec2 position;
    float spread = 0;
    int32_t id;
    bool active = true;
    // The hero's centre in window pixels, which the stick's aim circles.
    AEVec2 heroInWindow{0, 0};

private:
    AEVec2 lastCursor{0, 0};
    AEVec2 stickDirection{1, 0};
    bool stickLeads = false;
};

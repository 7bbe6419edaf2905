// Four white bars around the cursor that spread out on every click and close in again.
#pragma once

#include "core/engine/AEEngine.h"
#include "ui/UI.h"

class UICrosshair final : public UI {
public:
    UICrosshair(AEVec2 position, int32_t id);

    void update(double dt) override;
    void draw(AnimationManager& animations) override;
    int32_t getId() const override { return id; }

    AEVec2 position;
    float spread = 0;
    int32_t id;
    bool active = true;
};

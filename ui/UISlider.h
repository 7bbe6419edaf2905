// A horizontal slider from 0 to 100 in whole percents that sets the master (channel 0), music (1)
// or effects (2) volume while it is dragged, and shows its value on the track.
#pragma once

#include <string>

#include "core/engine/AEEngine.h"
#include "ui/UI.h"

class UISlider final : public UI {
public:
    UISlider(AEVec2 position, const std::string& label, int32_t id, int32_t channel, float width,
             float height, float initialValue);
    ~UISlider() override;
    UISlider(const UISlider&) = delete;
    UISlider& operator=(const UISlider&) = delete;

    void update(double dt) override;
    void draw(AnimationManager& animations) override;
    int32_t getId() const override { return id; }
    bool focusable() const override { return active; }
    AEVec2 focusPoint() const override { return position; }
    // A tenth of the way at a time.
    bool nudge(int direction) override;

    AEVec2 position;
    float width;
    float height;
    std::string label;
    int32_t id;
    float value;
    bool hovered = false;
    bool active = true;
    s8 font = -1;
    float minValue = 0;
    float maxValue = 100;
    int32_t channel;
    // A press on the track started a drag that the button has not yet ended.
    bool dragging = false;

private:
    void setValue(float next);
    void applyVolume() const;
    void drawValue() const;
};

// A push button (type 1) or an inert label box (any other type), drawn as a dark framed box with
// its label centred in white.
#pragma once

#include <string>

#include "core/engine/AEEngine.h"
#include "ui/UI.h"

class UIButton final : public UI {
public:
    UIButton(AEVec2 position, const std::string& label, int32_t id, int32_t type, float textScale,
             float width, float height);
    ~UIButton() override;
    UIButton(const UIButton&) = delete;
    UIButton& operator=(const UIButton&) = delete;

    void update(double dt) override;
    void draw(AnimationManager& animations) override;
    int32_t getId() const override { return id; }
    bool focusable() const override;
    AEVec2 focusPoint() const override { return position; }
    void activate() override;

    // The font all buttons share: loaded while any button lives, -1 otherwise or when it failed.
    static s8 sharedFont();

    AEVec2 position;
    float width;
    float height;
    float textScale;
    std::string label;
    int32_t type;
    int32_t id;
    bool hovered = false;
    bool active = true;
    // Pressed by Enter or the pad while focused, until the next update.
    bool activated = false;

private:
    void drawBox() const;
};

// Whether the button was clicked in this step: a click that goes down over it, not a button still
// held from the screen before, or Enter or the pad's A while it has the focus. A missing button is
// never clicked.
bool clicked(const UIButton* button);

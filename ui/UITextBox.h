// A one-line box the player types a name into: letters, digits, '-' and '_', Backspace to take back
// the last character. It reads the platform's text input, so every letter typed between two steps
// counts, in order; other keys are left to the screen that owns the box.
#pragma once

#include <string>

#include "core/engine/AETypes.h"
#include "ui/UI.h"

class UITextBox final : public UI {
public:
    UITextBox(AEVec2 position, float width, std::string text, int32_t id);
    ~UITextBox() override;
    UITextBox(const UITextBox&) = delete;
    UITextBox& operator=(const UITextBox&) = delete;

    void update(double dt) override;
    void draw(AnimationManager& animations) override;
    int32_t getId() const override { return id; }

    const std::string& getText() const { return text; }

    static constexpr size_t maxLength = 40;

private:
    AEVec2 position;
    float width;
    std::string text;
    int32_t id;
    s8 font = -1;
    double caretClock = 0;
};

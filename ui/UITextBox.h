// A one-line box the player types into: a name (letters, digits, '-' and '_') or a line of text
// (any printable character), Backspace to take back the last character. It reads the platform's
// text input, so every letter typed between two steps counts, in order; other keys are left to the
// screen that owns the box. Of several boxes on a screen only the focused one takes the typing.
#pragma once

#include <string>

#include "core/engine/AETypes.h"
#include "ui/UI.h"

class UITextBox final : public UI {
public:
    enum class Characters { Name, Text };

    UITextBox(AEVec2 position, float width, std::string text, int32_t id,
              Characters characters = Characters::Name);
    ~UITextBox() override;
    UITextBox(const UITextBox&) = delete;
    UITextBox& operator=(const UITextBox&) = delete;

    void update(double dt) override;
    void draw(AnimationManager& animations) override;
    int32_t getId() const override { return id; }

    const std::string& getText() const { return text; }
    bool isUnderCursor() const;

    // Takes the typing and shows the caret.
    bool focused = true;

    static constexpr size_t maxLength = 40;

private:
    AEVec2 position;
    float width;
    std::string text;
    int32_t id;
    Characters characters;
    s8 font = -1;
    double caretClock = 0;
};

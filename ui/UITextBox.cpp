/*
 * A single-line box keeps its own font and string. update appends the characters typed since the
 * last step, only while the box is focused, and keeps the caret's blink clock running whether or
 * not it is. draw lays a frame and field centred on position, prints the text from the left inset
 * and adds the blinking caret. isUnderCursor lets the owning screen hit-test the box at its fixed
 * 60 px height.
 */
#include "ui/UITextBox.h"

#include <cctype>
#include <cmath>

#include "core/engine/AEEngine.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/TextDrawing.h"
#include "ui/UIManager.h"

namespace {

constexpr float boxHeight = 60;
constexpr float frameWidth = 2;
constexpr float textInset = 16;
constexpr float textScale = 0.5f;
constexpr float caretWidth = 3;
constexpr float caretHeight = 34;
// One blink cycle lasts a second, and the caret shows for its first half.
constexpr double caretBlink = 1.0;

bool allowed(char typed, UITextBox::Characters characters)
{
    const auto byte = static_cast<unsigned char>(typed);
    if (characters == UITextBox::Characters::Text) {
        // Text mode accepts 0x20 to 0x7e, so a space counts and control characters do not. The
        // cast to unsigned char keeps std::isalnum away from negative values, which it does not
        // accept.
        return byte >= 0x20 && byte < 0x7f;
    }
    return std::isalnum(byte) != 0 || typed == '-' || typed == '_';
}

} // namespace

UITextBox::UITextBox(AEVec2 position, float width, std::string text, int32_t id,
                     Characters characters)
    : position(position), width(width), text(std::move(text)), id(id), characters(characters),
      font(AEGfxCreateFont("Assets/buggy-font.ttf", 72))
{
    UIManager::instance().add(this);
}

UITextBox::~UITextBox()
{
    AEGfxDestroyFont(font);
}

void UITextBox::update(double dt)
{
    // fmod wraps the clock so it stays below a second. The clock keeps ticking while the box is
    // unfocused.
    caretClock = std::fmod(caretClock + dt, caretBlink);
    if (!focused) {
        return;
    }
    // Characters are handled in the order they were typed. Backspace on an empty box does nothing,
    // and at 40 characters new letters are dropped while Backspace still works.
    for (const char typed : AEInputTypedText()) {
        if (typed == '\b') {
            if (!text.empty()) {
                text.pop_back();
            }
        } else if (allowed(typed, characters) && text.size() < maxLength) {
            text += typed;
        }
    }
}

bool UITextBox::isUnderCursor() const
{
    // The box is hit-tested at its fixed 60 px height, and its edges do not count as inside.
    return contains(position, width, boxHeight, cursorPosition());
}

// A light frame round a dark field, the text in white from its left end, and a blinking caret
// after the last character.
void UITextBox::draw(AnimationManager&)
{
    Renderer& renderer = Renderer::instance();
    renderer.drawMesh(Renderer::WidgetSquare, palette::highlight, position.x, position.y,
                      width + 2 * frameWidth, boxHeight + 2 * frameWidth);
    renderer.drawMesh(Renderer::WidgetSquare, palette::panel, position.x, position.y, width,
                      boxHeight);
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    const float left = position.x - width / 2 + textInset;
    // The baseline sits a quarter of the box height, 15 px, below the middle of the box.
    const AEVec2 baseline = textPosition({left, position.y - boxHeight / 4});
    printText(font, text.c_str(), baseline.x, baseline.y, textScale, {1, 1, 1, 1});
    // The caret appears only on a focused box, for the first half-second of each second.
    if (focused && caretClock < caretBlink / 2) {
        float textWidth = 0;
        float textHeight = 0;
        AEGfxGetPrintSize(font, text.c_str(), textScale, &textWidth, &textHeight);
        renderer.drawMesh(Renderer::WidgetSquare, palette::highlight,
                          left + textWidth * 720 + 2 * caretWidth, position.y, caretWidth,
                          caretHeight);
    }
}

/*
 * A volume slider loads its own font and hands it back in its destructor. update turns a press and
 * drag on the track into a whole-number value, and nudge moves the value by tenths from the keys
 * or pad. Both go through setValue, the only place the value changes: it pushes the new level to
 * the channel's volume and ticks at each notch. draw stacks, from back to front, the label above
 * the track, an optional focus frame, the white track, the yellow fill and the percentage.
 */
#include "ui/UISlider.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "audio/AudioManager.h"
#include "audio/VolumeScale.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/TextDrawing.h"
#include "ui/UIManager.h"

namespace {

constexpr int trackMesh = Renderer::WidgetSquare;
// The fill is given the track's left end and top edge as its position rather than the track's
// centre.
constexpr int fillMesh = Renderer::HangingSquare;
constexpr int whiteColour = palette::white;
constexpr int yellowColour = palette::sliderYellow;
constexpr float labelScale = 0.4f;
constexpr float labelGap = 10; // pixels between the track's top and the label's baseline
// The percentage sits in the middle of the track, dark on its white and yellow.
constexpr float valueScale = 0.45f;
constexpr float valueShade = 0.1f;
// Values whose tenth digit differs lie across a notch. setValue uses this to decide when to tick.
constexpr int notch = 10;
constexpr float focusFrame = 3;

enum Channel { Master = 0, Music = 1, Effects = 2 };

} // namespace

UISlider::UISlider(AEVec2 position, const std::string& label, int32_t id, int32_t channel,
                   float width, float height, float initialValue)
    : position(position), width(width), height(height), label(label), id(id),
      value(initialValue), channel(channel)
{
    // A font of -1 means loading failed. draw then skips the label and the percentage but still
    // draws the track.
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    if (font == -1) {
        std::cerr << "Failed to load UI font!" << std::endl;
    }
    UIManager::instance().add(this);
    std::cout << "Setting up slider at X: " << position.x << " Y: " << position.y << std::endl;
    std::cout << "Width: " << width << " Height: " << height << " Initial Value: " << initialValue
              << std::endl;
}

UISlider::~UISlider()
{
    if (font != -1) {
        AEGfxDestroyFont(font);
    }
}

// A drag belongs to the slider it started on: it follows the pointer wherever it goes until the
// button is released, and beyond the ends the value stays at 0 or 100.
void UISlider::update(double)
{
    if (!active) {
        return;
    }
    AEVec2 cursor = cursorPosition();
    hovered = contains(position, width, height, cursor);
    // Letting go ends any drag before anything else is checked.
    if (!AEInputCheckCurr(AEVK_LBUTTON)) {
        dragging = false;
        return;
    }
    // A drag starts only on the step the button goes down over the track. Holding the button and
    // sliding onto the track does nothing.
    if (AEInputCheckTriggered(AEVK_LBUTTON) && hovered) {
        dragging = true;
    }
    if (!dragging) {
        return;
    }
    // The value comes from where the pointer lies along the track. With the track at x 0 and 200
    // wide, a pointer at -50 gives (-50+100)/200 = 0.25, which sets 25. A pointer at 150 gives
    // 1.25, which is clamped to 100.
    float fraction = (cursor.x - (position.x - width / 2)) / width;
    setValue(std::round(std::clamp(fraction, 0.0f, 1.0f) * (maxValue - minValue) + minValue));
}

bool UISlider::nudge(int direction)
{
    const float step = (maxValue - minValue) / 10;
    // The value first snaps to the nearest tenth and then takes one step. From 37, right gives 50
    // and left gives 30. The result is clamped, so at 100 a right press leaves 100. nudge always
    // returns true, so a sideways key never moves the focus off a slider.
    const float steps = std::round((value - minValue) / step) + static_cast<float>(direction);
    setValue(std::clamp(minValue + steps * step, minValue, maxValue));
    return true;
}

void UISlider::setValue(float next)
{
    // An unchanged value is ignored completely: no volume call, no tick and no print. A pointer
    // held still during a drag stays silent.
    if (next == value) {
        return;
    }
    // A tick at every tenth, like the notches of a real fader.
    const bool notchCrossed = static_cast<int>(next) / notch != static_cast<int>(value) / notch;
    value = next;
    std::cout << "Slider Value: " << value << std::endl;
    applyVolume();
    if (notchCrossed) {
        AudioManager::instance().playEffect(SoundEffect::SliderStep);
    }
}

void UISlider::applyVolume() const
{
    // The percentage goes through percentToVolume before it reaches AudioManager. A channel other
    // than 0, 1 or 2 still changes the value but sets no volume.
    float volume = percentToVolume(value);
    switch (channel) {
    case Master:
        AudioManager::instance().setMasterVolume(volume);
        break;
    case Music:
        AudioManager::instance().setBGMVolume(volume);
        break;
    case Effects:
        AudioManager::instance().setSFXVolume(volume);
        break;
    default:
        break;
    }
}

void UISlider::draw(AnimationManager&)
{
    if (!active) {
        return;
    }
    if (font != -1) {
        float textWidth = 0;
        float textHeight = 0;
        AEGfxGetPrintSize(font, label.c_str(), labelScale, &textWidth, &textHeight);
        // The label is centred across the track with its baseline 10 px above the track's top
        // edge.
        AEVec2 baseline = textPosition({position.x, position.y + height / 2 + labelGap});
        printText(font, label.c_str(), baseline.x - textWidth / 2, baseline.y, labelScale,
                  {1, 1, 1, 1});
    }
    Renderer& renderer = Renderer::instance();
    // A highlight frame with a dark gap inside it, so it shows against a full yellow track too.
    if (focused) {
        // The outer box is 6 px wider than the track on each side and the dark box inside it 3 px
        // wider. That leaves a 3 px highlight ring with a 3 px dark gap inside it.
        renderer.drawMesh(trackMesh, palette::highlight, position.x, position.y,
                          width + 4 * focusFrame, height + 4 * focusFrame);
        renderer.drawMesh(trackMesh, palette::ink, position.x, position.y, width + 2 * focusFrame,
                          height + 2 * focusFrame);
    }
    renderer.drawMesh(trackMesh, whiteColour, position.x, position.y, width, height);
    // The fill's width is the value's share of the track. At 25 on a track 200 wide it is 50 px.
    renderer.drawMesh(fillMesh, yellowColour, position.x - width / 2, position.y + height / 2,
                      value / maxValue * width, height);
    drawValue();
}

void UISlider::drawValue() const
{
    if (font == -1) {
        return;
    }
    char text[16];
    // lround rounds to the nearest whole number, so a value of 37.6 shows as 38%.
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(value)));
    float textWidth = 0;
    float textHeight = 0;
    AEGfxGetPrintSize(font, text, valueScale, &textWidth, &textHeight);
    AEVec2 centre = textPosition(position);
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    AEGfxPrint(font, text, centre.x - textWidth / 2, centre.y - textHeight / 2, valueScale,
               valueShade, valueShade, valueShade, 1);
}

#include "ui/UIButton.h"

#include <iostream>

#include "audio/AudioManager.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/UIManager.h"

namespace {

constexpr int pushButton = 1;
constexpr int boxMesh = Renderer::WidgetSquare;
constexpr float frameWidth = 2;
// The UI font's capitals reach about two thirds of its ascent: a label is centred by its
// capitals, so it sits in the middle of its box rather than low in it.
constexpr float capitalShare = 0.68f;

// Shared by every button. It is released with the last button rather than the first one
// destroyed, so a label box that outlives its neighbours never prints with a released font.
s8 uiFont = -1;
int liveButtons = 0;

void acquireFont()
{
    ++liveButtons;
    if (uiFont == -1) {
        uiFont = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
        if (uiFont == -1) {
            std::cerr << "Failed to load UI font!" << std::endl;
        }
    }
}

void releaseFont()
{
    --liveButtons;
    if (liveButtons == 0 && uiFont != -1) {
        AEGfxDestroyFont(uiFont);
        uiFont = -1;
    }
}

} // namespace

UIButton::UIButton(AEVec2 position, const std::string& label, int32_t id, int32_t type,
                   float textScale, float width, float height)
    : position(position), width(width), height(height), textScale(textScale), label(label),
      type(type), id(id)
{
    acquireFont();
    UIManager::instance().add(this);
    std::cout << "setting up button at X: " << position.x << " Y: " << position.y << std::endl;
}

UIButton::~UIButton()
{
    releaseFont();
}

s8 UIButton::sharedFont()
{
    return uiFont;
}

void UIButton::update(double)
{
    activated = false;
    if (!active) {
        return;
    }
    const bool wasHovered = hovered;
    hovered = contains(position, width, height, cursorPosition());
    if (type == pushButton && hovered && !wasHovered) {
        AudioManager::instance().playEffect(SoundEffect::ButtonHover);
    }
    bool mouseDown = AEInputCheckTriggered(AEVK_LBUTTON) || AEInputCheckCurr(AEVK_LBUTTON);
    if (mouseDown && hovered) {
        if (type == pushButton) {
            if (AEInputCheckTriggered(AEVK_LBUTTON)) {
                AudioManager::instance().playEffect(SoundEffect::ButtonClick);
            }
            pressed = true;
        }
    } else {
        pressed = false;
    }
}

// A dark face keeps the white label readable; a push button under the pointer lights up and gets
// a yellow frame. A box without area (a heading) draws only its label.
void UIButton::drawBox() const
{
    if (width <= 0 || height <= 0) {
        return;
    }
    const bool lit = (hovered || focused) && type == pushButton;
    Renderer& renderer = Renderer::instance();
    renderer.drawMesh(boxMesh, lit ? palette::highlight : palette::grey, position.x, position.y,
                      width + 2 * frameWidth, height + 2 * frameWidth);
    renderer.drawMesh(boxMesh, lit ? palette::panelLit : palette::panel, position.x, position.y,
                      width, height);
}

void UIButton::draw(AnimationManager&)
{
    if (!active) {
        return;
    }
    drawBox();
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    if (uiFont == -1) {
        return;
    }
    float textWidth = 0;
    float textHeight = 0;
    AEGfxGetPrintSize(uiFont, label.c_str(), textScale, &textWidth, &textHeight);
    AEVec2 centre = textPosition(position);
    AEGfxPrint(uiFont, label.c_str(), centre.x - textWidth / 2,
               centre.y - textHeight * capitalShare / 2, textScale, 1, 1, 1, 1);
}

bool UIButton::focusable() const
{
    return active && type == pushButton;
}

void UIButton::activate()
{
    AudioManager::instance().playEffect(SoundEffect::ButtonClick);
    activated = true;
}

bool clicked(const UIButton* button)
{
    return button != nullptr &&
           (button->activated || (button->pressed && AEInputCheckTriggered(AEVK_LBUTTON)));
}

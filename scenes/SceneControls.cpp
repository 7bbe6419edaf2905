/*
 * Builds and runs the table of key bindings. load makes one UIButton per action and key slot, plus
 * Defaults and Back, and showKeys writes every box's label from playerKeys(). update works in two
 * modes: normally it updates the UI layer and handles Back, Defaults or a click on a key box; once
 * a box is chosen, only listenForKey runs until a new key or Esc arrives. Keys held at the moment
 * of choosing are kept in heldAtChoice, so the press that chose the box cannot bind itself. draw
 * paints a panel, then the buttons, then the columns of text.
 */
#include "scenes/SceneControls.h"

#include <string>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "core/engine/KeyMap.h"
#include "objects/PlayerActions.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/MenuKeys.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace {

constexpr int pushButton = 1;
// Screen pixels: origin at the window's centre, y up.
constexpr float firstRowY = 190;
// Rows go down the screen by this step: row 0 sits at y 190, row 1 at 122, row 2 at 54.
constexpr float rowStep = 68;
// The x centre of each slot's box; the array's size ties it to KeyBindings::keysPerAction.
constexpr float keyBoxX[KeyBindings::keysPerAction] = {-130, 70, 270};
constexpr float keyBoxWidth = 180;
constexpr float keyBoxHeight = 50;
constexpr float keyScale = 0.4f;
// Normalised text coordinates, as TextDrawing takes them.
constexpr float actionX = -0.92f;
constexpr float padX = 0.53f;
constexpr float textScale = 0.42f;
constexpr float titleY = 0.8f;
constexpr float headingY = 0.58f;
constexpr float hintY = -0.6f;
constexpr float panelWidth = 1380;
constexpr float panelHeight = 860;
constexpr TextColour white{1, 1, 1, 1};
constexpr TextColour muted{0.75f, 0.75f, 0.8f, 1};
constexpr TextColour highlight{1, 0.85f, 0.3f, 1};

float rowY(int row)
{
    return firstRowY - rowStep * static_cast<float>(row);
}

// The baseline that centres a line of text on a row's boxes.
float rowTextY(int row)
{
    // Moves the baseline 8 pixels below the row's centre and divides by 450 to reach text
    // coordinates: row 0 gives (190 - 8) / 450, about 0.40.
    return (rowY(row) - 8) / 450;
}

std::string keyLabel(u8 key)
{
    // A slot holding KeyBindings::noKey shows "-" rather than a key name.
    return key == KeyBindings::noKey ? "-" : KeyMap::keyName(key);
}

} // namespace

void SceneControls::load()
{
    loaded = true;
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    // Opened before any button is made, and closed again in unload.
    uiLayer = UIManager::instance().openLayer();
    for (int row = 0; row < KeyBindings::actionCount; ++row) {
        for (int slot = 0; slot < KeyBindings::keysPerAction; ++slot) {
            keyBoxes[row][slot] = new UIButton({keyBoxX[slot], rowY(row)}, "", 1, pushButton,
                                               keyScale, keyBoxWidth, keyBoxHeight);
        }
    }
    defaultsButton = new UIButton({-200, -340}, "Defaults", 1, pushButton, 0.5f, 300, 60);
    backButton = new UIButton({200, -340}, "Back (Esc)", 1, pushButton, 0.5f, 300, 60);
    // The boxes are made with empty labels, so they are filled with the current bindings at once.
    showKeys();
}

void SceneControls::showKeys()
{
    const KeyBindings& keys = playerKeys();
    for (PlayerAction action : KeyBindings::actions) {
        for (int slot = 0; slot < KeyBindings::keysPerAction; ++slot) {
            // Only the chosen box reads "press a key", and only while a choice is open.
            const bool waiting = choosing && chosen.action == action && chosen.slot == slot;
            // Rows are indexed by the action's integer value, so actions must number 0 to
            // actionCount - 1 in the order of the rows.
            keyBoxes[static_cast<int>(action)][slot]->label =
                waiting ? "press a key" : keyLabel(keys.key(action, slot));
        }
    }
}

void SceneControls::update(double dt)
{
    // While choosing, the UI layer is not updated, so no button reacts. Returning here also lets
    // Esc cancel the choice rather than leave the screen.
    if (choosing) {
        listenForKey();
        return;
    }
    UIManager::instance().updateLayer(uiLayer, dt);
    // Back wins over Defaults, and both win over the key boxes: at most one of them acts per
    // update.
    if (menuKeys::back() || clicked(backButton)) {
        SceneManager::instance().popScene();
    } else if (clicked(defaultsButton)) {
        // A default-constructed KeyBindings replaces every binding; the labels are then refreshed.
        playerKeys() = KeyBindings{};
        showKeys();
    } else {
        chooseKeyBox();
    }
}

void SceneControls::chooseKeyBox()
{
    for (PlayerAction action : KeyBindings::actions) {
        for (int slot = 0; slot < KeyBindings::keysPerAction; ++slot) {
            if (clicked(keyBoxes[static_cast<int>(action)][slot])) {
                choosing = true;
                chosen = {action, slot};
                heldAtChoice.reset();
                // Checks both held and just-triggered keys, codes 1 up to but not including
                // AEVK_PAD_SOUTH, so the mouse button that clicked the box counts as held and
                // binds nothing.
                for (int key = 1; key < AEVK_PAD_SOUTH; ++key) {
                    heldAtChoice[key] = AEInputCheckCurr(static_cast<u8>(key)) ||
                                        AEInputCheckTriggered(static_cast<u8>(key));
                }
                showKeys();
                // Only the first clicked box is taken.
                return;
            }
        }
    }
}

void SceneControls::listenForKey()
{
    // Esc is checked before any new key, so it cancels and keeps the old binding rather than being
    // bound.
    if (menuKeys::back()) {
        choosing = false;
    } else if (const u8 key = newlyPressedKey(); key != 0) {
        playerKeys().bind(chosen.action, chosen.slot, key);
        choosing = false;
    }
    // Called on every listening step, so the chosen box regains its key's name as soon as the
    // choice closes.
    showKeys();
}

u8 SceneControls::newlyPressedKey()
{
    for (int code = 1; code < AEVK_PAD_SOUTH; ++code) {
        const auto key = static_cast<u8>(code);
        if (heldAtChoice[code]) {
            // A key held at the choice stays blocked until it is seen up; clearing its bit then
            // lets a later press of it bind.
            heldAtChoice[code] = AEInputCheckCurr(key);
            continue;
        }
        // Only codes that KeyMap can name bind. When several go down in one step, the lowest code
        // wins.
        if (AEInputCheckTriggered(key) && !KeyMap::keyName(key).empty()) {
            return key;
        }
    }
    return 0;
}

void SceneControls::draw(double)
{
    // A panel of its own, so the table reads whatever the settings screen shows behind it.
    Renderer& renderer = Renderer::instance();
    renderer.dimScreen();
    // The grey square is 4 pixels larger than the ink square drawn over it, so it shows as a
    // 2-pixel border.
    renderer.drawMesh(Renderer::WidgetSquare, palette::grey, 0, 0, panelWidth + 4, panelHeight + 4);
    renderer.drawMesh(Renderer::WidgetSquare, palette::ink, 0, 0, panelWidth, panelHeight);
    UIManager::instance().drawLayer(uiLayer, animations);
    // Without a font, only the panel and the buttons are drawn.
    if (font == -1) {
        return;
    }
    printCentred(font, "Controls", titleY, 0.9f, white);
    printText(font, "Action", actionX, headingY, textScale, muted);
    // The left edge of the first key box in text coordinates: (-130 - 90) / 720, about -0.31.
    printText(font, "Keys", (keyBoxX[0] - keyBoxWidth / 2) / 720, headingY, textScale, muted);
    printText(font, "Pad", padX, headingY, textScale, muted);
    for (PlayerAction action : KeyBindings::actions) {
        const int row = static_cast<int>(action);
        const bool lit = choosing && chosen.action == action;
        printText(font, KeyBindings::label(action).c_str(), actionX, rowTextY(row), textScale,
                  lit ? highlight : white);
        printText(font, KeyBindings::padLabel(action).c_str(), padX, rowTextY(row), textScale,
                  muted);
    }
    // Pause takes the row after the last action and is fixed text, with no box, so it cannot be
    // rebound.
    const int pauseRow = KeyBindings::actionCount;
    printText(font, "Pause", actionX, rowTextY(pauseRow), textScale, white);
    printText(font, "Esc", (keyBoxX[0] - keyBoxWidth / 2) / 720, rowTextY(pauseRow), textScale,
              muted);
    printText(font, "Start", padX, rowTextY(pauseRow), textScale, muted);
    printCentred(font,
                 choosing ? "Press the new key or mouse button (Esc: keep the old one)"
                          : "Choose a key's box, then press the key you want there",
                 hintY, 0.36f, choosing ? highlight : muted);
}

void SceneControls::unload()
{
    UIManager::instance().closeLayer(uiLayer);
    AEGfxDestroyFont(font);
    // Marks the font as gone, so draw skips the text until load makes a new one.
    font = -1;
}

/*
 * Each action's three key slots live in a table filled from infos, indexed by the action's enum
 * value, so infos must follow PlayerAction's order. triggered and held ask the engine's input
 * state about each slot that is not noKey, and the static helpers read the same table.
 */
#include "core/KeyBindings.h"

#include "core/engine/AEInput.h"

namespace {

// label is shown on the controls screen, setting is the stem of the settings key, and pad names
// the fixed pad buttons; a 0 in defaults is noKey, an empty slot.
struct ActionInfo {
    const char* label;
    const char* setting;
    const char* pad;
    std::array<u8, KeyBindings::keysPerAction> defaults;
};

// In the order of PlayerAction.
constexpr ActionInfo infos[KeyBindings::actionCount] = {
    {"Run left", "run_left", "Left stick / D-pad", {AEVK_A, AEVK_LEFT, 0}},
    {"Run right", "run_right", "Left stick / D-pad", {AEVK_D, AEVK_RIGHT, 0}},
    {"Jump", "jump", "A", {AEVK_W, AEVK_SPACE, AEVK_UP}},
    {"Reload", "reload", "X", {AEVK_R, 0, 0}},
    {"Fire left pistol", "fire_left", "LT / LB", {AEVK_LBUTTON, 0, 0}},
    {"Fire right pistol", "fire_right", "RT / RB", {AEVK_RBUTTON, 0, 0}},
};

const ActionInfo& info(PlayerAction action)
{
    return infos[static_cast<int>(action)];
}

} // namespace

KeyBindings::KeyBindings()
{
    for (PlayerAction action : actions) {
        keys[static_cast<int>(action)] = info(action).defaults;
    }
}

u8 KeyBindings::key(PlayerAction action, int slot) const
{
    return slot >= 0 && slot < keysPerAction ? keys[static_cast<int>(action)][slot] : noKey;
}

void KeyBindings::bind(PlayerAction action, int slot, u8 key)
{
    if (slot < 0 || slot >= keysPerAction || key == AEVK_ESCAPE) {
        return;
    }
    u8& target = keys[static_cast<int>(action)][slot];
    // Whichever slot already holds key takes target's old key, so binding Space to Run left's
    // empty third slot empties Jump's second slot. Binding noKey skips this sweep, since empty
    // slots may repeat.
    for (auto& actionKeys : keys) {
        for (u8& other : actionKeys) {
            if (key != noKey && other == key) {
                other = target;
            }
        }
    }
    target = key;
}

bool KeyBindings::triggered(PlayerAction action) const
{
    for (u8 key : keys[static_cast<int>(action)]) {
        if (key != noKey && AEInputCheckTriggered(key)) {
            return true;
        }
    }
    return false;
}

bool KeyBindings::held(PlayerAction action) const
{
    for (u8 key : keys[static_cast<int>(action)]) {
        if (key != noKey && (AEInputCheckCurr(key) || AEInputCheckTriggered(key))) {
            return true;
        }
    }
    return false;
}

std::string KeyBindings::label(PlayerAction action)
{
    return info(action).label;
}

std::string KeyBindings::settingName(PlayerAction action, int slot)
{
    const std::string name = std::string("key_") + info(action).setting;
    // Slot numbers are shown from 1, so slot 1 of Jump is key_jump_2 and slot 2 is key_jump_3.
    return slot == 0 ? name : name + "_" + std::to_string(slot + 1);
}

std::string KeyBindings::padLabel(PlayerAction action)
{
    return info(action).pad;
}

// Which keys (or mouse buttons) play each of the hero's actions. Every action
// has a few keys, any of which does it; a key does one action at most. The
// pad's buttons are fixed and listed beside them.
#pragma once

#include <array>
#include <string>

#include "core/engine/AETypes.h"

enum class PlayerAction { RunLeft, RunRight, Jump, Reload, FireLeft, FireRight };

class KeyBindings {
public:
    static constexpr int actionCount = 6;
    static constexpr int keysPerAction = 3;
    static constexpr u8 noKey = 0;

    static constexpr std::array<PlayerAction, actionCount> actions = {
        PlayerAction::RunLeft, PlayerAction::RunRight, PlayerAction::Jump,
        PlayerAction::Reload,  PlayerAction::FireLeft, PlayerAction::FireRight};

    // A, D and W with the arrows beside them, Space, R and the two mouse buttons.
    KeyBindings();

    u8 key(PlayerAction action, int slot) const;
    // Puts key in the slot. Where another slot held it, that slot takes the key
    // this one held, so no key is ever bound twice. Escape is kept for pausing
    // and going back, and binds nothing.
    void bind(PlayerAction action, int slot, u8 key);

    // Whether any of the action's keys went down in this frame; whether any is held, or was
    // tapped and let go within the frame.
    bool triggered(PlayerAction action) const;
    bool held(PlayerAction action) const;

    // As the player reads it on the controls screen: "Run left".
    static std::string label(PlayerAction action);
    // Its line in settings.txt: "key_run_left", then "key_run_left_2" and so on
    // for the others.
    static std::string settingName(PlayerAction action, int slot);
    // The pad's buttons for the action, as printed on a common pad: "A", "RT /
    // RB".
    static std::string padLabel(PlayerAction action);

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<std::array<u8, keysPerAction>, actionCount> keys{};
};

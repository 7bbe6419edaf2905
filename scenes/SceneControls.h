// The controls screen, over the settings: each of the hero's actions with its keys and its pad
// buttons. Choosing a key's box and pressing a key (or a mouse button) binds it there; a key taken
// from another action leaves that one the key it replaced. "Defaults" restores every key; Esc or
// the pad's B cancels a choice, or goes back.
#pragma once

#include <array>
#include <bitset>

#include "core/KeyBindings.h"
#include "core/Scene.h"
#include "objects/AnimationManager.h"

class UIButton;

class SceneControls final : public Scene {
public:
    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

private:
    struct Choice {
        PlayerAction action;
        int slot;
    };

    void showKeys();
    void chooseKeyBox();
    void listenForKey();
    // The keyboard key or mouse button that went down in this step and was not held as the
    // choice began; 0 when none did.
    u8 newlyPressedKey();

    bool loaded = false;
    int uiLayer = 0;
    s8 font = -1;
    AnimationManager animations;
    std::array<std::array<UIButton*, KeyBindings::keysPerAction>, KeyBindings::actionCount>
        keyBoxes{};
    UIButton* defaultsButton = nullptr;
    UIButton* backButton = nullptr;
    bool choosing = false;
    Choice chosen{PlayerAction::RunLeft, 0};
    // Keys held as the choice began: they bind nothing until let go and pressed again.
    std::bitset<256> heldAtChoice;
};

// The overlay that starts playing the edited world: the player picks the pistol of each mouse
// button (a click on a button moves on to the next pistol), then plays or goes back. A saved level
// offers its own pistols first, any other world the last choice. Its result is the pistols to
// play with.
#pragma once

#include <optional>

#include "core/Scene.h"
#include "editor/OverlayResult.h"
#include "objects/AnimationManager.h"
#include "objects/Weapons.h"

class UIButton;

class ScenePlayLoadout final : public Scene {
public:
    // offered: the pistols a saved level keeps, offered first in place of the last choice.
    explicit ScenePlayLoadout(std::optional<Loadout> offered = std::nullopt) : offered(offered) {}

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    Loadout getLoadout() const { return shown; }
    const OverlayResult<Loadout>& result() const { return played; }
    // The pistols last chosen for playing the player's own levels (the normal pistol and the
    // rocket until the player chooses): the level select plays saved levels that keep no pistols
    // of their own with them too.
    static Loadout lastChoice() { return chosen; }

private:
    void showChoice();

    std::optional<Loadout> offered;
    // The pistols on the buttons now; they become the last choice once played.
    Loadout shown;
    OverlayResult<Loadout> played = makeOverlayResult<Loadout>();
    bool loaded = false;
    int uiLayer = 0;
    UIButton* leftButton = nullptr;
    UIButton* rightButton = nullptr;
    UIButton* playButton = nullptr;
    UIButton* backButton = nullptr;
    // The last choice is kept for the next time a level is played from the editor.
    static Loadout chosen;
    AnimationManager animations;
};

// The overlay that opens a level into the editor: the game's six levels on the left, the player's
// saved ones on the right, eight at a time. A game level is opened as a copy: saving it writes one
// of the player's levels, never the game's own file. The overlay loads the chosen level into the
// world; its result is the level's name ("" for a game level).
#pragma once

#include <string>
#include <vector>

#include "core/Scene.h"
#include "editor/OverlayResult.h"
#include "editor/SavedLevelPages.h"
#include "objects/AnimationManager.h"

class CellularMatrix;
class UIButton;

class SceneLevelList final : public Scene {
public:
    explicit SceneLevelList(CellularMatrix& grid) : grid(grid) {}

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    const OverlayResult<std::string>& result() const { return openedName; }

private:
    struct Entry {
        UIButton* button;
        std::string path;
        std::string name; // empty for a game level
    };

    void makeButtons();
    void open(const Entry& entry);

    CellularMatrix& grid;
    OverlayResult<std::string> openedName = makeOverlayResult<std::string>();
    bool loaded = false;
    int uiLayer = -1;
    SavedLevelPages savedPages;
    std::vector<Entry> entries;
    UIButton* cancelButton = nullptr;
    std::string problem;
    AnimationManager animations;
};

// After the last level: the win, the time it took beside the best run, and a click back to the
// main menu.
#pragma once

#include <string>

#include "core/Scene.h"
#include "render/Backdrop.h"
#include "core/engine/AETypes.h"
#include "scenes/Progress.h"

class SceneVictory final : public Scene {
public:
    // The run started at firstLevel; only a run from the first level is set against the best one.
    SceneVictory(TimeRecord run, int firstLevel);

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    const std::string& getTimeText() const { return timeText; }
    const std::string& getBestText() const { return bestText; }

private:
    Backdrop backdrop;
    bool loaded = false;
    s8 font = -1;
    std::string timeText;
    std::string bestText;
};

// After the last level: the win, the time it took, and a click back to the main menu.
#pragma once

#include <string>

#include "core/Scene.h"
#include "core/engine/AETypes.h"

class SceneVictory final : public Scene {
public:
    explicit SceneVictory(double secondsPlayed);

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

    const std::string& getTimeText() const { return timeText; }

private:
    bool loaded = false;
    s8 font = -1;
    std::string timeText;
};

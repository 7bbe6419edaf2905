// The overlay over a lost level: "YOU DIED"; a click made after it has shown for half a second
// restarts the level.
#pragma once

#include "core/Scene.h"
#include "core/engine/AETypes.h"

class SceneDeath final : public Scene {
public:
    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

private:
    bool loaded = false;
    s8 font = -1;
    double shownFor = 0;
};

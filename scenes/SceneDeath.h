// The overlay over a lost level: "YOU DIED"; a click made after it has shown for half a second
// restarts the level, or goes back to the level editor for a level played from there.
#pragma once

#include "core/Scene.h"
#include "core/engine/AETypes.h"

class SceneDeath final : public Scene {
public:
    explicit SceneDeath(bool backToEditor = false) : backToEditor(backToEditor) {}

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

private:
    bool backToEditor;
    bool loaded = false;
    s8 font = -1;
    double shownFor = 0;
};

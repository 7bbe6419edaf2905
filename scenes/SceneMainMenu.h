// The first screen: "Start Game" on black; '1' or a click starts the first level, '2' opens the
// sandbox and '3' the settings.
#pragma once

#include "core/Scene.h"
#include "core/engine/AETypes.h"

class SceneMainMenu final : public Scene {
public:
    SceneMainMenu();
    ~SceneMainMenu() override;

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;

private:
    bool cursorOnStart() const;

    struct ClickArea {
        float x, y, width, height;
    };

    bool loaded = false;
    s8 font = -1;
    ClickArea startButton{720, 450, 450, 80};
};

// One screen of the program: the main menu, the game, the sandbox, settings and the overlays.
#pragma once

class Scene {
public:
    virtual ~Scene() = default;
    // True once load has run; only loaded scenes are drawn.
    virtual bool isLoaded() = 0;
    // Acquires fonts, textures, widgets and the world; called once, when the scene reaches the stack.
    virtual void load() = 0;
    // Fixed-step logic; called only on the top scene, with the fixed step in seconds.
    virtual void update(double dt) = 0;
    // Draws the scene; called every frame with the real frame time, also while covered.
    virtual void draw(double dt) = 0;
    // Releases what load acquired; called once, just before the scene is deleted.
    virtual void unload() = 0;
    // Puts the scene back to its freshly loaded state.
    virtual void restart() {}
    // The scene above this one was popped: the scene that opened an overlay reads its result here.
    virtual void uncovered() {}
    // Finishes the work the scene left running in the background while a frame was shown; called
    // on every scene before any scene steps.
    virtual void settle() {}
};

// Exit and entrance doors. The exit door opens once every enemy is dead; walking into it ends the
// level. The entrance door closes behind the player as the level starts.
#pragma once

#include <cstdint>

#include "core/engine/AEGraphics.h"
#include "objects/GameObject.h"

class Door final : public GameObject {
public:
    Door(AEVec2 position, bool isExit);
    ~Door() override;
    void update(double, std::vector<GameObject*>&, CellParticleSystem&, CellularMatrix&) override {}
    void draw(AnimationManager& animations, Camera& camera) override;
    void animate(const AnimationManager& animations) override;

    bool isExit() const { return exit; }
    bool isOpen() const { return open; }
    bool isEntered() const { return entered; }
    // Opening an open door changes nothing and makes no sound.
    void openDoor();
    void enter() { entered = true; }

    bool open = false;
    bool entered = false;
    bool exit;
    AEGfxTexture* openTexture;
    AEGfxTexture* closedTexture;
    uint32_t animFrame;
    bool openAnimDone = false;

private:
    void drawExit(AnimationManager& animations, Camera& camera);
    void drawEntrance(AnimationManager& animations, Camera& camera);
    void drawImage(AEGfxTexture* texture, Camera& camera);
};

/*
 * Draws exit and entrance doors from two still pictures and the shared opening animation, driven
 * by animFrame. animate runs once per step and moves the counter: an entrance door counts down
 * from 80 to 0 while its opening animation plays mirrored, and an opened exit door counts up until
 * the animation reports a full cycle. draw only reads that state to choose between the animation
 * and a still picture.
 */
#include "objects/Door.h"

#include "core/SoundCues.h"
#include "objects/AnimationManager.h"
#include "render/Renderer.h"

namespace {

const char* const openingAnimation = "door-opening";
// The entrance door plays the opening animation backwards over these frames as the level starts.
constexpr uint32_t closingFrames = 80;

} // namespace

Door::Door(AEVec2 startPosition, bool isExit)
    : exit(isExit),
      openTexture(AEGfxTextureLoad("Assets\\door-open.png")),
      closedTexture(AEGfxTextureLoad("Assets\\door-close.png")),
      animFrame(isExit ? 0 : closingFrames)
{
    position = startPosition;
    size = {48, 90};
    velocity = {0, 0};
    mass = 5.0f;
    active = true;
    kind = ObjectKind::Door;
    updateBounds();
}

Door::~Door()
{
    AEGfxTextureUnload(openTexture);
    AEGfxTextureUnload(closedTexture);
}

void Door::openDoor()
{
    // Only a change from closed to open makes the sound.
    if (!open) {
        postSound(SoundEffect::DoorOpen, position);
    }
    open = true;
}

void Door::draw(AnimationManager& animations, Camera& camera)
{
    if (exit) {
        drawExit(animations, camera);
    } else {
        drawEntrance(animations, camera);
    }
}

void Door::drawExit(AnimationManager& animations, Camera& camera)
{
    if (!open) {
        drawImage(closedTexture, camera);
    } else if (openAnimDone) {
        drawImage(openTexture, camera);
    } else {
        // Facing 1 draws the animation unmirrored.
        animations.drawObject(openingAnimation, *this, animFrame, 1, camera);
    }
}

void Door::drawEntrance(AnimationManager& animations, Camera& camera)
{
    // A counter of 0 means the closing has finished; a missing animation falls back to the closed
    // picture at once.
    if (animFrame > 0 && animations.hasFrames(openingAnimation)) {
        // Facing 0 draws the opening images mirrored, with the counter falling from 80.
        animations.drawObject(openingAnimation, *this, animFrame, 0, camera);
    } else {
        drawImage(closedTexture, camera);
    }
}

// Without the opening animation (its images or its list block missing) the doors show their still
// pictures: the exit door open at once, the entrance door closed.
void Door::animate(const AnimationManager& animations)
{
    const bool animated = animations.hasFrames(openingAnimation);
    if (!exit) {
        // Without the animation the counter stays at 80, but drawEntrance shows the closed picture
        // anyway.
        animFrame -= animFrame > 0 && animated ? 1 : 0;
    } else if (open && !openAnimDone) {
        // The post-increment tests the value before the step, so the first test sees 0, which
        // never completes a cycle. With a cycle of 30, the thirtieth step after opening tests 30
        // and ends the animation.
        openAnimDone = !animated || animations.cycleDone(openingAnimation, animFrame++);
    }
}

void Door::drawImage(AEGfxTexture* texture, Camera& camera)
{
    // The same (-3, -3) offset the animation manager uses, so still pictures and animation frames
    // line up.
    Renderer::instance().drawTextureInWorld(Renderer::CentredSquare, texture, position.x - 3,
                                            position.y - 3, size.x, size.y, camera);
}

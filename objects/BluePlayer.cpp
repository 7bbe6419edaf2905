#include "objects/BluePlayer.h"

#include <cmath>

#include "core/SoundCues.h"
#include "core/engine/AEEngine.h"
#include "objects/Physics.h"
#include "render/Renderer.h"
#include "world/WorldSize.h"

namespace {

constexpr float jumpHeight = 100.0f;
constexpr float timeToJumpTop = 0.4f;
constexpr float topRunSpeed = 300.0f;
constexpr double knockDuration = 0.3;
// A fall slower than this (a step down a slope of sand) lands without a sound.
constexpr float landingSpeed = 250.0f;
// A pad shakes briefly as the hero is hurt, harder as it dies.
constexpr float hurtRumble = 0.5f;
constexpr float deathRumble = 1.0f;
constexpr float hurtRumbleSeconds = 0.25f;

bool playerFacesRight = true;

} // namespace

BluePlayer::BluePlayer(AEVec2 startPosition)
    : gravity(2 * jumpHeight / powf(timeToJumpTop, 2)),
      jumpVelocity(sqrtf(2 * gravity * jumpHeight)),
      texture(AEGfxTextureLoad("Assets\\player.png"))
{
    position = startPosition;
    aim = startPosition;
    size = {18, 42};
    velocity = {0, 0};
    mass = 5.0f;
    active = true;
    kind = ObjectKind::Player;
    updateBounds();
}

BluePlayer::~BluePlayer()
{
    AEGfxTextureUnload(texture);
}

bool BluePlayer::facingRight()
{
    return playerFacesRight;
}

void BluePlayer::setFacingRight(bool right)
{
    playerFacesRight = right;
}

void BluePlayer::takeDamage(int amount)
{
    if (hurtTimer <= 0) {
        hp -= amount;
        hurtTimer = hurtDuration;
        postSound(hp > 0 ? SoundEffect::PlayerHurt : SoundEffect::PlayerDeath, position);
        AEInputPadRumble(hp > 0 ? hurtRumble : deathRumble, hurtRumbleSeconds);
    }
}

void BluePlayer::knockBack(AEVec2 push)
{
    velocity = push;
    grounded = false;
    knockTimer = knockDuration;
}

void BluePlayer::update(double dt, std::vector<GameObject*>&, CellParticleSystem&,
                        CellularMatrix& grid)
{
    if (grounded) {
        velocity.y = 0;
    } else {
        velocity.y = static_cast<float>(velocity.y - gravity * dt);
    }
    if (hurtTimer > 0) {
        hurtTimer -= dt;
    }
    if (knockTimer > 0) {
        knockTimer -= dt;
    } else {
        steer(dt);
    }
    if (actions.jump && grounded) {
        velocity.y = jumpVelocity;
        grounded = false;
        postSound(SoundEffect::Jump, position);
    }
    velocity.x = AEClamp(velocity.x, -topRunSpeed, topRunSpeed);
    velocity.y = AEClamp(velocity.y, -gravity, jumpVelocity);

    float step = static_cast<float>(dt);
    move(grid, {velocity.x * step, velocity.y * step});
    const bool wasInAir = !grounded;
    grounded = isGrounded(grid, *this);
    if (wasInAir && grounded && -velocity.y > landingSpeed) {
        postSound(SoundEffect::Land, position);
    }

    position.x = AEClamp(position.x, size.x / 2, world::width - size.x / 2);
    position.y = AEClamp(position.y, size.y / 2, world::height - size.y / 2);
}

// Turning about first stops the player dead, so a change of direction never drifts.
void BluePlayer::steer(double dt)
{
    float s = static_cast<float>(moveAcceleration * dt * static_cast<double>(0.99f));
    if (actions.runLeft) {
        if (velocity.x > 0) {
            velocity.x = s;
        }
        velocity.x -= s;
    }
    if (actions.runRight) {
        if (velocity.x < 0) {
            velocity.x = -s;
        }
        velocity.x += s;
    }
    if (!actions.runLeft && !actions.runRight) {
        velocity.x *= 0.01f;
    }
}

// On the ground, a bump one cell high is climbed in the same step and the run goes on, so slopes
// of sand and rubble are walked without jumping. A higher bump, or a ceiling too low for the raised
// box, still stops the player; in the air the move is the plain stepped one.
void BluePlayer::move(const CellularMatrix& grid, AEVec2 displacement)
{
    const bool onGround = grounded;
    moveAndCollide(grid, *this, displacement);
    if (!onGround || displacement.x == 0) {
        return;
    }
    const float side = displacement.x < 0 ? -1.0f : 1.0f;
    const AEVec2 raised{position.x, position.y + world::cellSize};
    const AEVec2 raisedAhead{raised.x + side * world::cellSize, raised.y};
    if (!boxIsFree(grid, raised, size) || !boxIsFree(grid, raisedAhead, size)) {
        return;
    }
    position = raised;
    updateBounds();
    AEVec2 rest{displacement.x, 0};
    moveAndCollide(grid, *this, rest);
}

void BluePlayer::draw(AnimationManager&, Camera& camera)
{
    // The hero looks where it aims, running forward or backward: the body, the pistol and the
    // crosshair all tell the same side.
    if (aim.x > position.x) {
        playerFacesRight = true;
    } else if (aim.x < position.x) {
        playerFacesRight = false;
    }
    if (isBlinkedOut()) {
        return;
    }
    const int mesh = playerFacesRight ? Renderer::CentredSquare : Renderer::MirroredSquare;
    Renderer::instance().drawTextureInWorld(mesh, texture, position.x - 3, position.y - 3, size.x,
                                            size.y, camera);
}

bool BluePlayer::isBlinkedOut() const
{
    return hurtTimer > 0 && std::fmod(hurtTimer, 0.4) < static_cast<double>(0.1f);
}

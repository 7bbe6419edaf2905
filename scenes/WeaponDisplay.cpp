/*
 * Draws the carried pistols' corner panels and the hero's held pistol. load keeps the loadout,
 * loads a picture for each hand (slot 0 left, slot 1 right) and creates the font. unload frees
 * them, so load must come first. The panels read each weapon's live state from weaponState,
 * magazineSize and reloadProgress every frame and keep none of it. The in-world drawing uses the
 * hero's position and aim point with the camera.
 */
#include "scenes/WeaponDisplay.h"

#include <cmath>
#include <cstdio>

#include "core/engine/WindowSize.h"
#include "objects/BluePlayer.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/TextDrawing.h"

namespace {

// Screen pixels, origin at the window's centre: the panels sit in the top-right corner, clear of
// the hearts in the top-left one.
constexpr float panelWidth = 204;
constexpr float panelHeight = 64;
constexpr float panelGap = 12;
// Half the window in pixels. print divides by these to turn pixels into the -1 to 1 range that
// AEGfxPrint takes, so the right edge maps to 1.
constexpr float halfWindowWidth = window::width / 2.0f;
constexpr float halfWindowHeight = window::height / 2.0f;
// The rightmost panel's centre sits 16 pixels in from the window's right edge, and panelY sits 16
// pixels in from the top edge.
constexpr float rightPanelX = halfWindowWidth - 16 - panelWidth / 2;
constexpr float panelY = halfWindowHeight - 16 - panelHeight / 2;
constexpr float pictureSize = 48;
constexpr float barWidth = 110;
constexpr float barHeight = 6;

constexpr float reachDotGap = 10;
constexpr float reachDotSize = 3;
constexpr float heldPistolSize = 24;
constexpr float heldPistolReach = 14;
constexpr float radiansToDegrees = 180.0f / 3.1415927f;

// x and y in screen pixels: the left end of the baseline.
void print(s8 font, const char* text, float x, float y, float scale, TextColour colour)
{
    AEGfxPrint(font, text, x / halfWindowWidth, y / halfWindowHeight, scale, colour.r, colour.g,
               colour.b, colour.a);
}

// The unit vector from the hero toward where it aims; false when it aims at itself.
bool aimDirection(const BluePlayer& player, AEVec2& direction)
{
    AEVec2 toAim{player.aim.x - player.position.x, player.aim.y - player.position.y};
    // A vector this close to zero cannot be normalised, so callers either skip drawing or keep
    // their default direction.
    if (AEVec2Length(&toAim) < 0.001f) {
        return false;
    }
    AEVec2Normalize(&direction, &toAim);
    return true;
}

} // namespace

void WeaponDisplay::load(Loadout carried)
{
    loadout = carried;
    // A negative index means that hand is empty and gets no picture.
    pictures[0] = loadout.left >= 0 ? AEGfxTextureLoad(pistolPicture(loadout.left)) : nullptr;
    pictures[1] = loadout.right >= 0 ? AEGfxTextureLoad(pistolPicture(loadout.right)) : nullptr;
    font = AEGfxCreateFont("Assets/liberation-mono.ttf", 28);
}

void WeaponDisplay::unload()
{
    for (AEGfxTexture*& texture : pictures) {
        AEGfxTextureUnload(texture);
        texture = nullptr;
    }
    AEGfxDestroyFont(font);
    font = -1;
}

AEGfxTexture* WeaponDisplay::picture(int weapon) const
{
    // Looks pictures up by weapon number; if both hands carried the same weapon, the left slot
    // answers.
    if (weapon == loadout.left) {
        return pictures[0];
    }
    return weapon == loadout.right ? pictures[1] : nullptr;
}

void WeaponDisplay::drawPanels() const
{
    const bool both = loadout.right >= 0;
    if (loadout.left >= 0) {
        // With two pistols, the left panel moves one panel width plus the gap, 216 pixels, to the
        // left of the right one.
        drawPanel(loadout.left, "LMB", both ? rightPanelX - panelWidth - panelGap : rightPanelX);
    }
    if (both) {
        drawPanel(loadout.right, "RMB", rightPanelX);
    }
}

void WeaponDisplay::drawPanel(int weapon, const char* button, float centreX) const
{
    const WeaponState& state = weaponState(weapon);
    Renderer& renderer = Renderer::instance();
    // The panel turns blood red while the weapon's dryClick count is above zero.
    const int background = state.dryClick > 0 ? palette::blood : palette::panel;
    renderer.drawMesh(Renderer::WidgetSquare, background, centreX, panelY, panelWidth, panelHeight);
    const float left = centreX - panelWidth / 2;
    renderer.drawTexture(picture(weapon), left + 8 + pictureSize / 2, panelY, pictureSize,
                         pictureSize);

    const float textX = left + 16 + pictureSize;
    print(font, button, textX, panelY + 8, 0.9f, {0.75f, 0.75f, 0.8f, 1});
    char shots[16];
    std::snprintf(shots, sizeof shots, "%d/%d", state.ammo, magazineSize(weapon));
    const bool empty = state.ammo <= 0;
    const TextColour shotsColour = empty ? TextColour{1, 0.35f, 0.3f, 1} : TextColour{1, 1, 1, 1};
    print(font, shots, textX + 56, panelY + 8, 1.0f, shotsColour);
    // The hint shows only for a weapon the R key cannot reload, and not while it is reloading.
    if (!state.reloading && !reloadsByKey(weapon)) {
        print(font, "R: when empty", textX, panelY - 22, 0.55f, {0.75f, 0.75f, 0.8f, 1});
    }
    if (state.reloading) {
        const float barTop = panelY - 12;
        renderer.drawMesh(Renderer::WidgetSquare, palette::grey, textX + barWidth / 2,
                          barTop - barHeight / 2, barWidth, barHeight);
        // The grey track is the full 110 pixels; the yellow fill starts at its left end and is 55
        // pixels at half progress.
        renderer.drawMesh(Renderer::HangingSquare, palette::sliderYellow, textX, barTop,
                          barWidth * reloadProgress(weapon), barHeight);
    }
}

void WeaponDisplay::drawBeamReach(const BluePlayer& player, const Camera& camera) const
{
    AEVec2 direction;
    if (!aimDirection(player, direction)) {
        return;
    }
    // Both hands are checked, so a laser and a tazer carried together each draw a line in their
    // own colour.
    for (int weapon : {loadout.left, loadout.right}) {
        const bool laser = weapon == LaserPistol;
        if (!laser && weapon != TazerPistol) {
            continue;
        }
        const float reach =
            Projectile::beamReach(laser ? ProjectileType::Laser : ProjectileType::Tazer);
        const int colour = laser ? palette::laserReach : palette::tazerReach;
        // Dots fall every 10 pixels along the aim: a reach of 95 gives nine dots, at 10 through
        // 90.
        for (float along = reachDotGap; along <= reach; along += reachDotGap) {
            Renderer::instance().drawMeshInWorld(
                Renderer::CentredSquare, colour, player.position.x + direction.x * along,
                player.position.y + direction.y * along, reachDotSize, reachDotSize, camera);
        }
    }
}

// The picture points right; aiming left it is mirrored and turned the other way, so it is never
// upside down.
void WeaponDisplay::drawHeldPistol(const BluePlayer& player, const Camera& camera) const
{
    // A hero with a negative heldWeapon shows the left pistol.
    const int weapon = player.heldWeapon >= 0 ? player.heldWeapon : loadout.left;
    AEGfxTexture* texture = picture(weapon);
    if (!texture || player.isBlinkedOut()) {
        return;
    }
    AEVec2 direction{1, 0};
    // When the aim sits on the hero, direction keeps {1, 0} and the pistol points right.
    aimDirection(player, direction);
    const bool left = direction.x < 0;
    float angle = std::atan2(direction.y, direction.x) * radiansToDegrees;
    if (left) {
        // atan2 gives -180 to 180 degrees. When aiming left, 180 is taken off so the mirrored
        // picture only turns a little: straight left gives 0, and up-left at 135 gives -45.
        angle -= 180.0f;
    }
    Renderer& renderer = Renderer::instance();
    const int mesh = left ? Renderer::MirroredSquare : Renderer::CentredSquare;
    // The pistol is drawn 14 pixels along the aim from a point 3 pixels left of and below the
    // hero's position.
    renderer.drawTextureInWorldRotated(renderer.mesh(mesh), texture,
                                       player.position.x - 3 + direction.x * heldPistolReach,
                                       player.position.y - 3 + direction.y * heldPistolReach,
                                       heldPistolSize, heldPistolSize, camera, angle);
}

/*
 * Builds the screen shown before a level from that level's loadout. load opens a UI layer and
 * fills it with heading and description text widgets, then loads one picture per pistol and the
 * backdrop. Which headings appear depends on whether a time record was given, so the constructor
 * chosen decides the layout. draw lays one panel with its picture, or two side by side, under the
 * layer's text. A click or the confirm key replaces this scene with the game at nextLevel.
 */
#include "scenes/SceneTransition.h"

#include <string>

#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "level/LevelLoadouts.h"
#include "render/Renderer.h"
#include "scenes/SceneGame.h"
#include "ui/MenuKeys.h"
#include "ui/MenuStyle.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace {

// Four description lines per pistol, indexed by weapon number; addDescription prints all four.
struct WeaponCard {
    const char* lines[4];
};

const WeaponCard weaponCards[] = {
    {{"Normal pistol:", "Just a normal pistol.", "Can never go", "wrong with it!"}},
    {{"Rocket pistol:", "Don't mind the", "oversized barrel.", "Fire away!"}},
    {{"Laser pistol:", "A wise man once", "said: The sun is", "a deadly laser."}},
    {{"Lava pistol:", "Shoots out lava.", "Precaution is", "adviced."}},
    {{"Tazer pistol:", "Quite the sho-", "-cking experience!", "(Do not use near water)"}},
};

struct Heading {
    const char* text;
    float y;
    float scale;
};

const Heading afterWinHeadings[] = {
    {"Wahoo!", 350, 0.7f},
    {"Now onto the next level..", 290, 0.7f},
    {"Your weapons are:", 230, 0.7f},
    {"click anywhere to proceed...", -390, 0.45f},
};

const Heading enteringHeadings[] = {
    {"Your weapons are:", 230, 0.7f},
    {"click anywhere to start...", -390, 0.45f},
};

constexpr float levelNameY = 330;
constexpr float timeLineY = -280;

// Levels are shown counting from 1: levelIndex 0 gives "Level 1 cleared in ...", then ", a new
// best!" or ", best " and the earlier best time.
std::string timeLine(int levelIndex, const TimeRecord& time)
{
    const std::string cleared =
        "Level " + std::to_string(levelIndex + 1) + " cleared in " + clockTime(time.seconds);
    return cleared + (time.newBest ? ", a new best!" : ", best " + clockTime(time.best));
}

// Guards both the card table and the picture load: with five cards only 0 to 4 pass, so -1 for an
// empty hand does not.
bool isWeapon(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(weaponCards));
}

AEGfxTexture* loadPicture(int weapon)
{
    return isWeapon(weapon) ? AEGfxTextureLoad(pistolPicture(weapon)) : nullptr;
}

// The panel behind a pistol's picture and its description, screen pixels.
constexpr float cardPanelWidth = 540;
constexpr float cardPanelHeight = 420;

void drawPicture(AEGfxTexture* picture, float x)
{
    Renderer::instance().drawTexture(picture, x, 0, 200, 200);
}

} // namespace

SceneTransition::SceneTransition(int nextLevel, TimeRecord levelTime)
    : nextLevel(nextLevel), loadout(levelLoadout(nextLevel)), levelTime(levelTime)
{
}

SceneTransition::SceneTransition(int level) : nextLevel(level), loadout(levelLoadout(level)) {}

void SceneTransition::load()
{
    loaded = true;
    // The texts are widgets of this screen's own layer: the manager owns them and closing the
    // layer deletes them.
    uiLayer = UIManager::instance().openLayer();
    addHeadings();
    // A right weapon of -1 means one pistol: its description is centred at x 0 instead of -300,
    // matching the single panel that draw shows.
    bool single = loadout.right == -1;
    addDescription(loadout.left, single ? 0.0f : -300.0f);
    if (!single) {
        addDescription(loadout.right, 300.0f);
    }
    leftImage = loadPicture(loadout.left);
    rightImage = loadPicture(loadout.right);
    backdrop.load();
}

void SceneTransition::addHeadings()
{
    // No time record means the level was entered from the menu, so its number and title head the
    // screen instead of the congratulations.
    if (!levelTime) {
        const std::string name =
            "Level " + std::to_string(nextLevel + 1) + ": " + levelTitle(nextLevel);
        new UIButton({0, levelNameY}, name, 1, 1, 0.8f, 0, 0);
        for (const Heading& heading : enteringHeadings) {
            new UIButton({0, heading.y}, heading.text, 1, 1, heading.scale, 0, 0);
        }
        return;
    }
    for (const Heading& heading : afterWinHeadings) {
        new UIButton({0, heading.y}, heading.text, 1, 1, heading.scale, 0, 0);
    }
    // nextLevel is the level after the one just won, so its index minus one names the cleared
    // level.
    new UIButton({0, timeLineY}, timeLine(nextLevel - 1, *levelTime), 1, 1, 0.5f, 0, 0);
}

void SceneTransition::addDescription(int weapon, float x)
{
    if (!isWeapon(weapon)) {
        return;
    }
    for (int k = 0; k < 4; ++k) {
        // Lines step down by 30, from the picture's bottom edge at -100 down to -190.
        float y = -100.0f - 30.0f * k;
        new UIButton({x, y}, weaponCards[weapon].lines[k], 1, 1, 0.4f, 500, 30);
    }
}

void SceneTransition::update(double)
{
    if (AEInputCheckTriggered(AEVK_LBUTTON) || menuKeys::confirm()) {
        SceneManager::instance().popScene();
        // This screen is popped before the game is pushed, so the game replaces it instead of
        // sitting on top of it.
        SceneManager::instance().pushScene(new SceneGame(nextLevel));
    }
}

void SceneTransition::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    backdrop.draw();
    // The layout depends on whether a right picture was loaded. A panel centred at -40 and 420
    // high spans -250 to 170, which holds the 200-high picture and the four lines below it.
    if (!rightImage) {
        menu::drawPanel(0, -40, cardPanelWidth, cardPanelHeight);
        drawPicture(leftImage, 0);
    } else {
        menu::drawPanel(-300, -40, cardPanelWidth, cardPanelHeight);
        menu::drawPanel(300, -40, cardPanelWidth, cardPanelHeight);
        drawPicture(leftImage, -300);
        drawPicture(rightImage, 300);
    }
    UIManager::instance().drawLayer(uiLayer, animations);
}

void SceneTransition::unload()
{
    UIManager::instance().closeLayer(uiLayer);
    AEGfxTextureUnload(leftImage);
    AEGfxTextureUnload(rightImage);
    backdrop.unload();
}

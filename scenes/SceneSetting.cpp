#include "scenes/SceneSetting.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "audio/AudioManager.h"
#include "audio/MusicPieces.h"
#include "audio/VolumeScale.h"
#include "core/SceneManager.h"
#include "level/LevelLoadouts.h"
#include "objects/GameObjectManager.h"
#include "render/CameraShake.h"
#include "scenes/SceneControls.h"
#include "scenes/SceneMainMenu.h"
#include "core/WorldClock.h"
#include "ui/MenuKeys.h"
#include "ui/MenuStyle.h"
#include "ui/TextDrawing.h"
#include "ui/UIButton.h"
#include "ui/UICrosshair.h"
#include "ui/UIManager.h"
#include "ui/UISlider.h"

namespace {

constexpr u8 effectKey = AEVK_Q;
constexpr int32_t pushButton = 1;
constexpr AEVec2 backButtonPlace{-520, -370};
// The panel that groups the sound sliders, screen pixels.
constexpr float soundPanelX = 300;
constexpr float soundPanelY = -10;
constexpr float soundPanelWidth = 540;
constexpr float soundPanelHeight = 500;
constexpr float soundHeadingY = 205.0f / 450;
const char* const demoLevelPath = "Assets/Levels/out-demo-level.txt";

// The frame rate in the bottom-left corner, clear of the window's edges, the mode text above it.
constexpr float cornerTextX = -1 + 14.0f / 720;
constexpr float cornerTextY = -1 + 16.0f / 450;
constexpr float cornerTextScale = 0.6f;
constexpr float modeTextY = cornerTextY + 40.0f / 450;
constexpr float modeTextScale = 0.4f;

// Smoothed across frames and across visits.
double smoothedFrameRate = 0;

enum VolumeChannel { MasterChannel = 0, MusicChannel = 1, EffectsChannel = 2 };

// What Q plays, one a press in turn: a sound of each kind the effects slider sets.
constexpr SoundEffect samples[] = {
    SoundEffect::NormalShot, SoundEffect::Explosion, SoundEffect::EnemyHurt,
    SoundEffect::Jump,       SoundEffect::DoorOpen,  SoundEffect::ButtonClick,
};
constexpr int sampleCount = static_cast<int>(std::size(samples));

} // namespace

SceneSetting::SceneSetting(int levelIndex) : levelIndex(levelIndex), loadout(levelLoadout(levelIndex))
{
}

void SceneSetting::load()
{
    loaded = true;
    stage.load(demoLevelPath);
    loadout = levelLoadout(levelIndex);
    // The manager keeps every file for the rest of the run: only the first visit decodes them.
    AudioManager& audio = AudioManager::instance();
    audio.loadEffects();
    audio.playMusic(music::menu, true);
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    createWidgets();
}

void SceneSetting::createWidgets()
{
    s32 cursorX = 0;
    s32 cursorY = 0;
    AEInputGetCursorPosition(&cursorX, &cursorY);
    const AudioManager& audio = AudioManager::instance();
    uiLayer = UIManager::instance().openLayer();
    backButton = new UIButton(backButtonPlace, "Back (Esc)", 1, pushButton, 0.55f, 300, 60);
    masterSlider = new UISlider({300, 150}, "Master Volume", 8, MasterChannel, 400, 50,
                                volumeToPercent(audio.getMasterVolume()));
    bgmSlider = new UISlider({300, 0}, "BGM Volume", 8, MusicChannel, 400, 50,
                             volumeToPercent(audio.getBGMVolume()));
    sfxSlider = new UISlider({300, -150}, "SFX Volume", 8, EffectsChannel, 400, 50,
                             volumeToPercent(audio.getSFXVolume()));
    controlsButton = new UIButton({soundPanelX, -330}, "Controls", 1, pushButton, 0.55f, 300, 60);
    crosshair = new UICrosshair({static_cast<float>(cursorX), static_cast<float>(cursorY)}, 7);
}

void SceneSetting::update(double dt)
{
    if (menuKeys::back() || clicked(backButton)) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(new SceneMainMenu());
        return;
    }
    stage.step(dt);
    renewSettledWorld();
    updateWeapons(dt, liveActions(stage.camera()), objects, projectiles, stage.particles(),
                  stage.grid(), loadout);
    stage.playSoundCues(stage.camera().getPosition());
    if (AEInputCheckTriggered(effectKey)) {
        playNextSample();
    }
    CameraShake::instance().update(dt);
    UIManager::instance().updateLayer(uiLayer, dt);
    if (clicked(controlsButton)) {
        SceneManager::instance().pushScene(new SceneControls());
    }
}

void SceneSetting::playNextSample()
{
    AudioManager::instance().playEffect(samples[nextSample]);
    nextSample = (nextSample + 1) % sampleCount;
}

// The demonstration is there to be watched: once its water, lava and sand have all run down and
// nothing moves, the level starts over.
void SceneSetting::renewSettledWorld()
{
    if (settleWatch.settled(stage.grid())) {
        stage.unload();
        stage.load(demoLevelPath);
        settleWatch.reset();
    }
}

void SceneSetting::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    stage.draw();
    menu::printTitle(font, "SETTINGS", 320.0f / 450, 1.0f);
    menu::drawPanel(soundPanelX, soundPanelY, soundPanelWidth, soundPanelHeight);
    printText(font, "SOUND", (soundPanelX - soundPanelWidth / 2 + 24) / 720, soundHeadingY, 0.6f,
              menu::gold);
    printText(font, "Q plays a sound", (soundPanelX - soundPanelWidth / 2 + 24) / 720,
              -230.0f / 450, 0.4f, menu::hintGrey);
    UIManager::instance().drawLayer(uiLayer, animations);
    smoothedFrameRate = 0.7 * smoothedFrameRate + 0.3 * AEFrameRateControllerGetFrameRate();
    if (WorldClock::instance().frozen()) {
        drawDebugText();
    }
}

// Only for whoever is looking into the game with F3: how fast it draws and how the world is drawn.
void SceneSetting::drawDebugText()
{
    char framerateText[20];
    std::snprintf(framerateText, sizeof framerateText, "%.1f", smoothedFrameRate);
    printText(font, framerateText, cornerTextX, cornerTextY, cornerTextScale, {1, 1, 1, 1});
    char renderModeText[20] = "TEX MODE";
    printText(font, renderModeText, cornerTextX, modeTextY, modeTextScale, {1, 1, 1, 1});
}

void SceneSetting::unload()
{
    deleteAllObjects(objects);
    deleteAllProjectiles(projectiles);
    animations.unloadAll();
    AEGfxDestroyFont(font);
    stage.unload();
    UIManager::instance().closeLayer(uiLayer);
}

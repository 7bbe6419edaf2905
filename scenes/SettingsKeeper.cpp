/*
 * Keeps the settings file and the running game in step. applySaved pushes the saved values into
 * the audio and the hero's keys, current reads them back, and update waits for a change to stop
 * before passing it to the file.
 */
#include "scenes/SettingsKeeper.h"

#include "audio/AudioManager.h"
#include "audio/VolumeScale.h"
#include "core/engine/AEEngine.h"
#include "objects/PlayerActions.h"

SettingsKeeper::SettingsKeeper(SettingsFile& file) : file(file), last(file.settings()) {}

void SettingsKeeper::applySaved() const
{
    const Settings& saved = file.settings();
    AudioManager& audio = AudioManager::instance();
    audio.setMasterVolume(percentToVolume(saved.masterVolume));
    audio.setBGMVolume(percentToVolume(saved.musicVolume));
    audio.setSFXVolume(percentToVolume(saved.effectsVolume));
    playerKeys() = saved.keys;
}

// The size kept is the window's own: while it fills the screen, the size it had before stays.
Settings SettingsKeeper::current() const
{
    const AudioManager& audio = AudioManager::instance();
    const AEWindowState window = AESysGetWindowState();
    // Starting from last keeps every field not read here as it was.
    Settings now = last;
    now.masterVolume = volumeToPercent(audio.getMasterVolume());
    now.musicVolume = volumeToPercent(audio.getBGMVolume());
    now.effectsVolume = volumeToPercent(audio.getSFXVolume());
    now.keys = playerKeys();
    now.fullscreen = window.fullscreen;
    if (!window.fullscreen && window.width > 0 && window.height > 0) {
        now.windowWidth = window.width;
        now.windowHeight = window.height;
    }
    return now;
}

void SettingsKeeper::update(double dt)
{
    const Settings now = current();
    // Any difference restarts the wait, so a slider dragged for two seconds is handed over only
    // after it has rested for settleSeconds and the button is up.
    if (now != last) {
        last = now;
        stillFor = 0;
        return;
    }
    stillFor += dt;
    if (stillFor >= settleSeconds && !AEInputCheckCurr(AEVK_LBUTTON)) {
        file.save(now);
    }
}

void SettingsKeeper::saveNow()
{
    file.save(current());
}

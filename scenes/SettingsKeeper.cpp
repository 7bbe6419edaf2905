#include "scenes/SettingsKeeper.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "core/engine/AEEngine.h"

namespace {

int percent(float volume)
{
    return static_cast<int>(std::lround(volume * 100));
}

} // namespace

SettingsKeeper::SettingsKeeper(SettingsFile& file) : file(file), last(file.settings()) {}

void SettingsKeeper::applyVolumes() const
{
    const Settings& saved = file.settings();
    AudioManager& audio = AudioManager::instance();
    audio.setMasterVolume(saved.masterVolume / 100.0f);
    audio.setBGMVolume(saved.musicVolume / 100.0f);
    audio.setSFXVolume(saved.effectsVolume / 100.0f);
}

// The size kept is the window's own: while it fills the screen, the size it had before stays.
Settings SettingsKeeper::current() const
{
    const AudioManager& audio = AudioManager::instance();
    const AEWindowState window = AESysGetWindowState();
    Settings now = last;
    now.masterVolume = percent(audio.getMasterVolume());
    now.musicVolume = percent(audio.getBGMVolume());
    now.effectsVolume = percent(audio.getSFXVolume());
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

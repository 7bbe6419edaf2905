// The game's sound: effects placed and limited by EffectVoices, the music of each place faded by
// MusicFader, in two groups under the master, music and effect volumes.
#pragma once

#include <array>
#include <string>
#include <unordered_map>

#include "audio/EffectPlacement.h"
#include "audio/EffectVoices.h"
#include "audio/MusicFader.h"
#include "core/SoundCues.h"
#include "core/engine/AEEngine.h"

class AudioManager final {
public:
    // Created on the first call after program start or after shutdown.
    static AudioManager& instance();
    // Releases every sound and both groups and deletes the manager.
    static void shutdown();

    // Loads every effect from Assets/Sounds; a missing file is named on stderr and stays silent.
    void loadEffects();
    // Nothing sounds while the effects group is silent, so a muted effect takes no voice.
    void playEffect(SoundEffect effect, EffectPlacement placement = {});
    // The piece fades in over whatever played before (which fades out); the same piece asked for
    // again while it plays goes on undisturbed. Each file is decoded once for the whole run.
    void playMusic(const std::string& path, bool loop);
    // Advances the clock of the retrigger gap and the music's fades.
    void update(double dt);
    // The path of the music playing or fading in; empty when none.
    std::string musicPlaying() const { return music.playing(); }

    void setMasterVolume(float value);
    void setBGMVolume(float value);
    void setSFXVolume(float value);
    float getMasterVolume() const { return masterVolume; }
    float getBGMVolume() const { return bgmVolume; }
    float getSFXVolume() const { return sfxVolume; }
    // The volumes last applied to the groups: master times the group's own volume.
    float getBGMGroupVolume() const { return bgmGroupVolume; }
    float getSFXGroupVolume() const { return sfxGroupVolume; }

    AEAudioGroup getSFXGroup() const { return sfxGroup; }
    AEAudioGroup getBGMGroup() const { return bgmGroup; }

private:
    AudioManager();
    void applyGroupVolumes();
    void release();
    AEAudio effectSound(SoundEffect effect);
    AEAudio musicSound(const std::string& path);

    std::unordered_map<std::string, AEAudio> pieces;
    std::array<bool, soundEffectCount> effectsLoaded{};
    std::array<AEAudio, soundEffectCount> effects{};
    EffectVoices effectVoices;
    MusicFader music;
    double clock = 0;
    AEAudioGroup sfxGroup;
    AEAudioGroup bgmGroup;
    float masterVolume = 1.0f;
    float bgmVolume = 1.0f;
    float sfxVolume = 1.0f;
    float bgmGroupVolume = 1.0f;
    float sfxGroupVolume = 1.0f;
};

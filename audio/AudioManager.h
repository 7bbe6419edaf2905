// Sounds and music by name, played in two groups under master, music and effect volumes.
#pragma once

#include <string>
#include <unordered_map>

#include "core/engine/AEEngine.h"

class AudioManager final {
public:
    // Created on the first call after program start or after shutdown.
    static AudioManager& instance();
    // Releases every sound and both groups and deletes the manager.
    static void shutdown();

    // Loads the file under name once; a later load of the same name keeps the first file.
    void load(const std::string& name, const std::string& path, bool isMusic);
    // Plays in the music group when isMusic, else in the effects group.
    void play(const std::string& name, bool isMusic, float volume, float pitch, int loops);
    // Stops whatever plays in the music group; the sounds stay loaded.
    void stopMusic();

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

    std::unordered_map<std::string, AEAudio> sounds;
    AEAudioGroup sfxGroup;
    AEAudioGroup bgmGroup;
    float masterVolume = 1.0f;
    float bgmVolume = 1.0f;
    float sfxVolume = 1.0f;
    float bgmGroupVolume = 1.0f;
    float sfxGroupVolume = 1.0f;
};

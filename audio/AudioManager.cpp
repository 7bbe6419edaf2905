#include "audio/AudioManager.h"

#include <iostream>

namespace {
AudioManager* singleton = nullptr;
}

AudioManager& AudioManager::instance()
{
    if (!singleton) {
        singleton = new AudioManager();
    }
    return *singleton;
}

void AudioManager::shutdown()
{
    if (!singleton) {
        return;
    }
    singleton->release();
    delete singleton;
    singleton = nullptr;
}

// The effects group is created first, then the music group.
AudioManager::AudioManager() : sfxGroup(AEAudioCreateGroup()), bgmGroup(AEAudioCreateGroup()) {}

void AudioManager::release()
{
    for (const auto& [name, audio] : sounds) {
        AEAudioUnloadAudio(audio);
    }
    sounds.clear();
    AEAudioUnloadAudioGroup(sfxGroup);
    AEAudioUnloadAudioGroup(bgmGroup);
}

void AudioManager::load(const std::string& name, const std::string& path, bool isMusic)
{
    if (sounds.contains(name)) {
        return;
    }
    sounds[name] = isMusic ? AEAudioLoadMusic(path.c_str()) : AEAudioLoadSound(path.c_str());
}

void AudioManager::play(const std::string& name, bool isMusic, float volume, float pitch, int loops)
{
    auto found = sounds.find(name);
    if (found == sounds.end()) {
        std::cout << "Audio: \"" << name << "\" has not been loaded" << std::endl;
        return;
    }
    AEAudioPlay(found->second, isMusic ? bgmGroup : sfxGroup, volume, pitch, loops);
    std::cout << "currently playing: " << name << std::endl;
}

void AudioManager::stopMusic()
{
    AEAudioStopGroup(bgmGroup);
}

void AudioManager::setMasterVolume(float value)
{
    masterVolume = value;
    applyGroupVolumes();
}

void AudioManager::setBGMVolume(float value)
{
    bgmVolume = value;
    applyGroupVolumes();
}

void AudioManager::setSFXVolume(float value)
{
    sfxVolume = value;
    applyGroupVolumes();
}

void AudioManager::applyGroupVolumes()
{
    bgmGroupVolume = masterVolume * bgmVolume;
    sfxGroupVolume = masterVolume * sfxVolume;
    AEAudioSetGroupVolume(sfxGroup, sfxGroupVolume);
    AEAudioSetGroupVolume(bgmGroup, bgmGroupVolume);
}

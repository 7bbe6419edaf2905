/*
 * Keeps one lazily created audio manager that loads each effect once into a fixed table and caches
 * music by path. Effects are routed through EffectVoices in the effects group, and music through
 * MusicFader in the music group. Each group's volume is the master volume times the group's own,
 * and update must be called each frame so the retrigger clock and the fades advance.
 */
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
    // Unloads every cached sound and both groups before deleting, so a later instance() starts
    // with fresh groups.
    singleton->release();
    delete singleton;
    singleton = nullptr;
}

// The effects group is created first, then the music group.
AudioManager::AudioManager() : sfxGroup(AEAudioCreateGroup()), bgmGroup(AEAudioCreateGroup()) {}

void AudioManager::release()
{
    for (const auto& [path, audio] : pieces) {
        AEAudioUnloadAudio(audio);
    }
    pieces.clear();
    for (int effect = 0; effect < soundEffectCount; ++effect) {
        if (effectsLoaded[effect]) {
            AEAudioUnloadAudio(effects[effect]);
        }
    }
    AEAudioUnloadAudioGroup(sfxGroup);
    AEAudioUnloadAudioGroup(bgmGroup);
}

void AudioManager::loadEffects()
{
    for (int effect = 0; effect < soundEffectCount; ++effect) {
        effectSound(static_cast<SoundEffect>(effect));
    }
}

AEAudio AudioManager::effectSound(SoundEffect effect)
{
    const int index = static_cast<int>(effect);
    if (!effectsLoaded[index]) {
        const std::string path = std::string("Assets/Sounds/") + soundEffectName(effect) + ".mp3";
        effects[index] = AEAudioLoadSound(path.c_str());
        // The effect is marked loaded even when loading failed (id below zero), so a missing file
        // is reported once and never retried.
        effectsLoaded[index] = true;
        if (effects[index].id < 0) {
            std::cerr << "Grainfire: cannot load the sound " << path << "; it stays silent\n";
        }
    }
    return effects[index];
}

AEAudio AudioManager::musicSound(const std::string& path)
{
    auto found = pieces.find(path);
    if (found == pieces.end()) {
        // A failed load is cached too, which keeps the error to one line per path.
        found = pieces.emplace(path, AEAudioLoadMusic(path.c_str())).first;
        if (found->second.id < 0) {
            std::cerr << "Grainfire: cannot load the music " << path << "; it stays silent\n";
        }
    }
    return found->second;
}

void AudioManager::playEffect(SoundEffect effect, EffectPlacement placement)
{
    // A silent effects group or a zero placement volume returns before any voice is taken or any
    // retrigger time is recorded.
    if (sfxGroupVolume <= 0 || placement.volume <= 0) {
        return;
    }
    const AEAudio sound = effectSound(effect);
    if (sound.id >= 0) {
        effectVoices.start(effect, sound, sfxGroup, placement.volume, placement.pan, clock);
    }
}

void AudioManager::playMusic(const std::string& path, bool loop)
{
    const AEAudio sound = musicSound(path);
    // An unloadable piece fades out whatever was playing rather than leaving the old music on.
    if (sound.id < 0) {
        music.fadeOut();
        return;
    }
    music.play(path, sound, bgmGroup, loop);
}

void AudioManager::update(double dt)
{
    clock += dt;
    music.update(dt);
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
    // For example, master 0.5 and music 0.8 give the music group 0.4.
    bgmGroupVolume = masterVolume * bgmVolume;
    sfxGroupVolume = masterVolume * sfxVolume;
    AEAudioSetGroupVolume(sfxGroup, sfxGroupVolume);
    AEAudioSetGroupVolume(bgmGroup, bgmGroupVolume);
}

// Sounds and music played in groups with one volume each.
#pragma once

#include "AETypes.h"

struct AEAudio {
    s32 id = -1;
};

struct AEAudioGroup {
    s32 id = -1;
};

AEAudioGroup AEAudioCreateGroup();
// A handle with id -1 when the file cannot be loaded.
AEAudio AEAudioLoadSound(const char* path);
AEAudio AEAudioLoadMusic(const char* path);
// loops: -1 repeats for ever, 0 plays once.
void AEAudioPlay(AEAudio audio, AEAudioGroup group, f32 volume, f32 pitch, s32 loops);
void AEAudioSetGroupVolume(AEAudioGroup group, f32 volume);
void AEAudioStopGroup(AEAudioGroup group);
void AEAudioUnloadAudio(AEAudio audio);
void AEAudioUnloadAudioGroup(AEAudioGroup group);

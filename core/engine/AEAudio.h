// Sounds and music played in groups with one volume each.
#pragma once

#include "AETypes.h"

struct AEAudio {
    s32 id = -1;
};

struct AEAudioGroup {
    s32 id = -1;
};

// One play of a sound, to follow, fade or stop it while it lasts.
struct AEAudioVoice {
    s32 id = -1;
};

AEAudioGroup AEAudioCreateGroup();
// A handle with id -1 when the file cannot be loaded.
AEAudio AEAudioLoadSound(const char* path);
AEAudio AEAudioLoadMusic(const char* path);
// loops: -1 repeats for ever, 0 plays once.
void AEAudioPlay(AEAudio audio, AEAudioGroup group, f32 volume, f32 pitch, s32 loops);
// As AEAudioPlay, placed between the speakers: pan -1 is the left speaker alone, 0 both alike, 1
// the right alone. The voice has id -1 when nothing could start (an unloaded sound).
AEAudioVoice AEAudioPlayPanned(AEAudio audio, AEAudioGroup group, f32 volume, f32 pan, s32 loops);
// A voice plays from its start (music still decoding counts) until it ends or is stopped.
bool AEAudioVoicePlaying(AEAudioVoice voice);
// The voice's own volume, before its group's.
void AEAudioSetVoiceVolume(AEAudioVoice voice, f32 volume);
void AEAudioStopVoice(AEAudioVoice voice);
void AEAudioSetGroupVolume(AEAudioGroup group, f32 volume);
void AEAudioStopGroup(AEAudioGroup group);
void AEAudioUnloadAudio(AEAudio audio);
void AEAudioUnloadAudioGroup(AEAudioGroup group);

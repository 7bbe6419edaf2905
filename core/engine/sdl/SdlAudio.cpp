/*
 * Implements the AEAudio interface on SDL_mixer, keeping all state in one AudioState. That state
 * holds loaded chunks by id, music still decoding on worker threads, group volumes, and a record
 * of group, volume and voice for each of the 32 channels. Sounds, groups and voices all take ids
 * from the single counter nextId, so no two of them share an id. A play takes the lowest idle
 * channel at volume × group volume. A play of music still decoding is parked in its Decoding entry
 * until audioFinishDecoding, polled without blocking, finds the result ready. audioOpen must
 * succeed first; until then loads return the handle unchanged.
 */
#include "core/engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <optional>
#include <string>

#include "core/engine/AEAudio.h"
#include "core/engine/AEPath.h"
#include "core/engine/sdl/StderrSilencer.h"

namespace {

constexpr int channelCount = 32;
constexpr int noGroup = -1;

// A record outlives its sound. channelOf and the volume updates therefore also check that the
// channel is still playing.
struct Channel {
    s32 group = noGroup;
    f32 volume = 1; // the voice's own volume, before its group's
    s32 voice = -1;
};

struct Play {
    s32 group;
    f32 volume;
    f32 pan;
    s32 loops;
    s32 voice;
};

// Music still being decoded on a worker thread, and the play asked for meanwhile.
struct Decoding {
    std::future<Mix_Chunk*> chunk;
    std::optional<Play> waitingPlay;
};

struct AudioState {
    bool open = false;
    std::map<s32, Mix_Chunk*> sounds;
    std::map<s32, Decoding> decoding;
    std::map<s32, f32> groupVolumes;
    Channel channels[channelCount];
    s32 nextId = 1;
};

AudioState audio;

bool openMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int mixerVolume(f32 volume)
{
    f32 scaled = volume * MIX_MAX_VOLUME;
    // Clamps to 0..MIX_MAX_VOLUME and rounds. 0.5 × 128 = 64 → 64.
    return scaled <= 0 ? 0 : scaled >= MIX_MAX_VOLUME ? MIX_MAX_VOLUME : static_cast<int>(scaled + 0.5f);
}

f32 groupVolume(s32 group)
{
    auto it = audio.groupVolumes.find(group);
    // A group never created or already unloaded counts as full volume.
    return it == audio.groupVolumes.end() ? 1.0f : it->second;
}

bool playing(int channel)
{
    return Mix_Playing(channel) != 0;
}

// Each speaker at full strength until the sound leans away from it.
void setPanning(int channel, f32 pan)
{
    // Example: pan 0.5 gives left 0.5 → 128 and right 1 → 255. Pan 0 leaves both at 255.
    const f32 left = pan > 0 ? 1 - pan : 1;
    const f32 right = pan < 0 ? 1 + pan : 1;
    Mix_SetPanning(channel, static_cast<Uint8>(left * 255 + 0.5f),
                   static_cast<Uint8>(right * 255 + 0.5f));
}

int freeChannel()
{
    for (int channel = 0; channel < channelCount; ++channel) {
        if (!playing(channel)) {
            return channel;
        }
    }
    return -1;
}

template <typename Match>
void haltChannels(Match match)
{
    for (int channel = 0; channel < channelCount; ++channel) {
        if (playing(channel) && match(channel)) {
            Mix_HaltChannel(channel);
        }
    }
}

AEAudio loadChunk(const char* path)
{
    AEAudio handle;
    if (!audio.open || !path) {
        return handle;
    }
    // Only a successful load consumes an id; a failed one returns the handle as constructed.
    Mix_Chunk* chunk = Mix_LoadWAV(AENativePath(path).c_str());
    if (chunk) {
        handle.id = audio.nextId++;
        audio.sounds[handle.id] = chunk;
    }
    return handle;
}

void playChunk(Mix_Chunk* chunk, const Play& play)
{
    // Every channel busy: the sound is dropped, as a full mixer would.
    int channel = freeChannel();
    if (channel < 0) {
        return;
    }
    // The record is written before playback starts, so the voice can be found immediately.
    audio.channels[channel] = {play.group, play.volume, play.voice};
    Mix_Volume(channel, mixerVolume(play.volume * groupVolume(play.group)));
    setPanning(channel, play.pan);
    // SDL_mixer's -1 loops forever; any other value plays loops extra times after the first.
    Mix_PlayChannel(channel, chunk, play.loops < 0 ? -1 : play.loops);
}

// Keeps the decoded music (a file that failed leaves nothing) and starts the play that waited.
void finishDecoding(s32 id, Decoding& decoding)
{
    // get() blocks until the worker finishes. A null result never enters sounds, so later plays of
    // that id find nothing and return an empty voice.
    Mix_Chunk* chunk = decoding.chunk.get();
    if (!chunk) {
        return;
    }
    audio.sounds[id] = chunk;
    if (decoding.waitingPlay) {
        playChunk(chunk, *decoding.waitingPlay);
    }
}

void waitForDecoding(s32 id)
{
    auto it = audio.decoding.find(id);
    if (it != audio.decoding.end()) {
        // The waiting play is dropped first, so unloading or closing never starts the sound.
        it->second.waitingPlay.reset();
        finishDecoding(id, it->second);
        audio.decoding.erase(it);
    }
}

int channelOf(AEAudioVoice voice)
{
    // -1 is the empty voice, which no channel record carries.
    if (voice.id < 0) {
        return -1;
    }
    for (int channel = 0; channel < channelCount; ++channel) {
        if (audio.channels[channel].voice == voice.id && playing(channel)) {
            return channel;
        }
    }
    return -1;
}

// The play of that voice still waiting for its music to be decoded, or null.
std::optional<Play>* waitingPlayOf(AEAudioVoice voice)
{
    for (auto& [id, decoding] : audio.decoding) {
        if (decoding.waitingPlay && decoding.waitingPlay->voice == voice.id) {
            return &decoding.waitingPlay;
        }
    }
    return nullptr;
}

bool openDefaultDevice()
{
    // The first attempt runs with stderr silenced. Its failure is reported once by audioOpen,
    // which then falls back to the dummy driver.
    StderrSilencer silencer;
    return openMixer();
}

} // namespace

bool audioOpen()
{
    Mix_Init(MIX_INIT_MP3);
    if (!openDefaultDevice()) {
        std::fprintf(stderr, "Grainfire: no audio device (%s); playing silently\n", SDL_GetError());
        // Both the hint and the environment variable select the dummy driver for the retry. That
        // second attempt is not silenced, so its error shows.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!openMixer()) {
            std::fprintf(stderr, "Grainfire: cannot open even the silent audio driver: %s\n",
                         SDL_GetError());
            return false;
        }
    }
    Mix_AllocateChannels(channelCount);
    audio.open = true;
    return true;
}

void audioClose()
{
    if (!audio.open) {
        return;
    }
    // Channels are halted before the chunks they play are freed. Decoding is drained so no worker
    // thread outlives the mixer.
    Mix_HaltChannel(-1);
    while (!audio.decoding.empty()) {
        waitForDecoding(audio.decoding.begin()->first);
    }
    for (const auto& [id, chunk] : audio.sounds) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // nextId returns to 1, so ids handed out before a close can match new ones after reopening.
    audio = AudioState{};
}

AEAudioGroup AEAudioCreateGroup()
{
    AEAudioGroup group{audio.nextId++};
    audio.groupVolumes[group.id] = 1.0f;
    return group;
}

AEAudio AEAudioLoadSound(const char* path)
{
    return loadChunk(path);
}

void audioFinishDecoding()
{
    for (auto it = audio.decoding.begin(); it != audio.decoding.end();) {
        // A zero wait only polls the future. erase returns the next entry, so the loop stays valid
        // while removing.
        if (it->second.chunk.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            finishDecoding(it->first, it->second);
            it = audio.decoding.erase(it);
        } else {
            ++it;
        }
    }
}

// Music lasts minutes and takes a good part of a second to decode: it is decoded on a worker
// thread so that the screen that asked for it appears at once, and its first play starts as soon
// as it is ready.
AEAudio AEAudioLoadMusic(const char* path)
{
    AEAudio handle;
    if (!audio.open || !path) {
        return handle;
    }
    // The id exists before decoding ends, so plays and unloads can name the music immediately.
    handle.id = audio.nextId++;
    // The lambda owns a copy of the native path, so the caller's string need not outlive the
    // decode.
    auto decode = [file = AENativePath(path)] { return Mix_LoadWAV(file.c_str()); };
    audio.decoding[handle.id].chunk = std::async(std::launch::async, decode);
    return handle;
}

void AEAudioPlay(AEAudio sound, AEAudioGroup group, f32 volume, f32, s32 loops)
{
    // The unnamed fourth argument is ignored; the sound plays centred.
    AEAudioPlayPanned(sound, group, volume, 0, loops);
}

AEAudioVoice AEAudioPlayPanned(AEAudio sound, AEAudioGroup group, f32 volume, f32 pan, s32 loops)
{
    // The voice id is read before nextId advances, so the stored play and the returned voice
    // match.
    const Play play{group.id, volume, pan, loops, audio.nextId};
    if (auto decoding = audio.decoding.find(sound.id); decoding != audio.decoding.end()) {
        // Only one waiting play is kept: a second play replaces the first, and the earlier voice
        // then reports not playing.
        decoding->second.waitingPlay = play;
        return {audio.nextId++};
    }
    auto it = audio.sounds.find(sound.id);
    if (it == audio.sounds.end()) {
        return {};
    }
    // When all channels are busy, the returned voice is never found on a channel and reports not
    // playing.
    playChunk(it->second, play);
    return {audio.nextId++};
}

bool AEAudioVoicePlaying(AEAudioVoice voice)
{
    // A play waiting for its music counts as playing.
    return voice.id >= 0 && (channelOf(voice) >= 0 || waitingPlayOf(voice));
}

void AEAudioSetVoiceVolume(AEAudioVoice voice, f32 volume)
{
    if (std::optional<Play>* waiting = waitingPlayOf(voice)) {
        (*waiting)->volume = volume;
        return;
    }
    const int channel = channelOf(voice);
    if (channel >= 0) {
        audio.channels[channel].volume = volume;
        Mix_Volume(channel, mixerVolume(volume * groupVolume(audio.channels[channel].group)));
    }
}

void AEAudioStopVoice(AEAudioVoice voice)
{
    if (std::optional<Play>* waiting = waitingPlayOf(voice)) {
        waiting->reset();
        return;
    }
    const int channel = channelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void AEAudioSetGroupVolume(AEAudioGroup group, f32 volume)
{
    // The volume is stored even for an unknown group. Idle channels pick up the new value at their
    // next playChunk.
    audio.groupVolumes[group.id] = volume;
    for (int channel = 0; channel < channelCount; ++channel) {
        if (audio.channels[channel].group == group.id && playing(channel)) {
            Mix_Volume(channel, mixerVolume(audio.channels[channel].volume * volume));
        }
    }
}

void AEAudioStopGroup(AEAudioGroup group)
{
    // Parked plays of the group are cancelled as well, so they never start once decoding finishes.
    for (auto& [id, decoding] : audio.decoding) {
        if (decoding.waitingPlay && decoding.waitingPlay->group == group.id) {
            decoding.waitingPlay.reset();
        }
    }
    haltChannels([&](int channel) { return audio.channels[channel].group == group.id; });
}

void AEAudioUnloadAudio(AEAudio sound)
{
    // Music still decoding is finished first, then freed like any other chunk.
    waitForDecoding(sound.id);
    auto it = audio.sounds.find(sound.id);
    if (it == audio.sounds.end()) {
        return;
    }
    Mix_Chunk* chunk = it->second;
    // Every channel still playing the chunk is halted before the chunk is freed.
    haltChannels([&](int channel) { return Mix_GetChunk(channel) == chunk; });
    Mix_FreeChunk(chunk);
    audio.sounds.erase(it);
}

void AEAudioUnloadAudioGroup(AEAudioGroup group)
{
    AEAudioStopGroup(group);
    // Later plays naming this group get volume 1.
    audio.groupVolumes.erase(group.id);
}

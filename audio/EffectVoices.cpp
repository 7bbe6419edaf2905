/*
 * Throttles effects two ways: each effect by its last start time, and all of them by a voice
 * count. When all voices are taken, the quietest is stopped to make room for a sound at least as
 * loud.
 */
#include "audio/EffectVoices.h"

#include <algorithm>
#include <limits>

EffectVoices::EffectVoices()
{
    // Minus infinity lets the first start of every effect pass the gap check.
    lastStart.fill(-std::numeric_limits<double>::infinity());
}

void EffectVoices::start(SoundEffect effect, AEAudio sound, AEAudioGroup group, float volume,
                         float pan, double now)
{
    double& last = lastStart[static_cast<int>(effect)];
    // With the 0.06 s gap, a start at 1.00 after one at 0.97 is dropped.
    if (now - last < retriggerGap) {
        return;
    }
    // Ended voices are pruned first so they do not count toward the limit.
    forgetEnded();
    if (!makeRoom(volume)) {
        return;
    }
    const AEAudioVoice voice = AEAudioPlayPanned(sound, group, volume, pan, 0);
    if (voice.id >= 0) {
        voices.push_back({voice, volume, now});
        last = now;
    }
}

void EffectVoices::forgetEnded()
{
    std::erase_if(voices, [](const Voice& playing) { return !AEAudioVoicePlaying(playing.voice); });
}

bool EffectVoices::makeRoom(float volume)
{
    if (static_cast<int>(voices.size()) < voiceLimit) {
        return true;
    }
    // Voices are kept in the order they started, so the first of the quietest is the oldest.
    auto quieter = [](const Voice& a, const Voice& b) { return a.volume < b.volume; };
    auto quietest = std::min_element(voices.begin(), voices.end(), quieter);
    if (quietest->volume > volume) {
        return false;
    }
    AEAudioStopVoice(quietest->voice);
    voices.erase(quietest);
    return true;
}

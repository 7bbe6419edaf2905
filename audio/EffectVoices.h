// The effects playing now. At most voiceLimit play at once, and an effect is not started again
// within retriggerGap of its last start: twenty grains of lava meeting water make one hiss.
#pragma once

#include <array>
#include <vector>

#include "core/SoundCues.h"
#include "core/engine/AEEngine.h"

class EffectVoices final {
public:
    static constexpr int voiceLimit = 12;
    static constexpr double retriggerGap = 0.06;

    EffectVoices();
    // Starts the sound unless the gap forbids it or every voice is held by a louder one. With all
    // voices taken, the quietest (the oldest of equally quiet ones) gives way to the new sound.
    void start(SoundEffect effect, AEAudio sound, AEAudioGroup group, float volume, float pan,
               double now);

private:
    struct Voice {
        AEAudioVoice voice;
        float volume;
        double started;
    };

    void forgetEnded();
    bool makeRoom(float volume);

    std::vector<Voice> voices;
    std::array<double, soundEffectCount> lastStart;
};

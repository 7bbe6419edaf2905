/*
 * On each update, raises the current piece's gain and lowers each leaving piece's gain by dt over
 * fadeSeconds, scaling every voice by fullVolume.
 */
#include "audio/MusicFader.h"

#include <algorithm>

namespace {

void applyGain(AEAudioVoice voice, double gain)
{
    AEAudioSetVoiceVolume(voice, static_cast<f32>(gain) * MusicFader::fullVolume);
}

} // namespace

void MusicFader::play(const std::string& path, AEAudio sound, AEAudioGroup group, bool loop)
{
    // The same path still sounding keeps playing; a finished one restarts.
    if (current && current->path == path && AEAudioVoicePlaying(current->voice)) {
        return;
    }
    fadeOut();
    // Starts silent; update raises the gain.
    const AEAudioVoice voice = AEAudioPlayPanned(sound, group, 0, 0, loop ? -1 : 0);
    if (voice.id >= 0) {
        current = Piece{path, voice, 0};
    }
}

void MusicFader::fadeOut()
{
    if (current) {
        leaving.push_back(*current);
        current.reset();
    }
}

void MusicFader::update(double dt)
{
    // With 0.8 s fades and a 1/60 s frame, gain moves about 0.021 per update, about 48 frames end
    // to end.
    const double step = dt / fadeSeconds;
    if (current) {
        current->gain = std::min(1.0, current->gain + step);
        applyGain(current->voice, current->gain);
    }
    for (Piece& piece : leaving) {
        piece.gain = std::max(0.0, piece.gain - step);
        applyGain(piece.voice, piece.gain);
        if (piece.gain == 0) {
            AEAudioStopVoice(piece.voice);
        }
    }
    std::erase_if(leaving, [](const Piece& piece) { return piece.gain == 0; });
}

std::string MusicFader::playing() const
{
    return current ? current->path : std::string();
}

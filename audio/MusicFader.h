// The music of the place the player is in: a new piece fades in while the one before fades out, so
// a change of scene never cuts the music off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/engine/AEEngine.h"

class MusicFader final {
public:
    static constexpr double fadeSeconds = 0.8;
    // The pieces are mixed loud; at half volume they sit under the effects.
    static constexpr float fullVolume = 0.5f;

    // The piece named by path fades in from silence; asked for while it still plays, it goes on.
    void play(const std::string& path, AEAudio sound, AEAudioGroup group, bool loop);
    void fadeOut();
    void update(double dt);
    // The path of the piece playing or fading in; empty when none.
    std::string playing() const;

private:
    struct Piece {
        std::string path;
        AEAudioVoice voice;
        double gain;
    };

    std::optional<Piece> current;
    std::vector<Piece> leaving;
};

// The steps of one attempt as it is played: recorded from the player's live actions, or played back
// from a replay, checking the world against the recording's checkpoints on the way.
#pragma once

#include "replay/Replay.h"

class ReplayTape final {
public:
    ReplayTape() = default;
    // Records an attempt that starts with this header.
    explicit ReplayTape(ReplayHeader header);
    // Plays the replay's steps back.
    explicit ReplayTape(const Replay& replay);

    bool playingBack() const { return playback; }
    // Played back to its last step.
    bool exhausted() const { return playback && stepsTaken >= replay.steps.size(); }
    int steps() const { return static_cast<int>(stepsTaken); }

    // The actions of the coming step: the live ones, which are recorded, or the recording's own.
    PlayerActions take(const PlayerActions& live);
    // Whether the step just taken ends a checkpoint: then the world's hash goes to checkpoint, to
    // be kept, or compared with the recording's.
    bool checkpointDue() const { return stepsTaken > 0 && stepsTaken % replayCheckpointSteps == 0; }
    void checkpoint(uint64_t worldHash);
    // The step by whose checkpoint the world first differed from the recording; -1 while none did.
    int firstDifference() const { return differsBy; }

    // The attempt as it ended, once; later calls (the same attempt left after it was won) give
    // false.
    bool finish(const ReplayOutcome& outcome);
    const Replay& record() const { return replay; }

private:
    Replay replay;
    bool playback = false;
    bool finished = false;
    size_t stepsTaken = 0;
    int differsBy = -1;
};

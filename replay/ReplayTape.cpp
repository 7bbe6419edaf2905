/*
 * Records each step's live actions into a Replay, or plays a recorded Replay's steps back in
 * order. The count of steps taken is what lines each world hash up with the recording's checkpoint
 * at the same step.
 */
#include "replay/ReplayTape.h"

#include <utility>

#include "replay/WorldHash.h"

ReplayTape::ReplayTape(ReplayHeader header)
{
    replay.header = std::move(header);
}

ReplayTape::ReplayTape(const Replay& recorded) : replay(recorded), playback(true)
{
}

PlayerActions ReplayTape::take(const PlayerActions& live)
{
    if (playback) {
        // Past the recording's end this returns default actions, and the step count stops growing.
        return stepsTaken < replay.steps.size() ? replay.steps[stepsTaken++] : PlayerActions{};
    }
    ++stepsTaken;
    replay.steps.push_back(live);
    return live;
}

void ReplayTape::checkpoint(uint64_t worldHash)
{
    const uint32_t checkpoint = checkpointHash(worldHash);
    // This is called only when checkpointDue holds, so stepsTaken is a whole multiple of the
    // interval and the first checkpoint lands at index 0.
    const size_t index = stepsTaken / replayCheckpointSteps - 1;
    if (!playback) {
        replay.checkpoints.push_back(checkpoint);
    } else if (differsBy < 0 && index < replay.checkpoints.size() &&
               replay.checkpoints[index] != checkpoint) {
        // Only the first mismatch is kept, and checkpoints the recording lacks are never compared.
        differsBy = static_cast<int>(stepsTaken);
    }
}

bool ReplayTape::finish(const ReplayOutcome& outcome)
{
    if (finished) {
        return false;
    }
    finished = true;
    // A played-back tape keeps the recording's own outcome.
    if (!playback) {
        replay.outcome = outcome;
    }
    return true;
}

// Feeds arbitrary bytes to the replay file's reader. Whatever it accepts must write back to a file
// it reads again as the same replay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "replay/ReplayFile.h"

namespace {

// Two replays match when they have as many steps and every step agrees on each button and on its
// aim. The aim is compared byte for byte with memcmp, so aims whose float bits differ (0.0 and
// -0.0) do not match, and NaN aims with the same bits do.
bool sameSteps(const Replay& a, const Replay& b)
{
    if (a.steps.size() != b.steps.size()) {
        return false;
    }
    for (size_t k = 0; k < a.steps.size(); ++k) {
        const PlayerActions& x = a.steps[k];
        const PlayerActions& y = b.steps[k];
        if (x.runLeft != y.runLeft || x.runRight != y.runRight || x.jump != y.jump ||
            x.reload != y.reload || x.fireLeft != y.fireLeft || x.fireRight != y.fireRight ||
            x.killMages != y.killMages || std::memcmp(&x.aim, &y.aim, sizeof x.aim) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The fuzzer's bytes are copied into a string, since decodeReplay reads from one.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Replay replay;
    std::string error;
    // Input the reader rejects is not a finding; only what it accepts is checked further.
    if (!decodeReplay(bytes, replay, error)) {
        return 0;
    }
    Replay again;
    // The accepted replay is encoded and read back. Failing to read, or any change in steps, world
    // hash or level name, aborts so the fuzzer keeps the input.
    if (!decodeReplay(encodeReplay(replay), again, error) || !sameSteps(replay, again) ||
        again.outcome.worldHash != replay.outcome.worldHash ||
        again.header.levelName != replay.header.levelName) {
        std::abort();
    }
    return 0;
}

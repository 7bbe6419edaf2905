/*
 * Gathers cues from any thread into one mutex-guarded list, which the taker swaps out whole.
 */
#include "core/SoundCues.h"

#include <mutex>

namespace {

constexpr size_t waitingLimit = 64;

// Indexed by the effect's value, so this order must match the SoundEffect enum.
constexpr const char* effectNames[soundEffectCount] = {
    "normal-shot", "rocket-shot",  "laser-shot",   "lava-shot",   "tazer-shot",  "explosion",
    "bullet-hit",  "dry-click",    "reload",       "enemy-hurt",  "enemy-death", "turret-death",
    "player-hurt", "player-death", "jump",         "land",        "door-open",   "level-cleared",
    "victory",     "hiss",         "fire-catch",   "worm-dig",    "mage-cast",   "button-hover",
    "button-click", "slider-step",
};

std::mutex cueLock;
std::vector<SoundCue> waiting;

void post(const SoundCue& cue)
{
    std::lock_guard lock(cueLock);
    // When the list is full the new cue is dropped and the older ones are kept.
    if (waiting.size() < waitingLimit) {
        waiting.push_back(cue);
    }
}

} // namespace

const char* soundEffectName(SoundEffect effect)
{
    // Expects one of the listed effects, not Count.
    return effectNames[static_cast<int>(effect)];
}

void postSound(SoundEffect effect, AEVec2 position)
{
    post({effect, position, true});
}

void postSound(SoundEffect effect)
{
    post({effect, {0, 0}, false});
}

std::vector<SoundCue> takeSoundCues()
{
    std::lock_guard lock(cueLock);
    std::vector<SoundCue> taken;
    // The swap hands over the whole list without copying and leaves the shared list empty for new
    // posts.
    taken.swap(waiting);
    return taken;
}

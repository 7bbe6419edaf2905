// The game's sound effects, and the cues that say one happened somewhere in the world. The layers
// below the audio manager (the world's cells, the objects) only post cues; the scene that knows
// where the player stands hands them to the audio manager once a step. Posting is safe from the
// world's worker threads.
#pragma once

#include <vector>

#include "core/engine/AEMath.h"

enum class SoundEffect : int {
    NormalShot,
    RocketShot,
    LaserShot,
    LavaShot,
    TazerShot,
    Explosion,
    BulletHit,
    DryClick,
    Reload,
    EnemyHurt,
    EnemyDeath,
    TurretDeath,
    PlayerHurt,
    PlayerDeath,
    Jump,
    Land,
    DoorOpen,
    LevelCleared,
    Victory,
    Hiss,
    FireCatch,
    WormDig,
    MageCast,
    ButtonHover,
    ButtonClick,
    SliderStep,
    Count
};

constexpr int soundEffectCount = static_cast<int>(SoundEffect::Count);

// The effect's file name without folder or extension ("normal-shot").
const char* soundEffectName(SoundEffect effect);

struct SoundCue {
    SoundEffect effect;
    AEVec2 position; // world pixels
    bool placed;     // false: heard as if at the player's ear (a reload, a click of the pistol)
};

// Kept until taken; past a few dozen waiting cues (no scene is taking them) new ones are dropped.
void postSound(SoundEffect effect, AEVec2 position);
void postSound(SoundEffect effect);
// The cues posted since the last take, oldest first.
std::vector<SoundCue> takeSoundCues();

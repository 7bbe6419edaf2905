// Plays one level: the grid from the level file, the particles, the objects and projectiles, the
// sprite animations and the hit-point hearts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "level/LevelPieces.h"
#include "objects/AnimationManager.h"
#include "objects/GameObject.h"
#include "objects/Projectile.h"
#include "objects/Weapons.h"
#include "replay/ReplayTape.h"
#include "scenes/WeaponDisplay.h"
#include "scenes/WorldStage.h"
#include "ui/UICrosshair.h"

// What watching a replay came to: how it ended and the step by whose checkpoint its world first
// differed from the recording (-1: none did).
struct ReplayVerdict {
    std::optional<ReplayOutcome> outcome;
    int firstDifference = -1;
};

// Where watching a replay leads once it ends: nowhere is for a replay checked without a window.
enum class AfterReplay { MainMenu, LevelSelect, Nothing };

// Every attempt is recorded as it is played and kept as a replay when it ends (won, died or left);
// a replay is played back by the same scene, step for step.
class SceneGame final : public Scene {
public:
    explicit SceneGame(int levelIndex);
    // A level file of the player's own, played with the given loadout. It stands alone: winning
    // it (after the time it took is shown), or finding that the file cannot be opened or lacks a
    // start or an exit, leads back to the main menu, or to the level editor below it when it was
    // started from there (dying does too, and the pause offers it).
    SceneGame(std::string levelFile, Loadout loadout, bool fromEditor = false);
    // Watches the replay, played on levelFile (see findReplayLevel); the verdict, when given,
    // learns how it ended. Watching records nothing and counts as no progress.
    SceneGame(const Replay& replay, std::string levelFile, AfterReplay after,
              std::shared_ptr<ReplayVerdict> verdict = nullptr);

    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;
    void restart() override;

    // Seconds played since the run began; a run is timed from the level it was started at, and
    // only a run started at the first level can set the best time of the whole campaign.
    static double runTime();
    static void startRun(int levelIndex);

    // The level's number from 0, or -1 for a level file of the player's own.
    int getLevelIndex() const { return levelIndex; }
    Loadout getLoadout() const { return loadout; }
    CellularMatrix& getGrid() { return stage.grid(); }
    ObjectList& getObjects() { return objects; }
    ProjectileList& getProjectiles() { return projectiles; }
    CellParticleSystem& getParticles() { return stage.particles(); }
    const Camera& getCamera() { return stage.camera(); }
    AnimationManager& getAnimations() { return animations; }
    void setThreadedStep(bool on) { stage.setThreadedStep(on); }
    bool isReplay() const { return watched.has_value(); }
    // The hash of the world as it stands (see WorldHash).
    uint64_t worldHash();

private:
    bool hasStartAndExit();
    void spawnObjects();
    void spawnEnemy(PieceKind kind, AEVec2 position);
    void stepWorld(double dt);
    void checkEnd(bool& changed);
    ReplayHeader attemptHeader(uint64_t seed) const;
    // Keeps the attempt as a replay, or tells the verdict how the replay ended; once per attempt.
    void finishAttempt(ReplayEnd end);
    void leaveReplay(bool& changed);
    void changeScene(bool& changed, bool popFirst, Scene* next);
    void drawHearts();
    bool isTopScene() const;
    void releaseLevel();
    Scene* sceneAfterWin() const;

    int levelIndex;
    std::string levelFile;
    bool fromEditor = false;
    Loadout loadout;
    bool loaded = false;
    // The level file could not be opened or cannot be played: the first step leaves it.
    bool refused = false;
    // Seconds played since the level was last (re)started: a restart is a fresh attempt.
    double levelSeconds = 0;
    AEGfxTexture* heartTexture = nullptr;
    WorldStage stage;
    WeaponDisplay weaponDisplay;
    // Follows the mouse in play; drawn by this scene alone, so no overlay shows it.
    std::unique_ptr<UICrosshair> crosshair;
    ObjectList objects;
    ProjectileList projectiles;
    AnimationManager animations;
    // The attempt's own course of random draws, so nothing drawn outside its steps shifts it.
    uint64_t course = 0;
    ReplayTape tape;
    std::optional<Replay> watched;
    AfterReplay afterReplay = AfterReplay::MainMenu;
    std::shared_ptr<ReplayVerdict> verdict;
    s8 replayFont = -1;
};

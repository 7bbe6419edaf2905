/*
 * Runs one attempt at a level: a campaign level, a level file of the player's own, or a replay.
 * load takes a seed (recorded or fresh), loads the stage under that random course, resets the
 * state that enemies and weapons share, spawns objects from the level's pieces and starts a
 * ReplayTape. On each update in which the world clock grants a step, stepWorld stamps the objects
 * into the grid, steps the stage, gives the tape's actions to the hero and moves the weapons,
 * objects and contacts; checkEnd then picks the next scene. Every scene change goes through
 * changeScene with a flag kept per update, so only the first change takes effect. finishAttempt
 * closes the tape on a win, a death, an empty tape or releaseLevel.
 */
#include "scenes/SceneGame.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <utility>

#include "audio/AudioManager.h"
#include "audio/MusicPieces.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "core/WorldClock.h"
#include "core/engine/AEEngine.h"
#include "level/LevelLoader.h"
#include "level/LevelLoadouts.h"
#include "level/LevelPieces.h"
#include "objects/BluePlayer.h"
#include "objects/Damage.h"
#include "objects/Door.h"
#include "objects/GameObjectManager.h"
#include "objects/GruntEnemy.h"
#include "objects/InsectEnemy.h"
#include "objects/MageEnemy.h"
#include "objects/Physics.h"
#include "objects/TurretEnemy.h"
#include "objects/WormEnemy.h"
#include "render/CameraShake.h"
#include "render/Renderer.h"
#include "replay/ReplayStore.h"
#include "replay/WorldHash.h"
#include "scenes/ObjectGlows.h"
#include "scenes/Progress.h"
#include "scenes/SceneDeath.h"
#include "scenes/SceneLevelCleared.h"
#include "scenes/SceneLevelSelect.h"
#include "scenes/SceneMainMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTransition.h"
#include "scenes/SceneVictory.h"
#include "ui/TextDrawing.h"
#include "ui/UIManager.h"

namespace {

// File-wide, so it adds up across the levels of a run, each a new SceneGame; only startRun resets
// it.
double secondsPlayed = 0;
// 0 marks a run begun at the first level; sceneAfterWin reads it on the last level.
int runStartLevel = 0;
constexpr int32_t crosshairId = 7;

} // namespace

// A campaign level: its file and loadout both follow from the index.
SceneGame::SceneGame(int levelIndex)
    : levelIndex(levelIndex), levelFile(levelPath(levelIndex)), loadout(levelLoadout(levelIndex))
{
}

// levelIndex -1 marks a level file of the player's own throughout the scene.
SceneGame::SceneGame(std::string levelFile, Loadout loadout, bool fromEditor)
    : levelIndex(-1), levelFile(std::move(levelFile)), fromEditor(fromEditor), loadout(loadout)
{
}

// The header numbers levels from 1 (see attemptHeader), so a player's own file, stored as 0, comes
// back as -1.
SceneGame::SceneGame(const Replay& replay, std::string levelFile, AfterReplay after,
                     std::shared_ptr<ReplayVerdict> verdict)
    : levelIndex(replay.header.levelNumber - 1), levelFile(std::move(levelFile)),
      loadout(replay.header.loadout), watched(replay), afterReplay(after),
      verdict(std::move(verdict))
{
}

double SceneGame::runTime()
{
    return secondsPlayed;
}

void SceneGame::startRun(int levelIndex)
{
    secondsPlayed = 0;
    runStartLevel = levelIndex;
}

void SceneGame::load()
{
    loaded = true;
    // A replay reuses its recorded seed so its random draws repeat; a fresh attempt takes a new
    // seed.
    const uint64_t seed = watched ? watched->header.seed : takeCourseSeed();
    course = seed;
    // The course is in effect during loading too, so anything the load draws comes from it.
    ScopedRandomCourse inCourse(course);
    const bool opened = stage.load(levelFile);
    // Only a player's own file can be refused. When it cannot be opened, the && stops before
    // hasStartAndExit, so no stderr line is written.
    refused = levelIndex < 0 && !(opened && hasStartAndExit());
    // Reset on every load, restarts included, so each attempt is timed alone.
    levelSeconds = 0;
    if (!refused && !watched) {
        std::cout << "Playing " << levelFile << " with " << weaponName(loadout.left) << ","
                  << weaponName(loadout.right) << std::endl;
    }
    // Every attempt starts afresh, whatever the last level or attempt left behind: full
    // magazines, the mages' spells and the worms' timer at their start (a fireball cut short by
    // leaving the level must not keep them from casting), the hero facing right.
    resetWeapons();
    MageEnemy::resetSharedState();
    WormEnemy::resetSharedTimer();
    BluePlayer::setFacingRight(true);
    weaponDisplay.load(loadout);
    crosshair = std::make_unique<UICrosshair>(AEVec2{0, 0}, crosshairId);
    // Released from UIManager, so only this scene's update and draw handle it.
    UIManager::instance().release(crosshair.get());
    spawnObjects();
    // A replay gets a tape that plays back the watched recording; any other attempt gets a new
    // tape headed with the seed.
    tape = watched ? ReplayTape(*watched) : ReplayTape(attemptHeader(seed));
    if (watched) {
        // Only a replay needs this font; releaseLevel destroys it when it is set.
        replayFont = AEGfxCreateFont("Assets/liberation-mono.ttf", 72);
    }
    heartTexture = AEGfxTextureLoad("Assets\\playerhp.png");
    AudioManager::instance().playMusic(music::forLevel(levelIndex), true);
}

// A level file of the player's own is played only with a start and an exit, and a line on stderr
// says what it lacks; the game's own levels are proved to have them when they are made.
bool SceneGame::hasStartAndExit()
{
    // An empty result means nothing is missing.
    const std::string missing = missingPieces(stage.grid());
    if (!missing.empty()) {
        std::cerr << levelFile << " lacks " << missing << ", so it is not played\n";
    }
    return missing.empty();
}

// The player comes first in the object list, then the doors, then the enemies, each in the order
// their markers are found; a level without a start still has its player, outside the world.
void SceneGame::spawnObjects()
{
    CellularMatrix& grid = stage.grid();
    const float cellSize = static_cast<float>(grid.getCellSize());
    const std::vector<PlacedPiece> pieces = takePieces(grid);
    const auto start = std::find_if(pieces.begin(), pieces.end(), [](const PlacedPiece& placed) {
        return placed.piece->kind == PieceKind::Start;
    });
    // The hero must be objects[0]: the rest of the scene casts that entry to BluePlayer. {-1, -1}
    // is used when no start marker was found.
    addObject(objects, new BluePlayer(start == pieces.end() ? AEVec2{-1, -1}
                                                            : pieceCentre(*start, cellSize)));
    for (const PlacedPiece& placed : pieces) {
        const PieceKind kind = placed.piece->kind;
        if (kind == PieceKind::ExitDoor || kind == PieceKind::EntranceDoor) {
            addObject(objects, new Door(pieceCentre(placed, cellSize), kind == PieceKind::ExitDoor));
            // Loaded once for each door found.
            animations.loadAnimation("door-opening");
        }
    }
    // Every piece is offered to spawnEnemy, which ignores kinds that are not enemies.
    for (const PlacedPiece& placed : pieces) {
        spawnEnemy(placed.piece->kind, pieceCentre(placed, cellSize));
    }
}

void SceneGame::spawnEnemy(PieceKind kind, AEVec2 position)
{
    switch (kind) {
    case PieceKind::Grunt:
        addObject(objects, new GruntEnemy(position));
        animations.loadAnimation("grunt-move");
        animations.loadAnimation("grunt-attack");
        break;
    case PieceKind::Insect:
        addObject(objects, new InsectEnemy(position));
        animations.loadAnimation("insect-idle");
        animations.loadAnimation("insect-attack");
        break;
    case PieceKind::Turret:
        // The turret is given the projectile list to fire into.
        addObject(objects, new TurretEnemy(position, &projectiles));
        break;
    case PieceKind::Mage:
        addObject(objects, new MageEnemy(position));
        for (const char* name :
             {"mage-idle", "mage-attack", "blackhole-active", "blackhole-start", "fireball-active"}) {
            animations.loadAnimation(name);
        }
        break;
    case PieceKind::Worm:
        addObject(objects, new WormEnemy(position));
        break;
    default:
        break;
    }
}

void SceneGame::update(double dt)
{
    // The first scene change of a step wins; later requests in the same step are ignored, so two
    // changes can never pop more scenes than there are.
    bool changed = false;
    // A refused level leaves on its first update: this scene is popped, and the main menu is
    // pushed, or nothing when started from the editor.
    if (refused) {
        changeScene(changed, true, fromEditor ? nullptr : new SceneMainMenu());
        return;
    }
    // Checked before the world clock, so the pause opens even in a frame without a world step. It
    // is pushed over the game, which stays below.
    if (AEInputCheckTriggered(AEVK_ESCAPE) || AEInputCheckTriggered(AEVK_PAD_START)) {
        changeScene(changed, false, new ScenePause(fromEditor));
    }
    if (!objects.empty()) {
        crosshair->heroInWindow = stage.camera().worldToScreen(objects[0]->position);
    }
    crosshair->update(dt);
    // Without a step, the world stays still while the crosshair still follows the mouse.
    if (!WorldClock::instance().takeStep()) {
        return;
    }
    // Once the tape has no more steps, the attempt ends as Left and the scene leaves as a replay
    // does.
    if (tape.exhausted()) {
        finishAttempt(ReplayEnd::Left);
        leaveReplay(changed);
        return;
    }
    {
        ScopedRandomCourse inCourse(course);
        // A replay adds nothing to the run's time, while levelSeconds counts both.
        secondsPlayed += watched ? 0 : dt;
        levelSeconds += dt;
        stepWorld(dt);
        // Sound cues are heard from the hero, or from the camera when there are no objects.
        stage.playSoundCues(objects.empty() ? stage.camera().getPosition() : objects[0]->position);
        CameraShake::instance().update(dt);
        animateObjects(objects, animations);
    }
    // The hash is taken after the step, when the world has settled.
    if (tape.checkpointDue()) {
        tape.checkpoint(worldHash());
    }
    // Runs after a pause request in the same update, so a requested pause keeps a win from
    // changing the scene.
    checkEnd(changed);
}

void SceneGame::checkEnd(bool& changed)
{
    if (!changed && isLevelComplete(objects)) {
        finishAttempt(ReplayEnd::Won);
        const bool lastLevel = levelIndex + 1 == levelCount;
        AudioManager::instance().playEffect(lastLevel ? SoundEffect::Victory
                                                      : SoundEffect::LevelCleared);
        if (watched) {
            leaveReplay(changed);
        } else if (levelIndex < 0) {
            // Pushed over the game without a pop: SceneLevelCleared pops both.
            changeScene(changed, false, new SceneLevelCleared(levelSeconds, fromEditor));
        } else {
            // A campaign win pops this game before pushing the next scene.
            changeScene(changed, true, sceneAfterWin());
        }
    }
    // Checked even after another change in this step: the attempt is still finished as Died, and
    // changeScene deletes the SceneDeath made here.
    if (!objects.empty() && static_cast<BluePlayer*>(objects[0])->hp <= 0) {
        finishAttempt(ReplayEnd::Died);
        if (watched) {
            leaveReplay(changed);
        } else {
            // Pushed over the game: SceneDeath pops it and then restarts the level or pops again.
            changeScene(changed, false, new SceneDeath(fromEditor));
        }
    }
}

ReplayHeader SceneGame::attemptHeader(uint64_t seed) const
{
    ReplayHeader header;
    header.gameVersion = gameVersion();
    // Numbered from 1; a player's own file gets 0 and is named by its file name instead.
    header.levelNumber = levelIndex + 1;
    if (levelIndex < 0) {
        header.levelName = std::filesystem::path(levelFile).filename().string();
    }
    header.levelHash = levelFileHash(levelFile);
    header.seed = seed;
    header.loadout = loadout;
    return header;
}

uint64_t SceneGame::worldHash()
{
    return hashWorld(stage.grid(), stage.particles(), objects, projectiles);
}

void SceneGame::finishAttempt(ReplayEnd end)
{
    // A refused level, or one without objects, records nothing.
    if (refused || objects.empty()) {
        return;
    }
    // hp can fall below zero, so the hearts left are clamped at 0.
    const int hearts = std::max(static_cast<BluePlayer*>(objects[0])->hp, 0);
    const ReplayOutcome outcome{end, tape.steps(), hearts, worldHash()};
    // A false from tape.finish ends here, so a later call (as from releaseLevel after a win) keeps
    // and reports nothing again.
    if (!tape.finish(outcome)) {
        return;
    }
    if (verdict) {
        verdict->outcome = outcome;
        verdict->firstDifference = tape.firstDifference();
    } else if (!watched && tape.steps() > 0) {
        keepAttempt(tape.record(), levelFile);
    }
}

void SceneGame::leaveReplay(bool& changed)
{
    Scene* next = nullptr;
    // With AfterReplay::Nothing, next stays null and the replay is only popped.
    if (afterReplay == AfterReplay::MainMenu) {
        next = new SceneMainMenu();
    } else if (afterReplay == AfterReplay::LevelSelect) {
        next = new SceneLevelSelect();
    }
    changeScene(changed, true, next);
}

// A level of the campaign counts as progress; a level file of the player's own does not, and is
// won over the level-cleared overlay.
Scene* SceneGame::sceneAfterWin() const
{
    Progress& progress = Progress::campaign();
    const TimeRecord levelTime = progress.recordLevelWon(levelIndex, levelSeconds);
    // Before the last level, the win leads to the next one, carrying the time record just made.
    if (levelIndex + 1 < levelCount) {
        return new SceneTransition(levelIndex + 1, levelTime);
    }
    // A run started past the first level sets no best time: its time is shown against the best
    // already held.
    if (runStartLevel != 0) {
        const std::optional<double> best = progress.bestRunTime();
        return new SceneVictory({secondsPlayed, best.value_or(0), false}, runStartLevel);
    }
    return new SceneVictory(progress.recordRun(secondsPlayed), 0);
}

// A null successor leaves the scene below on top: the editor a level was played from.
void SceneGame::changeScene(bool& changed, bool popFirst, Scene* next)
{
    // A later request in the same update is dropped; its scene is deleted so it is neither pushed
    // nor leaked.
    if (changed) {
        delete next;
        return;
    }
    changed = true;
    if (popFirst) {
        SceneManager::instance().popScene();
    }
    if (next) {
        SceneManager::instance().pushScene(next);
    }
}

void SceneGame::stepWorld(double dt)
{
    CellularMatrix& grid = stage.grid();
    CellParticleSystem& particles = stage.particles();
    Camera& camera = stage.camera();
    // stampObjects gets a copy of the pointer list, so nothing it does to that list touches
    // objects.
    ObjectList stamped = objects;
    stampObjects(grid, stamped);
    stage.step(dt);
    burnEnemiesStruckByLava(objects, particles);
    // The stamps are cleared before the objects move, so the grid no longer holds their old
    // places.
    clearStamps(grid);
    // The actions are read where the pistols first need them, with the camera as the last step left
    // it.
    const PlayerActions actions = tape.take(liveActions(camera, crosshair->aimInWindow()));
    if (!objects.empty()) {
        static_cast<BluePlayer*>(objects[0])->actions = actions;
    }
    // Mages are killed before the weapons and objects update in this step.
    if (actions.killMages) {
        MageEnemy::killEvery(objects);
    }
    updateWeapons(dt, actions, objects, projectiles, particles, grid, loadout);
    updateObjects(dt, objects, projectiles, particles, grid);
    resolveContacts(objects, projectiles, grid);
    displaceLiquids(objects, projectiles, particles, grid);
}

void SceneGame::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    // Glows are added before stage.draw, so they light this frame.
    for (const Glow& glow : objectGlows(objects, projectiles)) {
        stage.addGlow(glow);
    }
    stage.draw();
    drawObjects(objects, projectiles, animations, stage.camera());
    // The pistol and its beam are drawn only while the hero is active.
    if (!objects.empty() && objects[0]->active) {
        const auto& player = *static_cast<BluePlayer*>(objects[0]);
        weaponDisplay.drawBeamReach(player, stage.camera());
        weaponDisplay.drawHeldPistol(player, stage.camera());
    }
    drawHearts();
    weaponDisplay.drawPanels();
    if (watched) {
        printCentred(replayFont, "REPLAY", 0.9f, 0.45f, {1.0f, 0.35f, 0.3f, 1});
    }
    // In play the crosshair stands in for the system's pointer; over an overlay, or while a replay
    // plays itself, the pointer is back.
    const bool playing = isTopScene() && !watched;
    // Set on every draw, so the pointer returns as soon as an overlay is on top.
    AEInputShowCursor(playing ? 0 : 1);
    if (playing) {
        crosshair->draw(animations);
    }
}

// Under the pause, death and other overlays the crosshair is not drawn.
bool SceneGame::isTopScene() const
{
    return SceneManager::instance().isTop(this);
}

void SceneGame::drawHearts()
{
    if (objects.empty()) {
        return;
    }
    int hp = static_cast<BluePlayer*>(objects[0])->hp;
    for (int k = 0; k < hp; ++k) {
        // Hearts sit 30 pixels apart from x -700 at y 430: 3 hp draws them at -700, -670 and -640,
        // and hp of 0 or less draws none.
        Renderer::instance().drawTexture(heartTexture, 30.0f * k - 700.0f, 430.0f, 20, 20);
    }
}

void SceneGame::releaseLevel()
{
    // Leaving mid-attempt, by unload or restart, finishes it as Left; this does nothing once the
    // attempt is already finished.
    finishAttempt(ReplayEnd::Left);
    if (replayFont >= 0) {
        AEGfxDestroyFont(replayFont);
        replayFont = -1;
    }
    deleteAllObjects(objects);
    deleteAllProjectiles(projectiles);
    AEGfxTextureUnload(heartTexture);
    heartTexture = nullptr;
    weaponDisplay.unload();
    crosshair.reset();
    // draw may have hidden the pointer, so it is shown again here.
    AEInputShowCursor(1);
    stage.unload();
}

void SceneGame::unload()
{
    // Only unload frees the animations; restart keeps them, and load asks for them again.
    animations.unloadAll();
    releaseLevel();
}

void SceneGame::restart()
{
    releaseLevel();
    // Emptied after deletion, so spawnObjects starts fresh and the hero lands at index 0 again.
    objects.clear();
    projectiles.clear();
    load();
}

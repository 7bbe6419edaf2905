/*
 * Shows the end of a run. The constructor turns the run's time record and starting level into two
 * finished lines, which draw prints under the title each frame. A click or the confirm key
 * replaces this scene with the main menu.
 */
#include "scenes/SceneVictory.h"

#include "audio/AudioManager.h"
#include "audio/MusicPieces.h"
#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "level/LevelLoadouts.h"
#include "scenes/SceneMainMenu.h"
#include "ui/MenuKeys.h"
#include "ui/MenuStyle.h"
#include "ui/TextDrawing.h"

namespace {

std::string bestRunText(const TimeRecord& run, bool fullRun)
{
    // A best of zero or less means no full run has been recorded yet, so no time is shown.
    if (run.best <= 0) {
        return "Only a run from level 1 sets a best time";
    }
    const std::string best = "Best run " + clockTime(run.best);
    if (!fullRun) {
        return best + " (only a run from level 1 counts)";
    }
    return run.newBest ? best + ": a new best!" : best;
}

// Names the levels the run really cleared: from the one it started at to the last.
std::string clearedText(int firstLevel, double seconds)
{
    std::string levels;
    // Were levelCount 5, firstLevel 0 would give "All 5 levels", 4 would give "Level 5" and 2
    // would give "Levels 3 to 5".
    if (firstLevel <= 0) {
        levels = "All " + std::to_string(levelCount) + " levels";
    } else if (firstLevel >= levelCount - 1) {
        levels = "Level " + std::to_string(levelCount);
    } else {
        levels = "Levels " + std::to_string(firstLevel + 1) + " to " + std::to_string(levelCount);
    }
    return levels + " cleared in " + clockTime(seconds);
}

} // namespace

SceneVictory::SceneVictory(TimeRecord run, int firstLevel)
    : timeText(clearedText(firstLevel, run.seconds)), bestText(bestRunText(run, firstLevel == 0))
{
}

void SceneVictory::load()
{
    loaded = true;
    // The fanfare plays once and leaves the screen quiet.
    AudioManager::instance().playMusic(music::victory, false);
    font = AEGfxCreateFont("Assets\\liberation-mono.ttf", 72);
    backdrop.load();
}

void SceneVictory::update(double)
{
    if (AEInputCheckTriggered(AEVK_LBUTTON) || menuKeys::confirm()) {
        SceneManager::instance().popScene();
        SceneManager::instance().pushScene(new SceneMainMenu());
    }
}

void SceneVictory::draw(double)
{
    AEGfxSetBackgroundColor(0, 0, 0);
    backdrop.draw();
    menu::printTitle(font, "You won!", 0.3f, 1.4f);
    printCentred(font, timeText.c_str(), 0.0f, 0.45f, {1, 1, 1, 1});
    printCentred(font, bestText.c_str(), -0.15f, 0.4f, menu::gold);
    printCentred(font, "click to return to the main menu", -0.4f, 0.4f, menu::hintGrey);
}

void SceneVictory::unload()
{
    AEGfxDestroyFont(font);
    backdrop.unload();
}

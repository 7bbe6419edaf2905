/*
 * Turns the parsed command line into the first scene: the main menu, a campaign level, a level
 * file with its pistols, or a replay being watched.
 */
#include "app/StartScene.h"

#include "level/LevelSettings.h"
#include "scenes/LevelChoices.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"

Scene* startScene(const Options& options)
{
    switch (options.start) {
    case Options::Start::MainMenu: return new SceneMainMenu();
    case Options::Start::Level:
        // Options count levels from 1 and scenes from 0, so --level 3 starts the run at index 2.
        SceneGame::startRun(options.level - 1);
        return new SceneGame(options.level - 1);
    case Options::Start::LevelFile: {
        const std::optional<LevelSettings> settings = readLevelSettings(options.levelFile);
        // An unreadable file falls back to the default settings' loadout; a --weapons loadout
        // overrides either one.
        const Loadout levelsOwn = settings ? settings->loadout : LevelSettings{}.loadout;
        return new SceneGame(options.levelFile, options.loadout.value_or(levelsOwn));
    }
    case Options::Start::Replay: {
        Scene* watching = watchReplay(options.replayFile, AfterReplay::MainMenu);
        // A replay that cannot be watched lands on the main menu instead.
        return watching ? watching : new SceneMainMenu();
    }
    default: return nullptr;
    }
}

#include "app/StartScene.h"

#include "scenes/SceneGame.h"
#include "scenes/SceneMainMenu.h"

Scene* startScene(const Options& options)
{
    switch (options.start) {
    case Options::Start::MainMenu: return new SceneMainMenu();
    case Options::Start::Level:
        SceneGame::startRun(options.level - 1);
        return new SceneGame(options.level - 1);
    case Options::Start::LevelFile: return new SceneGame(options.levelFile, options.loadout);
    default: return nullptr;
    }
}

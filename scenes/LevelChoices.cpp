/*
 * Makes the scenes the menus open: campaign runs, replays and saved levels. The level-select
 * entries wrap these in lambdas, so no scene is made until an entry is chosen. Each function
 * returns a newly allocated scene, or null from watchReplay when the file fails.
 */
#include "scenes/LevelChoices.h"

#include <iostream>

#include "editor/ScenePlayLoadout.h"
#include "level/LevelLibrary.h"
#include "level/LevelLoadouts.h"
#include "level/LevelSettings.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayLevel.h"
#include "replay/ReplayStore.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneTransition.h"

namespace {

// The title is the level number from 1, two spaces and the level title, then the best time when
// one is kept. For example, index 0 with a 65 s best reads "1  <title>  (best 1:05)".
std::string campaignTitle(int levelIndex, const Progress& progress)
{
    std::string title = std::to_string(levelIndex + 1) + "  " + levelTitle(levelIndex);
    if (const std::optional<double> best = progress.bestLevelTime(levelIndex)) {
        title += "  (best " + clockTime(*best) + ")";
    }
    return title;
}

} // namespace

Scene* startCampaignAt(int levelIndex)
{
    // The run is begun before its scene is made.
    SceneGame::startRun(levelIndex);
    return new SceneGame(levelIndex);
}

Scene* enterCampaignAt(int levelIndex)
{
    SceneGame::startRun(levelIndex);
    return new SceneTransition(levelIndex);
}

Scene* watchReplay(const std::filesystem::path& file, AfterReplay after)
{
    Replay replay;
    std::string error;
    if (!readReplayFile(file, replay, error)) {
        // The reader's own message is printed as given.
        std::cerr << error << "\n";
        return nullptr;
    }
    const std::string level = findReplayLevel(replay.header, file, error);
    // An empty level name means the lookup failed, and error holds the reason.
    if (level.empty()) {
        std::cerr << file.string() << ": cannot be played: " << error << "\n";
        return nullptr;
    }
    return new SceneGame(replay, level, after);
}

Scene* startSavedLevel(const std::string& name)
{
    const std::filesystem::path file = savedLevelPath(name);
    // Settings that cannot be read fall back to the loadout last chosen.
    const std::optional<LevelSettings> settings = readLevelSettings(file);
    return new SceneGame(file.string(),
                         settings ? settings->loadout : ScenePlayLoadout::lastChoice());
}

std::vector<LevelChoice> levelChoices(const Progress& progress)
{
    std::vector<LevelChoice> choices;
    // Levels run from 0 through highestLevel inclusive, so at least one entry is offered.
    for (int level = 0; level <= progress.highestLevel(); ++level) {
        const auto start = [level] { return enterCampaignAt(level); };
        std::function<Scene*()> watchBest;
        // campaignBestRun takes the level number from 1. The path is copied into the lambda, and
        // watchBest stays empty when there is no best run.
        if (const auto best = campaignBestRun(level + 1)) {
            watchBest = [file = *best] { return watchReplay(file, AfterReplay::LevelSelect); };
        }
        choices.push_back({campaignTitle(level, progress), start, watchBest});
    }
    return choices;
}

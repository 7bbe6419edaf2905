// What the level select offers: one entry per level a player may start from there.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "scenes/Progress.h"
#include "scenes/SceneGame.h"

struct LevelChoice {
    std::string title;
    // Makes the scene that plays it, with its run begun.
    std::function<Scene*()> start;
    // Makes the scene that watches the level's best run; empty when the level has none.
    std::function<Scene*()> watchBest;
};

// The campaign's levels reached so far, in order, each with its title, best time and best run.
std::vector<LevelChoice> levelChoices(const Progress& progress);

// Begins a run at a level of the campaign and makes its scene.
Scene* startCampaignAt(int levelIndex);
// Begins a run at a level of the campaign with the screen of its pistols first: how Continue and
// the level select enter a level, which may hand out pistols the player has not seen yet.
Scene* enterCampaignAt(int levelIndex);

// Watches the replay in the file; null, after one line on stderr naming the file, when it cannot be
// read or its level cannot be found as it was.
Scene* watchReplay(const std::filesystem::path& file, AfterReplay after);

// Plays one of the player's saved levels with the pistols its settings name; a level saved before
// levels kept them gets the pistols last chosen for the player's levels.
Scene* startSavedLevel(const std::string& name);

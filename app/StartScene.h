// The first scene of a run, as the command line chose it.
#pragma once

#include "app/Options.h"
#include "core/Scene.h"

// The main menu, a level of the campaign or the player's level file; null for Help and Version,
// which start no game.
Scene* startScene(const Options& options);

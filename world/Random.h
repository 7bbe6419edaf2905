// The random helpers live in core/Random.h; this header keeps the files that still include them
// from here building.
#pragma once

#include "core/Random.h"
#include "render/Palette.h"

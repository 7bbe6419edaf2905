// Everything the game uses of the engine.
#pragma once

#include "AEAudio.h"
#include "AEGraphics.h"
#include "AEInput.h"
#include "AEMath.h"
#include "AEPath.h"
#include "AESystem.h"
#include "AETypes.h"

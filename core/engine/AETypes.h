// Basic sized types shared by the engine interface and the game.
#pragma once

#include <cstdint>

using f32 = float;
using f64 = double;
using s8 = int8_t;
using u8 = uint8_t;
using s32 = int32_t;
using u32 = uint32_t;

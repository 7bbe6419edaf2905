// The window's logical size: the game lays out, draws and reads the cursor in these pixels, and the
// engine scales them to whatever size the real window has.
#pragma once

namespace window {

constexpr int width = 1440;
constexpr int height = 900;

} // namespace window

// Window, frame pacing and frame timing.
#pragma once

#include "AETypes.h"

// Opens the window (width x height logical pixels, scaled into any real window size). Returns 1 on
// success, 0 after one line on stderr when the game cannot start: no Assets folder beside the
// program, in its install or in the current folder, or no window (no display). With showFlag 0 it
// only finds the assets: no window opens, nothing is drawn or heard.
s32 AESysInit(void* instance, s32 showFlag, s32 width, s32 height, s32 createConsole, u32 frameRate,
              bool vsync, void* extra);
void AESysSetWindowTitle(const char* title);
// Fills the screen (at the desktop's resolution) or goes back to the window; F11 toggles it too.
// Before AESysInit it chooses how the window opens.
void AESysSetFullscreen(bool fullscreen);
// The window's size in screen pixels when it is not filling the screen. Before AESysInit it is the
// size the window opens at, within the smallest playable size and the desktop's usable area, frame
// included (core/engine/WindowPlacement.h); 0 x 0 there fits the window to the desktop.
void AESysSetWindowSize(s32 width, s32 height);

struct AEWindowState {
    s32 width;  // screen pixels, of the window as it is now
    s32 height;
    bool fullscreen;
};
// The window as the player left it: resized, or filling the screen (F11).
AEWindowState AESysGetWindowState();
// The window's icon from a PNG image, padded to a square and enlarged with hard pixel edges. A
// missing or unreadable image leaves the icon as it was, after one line on stderr.
void AESysSetWindowIcon(const char* path);
// Asks the game to end: from now on AESysDoesWindowExist returns 0.
void AESysRequestExit();
void AESysReset();
void AESysFrameStart();
void AESysFrameEnd();
// Non-zero while the window is open; 0 once it was closed or the process was asked to stop.
s32 AESysDoesWindowExist();
// While the game holds the window's close, closing the window does not end the game: the request
// waits for AESysTakeCloseRequest, so the game can ask the player first. A request that is still
// waiting once the hold is let go ends the game.
void AESysHoldWindowClose(bool hold);
// Whether the window was closed and the request not yet taken; taking it answers it.
bool AESysTakeCloseRequest();
// Releases the window, the GL context and the audio device.
void AESysExit();

// Duration of the last frame in seconds.
f64 AEFrameRateControllerGetFrameTime();
// Frames per second of the last frame.
f64 AEFrameRateControllerGetFrameRate();

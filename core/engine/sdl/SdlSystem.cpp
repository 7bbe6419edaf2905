// The SDL window and its GL context, frame pacing and timing, and the order the backend starts and
// stops in.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <stb_image.h>

#include "core/engine/AEPath.h"
#include "core/engine/AESystem.h"
#include "core/engine/FrameTime.h"
#include "core/engine/Letterbox.h"
#include "core/engine/WindowPlacement.h"
#include "core/engine/WindowSize.h"
#include "core/engine/sdl/GlRenderer.h"
#include "core/engine/sdl/SdlAudio.h"
#include "core/engine/sdl/SdlFonts.h"
#include "core/engine/sdl/SdlGraphics.h"
#include "core/engine/sdl/SdlInput.h"
#include "core/engine/sdl/SdlPad.h"
#include "core/engine/sdl/SdlTextures.h"
#include "core/engine/sdl/StderrSilencer.h"

namespace {

using Clock = std::chrono::steady_clock;

struct System {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlRenderer renderer;
    std::string title = "Grainfire";
    s32 logicalWidth = window::width;
    s32 logicalHeight = window::height;
    s32 startingWidth = 0; // 0: fit the display
    s32 startingHeight = 0;
    bool startingFullscreen = false;
    Clock::duration shortestFrame = std::chrono::microseconds(16667);
    Clock::time_point lastFrameEnd = Clock::now();
    f64 frameTime = 1.0 / 60.0;
    bool windowOpen = false;
    bool closeHeld = false;
    bool closeRequested = false;
    bool placedInFrame = false;
};

System sys;
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

void installStopHandlers()
{
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// The game opens "Assets/..." relative paths: run from the folder that holds them, wherever the
// program was started from. In a build tree they are beside the program; installed, the program is
// in PREFIX/bin and they are in PREFIX/share/grainfire; a game started from the source tree finds
// them in the starting folder. Without them there is nothing to show: one line names where the
// game looked.
bool enterAssetsFolder()
{
    std::error_code error;
    std::vector<std::filesystem::path> folders;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path programFolder(base);
        SDL_free(base);
        folders = {programFolder, (programFolder / ".." / "share" / "grainfire").lexically_normal()};
    }
    folders.push_back(std::filesystem::current_path(error));
    for (const std::filesystem::path& folder : folders) {
        if (std::filesystem::is_directory(folder / "Assets", error)) {
            std::filesystem::current_path(folder, error);
            return true;
        }
    }
    std::string searched;
    for (const std::filesystem::path& folder : folders) {
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    std::fprintf(stderr, "Grainfire: no Assets folder found in %s\n", searched.c_str());
    return false;
}

// Opens SDL's video, or says why not. Without a display SDL falls back to drivers that show
// nothing; those count as no display unless asked for by name (SDL_VIDEODRIVER).
bool openVideo(std::string& whyNot)
{
    {
        StderrSilencer silencer;
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            whyNot = SDL_GetError();
            return false;
        }
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    bool invisible = driver == "offscreen" || driver == "dummy";
    if (invisible && !(requested && driver == requested)) {
        whyNot = "only the invisible \"" + driver + "\" video driver is available";
        SDL_Quit();
        return false;
    }
    return true;
}

PixelRect usableArea()
{
    SDL_Rect usable{0, 0, sys.logicalWidth, sys.logicalHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    return {usable.x, usable.y, usable.w, usable.h};
}

// The frame is only known once the window manager has framed the shown window, some events after
// it opened: the window opens placed without one, and is placed again, once, when it is known.
void placeOnceFramed()
{
    WindowFrame frame{0, 0, 0, 0};
    if (sys.placedInFrame || sys.startingFullscreen ||
        SDL_GetWindowBordersSize(sys.window, &frame.top, &frame.left, &frame.bottom,
                                 &frame.right) != 0 ||
        (frame.top | frame.left | frame.bottom | frame.right) == 0) {
        return;
    }
    sys.placedInFrame = true;
    const PixelRect place = placeWindow(usableArea(), frame, sys.startingWidth,
                                        sys.startingHeight, sys.logicalWidth, sys.logicalHeight);
    SDL_SetWindowSize(sys.window, place.width, place.height);
    SDL_SetWindowPosition(sys.window, place.x, place.y);
}

bool openWindow()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const PixelRect place = placeWindow(usableArea(), {0, 0, 0, 0}, sys.startingWidth,
                                        sys.startingHeight, sys.logicalWidth, sys.logicalHeight);
    sys.window = SDL_CreateWindow(sys.title.c_str(), place.x, place.y, place.width, place.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                                      SDL_WINDOW_ALLOW_HIGHDPI |
                                      (sys.startingFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!sys.window) {
        return false;
    }
    SDL_SetWindowMinimumSize(sys.window, smallestWindowWidth, smallestWindowHeight);
    placeOnceFramed();
    sys.context = SDL_GL_CreateContext(sys.window);
    if (!sys.context || SDL_GL_MakeCurrent(sys.window, sys.context) != 0) {
        return false;
    }
    // Vsync where the driver has it; the frame timer below holds 60 fps where it does not.
    SDL_GL_SetSwapInterval(1);
    return true;
}

void closeWindow()
{
    if (sys.context) {
        SDL_GL_DeleteContext(sys.context);
        sys.context = nullptr;
    }
    if (sys.window) {
        SDL_DestroyWindow(sys.window);
        sys.window = nullptr;
    }
}

void toggleFullscreen()
{
    bool fullscreen = (SDL_GetWindowFlags(sys.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    AESysSetFullscreen(!fullscreen);
}

void handleEvent(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        sys.closeRequested = true;
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat &&
               event.key.keysym.scancode == SDL_SCANCODE_F11) {
        toggleFullscreen();
    } else if (event.type == SDL_WINDOWEVENT) {
        placeOnceFramed();
    }
    inputHandleEvent(event);
    padHandleEvent(event);
}

Letterbox windowLetterbox()
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sys.window, &width, &height);
    return Letterbox(width, height, sys.logicalWidth, sys.logicalHeight);
}

void beginDrawing()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(sys.window, &width, &height);
    PixelRect picture = Letterbox(width, height, sys.logicalWidth, sys.logicalHeight).picture();
    sys.renderer.beginFrame(width, height, picture, backgroundColour());
}

void waitForFrameEnd()
{
    Clock::time_point earliestEnd = sys.lastFrameEnd + sys.shortestFrame;
    if (Clock::now() < earliestEnd) {
        std::this_thread::sleep_until(earliestEnd);
    }
    Clock::time_point now = Clock::now();
    f64 seconds = std::chrono::duration<f64>(now - sys.lastFrameEnd).count();
    sys.frameTime = cappedFrameTime(seconds);
    sys.lastFrameEnd = now;
}

} // namespace

s32 AESysInit(void*, s32 show, s32 width, s32 height, s32, u32 frameRate, bool, void*)
{
    sys.logicalWidth = width > 0 ? width : window::width;
    sys.logicalHeight = height > 0 ? height : window::height;
    if (frameRate > 0) {
        sys.shortestFrame = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<f64>(1.0 / frameRate));
    }
    if (!enterAssetsFolder()) {
        return 0;
    }
    // Our own handlers, so an interrupt ends the frame loop and the game shuts down in order.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    installStopHandlers();
    // Without a window nothing is drawn or heard: textures and fonts come back null and sounds are
    // not played, while everything else runs as fast as it can.
    if (show == 0) {
        return 1;
    }
    std::string whyNot;
    if (!openVideo(whyNot)) {
        std::fprintf(stderr,
                     "Grainfire: no display to open a window on (%s); run the game inside one, "
                     "for example: xvfb-run -s '-screen 0 %dx%dx24' ./play\n",
                     whyNot.c_str(), window::width, window::height);
        return 0;
    }
    if (!openWindow()) {
        std::fprintf(stderr, "Grainfire: cannot open an OpenGL 3.3 window (%s)\n", SDL_GetError());
        closeWindow();
        SDL_Quit();
        return 0;
    }
    if (!sys.renderer.init(sys.logicalWidth, sys.logicalHeight)) {
        closeWindow();
        SDL_Quit();
        return 0;
    }
    setGlRenderer(&sys.renderer);
    audioOpen();
    padOpen();
    sys.windowOpen = true;
    AESysReset();
    return 1;
}

void AESysSetFullscreen(bool fullscreen)
{
    sys.startingFullscreen = fullscreen;
    if (sys.window) {
        SDL_SetWindowFullscreen(sys.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void AESysSetWindowSize(s32 width, s32 height)
{
    if (!sys.window) {
        sys.startingWidth = width;
        sys.startingHeight = height;
    } else if (width > 0 && height > 0) {
        SDL_SetWindowSize(sys.window, width, height);
    }
}

AEWindowState AESysGetWindowState()
{
    AEWindowState state{sys.startingWidth, sys.startingHeight, false};
    if (sys.window) {
        SDL_GetWindowSize(sys.window, &state.width, &state.height);
        state.fullscreen = (SDL_GetWindowFlags(sys.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
    return state;
}

void AESysSetWindowTitle(const char* title)
{
    sys.title = title ? title : "";
    if (sys.window) {
        SDL_SetWindowTitle(sys.window, sys.title.c_str());
    }
}

namespace {

// The window manager shows an icon at many sizes: a pixel-art sprite is centred on a square and
// each of its pixels made a block, so it stays crisp rather than blurred.
constexpr int iconSide = 128;

std::vector<u32> squareIcon(const u8* rgba, int width, int height)
{
    const int factor = std::max(1, iconSide / std::max(width, height));
    const int left = (iconSide - width * factor) / 2;
    const int top = (iconSide - height * factor) / 2;
    std::vector<u32> icon(iconSide * iconSide, 0);
    for (int y = 0; y < height * factor && top + y < iconSide; ++y) {
        for (int x = 0; x < width * factor && left + x < iconSide; ++x) {
            const u8* texel = rgba + 4 * ((y / factor) * width + x / factor);
            icon[(top + y) * iconSide + left + x] =
                static_cast<u32>(texel[0]) | static_cast<u32>(texel[1]) << 8 |
                static_cast<u32>(texel[2]) << 16 | static_cast<u32>(texel[3]) << 24;
        }
    }
    return icon;
}

} // namespace

void AESysSetWindowIcon(const char* path)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::string native = AENativePath(path);
    u8* rgba = stbi_load(native.c_str(), &width, &height, &channels, 4);
    if (!rgba) {
        std::fprintf(stderr, "Grainfire: no window icon in %s\n", native.c_str());
        return;
    }
    std::vector<u32> icon = squareIcon(rgba, width, height);
    stbi_image_free(rgba);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.data(), iconSide, iconSide, 32, iconSide * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface && sys.window) {
        SDL_SetWindowIcon(sys.window, surface);
    }
    SDL_FreeSurface(surface);
}

void AESysRequestExit()
{
    stopRequested = 1;
}

void AESysReset()
{
    inputReset();
    sys.lastFrameEnd = Clock::now();
    sys.frameTime = std::chrono::duration<f64>(sys.shortestFrame).count();
}

void AESysFrameStart()
{
    if (!sys.window) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    inputStartFrame(windowLetterbox());
    audioFinishDecoding();
    beginDrawing();
}

void AESysFrameEnd()
{
    if (!sys.window) {
        return;
    }
    sys.renderer.endFrame();
    SDL_GL_SwapWindow(sys.window);
    waitForFrameEnd();
}

s32 AESysDoesWindowExist()
{
    const bool closed = sys.closeRequested && !sys.closeHeld;
    return sys.windowOpen && !stopRequested && !closed ? 1 : 0;
}

void AESysHoldWindowClose(bool hold)
{
    sys.closeHeld = hold;
}

bool AESysTakeCloseRequest()
{
    const bool requested = sys.closeRequested;
    sys.closeRequested = false;
    return requested;
}

void AESysExit()
{
    padClose();
    audioClose();
    if (glRenderer()) {
        releaseAllFonts();
        releaseAllTextures();
        sys.renderer.shutdown();
        setGlRenderer(nullptr);
    }
    closeWindow();
    sys.windowOpen = false;
    SDL_Quit();
}

f64 AEFrameRateControllerGetFrameTime()
{
    return sys.frameTime;
}

f64 AEFrameRateControllerGetFrameRate()
{
    return sys.frameTime > 0 ? 1.0 / sys.frameTime : 0.0;
}

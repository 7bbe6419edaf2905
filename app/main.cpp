// Grainfire: brings up the window, runs the frame loop until the window closes, then tears down.
#include <cstdio>
#include <iostream>

#include "app/Options.h"
#include "app/ReplayCheck.h"
#include "app/StartScene.h"
#include "audio/AudioManager.h"
#include "core/FrameLoop.h"
#include "core/Random.h"
#include "core/SaveFiles.h"
#include "core/SceneManager.h"
#include "core/Settings.h"
#include "core/engine/AEEngine.h"
#include "core/engine/WindowSize.h"
#include "render/Renderer.h"
#include "scenes/SettingsKeeper.h"

namespace {

// Help, the version and bad arguments are answered before any window opens: the exit code, or -1
// when the game is to start.
int answerWithoutGame(const ParsedOptions& parsed)
{
    if (!parsed.error.empty()) {
        std::cerr << "grainfire: " << parsed.error << "\n" << optionsUsage();
        return 2;
    }
    if (parsed.options.start == Options::Start::Help) {
        std::cout << optionsUsage();
        return 0;
    }
    if (parsed.options.start == Options::Start::Version) {
        std::cout << "Grainfire " << GRAINFIRE_VERSION << "\n";
        return 0;
    }
    return -1;
}

// No window opens and nothing is heard: the replay steps as fast as the machine allows. Without
// the game's assets it exits as the game itself would.
int verifyWithoutWindow(const std::string& replayFile)
{
    if (!AESysInit(nullptr, 0, window::width, window::height, 0, 60, false, nullptr)) {
        return 1;
    }
    const int exitCode = verifyReplay(replayFile);
    AESysExit();
    return exitCode;
}

} // namespace

int main(int argc, char* argv[])
{
    const ParsedOptions parsed = parseOptions({argv + 1, argv + argc});
    if (const int code = answerWithoutGame(parsed); code >= 0) {
        return code;
    }
    if (parsed.options.verify) {
        return verifyWithoutWindow(parsed.options.replayFile);
    }
    // The diagnostic lines are read as they happen (by a terminal or a test watching a log), so
    // each one goes out whole as soon as it ends.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    SettingsFile settingsFile(configFolder() / "settings.txt");
    const Settings& settings = settingsFile.settings();
    AESysSetWindowSize(settings.windowWidth, settings.windowHeight);
    AESysSetFullscreen(parsed.options.fullscreen.value_or(settings.fullscreen));
    if (!AESysInit(nullptr, 1, window::width, window::height, 0, 60, false, nullptr)) {
        return 1;
    }
    AESysSetWindowTitle("Grainfire");
    AESysSetWindowIcon("Assets\\player.png");
    AESysReset();
    AEGfxSetBackgroundColor(0, 0, 0);
    std::cout << "Hello World\n";
    // Printed so that a strange moment can be replayed with --seed.
    const uint64_t seed = parsed.options.seed.value_or(seedFromClock());
    seedRandom(seed);
    std::cout << "Seed: " << seed << "\n";
    SettingsKeeper settingsKeeper(settingsFile);
    settingsKeeper.applySaved();
    AudioManager::instance().loadEffects();

    SceneManager::instance().pushScene(startScene(parsed.options));
    Renderer::instance().init();

    FrameLoop loop;
    while (loop.runFrame()) {
        const double frameTime = AEFrameRateControllerGetFrameTime();
        settingsKeeper.update(frameTime);
        AudioManager::instance().update(frameTime);
    }
    settingsKeeper.saveNow();

    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
    AudioManager::shutdown();
    Renderer::instance().freeMeshes();
    Renderer::destroyInstance();
    AESysExit();
    std::cout.flush();
    return 0;
}

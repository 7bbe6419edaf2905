// Grainfire: brings up the window, runs the frame loop until the window closes, then tears down.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "audio/AudioManager.h"
#include "core/FrameLoop.h"
#include "core/SceneManager.h"
#include "core/engine/AEEngine.h"
#include "render/Renderer.h"
#include "scenes/SceneMainMenu.h"

int main()
{
    // The diagnostic lines are read as they happen (by a terminal or a test watching a log), so
    // each one goes out whole as soon as it ends.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!AESysInit(nullptr, 1, 1440, 900, 0, 60, false, nullptr)) {
        return 1;
    }
    AESysSetWindowTitle("Grainfire");
    AESysSetWindowIcon("Assets\\player.png");
    AESysReset();
    AEGfxSetBackgroundColor(0, 0, 0);
    std::cout << "Hello World\n";

    SceneManager::instance().pushScene(new SceneMainMenu());
    Renderer::instance().init();
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    FrameLoop loop;
    while (loop.runFrame()) {
    }

    SceneManager::instance().shutdown();
    SceneManager::destroyInstance();
    AudioManager::shutdown();
    Renderer::instance().freeMeshes();
    Renderer::destroyInstance();
    AESysExit();
    std::cout.flush();
    return 0;
}

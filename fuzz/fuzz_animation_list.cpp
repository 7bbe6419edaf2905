// Feeds arbitrary bytes to the animation manager as the animation list, then loads and draws a few
// names: the first line of the input (so blocks are found) and two the game asks for.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/engine/headless/HeadlessControl.h"
#include "objects/AnimationManager.h"
#include "render/Camera.h"
#include "render/Renderer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Renderer::instance().init();
    // Every bad list reports a line; thousands of runs a second would drown the fuzzer's output.
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("grainfire-fuzz-animation-" + std::to_string(getpid()) + ".txt"))
            .string();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary) << text;

    std::istringstream input(text);
    std::string firstLine;
    std::getline(input, firstLine);

    Camera camera;
    camera.init({717, 447}, 0, 1440, 900);
    AnimationManager animations(path);
    for (const std::string& name : {firstLine, std::string("grunt-move"), std::string("walk")}) {
        animations.loadAnimation(name);
        for (uint32_t counter : {0u, 1u, 7u, 8u, 4294967295u}) {
            animations.draw(name, 100, 100, 30, 30, counter, static_cast<int>(counter % 2), camera);
            animations.drawRotated(name, 100, 100, 30, 30, counter, camera, 45);
        }
    }
    animations.unloadAll();
    headless::clearRecords();
    return 0;
}

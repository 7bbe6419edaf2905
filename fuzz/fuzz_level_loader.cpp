// Feeds arbitrary bytes to the level loader as a level file of the standard 240 x 150 grid.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "core/engine/headless/HeadlessControl.h"
#include "level/LevelLoader.h"
#include "render/Renderer.h"
#include "world/CellularMatrix.h"

namespace {

CellularMatrix& standardGrid()
{
    static CellularMatrix* matrix = [] {
        // The renderer builds its meshes and palette on the headless engine.
        headless::reset();
        Renderer::instance().init();
        auto* grid = new CellularMatrix;
        grid->init(1440, 900, 6);
        return grid;
    }();
    return *matrix;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("grainfire-fuzz-level-" + std::to_string(getpid()) + ".txt"))
            .string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                 static_cast<std::streamsize>(size));
    loadLevel(standardGrid(), path);
    return 0;
}

// Feeds arbitrary bytes to the key-value reader as the player's settings.txt and progress.txt, then
// saves a change and reads the file again: what was saved must read back as it was saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "core/Settings.h"
#include "scenes/Progress.h"

namespace {

namespace fs = std::filesystem;

void writeWhole(const fs::path& file, const uint8_t* data, size_t size)
{
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void settingsReadBack(const fs::path& file)
{
    SettingsFile settings(file);
    Settings changed = settings.settings();
    changed.masterVolume = (changed.masterVolume + 1) % 101;
    settings.save(changed);
    if (SettingsFile(file).settings() != changed) {
        std::abort();
    }
}

void progressReadBack(const fs::path& file)
{
    Progress progress(file);
    progress.recordLevelWon(0, 12.5);
    const Progress reread(file);
    if (reread.bestLevelTime(0) != progress.bestLevelTime(0) ||
        reread.highestLevel() != progress.highestLevel()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path folder = [] {
        // The reader's one line per file on stderr would drown the fuzzer's own.
        std::cerr.rdbuf(nullptr);
        // In memory where there is such a folder: every save is flushed to the disk.
        const fs::path memory = "/dev/shm";
        const fs::path base = fs::is_directory(memory) ? memory : fs::temp_directory_path();
        return base / ("grainfire-fuzz-keys-" + std::to_string(getpid()));
    }();
    fs::create_directories(folder);
    writeWhole(folder / "settings.txt", data, size);
    writeWhole(folder / "progress.txt", data, size);
    settingsReadBack(folder / "settings.txt");
    progressReadBack(folder / "progress.txt");
    return 0;
}

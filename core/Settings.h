// The player's settings: the three volumes, the window and the keys. Kept in settings.txt in the config
// folder, read once at start and written back whenever they change.
#pragma once

#include <filesystem>

#include "core/KeyBindings.h"
#include "core/KeyValueFile.h"

struct Settings {
    // Whole percents, 0 to 100.
    int masterVolume = 100;
    int musicVolume = 100;
    int effectsVolume = 100;
    bool fullscreen = false;
    // The window's size when it is not filling the screen; 0 until the player's window was seen,
    // and the game then fits its window to the display.
    int windowWidth = 0;
    int windowHeight = 0;
    KeyBindings keys;

    bool operator==(const Settings&) const = default;
};

class SettingsFile final {
public:
    // Reads the file, telling on stderr in one line what could not be read.
    explicit SettingsFile(std::filesystem::path file);

    const Settings& settings() const { return saved; }
    // Writes the settings when they differ from the ones last read or written.
    void save(const Settings& settings);

private:
    KeyValueFile file;
    Settings saved;
};

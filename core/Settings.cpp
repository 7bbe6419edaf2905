#include "core/Settings.h"

#include <cmath>
#include <string>

#include "core/engine/KeyMap.h"
#include "core/engine/WindowPlacement.h"

namespace {

constexpr int largestWindowSide = 16384;

int whole(KeyValueFile& file, const char* key, int fallback, int low, int high)
{
    return static_cast<int>(std::lround(file.number(key, fallback, low, high)));
}

// A side of 0 is a window not yet seen: the key is left out until there is one.
int windowSide(KeyValueFile& file, const char* key, int smallest)
{
    return file.find(key) ? whole(file, key, 0, smallest, largestWindowSide) : 0;
}

// "none" is an empty slot; anything else is a key's name.
int keyCode(const std::string& name)
{
    if (name == "none") {
        return KeyBindings::noKey;
    }
    const u8 key = KeyMap::keyFromName(name);
    return key == 0 ? -1 : key;
}

std::string keyText(u8 key)
{
    return key == KeyBindings::noKey ? "none" : KeyMap::keyName(key);
}

// Each line binds its key as the controls screen would, so a hand-written line that takes a key
// from another action leaves that one the key it replaced, never a key bound twice.
KeyBindings readKeys(KeyValueFile& file)
{
    KeyBindings keys;
    for (PlayerAction action : KeyBindings::actions) {
        for (int slot = 0; slot < KeyBindings::keysPerAction; ++slot) {
            const std::string name = KeyBindings::settingName(action, slot);
            const int key = file.named(name, keys.key(action, slot), keyCode, "key name");
            keys.bind(action, slot, static_cast<u8>(key));
        }
    }
    return keys;
}

// A key left as it comes gets no line of its own, unless the file has one already.
void writeKeys(KeyValueFile& file, const KeyBindings& keys)
{
    const KeyBindings defaults;
    for (PlayerAction action : KeyBindings::actions) {
        for (int slot = 0; slot < KeyBindings::keysPerAction; ++slot) {
            const std::string name = KeyBindings::settingName(action, slot);
            const u8 key = keys.key(action, slot);
            if (key != defaults.key(action, slot) || file.find(name) != nullptr) {
                file.set(name, keyText(key));
            }
        }
    }
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path) : file(std::move(path))
{
    saved.masterVolume = whole(file, "master_volume", saved.masterVolume, 0, 100);
    saved.musicVolume = whole(file, "music_volume", saved.musicVolume, 0, 100);
    saved.effectsVolume = whole(file, "effects_volume", saved.effectsVolume, 0, 100);
    saved.fullscreen = file.yesNo("fullscreen", saved.fullscreen);
    saved.windowWidth = windowSide(file, "window_width", smallestWindowWidth);
    saved.windowHeight = windowSide(file, "window_height", smallestWindowHeight);
    if (saved.windowWidth == 0 || saved.windowHeight == 0) {
        saved.windowWidth = saved.windowHeight = 0;
    }
    saved.keys = readKeys(file);
    file.reportProblems();
    file.saveClampedValues();
}

void SettingsFile::save(const Settings& settings)
{
    if (settings == saved) {
        return;
    }
    file.set("master_volume", std::to_string(settings.masterVolume));
    file.set("music_volume", std::to_string(settings.musicVolume));
    file.set("effects_volume", std::to_string(settings.effectsVolume));
    file.set("fullscreen", settings.fullscreen ? "yes" : "no");
    if (settings.windowWidth > 0 && settings.windowHeight > 0) {
        file.set("window_width", std::to_string(settings.windowWidth));
        file.set("window_height", std::to_string(settings.windowHeight));
    }
    writeKeys(file, settings.keys);
    saved = settings;
    file.save();
}

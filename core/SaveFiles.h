// Where the game keeps what it writes, and how it writes it so that nothing is ever half written.
#pragma once

#include <filesystem>
#include <string>

// $XDG_CONFIG_HOME/grainfire, or ~/.config/grainfire: settings.
std::filesystem::path configFolder();
// $XDG_DATA_HOME/grainfire, or ~/.local/share/grainfire: progress and the player's own levels.
std::filesystem::path dataFolder();

// Writes the whole text to a temporary file beside `file`, flushes it to the disk and renames it
// over `file`, creating the folder first. A failure at any point leaves the old file as it was; the
// reason (naming the file) is put in `error` and false is returned.
// The whole file's bytes; false, with the system's reason in `error`, when it cannot be read.
bool readWholeFile(const std::filesystem::path& file, std::string& contents, std::string& error);

bool writeFileAtomically(const std::filesystem::path& file, const std::string& contents, std::string& error);

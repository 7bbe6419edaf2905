// The variables that decide where the game saves its files, taken as they are and put back later:
// a test that points them elsewhere keeps one of these and puts them back in its teardown.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SavedEnvironment final {
public:
    SavedEnvironment()
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    bool changed() const
    {
        for (const auto& [name, value] : saved) {
            const char* now = std::getenv(name.c_str());
            if (now ? value != std::string(now) : value.has_value()) {
                return true;
            }
        }
        return false;
    }

    void restore() const
    {
        for (const auto& [name, value] : saved) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// The music of each place: a theme for the menus, two for play that take turns from level to
// level, and a short piece for the victory.
#pragma once

namespace music {

inline constexpr const char* menu = "Assets/hearth.mp3";
inline constexpr const char* victory = "Assets/victory.mp3";

// Levels alternate between the two play themes; a level of the player's own gets the first.
inline const char* forLevel(int levelIndex)
{
    return levelIndex % 2 == 1 ? "Assets/depths.mp3" : "Assets/bouken.mp3";
}

} // namespace music

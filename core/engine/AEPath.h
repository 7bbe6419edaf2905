// Asset paths: the game writes them with backslashes; files are opened with the platform's separator.
#pragma once

#include <string>

std::string AENativePath(const std::string& path);

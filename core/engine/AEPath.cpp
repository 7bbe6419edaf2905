/*
 * Rewrites every backslash in an asset path as a forward slash.
 */
#include "AEPath.h"

#include <algorithm>

std::string AENativePath(const std::string& path)
{
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

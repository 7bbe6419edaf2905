/*
 * Sizes the game window and centres it in the room left inside the usable desktop area after the
 * window manager's frame.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {

s32 clampedSide(s32 wanted, s32 smallest, s32 room)
{
    // The minimum with the room is taken last, so the room wins: wanted 800, smallest 640 and room
    // 500 give 500.
    return std::min(std::max(wanted, smallest), room);
}

} // namespace

PixelRect placeWindow(const PixelRect& usable, const WindowFrame& frame, s32 wantedWidth,
                      s32 wantedHeight, s32 logicalWidth, s32 logicalHeight)
{
    const s32 roomWidth = std::max(1, usable.width - frame.left - frame.right);
    const s32 roomHeight = std::max(1, usable.height - frame.top - frame.bottom);
    PixelRect window{0, 0, clampedSide(wantedWidth, smallestWindowWidth, roomWidth),
                     clampedSide(wantedHeight, smallestWindowHeight, roomHeight)};
    // If either wanted side is 0 or less, the clamped size is replaced by the aspect-keeping fit.
    if (wantedWidth <= 0 || wantedHeight <= 0) {
        window = Letterbox::fittingWindow(roomWidth, roomHeight, logicalWidth, logicalHeight);
    }
    window.x = usable.x + frame.left + (roomWidth - window.width) / 2;
    window.y = usable.y + frame.top + (roomHeight - window.height) / 2;
    return window;
}

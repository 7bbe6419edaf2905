// How a fixed logical picture sits in a real window: scaled uniformly, centred, black bars around.
#pragma once

#include "AETypes.h"

struct PixelRect {
    s32 x, y, width, height;
};

class Letterbox {
public:
    Letterbox(s32 windowWidth, s32 windowHeight, s32 logicalWidth, s32 logicalHeight);

    // The largest window with the logical aspect that fits the available area, never larger than
    // the logical size itself.
    static PixelRect fittingWindow(s32 availableWidth, s32 availableHeight, s32 logicalWidth,
                                   s32 logicalHeight);

    f32 scale() const { return scale_; }
    // The picture's area in window pixels, y down.
    PixelRect picture() const;
    // A window point (y down) to the logical pixel under it, clamped into the picture.
    void windowToLogical(f32 windowX, f32 windowY, s32* logicalX, s32* logicalY) const;
    // A logical point (y down) to its window point.
    void logicalToWindow(f32 logicalX, f32 logicalY, f32* windowX, f32* windowY) const;

private:
    s32 logicalWidth_;
    s32 logicalHeight_;
    f32 scale_;
    f32 offsetX_;
    f32 offsetY_;
};

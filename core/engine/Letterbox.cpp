/*
 * Places the logical picture in the window at one uniform scale, the smaller of the width and
 * height ratios, centred by equal offsets on each side. picture() rounds that area to whole
 * pixels, and the two conversions map points between window and logical space with the same scale
 * and offsets. fittingWindow is static and chooses a window size with the logical aspect.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cmath>

// Logical sizes are raised to at least 1 to avoid division by zero; negative window sizes count as
// 0, giving a scale of 0.
Letterbox::Letterbox(s32 windowWidth, s32 windowHeight, s32 logicalWidth, s32 logicalHeight)
    : logicalWidth_(std::max(logicalWidth, 1)), logicalHeight_(std::max(logicalHeight, 1))
{
    f32 scaleX = static_cast<f32>(std::max(windowWidth, 0)) / static_cast<f32>(logicalWidth_);
    f32 scaleY = static_cast<f32>(std::max(windowHeight, 0)) / static_cast<f32>(logicalHeight_);
    // Example: window 1920x1080, logical 1440x900: scaleX 1.333 and scaleY 1.2, so the scale is
    // 1.2, the picture is 1728x1080, offsetX is (1920 - 1728) / 2 = 96 and offsetY is 0.
    scale_ = std::min(scaleX, scaleY);
    offsetX_ = (static_cast<f32>(windowWidth) - scale_ * static_cast<f32>(logicalWidth_)) / 2;
    offsetY_ = (static_cast<f32>(windowHeight) - scale_ * static_cast<f32>(logicalHeight_)) / 2;
}

PixelRect Letterbox::fittingWindow(s32 availableWidth, s32 availableHeight, s32 logicalWidth,
                                   s32 logicalHeight)
{
    // A window with room for the logical size gets exactly that size and is never scaled up.
    if (availableWidth >= logicalWidth && availableHeight >= logicalHeight) {
        return {0, 0, logicalWidth, logicalHeight};
    }
    // Integer arithmetic keeps the aspect exact: the narrower side decides, the other follows.
    int64_t widthFromHeight = static_cast<int64_t>(availableHeight) * logicalWidth / logicalHeight;
    // Example: 1280x1024 available, logical 1440x900: 1024 * 1440 / 900 = 1638 is too wide, so the
    // height is 1280 * 900 / 1440 = 800, giving 1280x800.
    if (widthFromHeight <= availableWidth) {
        return {0, 0, static_cast<s32>(widthFromHeight), availableHeight};
    }
    int64_t heightFromWidth = static_cast<int64_t>(availableWidth) * logicalHeight / logicalWidth;
    return {0, 0, availableWidth, static_cast<s32>(heightFromWidth)};
}

PixelRect Letterbox::picture() const
{
    s32 x = static_cast<s32>(std::lround(offsetX_));
    s32 y = static_cast<s32>(std::lround(offsetY_));
    // The far edges are rounded on their own and x is subtracted from them, so the rectangle ends
    // at the true rounded edge instead of accumulating two rounding errors.
    s32 width = static_cast<s32>(std::lround(offsetX_ + scale_ * logicalWidth_)) - x;
    s32 height = static_cast<s32>(std::lround(offsetY_ + scale_ * logicalHeight_)) - y;
    return {x, y, width, height};
}

void Letterbox::windowToLogical(f32 windowX, f32 windowY, s32* logicalX, s32* logicalY) const
{
    if (scale_ <= 0) {
        // A minimised window shows nothing: report the centre rather than divide by zero.
        *logicalX = logicalWidth_ / 2;
        *logicalY = logicalHeight_ / 2;
        return;
    }
    // floor makes a point inside the left or top bar negative; the clamp then reports edge pixel
    // 0, or logical size minus 1 on the far side.
    f32 x = std::floor((windowX - offsetX_) / scale_);
    f32 y = std::floor((windowY - offsetY_) / scale_);
    *logicalX = static_cast<s32>(std::clamp(x, 0.0f, static_cast<f32>(logicalWidth_ - 1)));
    *logicalY = static_cast<s32>(std::clamp(y, 0.0f, static_cast<f32>(logicalHeight_ - 1)));
}

void Letterbox::logicalToWindow(f32 logicalX, f32 logicalY, f32* windowX, f32* windowY) const
{
    *windowX = offsetX_ + logicalX * scale_;
    *windowY = offsetY_ + logicalY * scale_;
}

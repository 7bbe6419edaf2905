// The base of every interface widget: updated from the mouse once per fixed step and drawn in
// screen space (origin at the window centre, y up).
#pragma once

#include <cstdint>

#include "core/engine/AEMath.h"

class AnimationManager;

class UI {
public:
    virtual ~UI() = default;
    virtual void update(double dt) = 0;
    // The scene's animation manager is passed on for widgets that draw sprites.
    virtual void draw(AnimationManager& animations) = 0;
    virtual int32_t getId() const = 0;

    // Whether the arrow keys and the pad's d-pad can walk onto the widget, and where it stands.
    virtual bool focusable() const { return false; }
    virtual AEVec2 focusPoint() const { return {0, 0}; }
    // Enter or the pad's A on the focused widget.
    virtual void activate() {}
    // Left (-1) or right (+1) on the focused widget: true when it took the step itself, as a
    // slider does, rather than letting the focus move on.
    virtual bool nudge(int) { return false; }

    bool pressed = false;
    // Walked onto by keys or pad: drawn as the pointer's hover is.
    bool focused = false;
    // The UIManager layer the widget was added to.
    int layer = 0;

protected:
    // The cursor in screen pixels.
    static AEVec2 cursorPosition();
    // Window pixels (origin top-left, y down) to screen pixels and back.
    static AEVec2 fromWindow(AEVec2 windowPoint);
    static AEVec2 toWindow(AEVec2 screenPoint);
    // Strictly inside the box of the given size centred on centre: the edges are outside.
    static bool contains(AEVec2 centre, float width, float height, AEVec2 point);
    // A screen point in the engine's normalised text coordinates.
    static AEVec2 textPosition(AEVec2 screenPoint);
};

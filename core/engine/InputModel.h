// The one input model of both engine backends: which keys are held, which went down in this frame
// and what was typed. The SDL backend feeds it the window's events, the headless backend the
// presses a test injects; the AEInput* functions read it. So a key that goes down and up again
// between two frames counts as one press in either backend, and the frame loop's carry of presses
// out of a frame that ran no fixed step works the same in both.
#pragma once

#include <bitset>
#include <string>

#include "AETypes.h"

class InputModel {
public:
    // As presses and releases happen between two frame starts. Code 0 (an unmapped key) is ignored;
    // pressing a key that is already held is no new press. `withControl`: Control was down as the
    // key went down (a shortcut); without it, whether the model holds Control then.
    void press(u8 key, bool withControl);
    void press(u8 key);
    void release(u8 key);
    // Nothing is held any more (the window lost the focus); presses already seen still count.
    void releaseAll();
    // Text as the platform's text input gives it, in order; '\b' stands for one Backspace.
    void type(const std::string& text);

    // Notches of the mouse wheel, positive away from the user.
    void scroll(s32 notches) { wheelPending_ += notches; }

    // The frame starts: the keys that went down since the last frame start count as gone down in
    // this frame, with the ones the last frame carried on. The same for shortcuts and text.
    void beginFrame();
    // The frame's presses were handled (by its first fixed step): they no longer count.
    void clearTriggers();
    // The frame ran no fixed step: its presses that were not handled count in the next frame too.
    void keepTriggers();

    bool held(u8 key) const { return held_[key]; }
    // Went down in this frame, or was carried into it. A press made since the frame started (a test
    // injecting keys between frames) counts at once as well.
    bool triggered(u8 key) const { return presses_.triggered(key); }
    // The same without the presses carried from an earlier frame: those were seen there already.
    bool newlyTriggered(u8 key) const { return presses_.newlyTriggered(key); }
    // Went down with Control down, in this frame or carried into it: Control may be up again by now.
    bool shortcut(u8 key) const { return shortcuts_.triggered(key); }
    // What was typed in this frame and carried into it, then since it started.
    std::string typed() const { return typedCarried_ + typedPending_; }

    // The wheel's notches in this frame and carried into it, then since it started.
    s32 wheel() const { return wheelCarried_ + wheelPending_; }

    void setCursor(s32 x, s32 y);
    s32 cursorX() const { return cursorX_; }
    s32 cursorY() const { return cursorY_; }

    // Where each stick of the pads points (AEPadStick), each axis from -1 to 1.
    void setPadStick(s32 stick, f32 x, f32 y);
    f32 padStickX(s32 stick) const { return padSticks_[stick].x; }
    f32 padStickY(s32 stick) const { return padSticks_[stick].y; }
    // How many pads are plugged in. With none left, no pad button is held and the sticks rest.
    void setPadsConnected(s32 count);
    bool padConnected() const { return padsConnected_ > 0; }

    // Nothing held, nothing pressed, nothing carried, the cursor at the origin.
    void reset() { *this = InputModel{}; }

private:
    // Keys that went down, from the moment they do until a frame's step has handled them.
    class Presses {
    public:
        void add(u8 key) { pending_[key] = true; }
        void beginFrame();
        void clear();
        void keep() { carried_ = triggered_; }
        bool triggered(u8 key) const { return triggered_[key] || pending_[key]; }
        bool newlyTriggered(u8 key) const { return fresh_[key] || pending_[key]; }

    private:
        std::bitset<256> pending_;   // went down since the last frame start
        std::bitset<256> fresh_;     // went down between the last two frame starts
        std::bitset<256> triggered_; // fresh_ and the carried presses, until handled
        std::bitset<256> carried_;   // handed on to the next frame by keep
    };

    std::bitset<256> held_;
    Presses presses_;
    Presses shortcuts_;
    std::string typedPending_; // since the last frame start
    std::string typedCarried_; // in this frame and carried into it, until handled
    s32 wheelPending_ = 0; // since the last frame start
    s32 wheelCarried_ = 0; // in this frame and carried into it, until handled
    s32 cursorX_ = 0;
    s32 cursorY_ = 0;
    struct Stick {
        f32 x = 0;
        f32 y = 0;
    };
    Stick padSticks_[2];
    s32 padsConnected_ = 0;
};

// The model the AEInput* functions read and the backends feed.
InputModel& engineInput();

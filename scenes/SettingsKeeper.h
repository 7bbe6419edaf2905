// Keeps settings.txt in step with the game: the volumes as the sliders left them, the keys as the
// controls screen left them and the window as the player left it. A change is written once it has held still for a moment with the mouse button
// up, so a slider's drag or a window's resize writes the file once, at its end, not every frame.
#pragma once

#include "core/Settings.h"

class SettingsKeeper final {
public:
    static constexpr double settleSeconds = 0.5;

    explicit SettingsKeeper(SettingsFile& file);

    // Gives the audio the saved volumes, once it is there to take them, and the hero the keys.
    void applySaved() const;
    // Once a frame, with the frame's time.
    void update(double dt);
    // At the end of the game: whatever changed is written now.
    void saveNow();

private:
    Settings current() const;

    SettingsFile& file;
    Settings last;
    double stillFor = 0;
};

// The audio device of the SDL backend.
#pragma once

// Opens the mixer; without a usable device it says so once and opens SDL's silent "dummy" driver,
// so sounds still load and play (unheard). False only when even that fails.
bool audioOpen();
// Keeps the music whose decoding has finished and starts the plays that waited for it; called at
// the start of every frame.
void audioFinishDecoding();
// Stops everything, frees every sound and closes the device.
void audioClose();

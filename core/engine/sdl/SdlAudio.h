// The audio device of the SDL backend.
#pragma once

// Opens the mixer; without a usable device it says so once and opens SDL's silent "dummy" driver,
// so sounds still load and play (unheard). False only when even that fails.
bool audioOpen();
// Stops everything, frees every sound and closes the device.
void audioClose();

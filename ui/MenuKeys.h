// The keys and pad buttons every screen reads alike: Esc or the pad's B goes back, Enter or the
// pad's A presses, the arrow keys or the d-pad walk from widget to widget.
#pragma once

namespace menuKeys {

bool back();
bool confirm();
// -1, 0 or 1: a step left or right, down or up, asked for in this frame.
int stepAcross();
int stepUp();

} // namespace menuKeys

// The face of a palette button of the sandbox and the level editor: a dark box, lit and framed
// in yellow when its choice is the one in use.
#pragma once

// Screen pixels (origin at the window centre, y up).
void drawPaletteFace(float centreX, float centreY, float width, float height, bool chosen);

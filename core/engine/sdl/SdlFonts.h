// Fonts of the GL backend: stb_truetype glyph atlases drawn through the batch.
#pragma once

// Frees every font and its atlas; at exit, while the GL context is still current.
void releaseAllFonts();

// The test side of the headless engine: inject input and time, read back what was drawn, printed,
// loaded and played.
#pragma once

#include <string>
#include <vector>

#include "core/engine/AEEngine.h"

namespace headless {

struct DrawCall {
    const AEGfxVertexList* mesh;
    AEMtx33 transform;
    s32 renderMode;
    s32 blendMode;
    f32 transparency;
    f32 multiply[4];
    f32 add[4];
    const AEGfxTexture* texture;
};

// Where printed ink lands, in screen pixels (origin at the window centre, y up).
struct TextBox {
    f32 left, right, bottom, top;
    f32 capitalHeight; // of the font at the printed scale, whatever the text holds
};

struct PrintCall {
    s8 font;
    std::string text;
    f32 x, y, scale;
    f32 colour[4];
    TextBox box;
};

struct TextureInfo {
    u32 width;
    u32 height;
    std::vector<u8> pixels; // RGBA, first row at the top
    std::string path;       // empty for textures made from memory
};

// Clears every record and every injected state; the frame time becomes 1/60 s.
void reset();

// Input, through the engine's one input model (core/engine/InputModel.h), as the SDL backend feeds
// it its events. A key pressed with pressKey is held and counts as gone down at once and in the
// next AESysFrameStart, even when it is released again before; after that frame (or nextFrame) it
// is only held.
void pressKey(u8 key);
void releaseKey(u8 key);
void setCursor(s32 x, s32 y);
// Turns the mouse wheel by notches, positive away from the user.
void scrollWheel(s32 notches);
// Text as the platform's text input would give it; '\b' for a press of Backspace.
void typeText(const std::string& text);
// Ends the current input frame: keys that went down are now only held.
void nextFrame();

// A pad plugged in or pulled out; its buttons are pressed with pressKey(AEVK_PAD_...).
void setPadConnected(bool connected);
void setPadStick(s32 stick, f32 x, f32 y);
// The rumbles asked for since the last reset, as strength and seconds.
struct Rumble {
    f32 strength;
    f32 seconds;
};
const std::vector<Rumble>& rumbles();

// Whether the game last asked for the system's mouse pointer to be shown (at first it is).
bool cursorShown();

void setFrameTime(f64 seconds);
void closeWindow();

// Records.
const std::vector<DrawCall>& draws();
const std::vector<PrintCall>& prints();
void clearRecords();
int texturesLoaded();   // textures alive now
int textureLoadCount(); // textures ever created
int textureRowsUpdated(); // texture rows ever overwritten by AEGfxTextureUpdateRows
const TextureInfo* textureInfo(const AEGfxTexture* texture);
f32 backgroundColour(int channel);

// A sound started by AEAudioPlayPanned: which file, in which group, how loud and where.
struct SoundStart {
    std::string path;
    s32 group;
    f32 volume;
    f32 pan;
    s32 loops;
    AEAudioVoice voice;
};

// Audio log: one line per call, e.g. "load sound Assets/ore.mp3 -> 1", "play 1 group 2 vol 0.5",
// "group 2 volume 0.4", "unload 1", "unload group 2", "stop group 2".
const std::vector<std::string>& audioLog();
f32 groupVolume(AEAudioGroup group);
const std::vector<SoundStart>& soundsStarted();
int voicesPlaying(AEAudioGroup group);
f32 voiceVolume(AEAudioVoice voice);
int fontsLoaded(); // fonts someone holds now
int fontsMade();   // fonts made since the last reset: once per file and pixel size

} // namespace headless

// The engine without window, GPU or audio device: every call is recorded for tests.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "core/engine/FontRegistry.h"
#include "core/engine/InputModel.h"
#include "core/engine/MeshData.h"
#include "core/engine/WindowSize.h"
#include "core/engine/headless/HeadlessControl.h"

// Wraps only the data tests read back; every pointer handed out is owned by state.textures.
struct AEGfxTexture {
    headless::TextureInfo info;
};

namespace {

// info points into data, as stb_truetype keeps the buffer it was given, so data must live as long
// as info. ascent is in font units and pixelScale converts them to pixels.
struct Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info;
    f32 pixelScale;
    int ascent;
};

// audio is the id of the AEAudio the voice plays. Entries are never removed: stopping only clears
// playing, so the volume can still be read afterwards.
struct Voice {
    s32 audio;
    s32 group;
    f32 volume;
    bool playing;
};

// Everything the engine has been told and everything it records; reset replaces the whole object.
struct State {
    f64 frameTime = 1.0 / 60.0;
    bool windowOpen = true;
    bool closeHeld = false;
    bool closeRequested = false;
    bool cursorShown = true;
    std::vector<headless::Rumble> rumbles;
    // The window starts at the logical size and not in fullscreen.
    AEWindowState window{window::width, window::height, false};
    f32 background[3] = {0, 0, 0};
    s32 renderMode = AE_GFX_RM_COLOR;
    s32 blendMode = AE_GFX_BM_NONE;
    f32 transparency = 1;
    f32 multiply[4] = {1, 1, 1, 1};
    f32 add[4] = {0, 0, 0, 0};
    AEMtx33 transform{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const AEGfxTexture* texture = nullptr;
    std::vector<headless::DrawCall> draws;
    std::vector<headless::PrintCall> prints;
    std::vector<std::unique_ptr<AEGfxTexture>> textures;
    int textureLoads = 0;
    int textureRowsUpdated = 0;
    FontRegistry<Font> fonts;
    std::vector<std::string> audioLog;
    std::map<s32, f32> groupVolumes;
    std::map<s32, std::string> audioPaths;
    std::vector<headless::SoundStart> soundsStarted;
    // Voices play until stopped: nothing here has a length.
    std::map<s32, Voice> voices;
    // Groups and loaded audio take ids from this one counter, so they never share an id: creating
    // a group gives 1, then loading a sound gives 2.
    s32 nextAudioId = 1;
    s32 nextVoiceId = 1;
};

State state;

// Uses the stream's default formatting, so 0.5 prints as "0.5" and 1.0 as "1" in the audio log.
std::string formatFloat(f32 value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// textureLoads counts every creation and is never lowered, while textures.size() drops when a
// texture is unloaded.
AEGfxTexture* keepTexture(headless::TextureInfo info)
{
    state.textures.push_back(std::make_unique<AEGfxTexture>(AEGfxTexture{std::move(info)}));
    ++state.textureLoads;
    return state.textures.back().get();
}

const Font* findFont(s8 font)
{
    return state.fonts.find(font);
}

// Returns null for a file that cannot be opened or that stb_truetype cannot read; the font
// registry then hands back -1.
std::unique_ptr<Font> makeFont(const std::string& native, s32 pixelSize)
{
    std::ifstream file(native, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    auto font = std::make_unique<Font>();
    font->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (font->data.empty() || !stbtt_InitFont(&font->info, font->data.data(), 0)) {
        return nullptr;
    }
    // This is the scale at which the font's ascent minus its descent equals pixelSize pixels.
    font->pixelScale = stbtt_ScaleForPixelHeight(&font->info, static_cast<float>(pixelSize));
    int descent = 0;
    int lineGap = 0;
    // Only ascent is kept; AEGfxGetPrintSize uses it as the text height.
    stbtt_GetFontVMetrics(&font->info, &font->ascent, &descent, &lineGap);
    return font;
}

// Sums each byte's advance width in pixels at the font's own size, with no kerning; every byte is
// read as its own code point.
f32 textPixelWidth(const Font& font, const char* text)
{
    f32 width = 0;
    for (const char* c = text; *c; ++c) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, static_cast<unsigned char>(*c), &advance, &bearing);
        width += advance * font.pixelScale;
    }
    return width;
}

// x and y arrive in units where 1 is half the logical window, so 720 and 450 are half of
// window::width and window::height. Example: x = 0.5 starts the pen at 360 pixels. The box is the
// union of the inked glyph boxes.
headless::TextBox inkBox(const Font& font, const char* text, f32 x, f32 y, f32 scale)
{
    const f32 toPixels = font.pixelScale * scale;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int capTop = 0;
    // The top of the 'H' box sets capitalHeight, so it is the same whatever characters the text
    // holds.
    stbtt_GetCodepointBox(&font.info, 'H', &x0, &y0, &x1, &capTop);
    headless::TextBox box{0, 0, 0, 0, static_cast<f32>(capTop) * toPixels};
    bool inked = false;
    f32 pen = x * 720.0f;
    const f32 baseline = y * 450.0f;
    for (const char* c = text; *c; ++c) {
        const int code = static_cast<unsigned char>(*c);
        int top = 0;
        // A glyph with no box, or with x1 <= x0 such as a space, only moves the pen on.
        if (stbtt_GetCodepointBox(&font.info, code, &x0, &y0, &x1, &top) && x1 > x0) {
            const f32 left = pen + static_cast<f32>(x0) * toPixels;
            const f32 right = pen + static_cast<f32>(x1) * toPixels;
            const f32 bottom = baseline + static_cast<f32>(y0) * toPixels;
            const f32 high = baseline + static_cast<f32>(top) * toPixels;
            // The first inked glyph sets all four edges and later glyphs widen them; text with no
            // ink keeps the zero box.
            box.left = inked ? std::min(box.left, left) : left;
            box.right = inked ? std::max(box.right, right) : right;
            box.bottom = inked ? std::min(box.bottom, bottom) : bottom;
            box.top = inked ? std::max(box.top, high) : high;
            inked = true;
        }
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&font.info, code, &advance, &bearing);
        pen += static_cast<f32>(advance) * toPixels;
    }
    return box;
}

bool fileExists(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return file.good();
}

} // namespace

namespace headless {

void reset()
{
    // The input model is a separate singleton, so it has to be reset as well for tests not to
    // inherit keys.
    state = State{};
    engineInput().reset();
}

void pressKey(u8 key)
{
    engineInput().press(key);
}

// As on a real keyboard, letting go does not undo a press already made.
void releaseKey(u8 key)
{
    engineInput().release(key);
}

void setCursor(s32 x, s32 y)
{
    engineInput().setCursor(x, y);
}

void scrollWheel(s32 notches)
{
    engineInput().scroll(notches);
}

void typeText(const std::string& text)
{
    engineInput().type(text);
}

void nextFrame()
{
    // Acts like a frame whose step handled its input: pending presses, text and wheel notches
    // become this frame's and are then dropped, leaving keys only held.
    engineInput().beginFrame();
    engineInput().clearTriggers();
}

void setPadConnected(bool connected)
{
    // Disconnecting goes through setPadsConnected(0), which also releases every pad button and
    // rests both sticks.
    engineInput().setPadsConnected(connected ? 1 : 0);
}

void setPadStick(s32 stick, f32 x, f32 y)
{
    engineInput().setPadStick(stick, x, y);
}

const std::vector<Rumble>& rumbles()
{
    return state.rumbles;
}

bool cursorShown()
{
    return state.cursorShown;
}

void setFrameTime(f64 seconds)
{
    state.frameTime = seconds;
}

void closeWindow()
{
    state.closeRequested = true;
}

const std::vector<DrawCall>& draws()
{
    return state.draws;
}

const std::vector<PrintCall>& prints()
{
    return state.prints;
}

void clearRecords()
{
    state.draws.clear();
    state.prints.clear();
    state.audioLog.clear();
    state.soundsStarted.clear();
}

int texturesLoaded()
{
    return static_cast<int>(state.textures.size());
}

int textureLoadCount()
{
    return state.textureLoads;
}

int textureRowsUpdated()
{
    return state.textureRowsUpdated;
}

const TextureInfo* textureInfo(const AEGfxTexture* texture)
{
    return texture ? &texture->info : nullptr;
}

f32 backgroundColour(int channel)
{
    return state.background[channel];
}

const std::vector<std::string>& audioLog()
{
    return state.audioLog;
}

const std::vector<SoundStart>& soundsStarted()
{
    return state.soundsStarted;
}

int voicesPlaying(AEAudioGroup group)
{
    int playing = 0;
    for (const auto& [id, voice] : state.voices) {
        // Only voices still marked playing in this group count; stopped voices stay in the map.
        playing += voice.playing && voice.group == group.id ? 1 : 0;
    }
    return playing;
}

f32 voiceVolume(AEAudioVoice voice)
{
    auto it = state.voices.find(voice.id);
    // An unknown voice reads as volume 0; an unknown group in groupVolume reads as 1.
    return it == state.voices.end() ? 0.0f : it->second.volume;
}

f32 groupVolume(AEAudioGroup group)
{
    auto it = state.groupVolumes.find(group.id);
    return it == state.groupVolumes.end() ? 1.0f : it->second;
}

int fontsLoaded()
{
    return state.fonts.heldCount();
}

int fontsMade()
{
    return state.fonts.madeCount();
}

} // namespace headless

void AEInputPadRumble(f32 strength, f32 seconds)
{
    // Rumbles are recorded only while a pad is connected.
    if (engineInput().padConnected()) {
        state.rumbles.push_back({strength, seconds});
    }
}

void AEInputShowCursor(s32 show)
{
    state.cursorShown = show != 0;
}

// Succeeds whatever it is given; nothing is opened.
s32 AESysInit(void*, s32, s32, s32, s32, u32, bool, void*)
{
    return 1;
}

void AESysSetWindowTitle(const char*) {}
void AESysSetFullscreen(bool fullscreen)
{
    state.window.fullscreen = fullscreen;
}

void AESysSetWindowSize(s32 width, s32 height)
{
    if (width > 0 && height > 0) {
        state.window.width = width;
        state.window.height = height;
    }
}

AEWindowState AESysGetWindowState()
{
    return state.window;
}

void AESysSetWindowIcon(const char*) {}

void AESysRequestExit()
{
    state.windowOpen = false;
}
void AESysReset() {}

void AESysFrameStart()
{
    // Only advances the input frame; the frame time stays whatever setFrameTime gave.
    engineInput().beginFrame();
}

void AESysFrameEnd() {}

s32 AESysDoesWindowExist()
{
    // A close request counts as closing only while the game is not holding the close back.
    const bool closed = state.closeRequested && !state.closeHeld;
    return state.windowOpen && !closed ? 1 : 0;
}

void AESysHoldWindowClose(bool hold)
{
    state.closeHeld = hold;
}

bool AESysTakeCloseRequest()
{
    // The request is read and cleared together, so the game sees each request once; after that the
    // window counts as open again.
    const bool requested = state.closeRequested;
    state.closeRequested = false;
    return requested;
}

void AESysExit() {}

f64 AEFrameRateControllerGetFrameTime()
{
    return state.frameTime;
}

f64 AEFrameRateControllerGetFrameRate()
{
    // A frame time of 0 or less gives a frame rate of 0 instead of a division by zero.
    return state.frameTime > 0 ? 1.0 / state.frameTime : 0.0;
}

void AEGfxMeshDraw(AEGfxVertexList* mesh, s32)
{
    if (!mesh) {
        return;
    }
    // Records the render state as it is now, so later setter calls do not change draws already
    // recorded.
    headless::DrawCall call{mesh, state.transform, state.renderMode, state.blendMode,
                            state.transparency, {}, {}, state.texture};
    std::copy(std::begin(state.multiply), std::end(state.multiply), call.multiply);
    std::copy(std::begin(state.add), std::end(state.add), call.add);
    state.draws.push_back(call);
}

void AEGfxSetBackgroundColor(f32 r, f32 g, f32 b)
{
    state.background[0] = r;
    state.background[1] = g;
    state.background[2] = b;
}

void AEGfxSetRenderMode(s32 mode)
{
    state.renderMode = mode;
}

void AEGfxSetBlendMode(s32 mode)
{
    state.blendMode = mode;
}

void AEGfxSetTransparency(f32 alpha)
{
    state.transparency = alpha;
}

void AEGfxSetColorToMultiply(f32 r, f32 g, f32 b, f32 a)
{
    f32 values[4] = {r, g, b, a};
    std::copy(values, values + 4, state.multiply);
}

void AEGfxSetColorToAdd(f32 r, f32 g, f32 b, f32 a)
{
    f32 values[4] = {r, g, b, a};
    std::copy(values, values + 4, state.add);
}

void AEGfxSetTransform(const f32 transform[3][3])
{
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            state.transform.m[row][col] = transform[row][col];
        }
    }
}

AEGfxTexture* AEGfxTextureLoad(const char* path)
{
    std::string native = AENativePath(path);
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument 4 makes stb_image return RGBA whatever the file holds, which the width *
    // height * 4 copy relies on.
    unsigned char* data = stbi_load(native.c_str(), &width, &height, &channels, 4);
    if (!data) {
        return nullptr;
    }
    headless::TextureInfo info{static_cast<u32>(width), static_cast<u32>(height),
                               std::vector<u8>(data, data + width * height * 4), native};
    stbi_image_free(data);
    return keepTexture(std::move(info));
}

AEGfxTexture* AEGfxTextureLoadFromMemory(const u8* pixels, u32 width, u32 height)
{
    if (!pixels || width == 0 || height == 0) {
        return nullptr;
    }
    return keepTexture({width, height, std::vector<u8>(pixels, pixels + width * height * 4), {}});
}

void AEGfxTextureUpdateRows(AEGfxTexture* texture, const u8* rows, u32 firstRow, u32 rowCount)
{
    if (!texture || !rows || firstRow >= texture->info.height) {
        return;
    }
    // Rows past the bottom are dropped: height 10, firstRow 8 and rowCount 5 copy 2 rows. rows
    // must hold count rows of width * 4 bytes.
    const u32 count = std::min(rowCount, texture->info.height - firstRow);
    const size_t rowBytes = static_cast<size_t>(texture->info.width) * 4;
    std::copy(rows, rows + count * rowBytes, texture->info.pixels.begin() + firstRow * rowBytes);
    state.textureRowsUpdated += static_cast<int>(count);
}

void AEGfxTextureSet(AEGfxTexture* texture, f32, f32)
{
    state.texture = texture;
}

void AEGfxTextureUnload(AEGfxTexture* texture)
{
    if (!texture) {
        return;
    }
    // Unloading the bound texture unbinds it, so later draws record no texture.
    if (state.texture == texture) {
        state.texture = nullptr;
    }
    // Destroys the texture; textureLoads keeps counting it.
    std::erase_if(state.textures, [texture](const auto& kept) { return kept.get() == texture; });
}

s8 AEGfxCreateFont(const char* path, s32 pixelSize)
{
    // A null path or a size of 0 or less gives -1 without touching the registry.
    if (!path || pixelSize <= 0) {
        return -1;
    }
    std::string native = AENativePath(path);
    // The lambda runs only when this file and size have not been made yet.
    return state.fonts.acquire(native, pixelSize, [&] { return makeFont(native, pixelSize); });
}

void AEGfxDestroyFont(s8 font)
{
    // Only gives back one hold; the font stays made, and find returns null once no holds are left.
    state.fonts.release(font);
}

void AEGfxPrint(s8 font, const char* text, f32 x, f32 y, f32 scale, f32 r, f32 g, f32 b, f32 a)
{
    const Font* found = findFont(font);
    // Text printed with a released or unknown font, or null text, is not recorded.
    if (!found || !text) {
        return;
    }
    state.prints.push_back(
        {font, text, x, y, scale, {r, g, b, a}, inkBox(*found, text, x, y, scale)});
}

// The width is in the same half-window units as AEGfxPrint: text 144 pixels wide at scale 1 gives
// 144 / 720 = 0.2. The height uses the ascent, whatever the text.
void AEGfxGetPrintSize(s8 font, const char* text, f32 scale, f32* width, f32* height)
{
    const Font* found = findFont(font);
    if (!found || !text) {
        *width = 0;
        *height = 0;
        return;
    }
    *width = textPixelWidth(*found, text) * scale / 720.0f;
    *height = found->ascent * found->pixelScale * scale / 450.0f;
}

AEAudioGroup AEAudioCreateGroup()
{
    AEAudioGroup group{state.nextAudioId++};
    state.audioLog.push_back("create group " + std::to_string(group.id));
    return group;
}

static AEAudio loadAudio(const char* kind, const char* path)
{
    std::string native = AENativePath(path);
    AEAudio audio;
    // For a missing file no id is taken and no path is stored, but the log line is still written;
    // playing that audio then starts no voice.
    if (fileExists(native)) {
        audio.id = state.nextAudioId++;
        state.audioPaths[audio.id] = native;
    }
    state.audioLog.push_back(std::string("load ") + kind + " " + native + " -> " +
                             std::to_string(audio.id));
    return audio;
}

AEAudio AEAudioLoadSound(const char* path)
{
    return loadAudio("sound", path);
}

AEAudio AEAudioLoadMusic(const char* path)
{
    return loadAudio("music", path);
}

static AEAudioVoice startVoice(AEAudio audio, AEAudioGroup group, f32 volume, f32 pan, s32 loops)
{
    auto path = state.audioPaths.find(audio.id);
    if (path == state.audioPaths.end()) {
        // Audio with no stored path starts nothing and returns a default-constructed voice.
        return {};
    }
    const AEAudioVoice voice{state.nextVoiceId++};
    state.voices[voice.id] = {audio.id, group.id, volume, true};
    state.soundsStarted.push_back({path->second, group.id, volume, pan, loops, voice});
    return voice;
}

void AEAudioPlay(AEAudio audio, AEAudioGroup group, f32 volume, f32 pitch, s32 loops)
{
    state.audioLog.push_back("play " + std::to_string(audio.id) + " group " +
                             std::to_string(group.id) + " vol " + formatFloat(volume) + " pitch " +
                             formatFloat(pitch) + " loops " + std::to_string(loops));
    // The voice is started with pan 0; pitch appears only in the log, and the voice handle is
    // dropped.
    startVoice(audio, group, volume, 0, loops);
}

AEAudioVoice AEAudioPlayPanned(AEAudio audio, AEAudioGroup group, f32 volume, f32 pan, s32 loops)
{
    state.audioLog.push_back("play " + std::to_string(audio.id) + " group " +
                             std::to_string(group.id) + " vol " + formatFloat(volume) + " pan " +
                             formatFloat(pan) + " loops " + std::to_string(loops));
    return startVoice(audio, group, volume, pan, loops);
}

bool AEAudioVoicePlaying(AEAudioVoice voice)
{
    auto it = state.voices.find(voice.id);
    return it != state.voices.end() && it->second.playing;
}

void AEAudioSetVoiceVolume(AEAudioVoice voice, f32 volume)
{
    if (auto it = state.voices.find(voice.id); it != state.voices.end()) {
        it->second.volume = volume;
    }
}

void AEAudioStopVoice(AEAudioVoice voice)
{
    state.audioLog.push_back("stop voice " + std::to_string(voice.id));
    if (auto it = state.voices.find(voice.id); it != state.voices.end()) {
        it->second.playing = false;
    }
}

void AEAudioSetGroupVolume(AEAudioGroup group, f32 volume)
{
    state.groupVolumes[group.id] = volume;
    state.audioLog.push_back("group " + std::to_string(group.id) + " volume " + formatFloat(volume));
}

void AEAudioStopGroup(AEAudioGroup group)
{
    state.audioLog.push_back("stop group " + std::to_string(group.id));
    for (auto& [id, voice] : state.voices) {
        // Marks the group's voices as stopped but keeps them, so voiceVolume still reports their
        // last volume.
        voice.playing = voice.playing && voice.group != group.id;
    }
}

void AEAudioUnloadAudio(AEAudio audio)
{
    state.audioLog.push_back("unload " + std::to_string(audio.id));
    for (auto& [id, voice] : state.voices) {
        // Every voice playing this audio stops; voices of other audio keep playing.
        voice.playing = voice.playing && voice.audio != audio.id;
    }
}

void AEAudioUnloadAudioGroup(AEAudioGroup group)
{
    // Only the log line is written; voices and stored paths are left as they are.
    state.audioLog.push_back("unload group " + std::to_string(group.id));
}

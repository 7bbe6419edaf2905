#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SoundCues.h"
#include "core/engine/AEEngine.h"
#include "core/engine/headless/HeadlessControl.h"

namespace {

// Every still image the game loads, with the size it is drawn at on screen.
struct ImageCase {
    const char* path;
    int screenWidth;
    int screenHeight;
};

const ImageCase stillImages[] = {
    {"Assets\\player.png", 18, 42},
    {"Assets\\door-open.png", 48, 90},
    {"Assets\\door-close.png", 48, 90},
    {"Assets\\playerhp.png", 20, 20},
    {"Assets\\Animation\\turret-0.png", 50, 50},
    {"Assets\\Animation\\turret-1.png", 50, 50},
    {"Assets\\Animation\\turret-2.png", 50, 50},
    {"Assets\\Animation\\turret-3.png", 50, 50},
    {"Assets\\Pistols\\norm_pistol.png", 200, 200},
    {"Assets\\Pistols\\rock_pistol.png", 200, 200},
    {"Assets\\Pistols\\laser_pistol.png", 200, 200},
    {"Assets\\Pistols\\lava_pistol.png", 200, 200},
    {"Assets\\Pistols\\tazer_pistol.png", 200, 200},
};

// Every animation the game requests, with the size its frames are drawn at.
struct AnimationCase {
    const char* name;
    int screenWidth;
    int screenHeight;
};

const AnimationCase animations[] = {
    {"door-opening", 48, 90},     {"grunt-move", 50, 50},       {"grunt-attack", 50, 50},
    {"insect-idle", 50, 50},      {"insect-attack", 50, 50},    {"mage-idle", 50, 50},
    {"mage-attack", 50, 50},      {"blackhole-start", 300, 300}, {"blackhole-active", 300, 300},
    {"fireball-active", 50, 50},
};

// The frame lengths of an animation's block, as the animation list gives them; `terminated`
// tells whether the list ended with -1 rather than at a bad token or the end of the file.
struct AnimationBlock {
    bool found = false;
    bool terminated = false;
    std::vector<int> lengths;
};

AnimationBlock readBlock(const std::string& name)
{
    AnimationBlock block;
    std::ifstream file(AENativePath("Assets\\AnimationData.txt"));
    std::string line;
    while (std::getline(file, line)) {
        if (line == name) {
            block.found = true;
            break;
        }
    }
    int length = 0;
    while (block.found && file >> length) {
        if (length == -1) {
            block.terminated = true;
            break;
        }
        block.lengths.push_back(length);
    }
    return block;
}

int totalLength(const AnimationBlock& block)
{
    int total = 0;
    for (int length : block.lengths) {
        total += length;
    }
    return total;
}

// Loads an image through the engine and checks that nearest-neighbour scaling to its on-screen
// size is a whole number of screen pixels per image pixel, so the pixel art stays crisp.
void expectCrispImage(const std::string& path, int screenWidth, int screenHeight)
{
    AEGfxTexture* texture = AEGfxTextureLoad(path.c_str());
    ASSERT_NE(texture, nullptr) << path << " is missing or does not decode";
    const headless::TextureInfo* info = headless::textureInfo(texture);
    ASSERT_NE(info, nullptr);
    EXPECT_GT(info->width, 0u);
    EXPECT_EQ(screenWidth % static_cast<int>(info->width), 0) << path << " is " << info->width << " wide";
    EXPECT_EQ(screenHeight % static_cast<int>(info->height), 0) << path << " is " << info->height << " high";
    AEGfxTextureUnload(texture);
}

} // namespace

TEST(AssetFiles, EveryStillImageLoadsAtAWholeScaleOfItsScreenSize)
{
    for (const ImageCase& image : stillImages) {
        SCOPED_TRACE(image.path);
        expectCrispImage(image.path, image.screenWidth, image.screenHeight);
    }
}

TEST(AssetFiles, EveryRequestedAnimationHasATerminatedBlockAndLoadableFrames)
{
    for (const AnimationCase& animation : animations) {
        SCOPED_TRACE(animation.name);
        AnimationBlock block = readBlock(animation.name);
        ASSERT_TRUE(block.found) << "no block in the animation list";
        EXPECT_TRUE(block.terminated) << "the block does not end with -1";
        ASSERT_FALSE(block.lengths.empty());
        for (size_t k = 0; k < block.lengths.size(); ++k) {
            EXPECT_GT(block.lengths[k], 0) << "frame " << k << " would never be shown";
            expectCrispImage("Assets\\Animation\\" + std::string(animation.name) + "-" + std::to_string(k) + ".png",
                             animation.screenWidth, animation.screenHeight);
        }
    }
}

TEST(AssetFiles, OpeningDoorOutlastsTheEntranceDoorsEightyFrameCountdown)
{
    // The entrance door plays the animation backwards from counter 80; with a longer cycle its first
    // picture is the open door rather than a flash of the closed one.
    const int total = totalLength(readBlock("door-opening"));
    EXPECT_GT(total, 80);
    EXPECT_LE(total, 100);
}

TEST(AssetFiles, GruntAttackLastsSixtyFrames)
{
    // The grunt may attack again once its attack has run for 60 frames.
    EXPECT_EQ(totalLength(readBlock("grunt-attack")), 60);
}

TEST(AssetFiles, SoundsAreNonTrivialMp3Files)
{
    struct SoundCase {
        std::string path;
        std::uintmax_t minimumBytes;
        std::uintmax_t maximumBytes;
    };
    std::vector<SoundCase> sounds = {
        {"Assets/bouken.mp3", 200 * 1024, 2 * 1024 * 1024},
        {"Assets/depths.mp3", 200 * 1024, 2 * 1024 * 1024},
        {"Assets/hearth.mp3", 200 * 1024, 2 * 1024 * 1024},
        {"Assets/victory.mp3", 64 * 1024, 1024 * 1024},
    };
    // An effect lasts at most about a second and a half: 24 KB at its 128 kbps.
    for (int effect = 0; effect < soundEffectCount; ++effect) {
        const std::string name = soundEffectName(static_cast<SoundEffect>(effect));
        sounds.push_back({"Assets/Sounds/" + name + ".mp3", 256, 32 * 1024});
    }
    for (const SoundCase& sound : sounds) {
        SCOPED_TRACE(sound.path);
        const std::string path = AENativePath(sound.path);
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::uintmax_t size = std::filesystem::file_size(path);
        EXPECT_GE(size, sound.minimumBytes);
        EXPECT_LE(size, sound.maximumBytes);
        std::ifstream file(path, std::ios::binary);
        unsigned char head[3] = {};
        file.read(reinterpret_cast<char*>(head), 3);
        const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
        const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || frameSync) << "does not start like an MP3 stream";
    }
}

TEST(AssetFiles, BothFontsLoadAndMeasureText)
{
    const char* fonts[] = {"Assets/buggy-font.ttf", "Assets/liberation-mono.ttf", "Assets\\liberation-mono.ttf"};
    for (const char* path : fonts) {
        SCOPED_TRACE(path);
        s8 font = AEGfxCreateFont(path, 72);
        ASSERT_GE(font, 0);
        f32 width = 0.0f;
        f32 height = 0.0f;
        AEGfxGetPrintSize(font, "Start Game 0123456789.:!?", 1.0f, &width, &height);
        EXPECT_GT(width, 0.0f);
        EXPECT_GT(height, 0.0f);
        AEGfxDestroyFont(font);
    }
}

/*
 * Tests the animation manager, which reads frame blocks by name from Assets/AnimationData.txt,
 * loads one texture per image and draws the image a frame counter selects. The drawing goes
 * through the headless renderer, whose recorded draw calls and textures the tests inspect. Each
 * test writes its own list file and one-pixel PNGs into a scratch folder and loads an animation.
 * It then checks the image chosen, the finished-cycle flag, the mesh and the transform of the
 * draw, or the parsed counts and the error lines printed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "core/engine/headless/HeadlessControl.h"
#include "objects/AnimationManager.h"
#include "objects/GameObject.h"
#include "render/Camera.h"
#include "render/RenderTestSupport.h"
#include "render/Renderer.h"

namespace {

namespace fs = std::filesystem;

// Runs each test inside a scratch folder holding its own Assets/AnimationData.txt and images, so
// the fixed asset paths resolve to files the test wrote.
class AnimationManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from fresh headless records and an initialised renderer. The camera at
        // (717, 447) over a 1440 by 900 view is why expected screen positions subtract 717 and
        // 447.
        headless::reset();
        Renderer::instance().init();
        camera.init({717, 447}, 0, 1440, 900);
        repository = fs::current_path();
        // The process id and the test name keep the scratch folders of concurrent test processes
        // and of different tests apart; remove_all first clears a folder left behind by an aborted
        // run.
        scratch = fs::temp_directory_path() /
                  ("grainfire-animation-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        fs::create_directories(scratch / "Assets" / "Animation");
        // Switching the working directory makes the relative Assets/... paths, both those the
        // manager reads and those the helpers write, resolve inside the scratch folder.
        fs::current_path(scratch);
    }

    void TearDown() override
    {
        // The working directory is restored before the scratch folder is removed, so the process
        // is not left inside a deleted directory; the renderer singleton is then destroyed so the
        // next SetUp builds a new one.
        fs::current_path(repository);
        fs::remove_all(scratch);
        Renderer::instance().freeMeshes();
        Renderer::destroyInstance();
    }

    static void writeList(const std::string& text)
    {
        // Binary mode writes the text byte for byte, so the \r\n endings in the block test reach
        // the parser unchanged on every platform.
        std::ofstream("Assets/AnimationData.txt", std::ios::binary) << text;
    }

    // One-pixel images name-0.png .. name-(count-1).png.
    static void writeImages(const std::string& name, int count)
    {
        for (int k = 0; k < count; ++k) {
            // The red byte holds the image's index k, which lastImageDrawn reads back to tell
            // which image a draw used.
            const unsigned char pixel[4] = {static_cast<unsigned char>(k), 0, 0, 255};
            std::string path = "Assets/Animation/" + name + "-" + std::to_string(k) + ".png";
            // ASSERT inside a void helper leaves only this helper; the calling test keeps running.
            ASSERT_NE(stbi_write_png(path.c_str(), 1, 1, 4, pixel, 4), 0);
        }
    }

    // The image index of the texture drawn by the last draw call, -1 when nothing was drawn.
    static int lastImageDrawn()
    {
        if (headless::draws().empty()) {
            return -1;
        }
        const headless::TextureInfo* info = headless::textureInfo(headless::draws().back().texture);
        // -2 tells a draw whose texture the headless layer does not know apart from no draw at all
        // (-1).
        return info ? info->pixels[0] : -2;
    }

    static const AnimationChain* chainNamed(const AnimationManager& manager,
                                            const std::string& name)
    {
        // Linear search by name, returning a pointer into the manager's own chain list, or nullptr
        // when no chain has that name; callers use it at once.
        for (const AnimationChain& chain : manager.getAnimations()) {
            if (chain.name == name) {
                return &chain;
            }
        }
        return nullptr;
    }

    fs::path repository;
    fs::path scratch;
    Camera camera;
    AnimationManager animations;
};

TEST_F(AnimationManagerTest, CounterPicksTheImageAndReportsEachCompletedCycle)
{
    // Two images of four frames each give a cycle of 8: counter % 8 from 0 to 3 shows image 0 and
    // from 4 to 7 shows image 1. The flag is true at 8 and 16 but not at 0. 8005 % 8 = 5 and
    // 4294967295 % 8 = 7 both land on image 1.
    writeList("walk\n4 4 -1\n");
    writeImages("walk", 2);
    animations.loadAnimation("walk");

    struct Case {
        uint32_t counter;
        int image;
        bool cycleDone;
    };
    const Case cases[] = {
        {0, 0, false},  {1, 0, false},  {3, 0, false},  {4, 1, false},      {7, 1, false},
        {8, 0, true},   {9, 0, false},  {12, 1, false}, {15, 1, false},     {16, 0, true},
        {8005, 1, false}, {UINT32_MAX, 1, false},
    };
    for (const Case& c : cases) {
        headless::clearRecords();
        bool done = animations.draw("walk", 100, 100, 30, 30, c.counter, 1, camera);
        EXPECT_EQ(done, c.cycleDone) << c.counter;
        EXPECT_EQ(lastImageDrawn(), c.image) << c.counter;
    }
}

TEST_F(AnimationManagerTest, ImagesWithoutFramesAreNeverShown)
{
    testing::internal::CaptureStderr();
    // The counts 2, 0, -7 and 3 give a cycle of 5, because the zero and the negative image add no
    // frames. Counters 0 and 1 show image 0, counters 2 to 4 show image 3, and 5 wraps back to
    // image 0.
    writeList("blink\n2 0 -7 3 -1\n");
    writeImages("blink", 4);
    animations.loadAnimation("blink");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("negative frame count"),
              std::string::npos);

    const int expected[] = {0, 0, 3, 3, 3, 0};
    for (uint32_t counter = 0; counter < 6; ++counter) {
        animations.draw("blink", 0, 0, 10, 10, counter, 1, camera);
        EXPECT_EQ(lastImageDrawn(), expected[counter]) << counter;
    }
}

TEST_F(AnimationManagerTest, FacingZeroMirrorsAndDrawShiftsHalfACell)
{
    // Facing 0 picks mesh 1 and facings 1 and -1 pick mesh 0. The centre is the world point less 3
    // less the camera, 800 - 3 - 717 = 80, and the corner at local (0.5, 0.5) lies half of the 20
    // by 30 size away.
    writeList("walk\n4 -1\n");
    writeImages("walk", 1);
    animations.loadAnimation("walk");
    Renderer& renderer = Renderer::instance();

    struct Case {
        int facing;
        int mesh;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}, Case{-1, 0}}) {
        headless::clearRecords();
        animations.draw("walk", 800, 500, 20, 30, 0, c.facing, camera);
        ASSERT_EQ(headless::draws().size(), 1u);
        const headless::DrawCall& call = headless::draws()[0];
        EXPECT_EQ(call.mesh, renderer.mesh(c.mesh)) << c.facing;
        EXPECT_EQ(call.renderMode, AE_GFX_RM_TEXTURE);
        EXPECT_EQ(call.blendMode, AE_GFX_BM_BLEND);
        AEVec2 centre = mapped(call, {0, 0});
        AEVec2 corner = mapped(call, {0.5f, 0.5f});
        EXPECT_FLOAT_EQ(centre.x, 800 - 3 - 717);
        EXPECT_FLOAT_EQ(centre.y, 500 - 3 - 447);
        EXPECT_FLOAT_EQ(corner.x - centre.x, 10);
        EXPECT_FLOAT_EQ(corner.y - centre.y, 15);
    }
}

TEST_F(AnimationManagerTest, DrawRotatedIsNeverMirroredAndCentredExactly)
{
    // Two images of two frames give a cycle of 4, so counter 4 shows image 0 and reports a
    // finished cycle. Unlike draw, the centre carries no 3-pixel shift and mesh 0 is used.
    writeList("fireball-active\n2 2 -1\n");
    writeImages("fireball-active", 2);
    animations.loadAnimation("fireball-active");

    EXPECT_TRUE(animations.drawRotated("fireball-active", 800, 500, 20, 10, 4, camera, 90));
    ASSERT_EQ(headless::draws().size(), 1u);
    const headless::DrawCall& call = headless::draws()[0];
    EXPECT_EQ(call.mesh, Renderer::instance().mesh(0));
    EXPECT_EQ(lastImageDrawn(), 0);
    AEVec2 centre = mapped(call, {0, 0});
    // Local (0.5, 0) is the middle of the right edge; after 90 degrees it sits 10 pixels, half the
    // width of 20, above the centre.
    AEVec2 right = mapped(call, {0.5f, 0});
    EXPECT_FLOAT_EQ(centre.x, 800 - 717);
    EXPECT_FLOAT_EQ(centre.y, 500 - 447);
    // Turned a quarter: the sprite's right edge now points up.
    EXPECT_NEAR(right.x - centre.x, 0, 1e-4);
    EXPECT_NEAR(right.y - centre.y, 10, 1e-4);
}

TEST_F(AnimationManagerTest, DrawObjectUsesThePositionAndSize)
{
    // The Box overrides do nothing, so only position and size reach drawObject. Counter 3 on a
    // 3-frame cycle finishes it, and the 0 after the counter selects mesh 1. The corner is 300 - 3
    // - 717 + 40 / 2 = -400 across and 200 - 3 - 447 + 60 / 2 = -220 up.
    writeList("grunt-move\n3 -1\n");
    writeImages("grunt-move", 1);
    animations.loadAnimation("grunt-move");
    struct Box : GameObject {
        void update(double, std::vector<GameObject*>&, CellParticleSystem&,
                    CellularMatrix&) override
        {
        }
        void draw(AnimationManager&, Camera&) override {}
    } object;
    object.position = {300, 200};
    object.size = {40, 60};

    EXPECT_TRUE(animations.drawObject("grunt-move", object, 3, 0, camera));
    const headless::DrawCall& call = headless::draws().back();
    EXPECT_EQ(call.mesh, Renderer::instance().mesh(1));
    AEVec2 corner = mapped(call, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(corner.x, 300 - 3 - 717 + 20);
    EXPECT_FLOAT_EQ(corner.y, 200 - 3 - 447 + 30);
}

TEST_F(AnimationManagerTest, EachNameIsLoadedOnceAndAnnounced)
{
    writeList("walk\n4 4 -1\n");
    writeImages("walk", 2);
    // The second load of the same name prints nothing and loads no texture, so the count of 2 is
    // the two images. Even after unloadAll frees them, loading walk again leaves the count at 2.
    testing::internal::CaptureStdout();
    animations.loadAnimation("walk");
    animations.loadAnimation("walk");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Loading animation: walk\n");
    EXPECT_EQ(headless::textureLoadCount(), 2);
    EXPECT_EQ(animations.getAnimations().size(), 1u);

    animations.unloadAll();
    EXPECT_EQ(headless::texturesLoaded(), 0);
    animations.loadAnimation("walk");
    EXPECT_EQ(headless::textureLoadCount(), 2);
}

TEST_F(AnimationManagerTest, BlocksSpanLinesAndEndAtTheNextNameWithoutMinusOne)
{
    // Text before the first block is skipped, and the counts for walk run over three lines until
    // -1. The block for run has no -1 and ends where jump begins, giving 5 + 6 = 11. walk-fast,
    // with \r\n endings, is read as its own name and not as walk.
    writeList("intro text\nwalk\n1\n2\n3 -1\n\nrun\n5 6\njump\n7 -1\nwalk-fast\r\n8 -1\r\n");
    for (const char* name : {"walk", "run", "jump", "walk-fast"}) {
        animations.loadAnimation(name);
    }
    struct Case {
        const char* name;
        std::vector<int32_t> frames;
        uint32_t total;
    };
    const Case cases[] = {
        {"walk", {1, 2, 3}, 6}, {"run", {5, 6}, 11}, {"jump", {7}, 7}, {"walk-fast", {8}, 8}};
    for (const Case& c : cases) {
        const AnimationChain* chain = chainNamed(animations, c.name);
        ASSERT_NE(chain, nullptr) << c.name;
        std::vector<int32_t> frames;
        for (const AnimationFrame& frame : chain->frameList) {
            frames.push_back(frame.frames);
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(chain->totalFrames, c.total) << c.name;
    }
}

TEST_F(AnimationManagerTest, MissingListOrBlockGivesOneLineAndAnAnimationThatDrawsNothing)
{
    struct Case {
        bool writeFile;
        const char* error;
    };
    const Case cases[] = {
        {false, "Animation \"door-opening\": cannot open Assets/AnimationData.txt\n"},
        {true, "Animation \"door-opening\": no block in Assets/AnimationData.txt\n"},
    };
    for (const Case& c : cases) {
        // The first case has no list file at all and the second a list without a door-opening
        // block; each case uses a new manager, so no earlier load is reused.
        fs::remove("Assets/AnimationData.txt");
        if (c.writeFile) {
            writeList("walk\n4 -1\n");
        }
        AnimationManager manager;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Even when loaded twice, the manager must print the error once and never announce the
        // load. It must still leave an empty chain under that name, whose zero-length cycle makes
        // draw and drawRotated return false without drawing.
        manager.loadAnimation("door-opening");
        manager.loadAnimation("door-opening");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

        const AnimationChain* chain = chainNamed(manager, "door-opening");
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->totalFrames, 0u);
        headless::clearRecords();
        for (uint32_t counter : {0u, 1u, 8u}) {
            EXPECT_FALSE(manager.draw("door-opening", 0, 0, 10, 10, counter, 1, camera));
            EXPECT_FALSE(manager.drawRotated("door-opening", 0, 0, 10, 10, counter, camera, 0));
        }
        EXPECT_TRUE(headless::draws().empty());
    }
}

TEST_F(AnimationManagerTest, UnknownNameDrawsNothing)
{
    EXPECT_FALSE(animations.draw("never-loaded", 0, 0, 10, 10, 0, 1, camera));
    EXPECT_TRUE(headless::draws().empty());
}

TEST_F(AnimationManagerTest, RunawayBlockStopsAtTheImageCap)
{
    // This writes 1000 counts of one with no -1 and no following name, so the parser keeps
    // maxImages images and warns once.
    std::string list = "smoke\n";
    for (int i = 0; i < 1000; ++i) {
        list += "1 ";
    }
    writeList(list);
    testing::internal::CaptureStderr();
    animations.loadAnimation("smoke");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Animation \"smoke\": more than 256 images, the rest are ignored\n");
    EXPECT_EQ(chainNamed(animations, "smoke")->frameList.size(),
              static_cast<size_t>(AnimationManager::maxImages));
}

TEST_F(AnimationManagerTest, CycleLengthThatWrapsToZeroIsNeverDrawn)
{
    // 2147483647 + 2147483647 + 2 = 2^32, which wraps to 0 in the unsigned 32-bit total; a zero
    // total draws nothing and returns false, as an empty animation does.
    writeList("huge\n2147483647 2147483647 2 -1\n");
    animations.loadAnimation("huge");
    EXPECT_EQ(chainNamed(animations, "huge")->totalFrames, 0u);
    EXPECT_FALSE(animations.draw("huge", 0, 0, 10, 10, 5, 1, camera));
    EXPECT_TRUE(headless::draws().empty());
}

} // namespace

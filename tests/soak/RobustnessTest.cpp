// Broken or missing assets: the game says so once where it has something to say, and the scenes go
// on stepping and drawing under random play.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "objects/BluePlayer.h"
#include "tests/soak/SoakSupport.h"

using namespace soak;

namespace {

constexpr int robustSteps = 300;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class BrokenAssetsTest : public RealLevelsTest {
protected:
    // The scratch tree links every asset to the real one; these put a file of its own in place.
    void replaceAsset(const std::string& relative, const std::string& contents)
    {
        fs::path file = root / "Assets" / relative;
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << contents;
    }

    void removeAsset(const std::string& relative) { fs::remove(root / "Assets" / relative); }

    static std::string realAsset(const std::string& relative)
    {
        std::ifstream in(fs::path("Assets") / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Starts a scene with the first step and returns what the load wrote to stderr.
    static std::string startCapturingStderr(Scene* scene, RandomPlayer& player)
    {
        ::testing::internal::CaptureStderr();
        SceneManager::instance().pushScene(scene);
        player.step();
        return ::testing::internal::GetCapturedStderr();
    }
};

} // namespace

TEST_F(BrokenAssetsTest, LevelFileCutInHalfIsReportedOnceAndTheLevelPlaysOn)
{
    std::string level = realAsset("Levels/out-level1.txt");
    replaceAsset("Levels/out-level1.txt", level.substr(0, level.size() / 2));
    RandomPlayer player(soakSeed(5000), '1');
    std::vector<std::string> lines = linesOf(startCapturingStderr(new SceneGame(0), player));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("out-level1.txt"), std::string::npos) << lines[0];
    ASSERT_NE(topScene(), nullptr);
    soak(player, robustSteps);
}

TEST_F(BrokenAssetsTest, GarbagePlayerImageLeavesANullTextureAndDrawingGoesOn)
{
    replaceAsset("player.png", "\x89PNG\r\n\x1a\n this is no image at all");
    RandomPlayer player(soakSeed(5001), '1');
    SceneManager::instance().pushScene(new SceneGame(0));
    player.step();
    auto* game = dynamic_cast<SceneGame*>(topScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(static_cast<BluePlayer*>(game->getObjects().at(0))->texture, nullptr);
    soak(player, robustSteps);
    EXPECT_FALSE(headless::draws().empty());
}

// Every animation a level asks for is reported once, by name, however often the level restarts.
TEST_F(BrokenAssetsTest, EmptyAnimationListReportsEachAnimationOnceAndTheLevelPlaysOn)
{
    replaceAsset("AnimationData.txt", "");
    RandomPlayer player(soakSeed(5002), '1');
    ::testing::internal::CaptureStderr();
    SceneManager::instance().pushScene(new SceneGame(3)); // insects, turrets and a mage
    soak(player, robustSteps);
    std::vector<std::string> lines = linesOf(::testing::internal::GetCapturedStderr());
    ASSERT_FALSE(lines.empty());
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end()) << "a line repeats";
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind("Animation \"", 0), 0u) << line;
    }
    EXPECT_FALSE(headless::draws().empty());
}

// The widgets say that their font is missing when they are made, not every frame; text in the
// scenes' own fonts just is not printed.
TEST_F(BrokenAssetsTest, MissingFontsAreReportedByTheWidgetsAndEveryScreenGoesOn)
{
    removeAsset("buggy-font.ttf");
    removeAsset("liberation-mono.ttf");
    SceneManager::instance().pushScene(new SceneGame(0));
    step();
    ::testing::internal::CaptureStderr();
    headless::pressKey(AEVK_ESCAPE);
    step(2);
    ASSERT_NE(dynamic_cast<ScenePause*>(topScene()), nullptr);
    std::vector<std::string> opening = linesOf(::testing::internal::GetCapturedStderr());
    ASSERT_FALSE(opening.empty());
    for (const std::string& line : opening) {
        EXPECT_EQ(line, "Failed to load UI font!");
    }

    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 60; ++i) {
        step();
        SceneManager::instance().draw(1.0 / 60.0);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(dynamic_cast<ScenePause*>(topScene()), nullptr);
    headless::releaseKey(AEVK_ESCAPE);

    RandomPlayer player(soakSeed(5003), '1');
    player.finishLevelsAfter(200);
    soak(player, 3 * robustSteps);
}

TEST_F(BrokenAssetsTest, MissingSoundsGiveNoHandlesAndTheSettingsSceneGoesOn)
{
    removeAsset("hearth.mp3");
    removeAsset("Sounds");
    RandomPlayer player(soakSeed(5004), '3');
    ::testing::internal::CaptureStderr();
    SceneManager::instance().pushScene(new SceneSetting(0));
    player.step();
    const std::string complaints = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(complaints.find("cannot load the music Assets/hearth.mp3"), std::string::npos);
    EXPECT_NE(complaints.find("cannot load the sound Assets/Sounds/explosion.mp3"),
              std::string::npos);
    const std::vector<std::string>& log = headless::audioLog();
    for (const char* file : {"Sounds/explosion.mp3", "hearth.mp3"}) {
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [file](const std::string& line) {
            return line.find(file) != std::string::npos && line.ends_with("-> -1");
        })) << file;
    }
    soak(player, robustSteps);
    EXPECT_FALSE(headless::draws().empty());
}

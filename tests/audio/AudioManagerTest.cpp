#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/engine/headless/HeadlessControl.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
    void TearDown() override { AudioManager::shutdown(); }

    static std::vector<std::string> logLinesStartingWith(const std::string& prefix)
    {
        std::vector<std::string> lines;
        for (const std::string& line : headless::audioLog()) {
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    static std::string groupLine(AEAudioGroup group, const std::string& volume)
    {
        return "group " + std::to_string(group.id) + " volume " + volume;
    }
};

TEST_F(AudioManagerTest, SecondLoadOfANameKeepsTheFirstFile)
{
    AudioManager& audio = AudioManager::instance();
    audio.load("SFX", "Assets/first.mp3", false);
    audio.load("SFX", "Assets/second.mp3", true);

    std::vector<std::string> loads = logLinesStartingWith("load ");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].rfind("load sound Assets/first.mp3", 0), 0u) << loads[0];
}

TEST_F(AudioManagerTest, PlayChoosesTheGroupByTheCallNotByHowTheSoundWasLoaded)
{
    AudioManager& audio = AudioManager::instance();
    audio.load("BGM", "Assets/music.mp3", true);
    headless::clearRecords();

    testing::internal::CaptureStdout();
    audio.play("BGM", false, 0.5f, 1.0f, 0);
    audio.play("BGM", true, 1.0f, 1.0f, -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "currently playing: BGM\ncurrently playing: BGM\n");

    std::vector<std::string> plays = logLinesStartingWith("play ");
    ASSERT_EQ(plays.size(), 2u);
    std::string sfx = std::to_string(audio.getSFXGroup().id);
    std::string bgm = std::to_string(audio.getBGMGroup().id);
    EXPECT_NE(plays[0].find("group " + sfx + " vol 0.5 pitch 1 loops 0"), std::string::npos);
    EXPECT_NE(plays[1].find("group " + bgm + " vol 1 pitch 1 loops -1"), std::string::npos);
}

TEST_F(AudioManagerTest, GroupVolumesAreMasterTimesTheirOwnVolume)
{
    AudioManager& audio = AudioManager::instance();
    audio.setSFXVolume(0.3f);
    audio.setMasterVolume(0.5f);
    audio.setBGMVolume(0.8f);
    EXPECT_FLOAT_EQ(headless::groupVolume(audio.getBGMGroup()), 0.4f);
    EXPECT_FLOAT_EQ(headless::groupVolume(audio.getSFXGroup()), 0.15f);

    audio.setMasterVolume(1.0f);
    EXPECT_FLOAT_EQ(headless::groupVolume(audio.getBGMGroup()), 0.8f);
    EXPECT_FLOAT_EQ(headless::groupVolume(audio.getSFXGroup()), 0.3f);
    EXPECT_FLOAT_EQ(audio.getSFXVolume(), 0.3f);
}

TEST_F(AudioManagerTest, EverySetterAppliesBothGroupsEffectsFirst)
{
    using Setter = void (AudioManager::*)(float);
    struct Case {
        Setter setter;
        const char* sfxVolume;
        const char* bgmVolume;
    };
    const Case cases[] = {
        {&AudioManager::setSFXVolume, "0.25", "1"},
        {&AudioManager::setBGMVolume, "1", "0.25"},
        {&AudioManager::setMasterVolume, "0.25", "0.25"},
    };
    for (const Case& c : cases) {
        AudioManager::shutdown();
        AudioManager& audio = AudioManager::instance();
        headless::clearRecords();
        (audio.*c.setter)(0.25f);
        std::vector<std::string> expected = {groupLine(audio.getSFXGroup(), c.sfxVolume),
                                             groupLine(audio.getBGMGroup(), c.bgmVolume)};
        EXPECT_EQ(headless::audioLog(), expected);
    }
}

TEST_F(AudioManagerTest, PlayBeforeLoadPrintsTheLineAndPlaysNothing)
{
    testing::internal::CaptureStdout();
    AudioManager::instance().play("SFX", false, 1.0f, 1.0f, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Audio: \"SFX\" has not been loaded\n");
    EXPECT_TRUE(logLinesStartingWith("play ").empty());
}

TEST_F(AudioManagerTest, ShutdownReleasesEverythingAndTheNextManagerStartsAfresh)
{
    AudioManager& first = AudioManager::instance();
    first.load("SFX", "Assets/effect.mp3", false);
    first.setMasterVolume(0.5f);
    AEAudioGroup oldSfx = first.getSFXGroup();
    AEAudioGroup oldBgm = first.getBGMGroup();
    headless::clearRecords();

    AudioManager::shutdown();
    std::vector<std::string> expected = {"unload -1", "unload group " + std::to_string(oldSfx.id),
                                         "unload group " + std::to_string(oldBgm.id)};
    EXPECT_EQ(headless::audioLog(), expected);

    AudioManager& second = AudioManager::instance();
    EXPECT_NE(second.getSFXGroup().id, oldSfx.id);
    EXPECT_FLOAT_EQ(second.getBGMGroupVolume(), 1.0f);
    testing::internal::CaptureStdout();
    second.play("SFX", false, 1.0f, 1.0f, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Audio: \"SFX\" has not been loaded\n");
}

} // namespace

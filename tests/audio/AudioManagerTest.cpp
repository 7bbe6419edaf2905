/*
 * Checks the audio manager's volume mixing and teardown against the headless audio backend. The
 * backend records each group volume change, each load and each unload as a line of text in
 * headless::audioLog. Every test starts from headless::reset and ends with AudioManager::shutdown,
 * so instance() hands each test a manager that starts afresh.
 */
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

    // rfind with position 0 can only match at the start, so this is a starts-with test.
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

    // Builds the exact log line the backend writes when a group's volume is set.
    static std::string groupLine(AEAudioGroup group, const std::string& volume)
    {
        return "group " + std::to_string(group.id) + " volume " + volume;
    }
};

// Each group's volume is the master volume times the group's own: 0.5 × 0.8 = 0.4 and 0.5 × 0.3 =
// 0.15. Setting the effects volume before the master shows that the own volume is kept and applied
// again. After master goes back to 1, getSFXVolume still reports the own 0.3, not a product.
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

// Each case starts from a new manager with every volume at 1, so the group the setter leaves alone
// logs "1". This shows that every setter rewrites both groups, the effects line first.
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
        // The manager is made afresh, and clearRecords drops whatever instance() logged, so the
        // log holds only the setter's two lines.
        AudioManager::shutdown();
        AudioManager& audio = AudioManager::instance();
        headless::clearRecords();
        (audio.*c.setter)(0.25f);
        std::vector<std::string> expected = {groupLine(audio.getSFXGroup(), c.sfxVolume),
                                             groupLine(audio.getBGMGroup(), c.bgmVolume)};
        EXPECT_EQ(headless::audioLog(), expected);
    }
}

TEST_F(AudioManagerTest, ShutdownReleasesEverythingAndTheNextManagerStartsAfresh)
{
    AudioManager& first = AudioManager::instance();
    first.playMusic("Assets/bouken.mp3", true);
    first.playEffect(SoundEffect::Jump);
    first.setMasterVolume(0.5f);
    AEAudioGroup oldSfx = first.getSFXGroup();
    AEAudioGroup oldBgm = first.getBGMGroup();
    const std::vector<std::string> loads = logLinesStartingWith("load ");
    // Two loads are expected: the music and the jump effect.
    ASSERT_EQ(loads.size(), 2u);
    headless::clearRecords();

    AudioManager::shutdown();
    std::vector<std::string> expected;
    for (const std::string& load : loads) {
        // The name of each unload is taken from after the last space of its load line.
        expected.push_back("unload " + load.substr(load.rfind(' ') + 1));
    }
    // The groups are unloaded after every sound, the effects group before the music group.
    expected.push_back("unload group " + std::to_string(oldSfx.id));
    expected.push_back("unload group " + std::to_string(oldBgm.id));
    EXPECT_EQ(headless::audioLog(), expected);
    EXPECT_EQ(headless::voicesPlaying(oldSfx) + headless::voicesPlaying(oldBgm), 0);

    AudioManager& second = AudioManager::instance();
    // A new group id, a music volume back at 1 and no music playing show that nothing carried over
    // from the first manager.
    EXPECT_NE(second.getSFXGroup().id, oldSfx.id);
    EXPECT_FLOAT_EQ(second.getBGMGroupVolume(), 1.0f);
    EXPECT_EQ(second.musicPlaying(), "");
}

} // namespace

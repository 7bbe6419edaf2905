/*
 * Tests how effects and music are mixed: placeEffect's pan and distance fall-off, the voice limit
 * and retrigger gap applied as effects start, muting by a zero volume, and the music fader's
 * cross-fade. Results are read from the headless backend's records of sounds started, voices
 * playing and voice volumes. Time moves only through AudioManager::update, so fades and retrigger
 * gaps advance by the seconds passed there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/EffectPlacement.h"
#include "audio/EffectVoices.h"
#include "audio/MusicFader.h"
#include "core/engine/headless/HeadlessControl.h"

namespace {

class EffectMixingTest : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }
    void TearDown() override { AudioManager::shutdown(); }

    // Keeps the paths of sounds started in the given group, in the order they started.
    static std::vector<std::string> startedIn(AEAudioGroup group)
    {
        std::vector<std::string> paths;
        for (const headless::SoundStart& start : headless::soundsStarted()) {
            if (start.group == group.id) {
                paths.push_back(start.path);
            }
        }
        return paths;
    }

    static std::string effectPath(SoundEffect effect)
    {
        return std::string("Assets/Sounds/") + soundEffectName(effect) + ".mp3";
    }

    // The loops over 0 to soundEffectCount rely on this cast, so the effects must be numbered from
    // 0 with no gaps.
    static SoundEffect effectNumber(int index) { return static_cast<SoundEffect>(index); }
};

// The expected pans lie on a line, 0.8 × (screenX / 720 − 1), clamped at ±0.8; for example, 360
// gives 0.8 × (0.5 − 1) = −0.4. The volumes stay at 1 up to 150, come to 0.65 at 700, and never
// drop below 0.3.
TEST_F(EffectMixingTest, PlacementPansByTheScreenSideAndQuietensWithDistance)
{
    struct Case {
        float screenX;
        float distance;
        float volume;
        float pan;
    };
    const Case cases[] = {
        {720, 0, 1.0f, 0.0f},      // at the player, mid-screen
        {0, 150, 1.0f, -0.8f},     // the left edge: leaning left, but not into one ear alone
        {1440, 150, 1.0f, 0.8f},   // the right edge
        {-300, 150, 1.0f, -0.8f},  // off the screen: as far as the edge
        {360, 700, 0.65f, -0.4f},  // halfway out: halfway down to the murmur
        {1080, 5000, 0.3f, 0.4f},  // across the level: a murmur, never silence
    };
    for (const Case& c : cases) {
        // 1440 is the screen width the screen x positions are measured against.
        const EffectPlacement placed = placeEffect(c.screenX, 1440, c.distance);
        EXPECT_NEAR(placed.volume, c.volume, 1e-5f) << c.screenX << ", " << c.distance;
        EXPECT_NEAR(placed.pan, c.pan, 1e-5f) << c.screenX << ", " << c.distance;
    }
}

TEST_F(EffectMixingTest, EveryEffectLoadsFromItsOwnFile)
{
    AudioManager& audio = AudioManager::instance();
    audio.loadEffects();
    for (int index = 0; index < soundEffectCount; ++index) {
        // Each effect is played once. Every one must appear as started, even those past the voice
        // limit.
        audio.playEffect(effectNumber(index));
    }
    std::vector<std::string> expected;
    for (int index = 0; index < soundEffectCount; ++index) {
        expected.push_back(effectPath(effectNumber(index)));
    }
    // Only 12 voices at once: the rest of the list took turns giving way.
    EXPECT_EQ(startedIn(audio.getSFXGroup()), expected);
}

TEST_F(EffectMixingTest, TheSameEffectWithinTheRetriggerGapSoundsOnce)
{
    AudioManager& audio = AudioManager::instance();
    // Twenty calls at the same moment start only one Hiss. A different effect (FireCatch) is not
    // held back by Hiss's gap.
    for (int grain = 0; grain < 20; ++grain) {
        audio.playEffect(SoundEffect::Hiss);
    }
    audio.playEffect(SoundEffect::FireCatch);
    // Half a gap later Hiss is still held back. After a further full gap, 1.5 gaps in all, it
    // starts again, giving the third start.
    audio.update(EffectVoices::retriggerGap / 2);
    audio.playEffect(SoundEffect::Hiss);
    const std::vector<std::string> once = {effectPath(SoundEffect::Hiss),
                                           effectPath(SoundEffect::FireCatch)};
    EXPECT_EQ(startedIn(audio.getSFXGroup()), once);

    audio.update(EffectVoices::retriggerGap);
    audio.playEffect(SoundEffect::Hiss);
    EXPECT_EQ(startedIn(audio.getSFXGroup()).size(), 3u);
}

TEST_F(EffectMixingTest, AtTheVoiceLimitTheQuietestGivesWayAndAQuieterSoundIsDropped)
{
    AudioManager& audio = AudioManager::instance();
    const AEAudioGroup effects = audio.getSFXGroup();
    // The first voice is the quietest, the rest equally loud.
    for (int index = 0; index < EffectVoices::voiceLimit; ++index) {
        // Voice 0 is played at 0.4 and every other voice at 0.8.
        audio.playEffect(effectNumber(index), {index == 0 ? 0.4f : 0.8f, 0});
    }
    ASSERT_EQ(headless::voicesPlaying(effects), EffectVoices::voiceLimit);
    const std::vector<headless::SoundStart> first = headless::soundsStarted();

    // The new sound is quieter than every playing voice, so it is dropped and nothing new is
    // recorded as started.
    audio.playEffect(effectNumber(EffectVoices::voiceLimit), {0.3f, 0});
    EXPECT_EQ(headless::soundsStarted().size(), first.size()) << "quieter than every voice";

    // An equally loud newcomer replaces the 0.4 voice, and the count stays at the limit.
    audio.playEffect(effectNumber(EffectVoices::voiceLimit + 1), {0.8f, 0});
    EXPECT_EQ(headless::voicesPlaying(effects), EffectVoices::voiceLimit);
    EXPECT_FALSE(AEAudioVoicePlaying(first[0].voice)) << "the quietest gave way";

    audio.playEffect(effectNumber(EffectVoices::voiceLimit + 2), {0.8f, 0});
    EXPECT_FALSE(AEAudioVoicePlaying(first[1].voice)) << "then the oldest of the equally loud";
    EXPECT_TRUE(AEAudioVoicePlaying(first[2].voice));
    EXPECT_EQ(headless::voicesPlaying(effects), EffectVoices::voiceLimit);
}

TEST_F(EffectMixingTest, NoEffectSoundsWhileTheEffectsOrTheMasterVolumeIsZero)
{
    using Setter = void (AudioManager::*)(float);
    // Both ways of muting are tried, each from a reset backend and a new manager.
    for (Setter mute : {&AudioManager::setSFXVolume, &AudioManager::setMasterVolume}) {
        headless::reset();
        AudioManager::shutdown();
        AudioManager& audio = AudioManager::instance();
        (audio.*mute)(0);
        audio.playEffect(SoundEffect::Explosion);
        audio.playEffect(SoundEffect::ButtonClick);
        EXPECT_TRUE(startedIn(audio.getSFXGroup()).empty());
        (audio.*mute)(0.5f);
        audio.playEffect(SoundEffect::Explosion);
        // After the volume is raised to 0.5, only the single Explosion call made since then
        // starts.
        EXPECT_EQ(startedIn(audio.getSFXGroup()).size(), 1u);
    }
}

TEST_F(EffectMixingTest, MusicFadesInOverTheFadeAndTheLastPieceFadesOut)
{
    AudioManager& audio = AudioManager::instance();
    audio.playMusic("Assets/bouken.mp3", true);
    ASSERT_EQ(headless::soundsStarted().size(), 1u);
    const headless::SoundStart first = headless::soundsStarted()[0];
    EXPECT_EQ(first.group, audio.getBGMGroup().id);
    // A looping piece starts with loops −1 and at volume 0, then rises with update.
    EXPECT_EQ(first.loops, -1);
    EXPECT_FLOAT_EQ(first.volume, 0);

    audio.update(MusicFader::fadeSeconds / 2);
    EXPECT_NEAR(headless::voiceVolume(first.voice), MusicFader::fullVolume / 2, 1e-5f);
    // The same path with the same loop flag does not start the piece again.
    audio.playMusic("Assets/bouken.mp3", true);
    EXPECT_EQ(headless::soundsStarted().size(), 1u) << "the same piece goes on";

    // A non-looping piece starts with loops 0. Over the next quarter fade the old piece falls from
    // half to a quarter while the new one rises from 0 to a quarter.
    audio.playMusic("Assets/victory.mp3", false);
    audio.update(MusicFader::fadeSeconds / 4);
    const headless::SoundStart second = headless::soundsStarted().at(1);
    EXPECT_EQ(second.loops, 0);
    EXPECT_NEAR(headless::voiceVolume(first.voice), MusicFader::fullVolume / 4, 1e-5f);
    EXPECT_NEAR(headless::voiceVolume(second.voice), MusicFader::fullVolume / 4, 1e-5f);

    // After a full fade the old voice has stopped, the new one is at full volume, and musicPlaying
    // names it.
    audio.update(MusicFader::fadeSeconds);
    EXPECT_FALSE(AEAudioVoicePlaying(first.voice));
    EXPECT_NEAR(headless::voiceVolume(second.voice), MusicFader::fullVolume, 1e-5f);
    EXPECT_EQ(audio.musicPlaying(), "Assets/victory.mp3");
}

TEST_F(EffectMixingTest, MissingMusicIsNamedOnceOnStderrAndTheOldPieceFadesOut)
{
    AudioManager& audio = AudioManager::instance();
    audio.playMusic("Assets/bouken.mp3", true);
    testing::internal::CaptureStderr();
    // Two requests for the missing file print only one line. The old piece still fades out, and
    // musicPlaying ends up empty.
    audio.playMusic("Assets/no-such-piece.mp3", true);
    audio.playMusic("Assets/no-such-piece.mp3", true);
    // The text is compared exactly, trailing newline included.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Grainfire: cannot load the music Assets/no-such-piece.mp3; it stays silent\n");
    audio.update(MusicFader::fadeSeconds);
    EXPECT_EQ(headless::voicesPlaying(audio.getBGMGroup()), 0);
    EXPECT_EQ(audio.musicPlaying(), "");
}

} // namespace

/*
 * Checks that play starts the right sound effects. The fixture writes a small level, starts a game
 * on it with a chosen loadout, zeroes every pistol's cooldown and clears the headless audio
 * records, so a test sees only sounds started after setup. effectsHeard reads those records,
 * keeping only starts in the effects group and trimming each path to a bare name. Tests drive the
 * game through headless keys, cursor and steps; one test checks pan and volume on a bare
 * WorldStage, and the last checks the voice limit in a crowded fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "core/SoundCues.h"
#include "objects/BluePlayer.h"
#include "objects/Damage.h"
#include "objects/Enemy.h"
#include "objects/Weapons.h"
#include "scenes/SceneGame.h"
#include "scenes/WorldStage.h"
#include "tests/scenes/SceneTestSupport.h"

using namespace scenetest;

namespace {

// The player at column 20 on the floor, the entrance door beside it, the exit door at column 200,
// one grunt at column 120.
const std::vector<Marker> smallLevel = {
    {20, 10, 100}, {12, 10, 102}, {200, 10, 101}, {120, 10, 110}};
// Relative path that writeLevel fills under the test root and SceneGame then loads.
const char* const levelFile = "Assets/Levels/own.txt";

class GameSoundsTest : public SceneTest {
protected:
    SceneGame* play(Loadout loadout, const std::vector<Marker>& cells = smallLevel)
    {
        // Drops any game left by an earlier call, so in a loop over pistols each one gets a fresh
        // game and top<SceneGame> is the new one.
        SceneManager::instance().shutdown();
        writeLevel(root / levelFile, cells);
        SceneManager::instance().pushScene(new SceneGame(levelFile, loadout, false));
        // One step lets the pushed game take the top before its weapons are reset.
        step();
        resetWeapons();
        // With no cooldown left, the first click fires at once.
        for (int weapon = NormalPistol; weapon <= TazerPistol; ++weapon) {
            weaponState(weapon).cooldown = 0;
        }
        // Anything heard while the level loaded is forgotten here.
        headless::clearRecords();
        return top<SceneGame>();
    }

    // The effects started, by file name without folder or extension.
    static std::vector<std::string> effectsHeard()
    {
        std::vector<std::string> names;
        for (const headless::SoundStart& start : headless::soundsStarted()) {
            // Starts in other audio groups are not counted.
            if (start.group == AudioManager::instance().getSFXGroup().id) {
                const size_t slash = start.path.rfind('/');
                // Drops the folder and the last four characters, e.g. "sounds/enemy-hurt.ogg" (21
                // chars, slash at 6) gives substr(7, 10) = "enemy-hurt".
                names.push_back(start.path.substr(slash + 1, start.path.size() - slash - 5));
            }
        }
        return names;
    }

    static bool heard(const std::string& name)
    {
        const std::vector<std::string> names = effectsHeard();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // The button is down during the step that reads it and released after.
    static void click(u8 button = AEVK_LBUTTON)
    {
        headless::pressKey(button);
        step();
        headless::releaseKey(button);
    }

    static Enemy* firstEnemy(SceneGame* game)
    {
        for (GameObject* obj : game->getObjects()) {
            if (Enemy* enemy = asEnemy(obj)) {
                return enemy;
            }
        }
        return nullptr;
    }
};

TEST_F(GameSoundsTest, EachPistolFiresItsOwnSound)
{
    for (int weapon = NormalPistol; weapon <= TazerPistol; ++weapon) {
        ASSERT_NE(play({weapon, -1}), nullptr);
        headless::setCursor(900, 800);
        click();
        const std::vector<std::string> names = effectsHeard();
        // Exactly one shot effect per click, whatever the pistol.
        const auto shots = std::count_if(names.begin(), names.end(), [](const std::string& name) {
            return name.ends_with("-shot");
        });
        EXPECT_TRUE(heard(std::string(weaponName(weapon)) + "-shot")) << weaponName(weapon);
        EXPECT_EQ(shots, 1) << weaponName(weapon);
    }
}

TEST_F(GameSoundsTest, AHurtEnemyItsDeathAndTheOpeningDoorEachSoundTheirOwn)
{
    SceneGame* game = play({NormalPistol, -1});
    Enemy* grunt = firstEnemy(game);
    ASSERT_NE(grunt, nullptr);
    // Two hit points: the first hit only hurts, the second kills the level's only grunt, which
    // opens the exit door.
    grunt->hp = 2;
    hurtObject(*grunt, 1);
    step();
    EXPECT_EQ(effectsHeard(), std::vector<std::string>{"enemy-hurt"});
    EXPECT_FALSE(heard("door-open"));

    AudioManager::instance().update(1);
    hurtObject(*grunt, 1);
    step(5);
    const std::vector<std::string> expected = {"enemy-hurt", "enemy-hurt", "enemy-death",
                                               "door-open"};
    EXPECT_EQ(effectsHeard(), expected);
    step(5);
    // Records are not cleared, so a door sounding again would make the list longer than four.
    EXPECT_EQ(effectsHeard().size(), 4u) << "an open door opens no more";
}

TEST_F(GameSoundsTest, ARocketIntoTheFloorExplodesAudibly)
{
    play({RocketPistol, -1});
    // Down and to the right of the player, into the stone floor.
    headless::setCursor(200, 880);
    click();
    // Up to 120 steps for the rocket to reach the floor; stops as soon as the explosion is heard.
    for (int i = 0; i < 120 && !heard("explosion"); ++i) {
        step();
    }
    EXPECT_TRUE(heard("rocket-shot"));
    EXPECT_TRUE(heard("explosion"));
}

TEST_F(GameSoundsTest, AnEffectIsPannedToItsSideOfTheScreenAndQuieterFarAway)
{
    WorldStage stage;
    stage.load();
    // A listener at x 720 puts x 100 to its left and x 1340 to its right; Reload is posted without
    // a place.
    const AEVec2 listener{720, 450};
    postSound(SoundEffect::Explosion, {100, 450});
    postSound(SoundEffect::Jump, {1340, 450});
    postSound(SoundEffect::Reload);
    stage.playSoundCues(listener);
    const std::vector<headless::SoundStart>& started = headless::soundsStarted();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_LT(started[0].pan, -0.5f);
    EXPECT_GT(started[1].pan, 0.5f);
    EXPECT_LT(started[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(started[2].pan, 0) << "heard at the player's ear";
    EXPECT_FLOAT_EQ(started[2].volume, 1);
    stage.unload();
}

TEST_F(GameSoundsTest, NoEffectSoundsInPlayWithTheEffectsVolumeAtZero)
{
    SceneGame* game = play({NormalPistol, -1});
    AudioManager::instance().setSFXVolume(0);
    headless::setCursor(900, 800);
    click();
    hurtObject(*firstEnemy(game), 1);
    step(3);
    EXPECT_TRUE(effectsHeard().empty());
    // A non-empty projectile list shows the silence comes from the volume, not from a missed
    // click.
    EXPECT_FALSE(game->getProjectiles().empty()) << "the shot was fired";
}

// Rockets and lava at six grunts, every pistol ready at every step: far more effects ask to play
// than there are voices.
TEST_F(GameSoundsTest, TheVoiceLimitHoldsInABusyFight)
{
    std::vector<Marker> crowded = smallLevel;
    // Five more grunts beside the first make six.
    for (int column : {30, 40, 50, 60, 70}) {
        crowded.push_back({column, 10, 110});
    }
    SceneGame* game = play({RocketPistol, LavaPistol}, crowded);
    const AEAudioGroup effects = AudioManager::instance().getSFXGroup();
    headless::setCursor(300, 850);
    int mostVoices = 0;
    // Stops early if the game leaves the top of the stack.
    for (int frame = 0; frame < 180 && top<SceneGame>() == game; ++frame) {
        // Kept at five hearts and a full magazine each frame, so the fight never ends and every
        // press fires.
        static_cast<BluePlayer*>(game->getObjects()[0])->hp = 5;
        for (int weapon : {RocketPistol, LavaPistol}) {
            weaponState(weapon) = {magazineSize(weapon), 0, false, 0};
        }
        // Alternating buttons fire the rocket and lava pistols by turns.
        headless::pressKey(frame % 2 == 0 ? AEVK_LBUTTON : AEVK_RBUTTON);
        step();
        headless::releaseKey(AEVK_LBUTTON);
        headless::releaseKey(AEVK_RBUTTON);
        // One frame of audio time passes, so finished voices are freed before the count.
        AudioManager::instance().update(1.0 / 60);
        ASSERT_LE(headless::voicesPlaying(effects), EffectVoices::voiceLimit) << "frame " << frame;
        mostVoices = std::max(mostVoices, headless::voicesPlaying(effects));
    }
    // The limit is actually reached, not just never exceeded.
    EXPECT_EQ(mostVoices, EffectVoices::voiceLimit);
    EXPECT_GT(effectsHeard().size(), static_cast<size_t>(EffectVoices::voiceLimit));
}

} // namespace

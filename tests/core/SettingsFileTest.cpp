/*
 * Checks SettingsFile, which reads a key = value settings file into Settings and writes changes
 * back into the same text. On save it keeps comments, blank lines, unknown keys and line order,
 * rewrites changed lines, adds missing keys at the end, and writes nothing when nothing changed. A
 * missing file loads silently. Any other problem prints one stderr line naming the file, spelling
 * out the first problem and counting the rest, while defaults stand in for whatever could not be
 * read. Values clamped at load are written back at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/KeyValueFile.h"
#include "core/Settings.h"
#include "core/engine/AEInput.h"
#include "tests/support/FileText.h"

namespace {

namespace fs = std::filesystem;

void writeWhole(const fs::path& file, const std::string& text)
{
    // Binary mode, together with std::string's own length, writes the bytes exactly, embedded zero
    // bytes included.
    std::ofstream(file, std::ios::binary) << text;
}

size_t lineCount(const std::string& text)
{
    // Counts line ends, which is used to check that a load or a run of saves printed exactly one
    // line.
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class SettingsFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the Xs in place, so the pattern must be a writable array; each test
        // gets its own folder, which TearDown removes.
        char pattern[] = "/tmp/grainfire-settings-XXXXXX";
        scratch = mkdtemp(pattern);
        file = scratch / "settings.txt";
    }
    void TearDown() override { fs::remove_all(scratch); }

    fs::path scratch;
    fs::path file;
};

// Holds a comment, a blank line, a key the game does not know and irregular spacing, as a hand
// edit may leave them.
const std::string playerEdited = "# my settings\n"
                                 "master_volume = 40\n"
                                 "\n"
                                 "colour_theme = dusk\n"
                                 "fullscreen = yes\n"
                                 "  music_volume=  75  \n";

} // namespace

TEST_F(SettingsFileTest, WritingBackKeepsCommentsUnknownKeysAndTheirOrder)
{
    writeWhole(file, playerEdited);
    testing::internal::CaptureStderr();
    SettingsFile settings(file);
    // A comment and an unknown key are no problem, so nothing is printed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(settings.settings().masterVolume, 40);
    EXPECT_EQ(settings.settings().musicVolume, 75);
    // effects_volume is absent from the file, so it keeps its default of 100.
    EXPECT_EQ(settings.settings().effectsVolume, 100);
    EXPECT_TRUE(settings.settings().fullscreen);

    Settings changed = settings.settings();
    changed.masterVolume = 55;
    changed.windowWidth = 1280;
    changed.windowHeight = 800;
    settings.save(changed);
    // master_volume gets its new value and the music line comes back in the standard spacing,
    // while the keys absent from the file are appended after the last line.
    EXPECT_EQ(fileText(file), "# my settings\n"
                               "master_volume = 55\n"
                               "\n"
                               "colour_theme = dusk\n"
                               "fullscreen = yes\n"
                               "music_volume = 75\n"
                               "effects_volume = 100\n"
                               "window_width = 1280\n"
                               "window_height = 800\n");
    // Reading the saved file back gives exactly the saved settings.
    EXPECT_EQ(SettingsFile(file).settings(), changed);
    // The unknown key survives the save untouched.
    EXPECT_EQ(*KeyValueFile(file).find("colour_theme"), "dusk");
}

TEST_F(SettingsFileTest, ABrokenFileGivesOneLineNamingItDefaultsAndKeepsWhatItCouldRead)
{
    struct Case {
        const char* name;
        std::string contents;
        Settings expected;
        const char* said; // a part of the one line on stderr
    };
    const Settings defaults;
    // Each value in the out-of-range case is pulled to the nearest end of its range: 250 to 100,
    // -3 to 0, 99999 to 16384 and 1 to 400.
    Settings clamped = defaults;
    clamped.masterVolume = 100;
    clamped.musicVolume = 0;
    clamped.windowWidth = 16384;
    clamped.windowHeight = 400;
    // The broken line and the bad fullscreen value are skipped, while the good lines on either
    // side still count.
    Settings besideTheBrokenLine = defaults;
    besideTheBrokenLine.musicVolume = 30;
    besideTheBrokenLine.effectsVolume = 20;
    // The binary case gives its length, 19, so the zero bytes inside the literal are not cut off.
    // Only the first problem is spelled out and later ones are counted, as 'and 1 more problem' in
    // the broken-line case shows.
    const Case cases[] = {
        {"empty", "", defaults, "is empty"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n\x89PNG\r\n\x1a\n", 19), defaults,
         "line 1: not text"},
        {"out of range",
         "master_volume = 250\nmusic_volume = -3\nwindow_width = 99999\nwindow_height = 1\n",
         clamped, "line 1: master_volume = 250 is out of range (0 to 100): kept 100"},
        {"broken line beside good ones",
         "music_volume = 30\nthis is no setting\neffects_volume = 20\nfullscreen = maybe\n",
         besideTheBrokenLine,
         "line 2: 'this is no setting' is not 'key = value' (and 1 more problem)"},
        {"no number", "master_volume = loud\n", defaults, "'loud' is no number"},
    };
    for (const Case& c : cases) {
        writeWhole(file, c.contents);
        testing::internal::CaptureStderr();
        SettingsFile settings(file);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(settings.settings(), c.expected) << c.name;
        // However many problems there are, one line is printed, and it must name the file.
        EXPECT_EQ(lineCount(said), 1u) << c.name << ": " << said;
        EXPECT_NE(said.find(file.string()), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
}

// Some editors leave the last line without its line end.
TEST_F(SettingsFileTest, ALastLineWithoutALineEndIsReadLikeAnyOther)
{
    // The text ends right after 20, with no final newline.
    writeWhole(file, "master_volume = 40\neffects_volume = 20");
    testing::internal::CaptureStderr();
    SettingsFile settings(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(settings.settings().masterVolume, 40);
    EXPECT_EQ(settings.settings().effectsVolume, 20);

    Settings changed = settings.settings();
    changed.musicVolume = 60;
    settings.save(changed);
    // A line end is added after the old last line, before the appended keys.
    EXPECT_EQ(fileText(file), "master_volume = 40\neffects_volume = 20\nmusic_volume = 60\n"
                              "fullscreen = no\n");
}

TEST_F(SettingsFileTest, AValueOutOfRangeIsWrittenBackClampedSoItIsToldOnlyOnce)
{
    writeWhole(file, "# loud\nmusic_volume = 250\nmaster_volume = 30\n");
    testing::internal::CaptureStderr();
    // Loading clamps 250 to 100 and also rewrites the file, as the next check shows.
    EXPECT_EQ(SettingsFile(file).settings().musicVolume, 100);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("line 2: music_volume = 250 is out of range (0 to 100): kept 100"),
              std::string::npos)
        << said;
    EXPECT_EQ(fileText(file), "# loud\nmusic_volume = 100\nmaster_volume = 30\n");

    testing::internal::CaptureStderr();
    // The rewritten file now holds 100, so a second load is silent.
    EXPECT_EQ(SettingsFile(file).settings().musicVolume, 100);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SettingsFileTest, AMissingFileIsAFirstStartWithDefaultsAndNoWord)
{
    testing::internal::CaptureStderr();
    SettingsFile settings(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(settings.settings(), Settings{});
}

// The tests run as root, who may write anywhere: a folder that cannot be made is one whose path
// runs through a plain file.
TEST_F(SettingsFileTest, AFileThatCannotBeReadOrWrittenIsToldOnceAndTheGameGoesOn)
{
    // A folder cannot be read as a file, so loading reports it and falls back to defaults.
    fs::create_directory(file); // a folder where the file should be: it reads as nothing
    testing::internal::CaptureStderr();
    SettingsFile unreadable(file);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1u) << said;
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    EXPECT_EQ(unreadable.settings(), Settings{});

    writeWhole(scratch / "plain", "not a folder\n");
    // This path runs through the plain file, so its folder cannot be created.
    SettingsFile unwritable(scratch / "plain" / "grainfire" / "settings.txt");
    Settings changed;
    testing::internal::CaptureStderr();
    // Three failing saves are reported only once.
    for (int volume : {10, 20, 30}) {
        changed.masterVolume = volume;
        unwritable.save(changed);
    }
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1u) << said;
    EXPECT_NE(said.find("cannot create"), std::string::npos) << said;
    // The failed saves leave the plain file as it was.
    EXPECT_EQ(fileText(scratch / "plain"), "not a folder\n");
}

TEST_F(SettingsFileTest, SavingTheSameSettingsAgainLeavesTheFileAlone)
{
    writeWhole(file, playerEdited);
    SettingsFile settings(file);
    settings.save(settings.settings());
    // Nothing changed, so nothing is rewritten, not even the irregular spacing or the missing
    // effects_volume line.
    EXPECT_EQ(fileText(file), playerEdited);
}

TEST_F(SettingsFileTest, KeysAreKeptByTheirNamesAndAnUnknownNameKeepsTheDefault)
{
    // Key names are read without regard to case, and a _2 suffix addresses an action's second
    // slot.
    writeWhole(file, "key_jump = j\n"
                     "key_reload = Banana\n"
                     "key_fire_left_2 = Mouse Middle\n");
    testing::internal::CaptureStderr();
    SettingsFile settings(file);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("line 2: key_reload = 'Banana' is no key name"), std::string::npos) << told;
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1);
    const KeyBindings& keys = settings.settings().keys;
    // Keys the file leaves out or names wrongly keep their defaults: Space for Jump's second slot
    // and R for Reload.
    EXPECT_EQ(keys.key(PlayerAction::Jump, 0), AEVK_J);
    EXPECT_EQ(keys.key(PlayerAction::Jump, 1), AEVK_SPACE);
    EXPECT_EQ(keys.key(PlayerAction::Reload, 0), AEVK_R);
    EXPECT_EQ(keys.key(PlayerAction::FireLeft, 1), AEVK_MBUTTON);

    Settings changed = settings.settings();
    changed.keys.bind(PlayerAction::RunLeft, 0, AEVK_J);
    // J moves from Jump to RunLeft, and Jump takes RunLeft's old key A, so both lines change on
    // save.
    settings.save(changed);
    const std::string text = fileText(file);
    EXPECT_NE(text.find("key_run_left = J\n"), std::string::npos) << text;
    EXPECT_NE(text.find("key_jump = A\n"), std::string::npos) << text;
    // No line is written for Reload's second slot.
    EXPECT_EQ(text.find("key_reload_2"), std::string::npos) << text;
    EXPECT_EQ(SettingsFile(file).settings(), changed);
}

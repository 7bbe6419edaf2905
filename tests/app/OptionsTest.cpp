/*
 * Table-driven checks of parseOptions and optionsUsage. Good argument lists must parse with no
 * error into the expected start, level, level file, loadout and window mode. Bad ones must give a
 * single-line error that names the offending argument or rule. Further tests pin the seed's range
 * and presence, the replay file and --verify, and that the usage text names every option.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Options.h"

namespace {

using Start = Options::Start;

struct GoodCase {
    std::vector<std::string> arguments;
    Start start;
    // The level expected when none is given is 1, as every case without --level shows.
    int level;
    std::string levelFile; // as given: the options hold it made absolute
    std::optional<Loadout> loadout; // unset: the level's own pistols
    std::optional<bool> fullscreen; // unset: as the player left the window last time
};

struct BadCase {
    std::vector<std::string> arguments;
    // What the error line must name.
    std::string named;
};

// An empty optional, named so the table reads as "the level's own pistols".
const std::optional<Loadout> levelsOwn;

} // namespace

TEST(OptionsTest, GoodArgumentsGiveTheirChoices)
{
    // From these cases, --help wins over --version and over --level's start, yet the level given
    // is still kept (3). A single --weapons name leaves the right hand at -1.
    const GoodCase cases[] = {
        {{}, Start::MainMenu, 1, "", levelsOwn, std::nullopt},
        {{"--windowed"}, Start::MainMenu, 1, "", levelsOwn, false},
        {{"--fullscreen"}, Start::MainMenu, 1, "", levelsOwn, true},
        {{"--level", "1"}, Start::Level, 1, "", levelsOwn, std::nullopt},
        {{"--level", "6", "--fullscreen"}, Start::Level, 6, "", levelsOwn, true},
        {{"--play", "my level.txt"}, Start::LevelFile, 1, "my level.txt", levelsOwn,
         std::nullopt},
        {{"--weapons", "tazer", "--play", "a\\b.txt"}, Start::LevelFile, 1, "a\\b.txt",
         Loadout{TazerPistol, -1}, std::nullopt},
        {{"--play", "x", "--weapons", "normal,rocket"}, Start::LevelFile, 1, "x",
         Loadout{NormalPistol, RocketPistol}, std::nullopt},
        {{"--play", "x", "--weapons", "lava,laser"}, Start::LevelFile, 1, "x",
         Loadout{LavaPistol, LaserPistol}, std::nullopt},
        {{"--level", "3", "--help"}, Start::Help, 3, "", levelsOwn, std::nullopt},
        {{"--version"}, Start::Version, 1, "", levelsOwn, std::nullopt},
        {{"--version", "--help"}, Start::Help, 1, "", levelsOwn, std::nullopt},
        {{"-h"}, Start::Help, 1, "", levelsOwn, std::nullopt},
    };
    for (const GoodCase& c : cases) {
        const ParsedOptions parsed = parseOptions(c.arguments);
        const std::string given = ::testing::PrintToString(c.arguments);
        // ASSERT stops at the first case that errs, since its other fields would mean nothing.
        ASSERT_EQ(parsed.error, "") << given;
        EXPECT_EQ(parsed.options.start, c.start) << given;
        EXPECT_EQ(parsed.options.level, c.level) << given;
        // The expected path is made absolute against the test's working directory, as parseOptions
        // makes it.
        const std::string file =
            c.levelFile.empty() ? "" : std::filesystem::absolute(c.levelFile).string();
        EXPECT_EQ(parsed.options.levelFile, file) << given;
        // Checked before the loadout is dereferenced below.
        ASSERT_EQ(parsed.options.loadout.has_value(), c.loadout.has_value()) << given;
        if (c.loadout) {
            EXPECT_EQ(parsed.options.loadout->left, c.loadout->left) << given;
            EXPECT_EQ(parsed.options.loadout->right, c.loadout->right) << given;
        }
        EXPECT_EQ(parsed.options.fullscreen, c.fullscreen) << given;
    }
}

TEST(OptionsTest, BadArgumentsGiveOneLineNamingTheBadOne)
{
    // From these cases, levels outside 1 to 6 are refused, and an option standing where a value is
    // due counts as no value. A seed one above the 64-bit maximum is refused, -h and --help count
    // as the same option given twice, and a bad --weapons list is named from its first bad item
    // onwards.
    const BadCase cases[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"-x"}, "'-x'"},
        {{"-h", "--help"}, "--help is given twice"},
        {{"stray"}, "'stray'"},
        {{"--level", "2", "stray"}, "'stray'"},
        {{"--level"}, "--level needs a value"},
        {{"--play"}, "--play needs a value"},
        {{"--play", "--fullscreen"}, "--play needs a value"},
        {{"--level", "0"}, "'0'"},
        {{"--level", "7"}, "'7'"},
        {{"--level", "x"}, "'x'"},
        {{"--level", "3x"}, "'3x'"},
        {{"--level", "-1"}, "'-1'"},
        {{"--level", ""}, "''"},
        {{"--play", "x", "--weapons", "laser,bogus"}, "'bogus'"},
        {{"--play", "x", "--weapons", "Tazer"}, "'Tazer'"},
        {{"--play", "x", "--weapons", "normal,"}, "''"},
        {{"--play", "x", "--weapons", "normal,rocket,lava"}, "'rocket,lava'"},
        {{"--weapons", "tazer"}, "--weapons only goes with --play"},
        {{"--windowed", "--fullscreen"}, "--windowed and --fullscreen"},
        {{"--level", "2", "--play", "x"}, "--level and --play"},
        {{"--level", "2", "--level", "3"}, "--level is given twice"},
        {{"--help", "--bogus"}, "'--bogus'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "'-1'"},
        {{"--seed", "12x"}, "'12x'"},
        {{"--seed", "18446744073709551616"}, "'18446744073709551616'"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--replay"}, "--replay needs a value"},
        {{"--verify"}, "--verify only goes with --replay"},
        {{"--replay", "r", "--level", "2"}, "--replay cannot be used with --level or --play"},
        {{"--play", "x", "--replay", "r"}, "--replay cannot be used with --level or --play"},
    };
    for (const BadCase& c : cases) {
        const std::string error = parseOptions(c.arguments).error;
        const std::string given = ::testing::PrintToString(c.arguments);
        // Only a substring is required, so the error's wording around the named part may change
        // freely.
        EXPECT_NE(error.find(c.named), std::string::npos) << given << " gave: " << error;
        // One line means no newline anywhere in the error.
        EXPECT_EQ(error.find('\n'), std::string::npos) << given;
    }
}

TEST(OptionsTest, SeedIsKeptWholeAndOnlyWhenGiven)
{
    EXPECT_FALSE(parseOptions({}).options.seed.has_value());
    // 0 is kept as a real seed, not treated as "no seed".
    EXPECT_EQ(parseOptions({"--seed", "0"}).options.seed, 0u);
    EXPECT_EQ(parseOptions({"--level", "2", "--seed", "2026"}).options.seed, 2026u);
    // The largest 64-bit value is kept whole.
    EXPECT_EQ(parseOptions({"--seed", "18446744073709551615"}).options.seed, UINT64_MAX);
}

TEST(OptionsTest, ReplayTakesItsFileFromTheStartingFolderAndVerifyOnlyWithIt)
{
    const Options watch = parseOptions({"--replay", "runs/best.replay"}).options;
    EXPECT_EQ(watch.start, Start::Replay);
    // The replay file is made absolute like the level file. --verify is off unless given, and it
    // may come before --replay.
    EXPECT_EQ(watch.replayFile, std::filesystem::absolute("runs/best.replay").string());
    EXPECT_FALSE(watch.verify);
    const ParsedOptions check = parseOptions({"--verify", "--replay", "r.replay"});
    EXPECT_EQ(check.error, "");
    EXPECT_TRUE(check.options.verify);
}

TEST(OptionsTest, UsageNamesEveryOption)
{
    const std::string usage = optionsUsage();
    for (const char* option :
         {"--level", "--play", "--weapons", "--seed", "--replay", "--verify", "--windowed",
          "--fullscreen", "--version", "--help"}) {
        // Each option is looked for by its long name anywhere in the usage text.
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

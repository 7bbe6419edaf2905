/*
 * Tests replay files: encodeReplay and decodeReplay must round-trip every field of a sample
 * replay. Damaged, cut or lengthened data must be refused as damaged, foreign data and other
 * format versions get their own messages, and well-formed files with impossible fields are refused
 * by name. decodeError expects a failed decode that leaves no steps and returns its message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "replay/ReplayFile.h"

namespace {

// Runs of held keys, taps, aims that change and come back, and a checkpoint for each 60 steps.
Replay sampleReplay()
{
    Replay replay;
    // Game version, level number, level name, level hash, seed and loadout, in that order.
    replay.header = {"1.0.0", 0, "my level.txt", 0x1234567890ABCDEFULL, 2026, {RocketPistol, -1}};
    for (int step = 0; step < 150; ++step) {
        PlayerActions actions;
        actions.runLeft = step < 40;
        actions.runRight = step >= 100;
        actions.jump = step == 41;
        actions.reload = step == 70;
        actions.fireLeft = step % 25 == 0;
        actions.fireRight = step == 149;
        actions.killMages = step == 90;
        // The aim changes at steps 80 and 120, which breaks the runs of equal steps.
        actions.aim = {step < 80 ? 300.5f : 612.25f, step < 120 ? 90.0f : -3.75f};
        replay.steps.push_back(actions);
    }
    // 150 steps give two checkpoints, at steps 0 and 60.
    replay.checkpoints = {0xDEADBEEF, 7};
    // End, step count, hearts left and world hash.
    replay.outcome = {ReplayEnd::Died, 150, 0, 0xFEEDFACECAFEBEEFULL};
    return replay;
}

bool sameActions(const PlayerActions& a, const PlayerActions& b)
{
    // Aims are compared bit for bit, so a value must come back with the very same bits.
    return a.runLeft == b.runLeft && a.runRight == b.runRight && a.jump == b.jump &&
           a.reload == b.reload && a.fireLeft == b.fireLeft && a.fireRight == b.fireRight &&
           a.killMages == b.killMages && std::memcmp(&a.aim, &b.aim, sizeof a.aim) == 0;
}

std::string decodeError(const std::string& bytes)
{
    Replay replay;
    std::string error;
    EXPECT_FALSE(decodeReplay(bytes, replay, error));
    // A failed decode leaves no steps behind.
    EXPECT_TRUE(replay.steps.empty());
    return error;
}

} // namespace

TEST(ReplayFileTest, EveryFieldAndStepComesBackAsWritten)
{
    const Replay written = sampleReplay();
    const std::string bytes = encodeReplay(written);
    // Runs of equal steps keep the file small: far less than a byte per step here.
    EXPECT_LT(bytes.size(), 200u);
    Replay read;
    std::string error;
    ASSERT_TRUE(decodeReplay(bytes, read, error)) << error;
    EXPECT_EQ(read.header.gameVersion, "1.0.0");
    EXPECT_EQ(read.header.levelNumber, 0);
    EXPECT_EQ(read.header.levelName, "my level.txt");
    EXPECT_EQ(read.header.levelHash, written.header.levelHash);
    EXPECT_EQ(read.header.seed, 2026u);
    EXPECT_EQ(read.header.loadout.left, RocketPistol);
    EXPECT_EQ(read.header.loadout.right, -1);
    ASSERT_EQ(read.steps.size(), written.steps.size());
    for (size_t step = 0; step < read.steps.size(); ++step) {
        EXPECT_TRUE(sameActions(read.steps[step], written.steps[step])) << "step " << step;
    }
    EXPECT_EQ(read.checkpoints, written.checkpoints);
    EXPECT_EQ(read.outcome.end, ReplayEnd::Died);
    EXPECT_EQ(read.outcome.steps, 150);
    EXPECT_EQ(read.outcome.heartsLeft, 0);
    EXPECT_EQ(read.outcome.worldHash, written.outcome.worldHash);
}

TEST(ReplayFileTest, AnyFlippedByteOrCutIsRefusedAsDamaged)
{
    const std::string bytes = encodeReplay(sampleReplay());
    // Starts at byte 10; earlier bytes include the ones the next test shows being reported as a
    // foreign file or other version.
    for (size_t at = 10; at < bytes.size(); ++at) {
        std::string flipped = bytes;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x20);
        // rfind at 0 checks that the message starts with "damaged".
        EXPECT_EQ(decodeError(flipped).rfind("damaged", 0), 0u) << "byte " << at;
    }
    for (size_t size = 10; size < bytes.size(); ++size) {
        EXPECT_EQ(decodeError(bytes.substr(0, size)).rfind("damaged", 0), 0u) << size << " bytes";
    }
    // One extra byte at the end is damage too.
    EXPECT_EQ(decodeError(bytes + "x").rfind("damaged", 0), 0u);
}

TEST(ReplayFileTest, ForeignFilesAndOtherVersionsAreNamedAsSuch)
{
    const std::string bytes = encodeReplay(sampleReplay());
    std::string otherVersion = bytes;
    // Byte 8 holds the format version; the message names version 2, one past the current version.
    otherVersion[8] = static_cast<char>(replayFormatVersion + 1);
    EXPECT_NE(decodeError(otherVersion).find("format version 2"), std::string::npos);
    for (const std::string& foreign : {std::string(), std::string("GRAIN"),
                                       std::string("# a level file\n240 150\n"), bytes.substr(1)}) {
        EXPECT_EQ(decodeError(foreign), "not a Grainfire replay");
    }
}

// A file whose sum is right may still be made to lead elsewhere or hold what no play gives.
TEST(ReplayFileTest, WellFormedFilesWithImpossibleFieldsAreRefused)
{
    struct Case {
        const char* name;
        void (*spoil)(Replay&);
        const char* fault;
    };
    // Each case spoils one field before encoding, so the file's sum is right and only the field
    // checks can refuse it.
    const Case cases[] = {
        {"a path for a name", [](Replay& r) { r.header.levelName = "../../etc/passwd"; },
         "plain file name"},
        {"a folder's name", [](Replay& r) { r.header.levelName = ".."; }, "plain file name"},
        {"a campaign level with a name", [](Replay& r) { r.header.levelNumber = 2; },
         "plain file name"},
        {"level 7", [](Replay& r) { r.header = {"1", 7, "", 0, 0, {}}; }, "level number"},
        {"an unknown pistol", [](Replay& r) { r.header.loadout.left = 9; }, "pistols"},
        {"no left pistol", [](Replay& r) { r.header.loadout.left = -1; }, "pistols"},
        {"an aim at infinity",
         [](Replay& r) { r.steps[3].aim.x = std::numeric_limits<float>::infinity(); },
         "aims nowhere"},
        {"an aim at NaN", [](Replay& r) { r.steps[0].aim.y = std::nanf(""); }, "aims nowhere"},
        {"a checkpoint too many", [](Replay& r) { r.checkpoints.push_back(1); }, "checkpoints"},
        {"an outcome of other steps", [](Replay& r) { r.outcome.steps = 151; }, "outcome"},
    };
    for (const Case& c : cases) {
        Replay replay = sampleReplay();
        c.spoil(replay);
        // The message must name the fault.
        EXPECT_NE(decodeError(encodeReplay(replay)).find(c.fault), std::string::npos) << c.name;
    }
}

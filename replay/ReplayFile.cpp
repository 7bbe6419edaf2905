/*
 * Turns a Replay into bytes and back. encodeReplay writes, through Writer, the magic, the format
 * version, the header, the steps as runs, the checkpoint hashes and the outcome, then appends the
 * FNV-1a hash of everything before it. decodeReplay checks the magic and version, hashes the body,
 * then reads the fields with a Reader that keeps only its first fault, so one reason is reported.
 * Each field reader checks ranges as it goes, and a failed decode leaves the replay empty. Numbers
 * are copied as they lie in memory, so the file's byte order is the machine's.
 */
#include "replay/ReplayFile.h"

#include <array>
#include <cmath>
#include <cstring>

#include "core/SaveFiles.h"
#include "level/LevelLoadouts.h"
#include "replay/Fnv1a.h"

namespace {

constexpr char magic[8] = {'G', 'R', 'A', 'I', 'N', 'R', 'P', 'L'};
// 16 shifted left by 20 is 16,777,216 bytes; readReplayFile refuses a larger file before reading
// it.
constexpr size_t largestFile = 16 << 20;
// A pointer far off the world is still a place to aim at; one beyond this is no real pointer.
constexpr float farthestAim = 1.0e6f;

// One bit per flag in a run's first byte; NewAim is no player action but marks that two floats of
// aim follow.
enum ActionBit : uint8_t {
    RunLeft = 1,
    RunRight = 2,
    Jump = 4,
    Reload = 8,
    FireLeft = 16,
    FireRight = 32,
    NewAim = 64,
    KillMages = 128,
};

// NewAim is left out, so two steps give equal bits exactly when their flags match; the aim is
// compared apart by sameAim.
uint8_t actionBits(const PlayerActions& actions)
{
    return static_cast<uint8_t>((actions.runLeft ? RunLeft : 0) |
                                (actions.runRight ? RunRight : 0) | (actions.jump ? Jump : 0) |
                                (actions.reload ? Reload : 0) | (actions.fireLeft ? FireLeft : 0) |
                                (actions.fireRight ? FireRight : 0) |
                                (actions.killMages ? KillMages : 0));
}

// The floats' bytes are compared, not their values: 0.0 and -0.0 differ and a NaN matches the same
// NaN bits, so runs split exactly where the recorded bits change.
bool sameAim(AEVec2 a, AEVec2 b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Appends each field in its in-memory layout, one after another with nothing between them.
class Writer {
public:
    template <class T>
    void put(T value)
    {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // The length goes first as one byte, then the characters; takeText reads it back the same way.
    void putText(const std::string& text)
    {
        put(static_cast<uint8_t>(text.size()));
        bytes += text;
    }
    // Seven bits a byte, the lowest first; the top bit says more follow.
    void putCount(uint32_t count)
    {
        // For 300, the first byte is (300 | 0x80) cut to eight bits, 0xAC, then 300 >> 7 = 2 is
        // written as 0x02; a count under 128 takes one byte.
        while (count >= 0x80) {
            put(static_cast<uint8_t>(count | 0x80));
            count >>= 7;
        }
        put(static_cast<uint8_t>(count));
    }
    std::string bytes;
};

// Reads fields off the bytes; the first fault is kept and every later read gives zeros.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    template <class T>
    T take()
    {
        // Zero-initialized so a read past the end returns zeros.
        T value{};
        if (rest.size() < sizeof value) {
            fail("it ends too soon");
            return value;
        }
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
        return value;
    }
    std::string takeText()
    {
        // If this one-byte read fails, size is 0 and the text comes back empty.
        const size_t size = take<uint8_t>();
        if (rest.size() < size) {
            fail("it ends too soon");
            return "";
        }
        std::string text(rest.substr(0, size));
        rest.remove_prefix(size);
        return text;
    }
    uint32_t takeCount()
    {
        uint32_t count = 0;
        // At most five bytes, shifts 0 to 28, cover 32 bits; a failed read yields a zero byte,
        // which ends the count with its fault already kept, and a fifth byte with its top bit set
        // leaves the loop and fails.
        for (int shift = 0; shift < 35 && ok(); shift += 7) {
            const uint8_t byte = take<uint8_t>();
            count |= static_cast<uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) {
                return count;
            }
        }
        fail("a count runs on");
        return 0;
    }
    void check(bool good, const char* fault)
    {
        if (!good) {
            fail(fault);
        }
    }
    // Only the first fault is kept, so the message names where reading first went wrong, not what
    // followed from it.
    void fail(const std::string& fault)
    {
        if (error.empty()) {
            error = fault;
        }
    }
    bool ok() const { return error.empty(); }
    bool atEnd() const { return rest.empty(); }

    std::string error;

private:
    std::string_view rest;
};

// A level file's name as the header may hold it: a plain name, never a way to another folder.
bool plainFileName(const std::string& name)
{
    // The length 3 keeps the NUL in the set of refused characters; built from the literal alone
    // the string would stop before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool validPistol(int weapon, bool mayBeNone)
{
    // Pistol numbers 0 to 4; -1 passes only when mayBeNone, which takeHeader gives for the right
    // pistol alone.
    return (mayBeNone && weapon == -1) || (weapon >= 0 && weapon < 5);
}

void putHeader(Writer& out, const ReplayHeader& header)
{
    // The order and widths here must match takeHeader field for field; the level number and
    // pistols go in one byte each.
    out.putText(header.gameVersion);
    out.put(static_cast<uint8_t>(header.levelNumber));
    out.putText(header.levelName);
    out.put(header.levelHash);
    out.put(header.seed);
    out.put(static_cast<int8_t>(header.loadout.left));
    out.put(static_cast<int8_t>(header.loadout.right));
}

void takeHeader(Reader& in, ReplayHeader& header)
{
    header.gameVersion = in.takeText();
    header.levelNumber = in.take<uint8_t>();
    header.levelName = in.takeText();
    header.levelHash = in.take<uint64_t>();
    header.seed = in.take<uint64_t>();
    header.loadout.left = in.take<int8_t>();
    header.loadout.right = in.take<int8_t>();
    // These checks come after all the reads, so a header that ends too soon reports that fault
    // rather than these.
    in.check(header.levelNumber <= levelCount, "its level number is out of range");
    // A campaign level must carry no name; a level file's name must be plain, since
    // findReplayLevel joins it to folder paths.
    in.check(header.levelNumber > 0 ? header.levelName.empty() : plainFileName(header.levelName),
             "its level name is not a plain file name");
    in.check(validPistol(header.loadout.left, false) && validPistol(header.loadout.right, true),
             "its pistols are unknown");
}

// Runs of equal actions: the action bits, the aim when it changed, and how many steps the run
// lasts.
void putSteps(Writer& out, const std::vector<PlayerActions>& steps)
{
    // The step total goes before the runs, so takeSteps can bound it before reading them.
    out.put(static_cast<uint32_t>(steps.size()));
    // The last aim written; a first run aiming at (0,0) writes no aim.
    AEVec2 aim{0, 0};
    for (size_t first = 0; first < steps.size();) {
        const PlayerActions& run = steps[first];
        size_t end = first + 1;
        // A run grows while both flags and the exact aim match: steps A, A, A, B give a run of 3,
        // then a run of 1.
        while (end < steps.size() && actionBits(steps[end]) == actionBits(run) &&
               sameAim(steps[end].aim, run.aim)) {
            ++end;
        }
        // Compared with the last aim written, not the previous step, so runs that differ only in
        // flags write no aim.
        const bool newAim = !sameAim(run.aim, aim);
        out.put(static_cast<uint8_t>(actionBits(run) | (newAim ? NewAim : 0)));
        if (newAim) {
            out.put(run.aim.x);
            out.put(run.aim.y);
            aim = run.aim;
        }
        // end - first is at least 1, since a run always holds its first step.
        out.putCount(static_cast<uint32_t>(end - first));
        first = end;
    }
}

bool reasonableAim(AEVec2 aim)
{
    // Refuses NaN, infinities and anything 1e6 or more off on either axis.
    return std::isfinite(aim.x) && std::isfinite(aim.y) && std::fabs(aim.x) < farthestAim &&
           std::fabs(aim.y) < farthestAim;
}

void takeSteps(Reader& in, std::vector<PlayerActions>& steps)
{
    const uint32_t count = in.take<uint32_t>();
    // Bounding the total by replayMostSteps bounds what a file can make the reader allocate.
    in.check(count <= replayMostSteps, "it holds more steps than any play");
    PlayerActions actions;
    // Runs fill steps until the total is reached; the first fault stops the loop.
    while (in.ok() && steps.size() < count) {
        const uint8_t bits = in.take<uint8_t>();
        actions.runLeft = bits & RunLeft;
        actions.runRight = bits & RunRight;
        actions.jump = bits & Jump;
        actions.reload = bits & Reload;
        actions.fireLeft = bits & FireLeft;
        actions.fireRight = bits & FireRight;
        actions.killMages = bits & KillMages;
        // Without NewAim, actions keeps the aim of the run before, as putSteps left it out.
        if (bits & NewAim) {
            actions.aim.x = in.take<float>();
            actions.aim.y = in.take<float>();
            in.check(reasonableAim(actions.aim), "a step aims nowhere");
        }
        const uint32_t length = in.takeCount();
        // The run must fit in what is left: with a total of 100 and 95 steps read, a length of 6
        // fails.
        in.check(length > 0 && length <= count - steps.size(), "its steps do not add up");
        // Inserting only when all is well keeps a bad length from being allocated.
        if (in.ok()) {
            steps.insert(steps.end(), length, actions);
        }
    }
}

void putOutcome(Writer& out, const ReplayOutcome& outcome)
{
    // The order and widths here must match takeOutcome.
    out.put(static_cast<uint8_t>(outcome.end));
    out.put(static_cast<uint32_t>(outcome.steps));
    out.put(static_cast<uint8_t>(outcome.heartsLeft));
    out.put(outcome.worldHash);
}

void takeOutcome(Reader& in, ReplayOutcome& outcome, size_t steps)
{
    const uint8_t end = in.take<uint8_t>();
    // A value above Left is refused before the cast to ReplayEnd.
    in.check(end <= static_cast<uint8_t>(ReplayEnd::Left), "its outcome is unknown");
    outcome.end = static_cast<ReplayEnd>(end);
    outcome.steps = static_cast<int>(in.take<uint32_t>());
    outcome.heartsLeft = in.take<uint8_t>();
    outcome.worldHash = in.take<uint64_t>();
    // steps is the count decoded, which the outcome's own step count must equal.
    in.check(static_cast<size_t>(outcome.steps) == steps, "its outcome does not match its steps");
}

} // namespace

std::string encodeReplay(const Replay& replay)
{
    Writer out;
    // The magic goes in as exactly eight bytes, with no terminator.
    out.bytes.assign(magic, sizeof magic);
    out.put(replayFormatVersion);
    putHeader(out, replay.header);
    putSteps(out, replay.steps);
    out.put(static_cast<uint32_t>(replay.checkpoints.size()));
    for (uint32_t checkpoint : replay.checkpoints) {
        out.put(checkpoint);
    }
    putOutcome(out, replay.outcome);
    Fnv1a sum;
    // The sum covers every byte before it, magic and version included.
    sum.add(std::string_view(out.bytes));
    out.put(sum.value());
    return out.bytes;
}

bool decodeReplay(const std::string& bytes, Replay& replay, std::string& error)
{
    replay = Replay{};
    // The magic is compared first, so a file of another kind gets its own message.
    if (bytes.size() < sizeof magic || bytes.compare(0, sizeof magic, magic, sizeof magic) != 0) {
        error = "not a Grainfire replay";
        return false;
    }
    Reader in(bytes);
    // Steps over the magic already compared.
    in.take<std::array<char, sizeof magic>>();
    const uint16_t version = in.take<uint16_t>();
    // The version is checked before the sum, so a file of another format is named as such rather
    // than as damaged.
    if (in.ok() && version != replayFormatVersion) {
        error = "a replay of format version " + std::to_string(version) +
                ", this game reads version " + std::to_string(replayFormatVersion);
        return false;
    }
    // The smallest size holding magic, version and the trailing sum: 8 + 2 + 8 = 18 bytes.
    if (bytes.size() < sizeof magic + sizeof version + sizeof(uint64_t)) {
        error = "damaged: it ends too soon";
        return false;
    }
    // body is everything but the last eight bytes, which hold the stored sum.
    const std::string_view body(bytes.data(), bytes.size() - sizeof(uint64_t));
    Fnv1a sum;
    sum.add(body);
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body.size(), sizeof stored);
    // Fields are read from body alone, so the stored sum is never taken as a field and atEnd means
    // the fields stop exactly where the sum starts.
    Reader fields(body.substr(sizeof magic + sizeof version));
    takeHeader(fields, replay.header);
    takeSteps(fields, replay.steps);
    const uint32_t checkpoints = fields.take<uint32_t>();
    // One checkpoint for each full 60 steps: 130 steps need 2.
    fields.check(checkpoints == replay.steps.size() / replayCheckpointSteps,
                 "its checkpoints do not match its steps");
    // Stops at the first fault, so a huge count in a broken file ends the loop as soon as the
    // bytes run out.
    for (uint32_t k = 0; k < checkpoints && fields.ok(); ++k) {
        replay.checkpoints.push_back(fields.take<uint32_t>());
    }
    takeOutcome(fields, replay.outcome, replay.steps.size());
    fields.check(fields.atEnd(), "it holds more than a replay");
    // A cut-short or altered file mostly fails its sum first; the fields' own fault says more.
    if (!fields.ok() || sum.value() != stored) {
        error = "damaged: " +
                (fields.ok() ? std::string("its check sum does not match") : fields.error);
        // Cleared so a caller never sees a partly filled replay.
        replay = Replay{};
        return false;
    }
    return true;
}

bool readReplayFile(const std::filesystem::path& file, Replay& replay, std::string& error)
{
    std::error_code sizeError;
    // The error_code form reports a missing file in sizeError; the size is checked before any
    // reading, so an oversized file is never loaded.
    const auto size = std::filesystem::file_size(file, sizeError);
    if (sizeError || std::filesystem::is_directory(file)) {
        error = file.string() + ": cannot be read";
        return false;
    }
    if (size > largestFile) {
        error = file.string() + ": too large for a replay";
        return false;
    }
    std::string bytes;
    if (!readWholeFile(file, bytes, error)) {
        // readWholeFile's own message is replaced by one that names the file.
        error = file.string() + ": cannot be read";
        return false;
    }
    if (!decodeReplay(bytes, replay, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool writeReplayFile(const std::filesystem::path& file, const Replay& replay, std::string& error)
{
    return writeFileAtomically(file, encodeReplay(replay), error);
}

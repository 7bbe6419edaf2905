#include "app/Options.h"

#include <charconv>
#include <filesystem>
#include <set>

#include "level/LevelLoadouts.h"

namespace {

const char* const usage =
    "Usage: grainfire [options]\n"
    "  --level N              start level N (1 to 6) directly\n"
    "  --play FILE            play a level file\n"
    "  --weapons LEFT[,RIGHT] the pistols for --play: normal, rocket, laser, lava, tazer\n"
    "                         (default: the first level's)\n"
    "  --seed N               start every random draw from N, to replay a run\n"
    "  --replay FILE          watch a replay\n"
    "  --verify               with --replay: check it without a window (exit 0: it matches)\n"
    "  --windowed             start in a window\n"
    "  --fullscreen           start filling the screen (F11 toggles it)\n"
    "                         (default: as the game was left last time)\n"
    "  --version              print the version and exit\n"
    "  -h, --help             print this help and exit\n";

bool takesValue(const std::string& option)
{
    return option == "--level" || option == "--play" || option == "--weapons" ||
           option == "--seed" || option == "--replay";
}

bool isFlag(const std::string& option)
{
    return option == "--windowed" || option == "--fullscreen" || option == "--version" ||
           option == "--help" || option == "--verify";
}

bool parseLevel(const std::string& text, int& level)
{
    const char* end = text.data() + text.size();
    auto [rest, fault] = std::from_chars(text.data(), end, level);
    return fault == std::errc() && rest == end && level >= 1 && level <= levelCount;
}

bool parseSeed(const std::string& text, std::optional<uint64_t>& seed)
{
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [rest, fault] = std::from_chars(text.data(), end, value);
    if (fault != std::errc() || rest != end) {
        return false;
    }
    seed = value;
    return true;
}

// The game later works from its assets folder: a relative path is made absolute from the folder
// the player started it in, so it still names the file the player meant.
std::string fromStartingFolder(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

// The pistol of that name; the error line names the bad one.
int parsePistol(const std::string& name, std::string& error)
{
    const int weapon = weaponByName(name);
    if (weapon < 0 && error.empty()) {
        error = "--weapons: '" + name + "' is no pistol (normal, rocket, laser, lava, tazer)";
    }
    return weapon;
}

// "left" or "left,right", each a pistol's short name; returns the error line, empty when good.
std::string parseWeapons(const std::string& text, Loadout& loadout)
{
    std::string error;
    const size_t comma = text.find(',');
    loadout.left = parsePistol(text.substr(0, comma), error);
    loadout.right = comma == std::string::npos ? -1 : parsePistol(text.substr(comma + 1), error);
    return error;
}

// Applies one option with its value; returns the error line, empty when it was good.
std::string applyOption(const std::string& option, const std::string& value, Options& options)
{
    if (option == "--level") {
        options.start = Options::Start::Level;
        if (parseLevel(value, options.level)) {
            return "";
        }
        return "--level needs a number from 1 to " + std::to_string(levelCount) + ", not '" +
               value + "'";
    }
    if (option == "--play") {
        options.start = Options::Start::LevelFile;
        options.levelFile = fromStartingFolder(value);
        return "";
    }
    if (option == "--replay") {
        options.start = Options::Start::Replay;
        options.replayFile = fromStartingFolder(value);
        return "";
    }
    if (option == "--verify") {
        options.verify = true;
        return "";
    }
    if (option == "--weapons") {
        return parseWeapons(value, options.loadout.emplace());
    }
    if (option == "--seed") {
        return parseSeed(value, options.seed) ? "" : "--seed needs a whole number, not '" + value + "'";
    }
    if (option == "--windowed" || option == "--fullscreen") {
        options.fullscreen = option == "--fullscreen";
    }
    return "";
}

bool startsLikeOption(const std::string& argument)
{
    return argument.rfind("--", 0) == 0;
}

// Whether arguments[k] is a known option, given once, with its value when it takes one; returns
// the error line, empty when it is. Marks the option as seen.
std::string checkArgument(const std::vector<std::string>& arguments, size_t k,
                          std::set<std::string>& seen)
{
    const std::string& option = arguments[k];
    if (!takesValue(option) && !isFlag(option)) {
        const char* what = startsLikeOption(option) ? "unknown option '" : "unexpected argument '";
        return what + option + "'";
    }
    if (!seen.insert(option).second) {
        return option + " is given twice";
    }
    // An option where the value should be means the value was left out.
    const bool valueMissing = k + 1 == arguments.size() || startsLikeOption(arguments[k + 1]);
    if (takesValue(option) && valueMissing) {
        return option + " needs a value";
    }
    return "";
}

// The errors that only the whole command line shows.
std::string checkCombination(const std::set<std::string>& seen)
{
    if (seen.count("--windowed") && seen.count("--fullscreen")) {
        return "--windowed and --fullscreen cannot be used together";
    }
    if (seen.count("--level") && seen.count("--play")) {
        return "--level and --play cannot be used together";
    }
    if (seen.count("--weapons") && !seen.count("--play")) {
        return "--weapons only goes with --play";
    }
    if (seen.count("--replay") && (seen.count("--level") || seen.count("--play"))) {
        return "--replay cannot be used with --level or --play";
    }
    if (seen.count("--verify") && !seen.count("--replay")) {
        return "--verify only goes with --replay";
    }
    return "";
}

// The short spellings as their long options.
std::vector<std::string> longSpellings(std::vector<std::string> arguments)
{
    for (std::string& argument : arguments) {
        if (argument == "-h") {
            argument = "--help";
        }
    }
    return arguments;
}

} // namespace

ParsedOptions parseOptions(const std::vector<std::string>& given)
{
    const std::vector<std::string> arguments = longSpellings(given);
    ParsedOptions parsed;
    Options& options = parsed.options;
    std::set<std::string> seen;
    for (size_t k = 0; k < arguments.size() && parsed.error.empty(); ++k) {
        const std::string& option = arguments[k];
        parsed.error = checkArgument(arguments, k, seen);
        if (parsed.error.empty()) {
            const std::string value = takesValue(option) ? arguments[++k] : "";
            parsed.error = applyOption(option, value, options);
        }
    }
    if (parsed.error.empty()) {
        parsed.error = checkCombination(seen);
    }
    if (seen.count("--version")) {
        options.start = Options::Start::Version;
    }
    if (seen.count("--help")) {
        options.start = Options::Start::Help;
    }
    return parsed;
}

const char* optionsUsage()
{
    return usage;
}

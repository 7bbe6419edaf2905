#include "level/LevelLoader.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <string>

#include "core/Random.h"
#include "level/LevelFile.h"
#include "level/LevelPieces.h"
#include "render/Palette.h"
#include "world/CellularMatrix.h"
#include "world/ElementFactory.h"
#include "world/StaticSolids.h"

namespace {

// Consecutive wood cells of a file, in reading order, share one colour for 5 to 15 cells: the grain
// of the wood. The first wood cell of a file always starts a run.
struct WoodRun {
    int length = 0;
    int counter = 0;
    int colour = 0;

    int nextColour()
    {
        if (counter == length) {
            colour = randomColour(palette::wood);
            length = randomInt(5, 15);
            counter = 0;
        }
        ++counter;
        return colour;
    }
};

// The colour a level's cell of the material gets; -1 for codes that make no cell.
int levelColour(ElementType type, WoodRun& woodRun)
{
    switch (type) {
    case ElementType::Sand: return randomColour(palette::sand);
    case ElementType::Stone: return randomColour(palette::stone);
    case ElementType::Water: return randomColour(palette::water);
    case ElementType::Lava: return randomColour(palette::lava);
    case ElementType::Wood: return woodRun.nextColour();
    case ElementType::Bedrock: return palette::bedrock;
    default: return -1;
    }
}

// The element a level code stands for, or null for an empty cell.
Element* makeCell(int code, int x, int y, WoodRun& woodRun)
{
    if (pieceOfCode(code)) {
        return new SpecialTile(code, x, y, 0);
    }
    const auto type = static_cast<ElementType>(code);
    const int colour = levelColour(type, woodRun);
    return colour < 0 ? nullptr : makeElement(type, x, y, colour);
}

enum class Value { Code, NotAnInteger, OutOfRange };

// One word of the file, as a code; the format has no code below the empty cell's.
Value parseValue(const std::string& word, int& code)
{
    const char* end = word.data() + word.size();
    const auto [last, error] = std::from_chars(word.data(), end, code);
    if (last != end || error == std::errc::invalid_argument) {
        return Value::NotAnInteger;
    }
    if (error == std::errc::result_out_of_range || code < emptyLevelCode) {
        return Value::OutOfRange;
    }
    return Value::Code;
}

bool isKnownCode(int code)
{
    return code == emptyLevelCode || pieceOfCode(code) ||
           isLevelMaterial(static_cast<ElementType>(code));
}

// The cells left empty for a value that is no code the game can use: the first one is named with
// its cell, the others counted, so a file full of them still makes one line.
class BadCodes {
public:
    void note(const std::string& word, Value value, int x, int y)
    {
        if (count++ == 0) {
            first = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") holds " + word +
                    (value == Value::OutOfRange ? ", which is out of range"
                                                : ", which is no known material or piece");
        }
    }

    void report(std::vector<std::string>& problems) const
    {
        if (count == 1) {
            problems.push_back(first + "; the cell is left empty");
        } else if (count > 1) {
            problems.push_back(first + "; it and " + std::to_string(count - 1) +
                               " more cells with codes the game cannot use are left empty");
        }
    }

private:
    std::string first;
    int count = 0;
};

} // namespace

bool isLevelMaterial(ElementType type)
{
    switch (type) {
    case ElementType::Sand:
    case ElementType::Stone:
    case ElementType::Water:
    case ElementType::Lava:
    case ElementType::Wood:
    case ElementType::Bedrock: return true;
    default: return false;
    }
}

std::string levelPath(int levelNumber)
{
    return "Assets/Levels/out-level" + std::to_string(levelNumber + 1) + ".txt";
}

LevelFile readLevelFile(const std::string& path, int columns, int rows)
{
    LevelFile level;
    std::ifstream file(path);
    if (!file) {
        return level;
    }
    level.opened = true;
    const int total = columns * rows;
    level.codes.assign(static_cast<size_t>(total), emptyLevelCode);
    BadCodes badCodes;
    std::string ending;
    std::string word;
    for (int n = 0; n < total && ending.empty(); ++n) {
        int code = emptyLevelCode;
        if (!(file >> word)) {
            ending = "level file ended after " + std::to_string(n) + " of " +
                     std::to_string(total) + " values; the rest of the world is left empty";
        } else if (const Value value = parseValue(word, code); value == Value::NotAnInteger) {
            ending = "value " + std::to_string(n + 1) + " is not an integer; " + std::to_string(n) +
                     " of " + std::to_string(total) +
                     " values read, the rest of the world is left empty";
        } else if (value == Value::OutOfRange || !isKnownCode(code)) {
            badCodes.note(word, value, n % columns, rows - 1 - n / columns);
        } else {
            level.codes[static_cast<size_t>(n)] = code;
        }
    }
    badCodes.report(level.problems);
    if (!ending.empty()) {
        level.problems.push_back(ending);
    }
    return level;
}

bool loadLevel(CellularMatrix& grid, const std::string& path)
{
    const int cols = grid.getCols();
    const int rows = grid.getRows();
    const LevelFile level = readLevelFile(path, cols, rows);
    if (!level.opened) {
        std::cout << path << " couldnt be opened\n";
        return false;
    }
    for (const std::string& problem : level.problems) {
        std::cerr << path << ": " << problem << "\n";
    }
    grid.clear();
    grid.clearColours();
    WoodRun woodRun;
    for (size_t n = 0; n < level.codes.size(); ++n) {
        const int x = static_cast<int>(n) % cols;
        const int y = rows - 1 - static_cast<int>(n) / cols;
        if (Element* e = makeCell(level.codes[n], x, y, woodRun)) {
            grid.setElement(x, y, e);
        }
    }
    return true;
}

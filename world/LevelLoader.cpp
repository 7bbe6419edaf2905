#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include "world/CellularMatrix.h"
#include "world/ElementFactory.h"
#include "world/Random.h"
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

// The element a level code stands for, or null for an empty cell (-1 and every unknown code).
Element* makeCell(int code, int x, int y, WoodRun& woodRun)
{
    if (code > 99) {
        return new SpecialTile(code, x, y, 0);
    }
    const auto type = static_cast<ElementType>(code);
    const int colour = levelColour(type, woodRun);
    return colour < 0 ? nullptr : makeElement(type, x, y, colour);
}

} // namespace

std::string levelPath(int levelNumber)
{
    return "Assets/Levels/out-level" + std::to_string(levelNumber + 1) + ".txt";
}

// Values run from the top row down, each row from left to right. A file that ends early or holds
// something that is no integer keeps the cells read so far; the rest of the world stays empty.
bool CellularMatrix::loadLevel(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        std::cout << path << " couldnt be opened\n";
        return false;
    }
    clear();
    std::fill(colours.begin(), colours.end(), 0u);
    WoodRun woodRun;
    int total = rows * cols;
    for (int n = 0; n < total; ++n) {
        int code = 0;
        if (!(file >> std::ws) || file.eof()) {
            std::cerr << path << ": level file ended after " << n << " of " << total
                      << " values; the rest of the world is left empty\n";
            return true;
        }
        if (!(file >> code)) {
            std::cerr << path << ": value " << n + 1 << " is not an integer; " << n << " of "
                      << total << " values read, the rest of the world is left empty\n";
            return true;
        }
        int x = n % cols;
        int y = rows - 1 - n / cols;
        if (Element* e = makeCell(code, x, y, woodRun)) {
            setElement(x, y, e);
        }
    }
    return true;
}

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include "core/engine/AEPath.h"
#include "world/CellularMatrix.h"
#include "world/Lava.h"
#include "world/Random.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"
#include "world/Water.h"
#include "world/Wood.h"

namespace {

constexpr int bedrockColour = 50;

// Consecutive wood cells of a file, in reading order, share one colour for 5 to 15 cells: the grain
// of the wood. The first wood cell of a file always starts a run.
struct WoodRun {
    int length = 0;
    int counter = 0;
    int colour = 0;

    int nextColour()
    {
        if (counter == length) {
            colour = randomInt(30, 34);
            length = randomInt(5, 15);
            counter = 0;
        }
        ++counter;
        return colour;
    }
};

// The element a level code stands for, or null for an empty cell (-1 and every unknown code).
Element* makeCell(int code, int x, int y, WoodRun& woodRun)
{
    switch (code) {
    case 0:
        return new Sand(x, y, 0, randomInt(14, 18));
    case 3:
        return new Stone(x, y, 0, randomInt(0, 4));
    case 13:
        return new Water(x, y, 0, randomInt(22, 24), false);
    case 14:
        return new Lava(x, y, 0, randomInt(27, 29), false);
    case 16:
        return new Wood(x, y, 0, woodRun.nextColour());
    case 17:
        return new Bedrock(x, y, 0, bedrockColour);
    default:
        return code > 99 ? new SpecialTile(code, x, y, 0) : nullptr;
    }
}

} // namespace

std::string levelPath(int levelNumber)
{
    return "Assets\\Levels\\out-level" + std::to_string(levelNumber + 1) + ".txt";
}

// Values run from the top row down, each row from left to right. A file that ends early or holds
// something that is no integer keeps the cells read so far; the rest of the world stays empty.
void CellularMatrix::loadLevel(const std::string& path)
{
    std::ifstream file(AENativePath(path));
    if (!file) {
        std::cout << path << " couldnt be opened\n";
        return;
    }
    clear();
    for (auto& row : colours) {
        std::fill(row.begin(), row.end(), 0u);
    }
    WoodRun woodRun;
    int total = rows * cols;
    for (int n = 0; n < total; ++n) {
        int code = 0;
        if (!(file >> std::ws) || file.eof()) {
            std::cerr << path << ": level file ended after " << n << " of " << total
                      << " values; the rest of the world is left empty\n";
            return;
        }
        if (!(file >> code)) {
            std::cerr << path << ": value " << n + 1 << " is not an integer; " << n << " of "
                      << total << " values read, the rest of the world is left empty\n";
            return;
        }
        int x = n % cols;
        int y = rows - 1 - n / cols;
        if (Element* e = makeCell(code, x, y, woodRun)) {
            setElement(x, y, e);
        }
    }
}

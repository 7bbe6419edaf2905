/*
 * Exercises the level loader end to end. Each test writes a text file of whitespace-separated
 * integer codes into a fresh temporary folder, loads it into a CellularMatrix sized in cells of 6
 * units, then checks the elements made, their palette colours and what was printed to stdout and
 * stderr. The file lists the top row first, so fileCell and fileColour map a running file index
 * onto grid columns and onto rows counted from the bottom. The last tests check readLevelFile with
 * missingPieces on the raw codes, and the file name that levelPath builds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "level/LevelFile.h"
#include "level/LevelLoader.h"
#include "level/LevelPieces.h"
#include "render/Renderer.h"
#include "scenes/WorldStage.h"
#include "world/CellularMatrix.h"
#include "world/Liquid.h"
#include "world/Sand.h"
#include "world/StaticSolids.h"

namespace fs = std::filesystem;

namespace {

// Each copy is followed by a space, so repeat("-1", 3) gives "-1 -1 -1 " and a further value can
// be appended directly, as in repeat("-1", 35999) + "3".
std::string repeat(const std::string& value, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += value + " ";
    }
    return text;
}

class LevelLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // palette() reads its colours from this renderer, so it is set up before any test compares
        // colours.
        Renderer::instance().init();
        // A random number in the folder name keeps runs apart; TearDown removes the whole folder.
        directory = fs::temp_directory_path() /
                    ("grainfire-levels-" + std::to_string(std::random_device{}()));
        fs::create_directories(directory);
    }

    void TearDown() override { fs::remove_all(directory); }

    void initGrid(int cols, int rows)
    {
        // Whatever init prints is captured and thrown away, so it never mixes with the output that
        // load() records.
        testing::internal::CaptureStdout();
        matrix.init(cols * 6, rows * 6, 6);
        testing::internal::GetCapturedStdout();
    }

    // Writes the file and returns its path.
    std::string writeLevel(const std::string& content)
    {
        fs::path file = directory / "level.txt";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the loader opens it.
        std::ofstream(file) << content;
        return file.string();
    }

    void load(const std::string& path)
    {
        // Both streams are kept: a file that cannot be opened is reported on stdout, and faults in
        // its content are reported on stderr.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        loadLevel(matrix, path);
        out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
    }

    // Cells in file order: the top row first, each row from the left.
    Element* fileCell(int n) const
    {
        // With 10 columns and 2 rows, n = 13 gives column 13 % 10 = 3 and row 2 - 1 - 13 / 10 = 0,
        // the bottom row.
        return matrix.getElement(n % matrix.getCols(), matrix.getRows() - 1 - n / matrix.getCols());
    }
    u32 fileColour(int n) const
    {
        return cellColour(matrix, n % matrix.getCols(), matrix.getRows() - 1 - n / matrix.getCols());
    }
    int cellCount() const { return matrix.getRows() * matrix.getCols(); }

    static u32 palette(int index) { return Renderer::instance().paletteColour(index); }

    fs::path directory;
    CellularMatrix matrix;
    std::string out;
    std::string err;
};

TEST_F(LevelLoadTest, ASingleBedrockValueGivesOneBedrockCellAtTheTopLeft)
{
    initGrid(240, 150);
    // 240 x 150 is 36000 cells, so one 17 followed by 35999 values of -1 fills the grid exactly,
    // and each -1 leaves its cell empty.
    load(writeLevel("17\n" + repeat("-1", 35999)));

    EXPECT_EQ(err, "");
    // The first value in the file lands in column 0 of the top row, which is row 149 because rows
    // count up from the bottom.
    Element* bedrock = matrix.getElement(0, 149);
    ASSERT_NE(bedrock, nullptr);
    EXPECT_EQ(bedrock->type, ElementType::Bedrock);
    EXPECT_EQ(bedrock->colourIndex, 50);
    EXPECT_EQ(bedrock->meshIndex, 0);
    EXPECT_EQ(cellColour(matrix, 0, 149), palette(50));
    // An empty cell must show colour 0 as well as having no element.
    for (int n = 1; n < cellCount(); ++n) {
        ASSERT_EQ(fileCell(n), nullptr) << n;
        ASSERT_EQ(fileColour(n), 0u) << n;
    }
}

TEST_F(LevelLoadTest, EachCodeMakesItsMaterialWithAColourFromItsRange)
{
    initGrid(10, 2);
    // Two rows of 10: file indices 0 to 5 hold the six codes under test, and index 13 holds a
    // second marker code, 100.
    load(writeLevel("0 3 13 14 17 110 -1 -1 -1 -1\n-1 -1 -1 100 -1 -1 -1 -1 -1 -1\n"));

    struct Expected {
        ElementType type;
        int lowestColour;
        int highestColour;
    };
    // Each code may draw any colour index within its range; bedrock and the marker have a range of
    // a single index.
    const Expected expected[] = {
        {ElementType::Sand, 14, 18},     {ElementType::Stone, 0, 4},
        {ElementType::Water, 22, 24},    {ElementType::Lava, 27, 29},
        {ElementType::Bedrock, 50, 50},  {ElementType::SpecialTile, 53, 53},
    };
    for (int n = 0; n < 6; ++n) {
        Element* e = fileCell(n);
        ASSERT_NE(e, nullptr) << n;
        EXPECT_EQ(e->type, expected[n].type) << n;
        EXPECT_GE(e->colourIndex, expected[n].lowestColour) << n;
        EXPECT_LE(e->colourIndex, expected[n].highestColour) << n;
        EXPECT_EQ(e->meshIndex, 0) << n;
        EXPECT_EQ(fileColour(n), palette(e->colourIndex)) << n;
        // A liquid loaded from a file must start unpooled.
        if (auto* liquid = dynamic_cast<Liquid*>(e)) {
            EXPECT_FALSE(liquid->pooled) << n;
        }
    }
    EXPECT_EQ(err, "");
    // A marker keeps the exact code it was read from, so 110 and 100 stay distinguishable.
    EXPECT_EQ(static_cast<SpecialTile*>(fileCell(5))->code, 110);
    EXPECT_EQ(static_cast<SpecialTile*>(fileCell(13))->code, 100);
    for (int n : {6, 7, 8, 9, 10, 11, 12, 14}) {
        EXPECT_EQ(fileCell(n), nullptr) << n;
        EXPECT_EQ(fileColour(n), 0u) << n;
    }
}

// Wood cells share their colour in runs of 5 to 15 counted over wood cells only, continuing
// across empty cells and across rows.
TEST_F(LevelLoadTest, WoodIsColouredInRunsOfAtLeastFiveCells)
{
    initGrid(20, 12);
    std::string content;
    for (int n = 0; n < cellCount(); ++n) {
        // Every third value is -1, so the 240 cells hold 80 empty cells and 160 wood cells.
        content += n % 3 == 2 ? "-1 " : "16 ";
    }
    load(writeLevel(content));

    std::vector<int> woodColours;
    for (int n = 0; n < cellCount(); ++n) {
        if (Element* e = fileCell(n)) {
            ASSERT_EQ(e->type, ElementType::Wood);
            ASSERT_GE(e->colourIndex, 30);
            ASSERT_LE(e->colourIndex, 34);
            woodColours.push_back(e->colourIndex);
        }
    }
    ASSERT_EQ(woodColours.size(), 160u);
    // Splits the wood colours, taken in file order with empty cells skipped, into runs of equal
    // neighbours; each run except the last must be at least 5 long.
    std::vector<int> stretches{1};
    for (size_t i = 1; i < woodColours.size(); ++i) {
        if (woodColours[i] == woodColours[i - 1]) {
            ++stretches.back();
        } else {
            stretches.push_back(1);
        }
    }
    stretches.pop_back(); // the last run may be cut short by the end of the file
    ASSERT_FALSE(stretches.empty());
    for (int length : stretches) {
        EXPECT_GE(length, 5);
    }
    // At least two colours must appear, so the colour of the wood does change between runs.
    EXPECT_GE(std::set<int>(woodColours.begin(), woodColours.end()).size(), 2u);
}

TEST_F(LevelLoadTest, LoadingReplacesEverythingTheGridHeld)
{
    initGrid(240, 150);
    // This sand sits in a cell that the file leaves empty, so it has to be gone after the load.
    matrix.setElement(100, 100, new Sand(100, 100, 0, 15));
    // The single stone is the last value in the file, which is the right end of the bottom row,
    // cell (239, 0).
    load(writeLevel(repeat("-1", 35999) + "3"));

    Element* stone = matrix.getElement(239, 0);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->type, ElementType::Stone);
    for (int n = 0; n < cellCount() - 1; ++n) {
        ASSERT_EQ(fileCell(n), nullptr) << n;
        ASSERT_EQ(fileColour(n), 0u) << n;
    }
}

TEST_F(LevelLoadTest, AMissingFileIsReportedAndTheGridKeepsItsBorder)
{
    initGrid(10, 4);
    // Snapshots the element pointers before the failed load, so the test can check that each cell
    // still holds the same object.
    std::vector<Element*> before;
    for (int n = 0; n < cellCount(); ++n) {
        before.push_back(fileCell(n));
    }
    // writeLevel("") creates the file, so the path with "-missing" appended names a file that does
    // not exist in the fresh folder.
    std::string path = writeLevel("") + "-missing";
    load(path);

    // The exact text is compared, and the message goes to stdout alone.
    EXPECT_EQ(out, path + " couldnt be opened\n");
    EXPECT_EQ(err, "");
    for (int n = 0; n < cellCount(); ++n) {
        EXPECT_EQ(fileCell(n), before[n]) << n;
    }
}

// A file that ends early or holds something that is no integer keeps the cells read so far,
// leaves the rest empty and says so in one line.
TEST_F(LevelLoadTest, AMalformedFileKeepsWhatWasReadAndLeavesTheRestEmpty)
{
    // A 10 x 4 grid takes 40 values; 17 makes bedrock, so the bedrock count shows how many values
    // were read before the fault.
    struct Case {
        std::string content;
        int bedrockCells;
        std::string report; // after the path
    };
    // "12abc" counts as no integer, so a value must be an integer as a whole token; the last case
    // shows that text after the 40th value is never read and so raises no report.
    const Case cases[] = {
        {"17 17\n", 2, ": level file ended after 2 of 40 values; the rest of the world is left empty\n"},
        {"", 0, ": level file ended after 0 of 40 values; the rest of the world is left empty\n"},
        {"17 abc 17", 1,
         ": value 2 is not an integer; 1 of 40 values read, the rest of the world is left empty\n"},
        {"17 12abc 17", 1,
         ": value 2 is not an integer; 1 of 40 values read, the rest of the world is left empty\n"},
        {repeat("17", 40) + "abc 17", 40, ""}, // values beyond the grid are ignored
    };
    for (const Case& c : cases) {
        initGrid(10, 4);
        std::string path = writeLevel(c.content);
        load(path);

        // An empty report means stderr must stay empty; otherwise the report follows the file's
        // path.
        EXPECT_EQ(err, c.report.empty() ? "" : path + c.report) << c.content;
        for (int n = 0; n < cellCount(); ++n) {
            Element* e = fileCell(n);
            if (n < c.bedrockCells) {
                ASSERT_NE(e, nullptr) << c.content << " cell " << n;
                EXPECT_EQ(e->type, ElementType::Bedrock);
            } else {
                ASSERT_EQ(e, nullptr) << c.content << " cell " << n;
                ASSERT_EQ(fileColour(n), 0u) << c.content << " cell " << n;
            }
        }
        // Empties the grid before the next case sets it up again.
        matrix.clear();
    }
}

// A number that is no code the game can use leaves its cell empty and the reading goes on; the
// first such cell is named, with the file's own words, and any others are counted on the same line.
TEST_F(LevelLoadTest, AnUnusableCodeLeavesItsCellEmptyAndIsNamedWithItsCell)
{
    struct Case {
        std::string content;
        std::vector<int> emptyCells;
        std::string report; // after the path
    };
    // The two endings tell an unknown code apart from a number outside what a code can hold.
    const std::string known = ", which is no known material or piece; the cell is left empty\n";
    const std::string outOfRange = ", which is out of range; the cell is left empty\n";
    // Cells are named by column and by row counted up from the bottom: index 1 is (1, 3), index 12
    // is (2, 2) and index 39 is (9, 0). The out-of-range numbers appear as the file wrote them,
    // and in the last case the four unusable values are 120, -7, 42 and 8, so the first is named
    // and 3 more are counted.
    const Case cases[] = {
        {"17 105 " + repeat("17", 38), {1}, ": cell (1, 3) holds 105" + known},
        {repeat("17", 12) + "999 " + repeat("17", 27), {12}, ": cell (2, 2) holds 999" + known},
        {"9 " + repeat("17", 39), {0}, ": cell (0, 3) holds 9" + known}, // steam: no level material
        {"17 99999999999 " + repeat("17", 38), {1}, ": cell (1, 3) holds 99999999999" + outOfRange},
        {"17 -2 " + repeat("17", 38), {1}, ": cell (1, 3) holds -2" + outOfRange},
        {repeat("17", 39) + "-99999999999", {39}, ": cell (9, 0) holds -99999999999" + outOfRange},
        {"17 120 -7 " + repeat("17", 35) + "42 8",
         {1, 2, 38, 39},
         ": cell (1, 3) holds 120, which is no known material or piece; it and 3 more cells with "
         "codes the game cannot use are left empty\n"},
    };
    for (const Case& c : cases) {
        initGrid(10, 4);
        const std::string path = writeLevel(c.content);
        load(path);

        EXPECT_EQ(err, path + c.report) << c.content;
        for (int n = 0; n < cellCount(); ++n) {
            const bool leftEmpty =
                std::find(c.emptyCells.begin(), c.emptyCells.end(), n) != c.emptyCells.end();
            Element* e = fileCell(n);
            ASSERT_EQ(e == nullptr, leftEmpty) << c.content << " cell " << n;
            if (e) {
                EXPECT_EQ(e->type, ElementType::Bedrock) << c.content << " cell " << n;
            }
        }
        matrix.clear();
    }
}

// A level is played only with a start and an exit among the codes read: a marker cut off the end
// of the file, or held by an unusable value, is no marker.
TEST_F(LevelLoadTest, WhatALevelFileLacksIsCountedOverTheCodesRead)
{
    struct Case {
        std::string content;
        std::string missing;
    };
    // Reading stops at a fault, so in "100 -1 abc 101" the exit code is never read; a value out of
    // range is no start even when a 101 follows it.
    const Case cases[] = {
        {"100 101 " + repeat("-1", 38), ""},
        {repeat("-1", 39) + "100 101", "an exit door"}, // 101 lies beyond the 40 cells
        {"101 -1 100", ""},                               // cut short after both
        {"101 -1 -1", "a start"},
        {"100 -1 abc 101", "an exit door"},
        {"99999999999 3 101", "a start"},
        {"", "a start and an exit door"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const LevelFile level = readLevelFile(writeLevel(c.content), 10, 4);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(level.opened);
        // The list of codes always covers the whole 10 x 4 grid, even for a file that is short or
        // empty.
        EXPECT_EQ(level.codes.size(), 40u);
        EXPECT_EQ(missingPieces(level.codes), c.missing) << c.content;
    }
}

TEST(LevelPathTest, NamesTheFileOfTheNextLevelNumber)
{
    // Level numbers start at 0, while the file names start at 1.
    EXPECT_EQ(levelPath(0), "Assets/Levels/out-level1.txt");
    EXPECT_EQ(levelPath(9), "Assets/Levels/out-level10.txt");
}

} // namespace

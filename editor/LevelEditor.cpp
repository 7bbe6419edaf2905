/*
 * Turns clicks and keys into level edits and the overlays around them. Palette slots choose a
 * piece or run a command, and clicks in the world place or take away pieces. Each change is
 * snapshotted into history before it happens and marks the world unsaved. Save, open, play and
 * discard prompts are scenes pushed on the SceneManager; their OverlayResults are kept here, and
 * takeOverlayResult and takeLeave collect the choices once the overlay is gone. Playing writes the
 * world to a scratch file that resume deletes.
 */
#include "editor/LevelEditor.h"

#include <cstdlib>
#include <iostream>
#include <system_error>

#include <unistd.h>

#include "core/SaveFiles.h"
#include "core/SceneManager.h"
#include "editor/SceneDiscardPrompt.h"
#include "editor/SceneLevelList.h"
#include "editor/ScenePlayLoadout.h"
#include "editor/SceneSaveLevel.h"
#include "level/LevelLibrary.h"
#include "level/LevelPieces.h"
#include "level/LevelWriter.h"
#include "render/Camera.h"
#include "render/Palette.h"
#include "render/Renderer.h"
#include "ui/PaletteFace.h"
#include "ui/TextDrawing.h"
#include "world/CellularMatrix.h"
#include "world/WorldSize.h"

namespace {

constexpr u8 playKey = AEVK_P;
constexpr u8 saveKey = AEVK_S;
constexpr u8 openKey = AEVK_O;
constexpr u8 undoKey = AEVK_Z;
constexpr u8 redoKey = AEVK_Y;

// The column of buttons at the right edge, in normalised coordinates: one per piece, in the order
// of levelPieces(), then the three commands.
constexpr float paletteLeft = 0.8f;
constexpr float firstButtonY = 0.85f;
constexpr float buttonStep = 0.13f;

// The order matches commandLabels and the slots after the pieces. runCommand treats any value past
// RedoCommand as ClearCommand.
enum Command { PlayCommand, SaveCommand, OpenCommand, UndoCommand, RedoCommand, ClearCommand,
               commandCount };

const char* const commandLabels[commandCount] = {"PLAY  P", "SAVE", "OPEN", "UNDO", "REDO",
                                                 "CLEAR"};
constexpr TextColour pieceColour{0.6f, 1, 0.6f, 1};
constexpr TextColour commandColour{1, 0.85f, 0.3f, 1};

// The message line over the top of the world.
constexpr float messageY = 0.9f;
constexpr float messageScale = 0.4f;

// The preview of a piece: its box shaded and its sprite, both see-through.
constexpr float ghostShade = 0.3f;
constexpr float ghostSprite = 0.5f;

// Slots run down the screen: slot 2 sits at 0.85 - 0.13 * 2 = 0.59.
float buttonY(int slot)
{
    return firstButtonY - buttonStep * static_cast<float>(slot);
}

// The palette slot under a normalised point, or -1.
int slotAt(float nx, float ny)
{
    const int slots = static_cast<int>(levelPieces().size()) + commandCount;
    for (int slot = 0; slot < slots; ++slot) {
        if (paletteButtonContains(paletteLeft, buttonY(slot), nx, ny)) {
            return slot;
        }
    }
    return -1;
}

int pieceIndex(const LevelPiece& piece)
{
    // The piece must be an element of levelPieces() itself, not a copy, or the pointer difference
    // is meaningless as an index into sprites.
    return static_cast<int>(&piece - levelPieces().data());
}

// Where the editor draws a piece's picture, placed or previewed: half a cell left of and below the
// centre the game gives the piece's object.
AEVec2 spriteCentre(const PlacedPiece& placed, float cell)
{
    // For example, with cell 4, placed.x 10 and centreX 6, the result is 40 + 6 - 2 = 44.
    return {cell * static_cast<float>(placed.x) + placed.piece->centreX - cell / 2,
            cell * static_cast<float>(placed.y) + placed.piece->centreY - cell / 2};
}

std::filesystem::path playFilePath()
{
    std::error_code error;
    // If no temp folder is found, this overload gives an empty path, and the file lands in the
    // working directory. The process id keeps two running editors from writing the same file.
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return folder / ("grainfire-editor-play-" + std::to_string(::getpid()) + ".txt");
}

} // namespace

void LevelEditor::load()
{
    font = AEGfxCreateFont("Assets/buggy-font.ttf", 72);
    for (const LevelPiece& piece : levelPieces()) {
        // A null entry keeps sprites aligned index for index with levelPieces().
        sprites.push_back(piece.sprite ? AEGfxTextureLoad(piece.sprite) : nullptr);
    }
    message = "Paint a world, place a START and an EXIT, then PLAY.  Ctrl+Z undoes, Ctrl+S saves, Tab hides the palettes.";
}

void LevelEditor::unload()
{
    for (AEGfxTexture* sprite : sprites) {
        AEGfxTextureUnload(sprite);
    }
    sprites.clear();
    AEGfxDestroyFont(font);
    // Deletes any scratch file left from playing.
    resume();
}

bool LevelEditor::clickPalette(float nx, float ny, CellularMatrix& grid)
{
    const int slot = slotAt(nx, ny);
    const int pieces = static_cast<int>(levelPieces().size());
    if (slot < 0) {
        return false;
    }
    if (slot < pieces) {
        // With 3 pieces, slot 4 is command 4 - 3 = 1, SaveCommand; slots 0 to 2 only choose a
        // piece.
        chosenPiece = slot;
        message = std::string("Click in the world to place the ") + levelPieces()[slot].name +
                  "; click a piece to take it away.";
        return true;
    }
    runCommand(slot - pieces, grid);
    return true;
}

bool LevelEditor::isOverPalette(float nx)
{
    // Only the left edge is checked, so everything right of it counts, whether a button or a gap.
    return nx >= paletteLeft;
}

void LevelEditor::runCommand(int command, CellularMatrix& grid)
{
    switch (command) {
    case PlayCommand: openPlay(grid); break;
    case SaveCommand: openSave(grid); break;
    case OpenCommand: requestList(grid); break;
    case UndoCommand: undo(grid); break;
    case RedoCommand: redo(grid); break;
    default: clearWorld(grid); break;
    }
}

// The world is kept as it was before the click, and becomes an undo step only when the click
// changed something.
void LevelEditor::clickWorld(CellularMatrix& grid, AEVec2 world)
{
    const LevelPiece& piece = levelPieces()[static_cast<size_t>(chosenPiece)];
    // Taken before clickPiece changes the grid; on NoRoom the early return drops it, so a failed
    // click adds no undo step and leaves unsaved as it was.
    WorldSnapshot before(grid);
    switch (clickPiece(grid, piece, grid.toCellX(world.x), grid.toCellY(world.y))) {
    case PieceClick::Placed: message = std::string("Placed the ") + piece.name + "."; break;
    case PieceClick::Removed: message = "Took the piece away."; break;
    case PieceClick::NoRoom:
        message = std::string("No room for the ") + piece.name + " here: it needs empty cells.";
        return;
    }
    history.record(std::move(before));
    unsaved = true;
}

void LevelEditor::recordEdit(const CellularMatrix& grid)
{
    history.record(WorldSnapshot(grid));
    unsaved = true;
}

void LevelEditor::undo(CellularMatrix& grid)
{
    const bool done = history.undo(grid);
    // Once set, unsaved stays set: an undo back to the saved world still counts as a change.
    unsaved = unsaved || done;
    message = done ? "Undone.  Ctrl+Y redoes." : "Nothing to undo.";
}

void LevelEditor::redo(CellularMatrix& grid)
{
    const bool done = history.redo(grid);
    unsaved = unsaved || done;
    message = done ? "Redone." : "Nothing to redo.";
}

void LevelEditor::clearWorld(CellularMatrix& grid)
{
    recordEdit(grid);
    // The loops skip the outermost ring of cells. In a 240 x 150 world that clears x 1 to 238 and
    // y 1 to 148, keeping the frame. Each element is deleted before its cell is emptied.
    for (int y = 1; y + 1 < grid.getRows(); ++y) {
        for (int x = 1; x + 1 < grid.getCols(); ++x) {
            delete grid.getElement(x, y);
            grid.placeElement(x, y, nullptr);
        }
    }
    message = "Cleared the world.  Ctrl+Z brings it back.";
}

void LevelEditor::startOver()
{
    // Called after another level is opened, so undo cannot bring back a different level's world.
    history.clear();
    unsaved = false;
}

bool LevelEditor::mayLeave(EditorLeave leave)
{
    if (!unsaved) {
        return true;
    }
    // The prompt's result and the way out are kept here until takeLeave reads them, after the
    // prompt scene has closed.
    auto* prompt = new SceneDiscardPrompt();
    discardChosen = prompt->result();
    pendingLeave = leave;
    SceneManager::instance().pushScene(prompt);
    return false;
}

std::optional<EditorLeave> LevelEditor::takeLeave()
{
    if (!takeChoice(discardChosen)) {
        return std::nullopt;
    }
    return pendingLeave;
}

void LevelEditor::erasePieces(CellularMatrix& grid, AEVec2 world, int brushSize)
{
    // A brush of 5 gives half 2.5, so every cell whose range touches world ± 2.5 is visited. The
    // inner loop repeats until removePieceAt returns false, so more than one piece reached from a
    // cell is removed.
    const float half = static_cast<float>(brushSize) / 2;
    for (int y = grid.toCellY(world.y - half); y <= grid.toCellY(world.y + half); ++y) {
        for (int x = grid.toCellX(world.x - half); x <= grid.toCellX(world.x + half); ++x) {
            while (removePieceAt(grid, x, y)) {
            }
        }
    }
}

bool LevelEditor::handleKeys(CellularMatrix& grid)
{
    // Save and open return at once, so the keys below are not read in the frame that opens an
    // overlay.
    if (AEInputCheckShortcut(saveKey)) {
        return openSave(grid);
    }
    if (AEInputCheckShortcut(openKey)) {
        return requestList(grid);
    }
    const bool shift = AEInputCheckCurr(AEVK_SHIFT);
    // Ctrl+Z undoes; with Shift held the same shortcut falls to the else branch and redoes, as
    // Ctrl+Y does.
    if (AEInputCheckShortcut(undoKey) && !shift) {
        undo(grid);
    } else if (AEInputCheckShortcut(redoKey) || AEInputCheckShortcut(undoKey)) {
        redo(grid);
    }
    // Only a plain P press plays; P given as a shortcut does not.
    return !AEInputCheckShortcut(playKey) && AEInputCheckTriggered(playKey) && openPlay(grid);
}

// Level files hold a world of the game's own size; a world of another size cannot be one.
bool LevelEditor::isEditable(const CellularMatrix& grid)
{
    if (grid.getCols() == world::columns && grid.getRows() == world::rows) {
        return true;
    }
    message = "Only a 240 x 150 world can be a level: switch the world size back to save or play.";
    return false;
}

bool LevelEditor::openSave(const CellularMatrix& grid)
{
    if (!isEditable(grid)) {
        return false;
    }
    auto* overlay = new SceneSaveLevel(grid, levelName, settings);
    savedLevel = overlay->result();
    SceneManager::instance().pushScene(overlay);
    return true;
}

bool LevelEditor::requestList(CellularMatrix& grid)
{
    // With unsaved work, mayLeave pushes the discard prompt and returns false, so this returns
    // true without opening the list: the prompt is the overlay that opened.
    return isEditable(grid) && (!mayLeave(EditorLeave::OpenLevel) || openList(grid));
}

bool LevelEditor::openList(CellularMatrix& grid)
{
    // Checked again because openList is public and can be called without requestList.
    if (!isEditable(grid)) {
        return false;
    }
    auto* overlay = new SceneLevelList(grid);
    openedName = overlay->result();
    SceneManager::instance().pushScene(overlay);
    return true;
}

// The world is written to a scratch file for the game scene to load; the editor's own world
// stays untouched under the game, so coming back finds it exactly as it was.
bool LevelEditor::openPlay(const CellularMatrix& grid)
{
    if (!isEditable(grid)) {
        return false;
    }
    // A world lacking the pieces missingPieces asks for cannot be played, and the message names
    // them.
    const std::string missing = missingPieces(grid);
    if (!missing.empty()) {
        message = "Place " + missing + " to play.";
        return false;
    }
    std::string error;
    playFile = playFilePath();
    if (!writeFileAtomically(playFile, levelText(grid), error)) {
        std::cerr << "The level could not be played: " << error << "\n";
        message = "Could not play: the world could not be written for the game to load.";
        return false;
    }
    // A world never saved or opened under a name has no settings of its own, so no loadout is
    // suggested.
    auto* overlay = new ScenePlayLoadout(levelName.empty() ? std::nullopt
                                                           : std::optional(settings.loadout));
    playLoadout = overlay->result();
    SceneManager::instance().pushScene(overlay);
    return true;
}

std::optional<LevelPlay> LevelEditor::takeOverlayResult()
{
    // The three results are checked on every call, and more than one can be taken at once; only a
    // chosen loadout makes this return a level.
    if (const std::optional<SavedLevel> saved = takeChoice(savedLevel)) {
        levelName = saved->name;
        settings = saved->settings;
        unsaved = false;
        message = "Saved as " + levelName + ".";
    }
    if (const std::optional<std::string> name = takeChoice(openedName)) {
        levelName = *name;
        // An empty name is a copy of a built-in level, which has no saved settings file, so the
        // defaults are used.
        const std::optional<LevelSettings> own =
            levelName.empty() ? std::nullopt : readLevelSettings(savedLevelPath(levelName));
        settings = own.value_or(LevelSettings{});
        startOver();
        message = levelName.empty() ? "Opened a copy of a game level: saving makes it one of yours."
                                    : "Opened " + levelName + ".";
    }
    if (const std::optional<Loadout> loadout = takeChoice(playLoadout)) {
        // Set so the editor draws nothing until resume.
        playing = true;
        return LevelPlay{playFile.string(), *loadout};
    }
    return std::nullopt;
}

void LevelEditor::resume()
{
    // The message is only changed when coming back from play. Clearing playFile makes a second
    // call do nothing.
    if (playing) {
        std::cout << "Back in the level editor" << std::endl;
        message = "Back in the editor: the world is as it was before playing.";
    }
    playing = false;
    if (!playFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(playFile, ignored);
        playFile.clear();
    }
}

void LevelEditor::drawTexts(bool withPalette) const
{
    AEGfxSetBlendMode(AE_GFX_BM_BLEND);
    if (withPalette) {
        drawPaletteLabels();
    }
    printCentred(font, message.c_str(), messageY, messageScale, {1, 1, 1, 1});
}

void LevelEditor::drawPieces(const CellularMatrix& grid, const Camera& camera) const
{
    Renderer& renderer = Renderer::instance();
    const float cell = static_cast<float>(grid.getCellSize());
    for (const PlacedPiece& placed : placedPieces(grid)) {
        const LevelPiece& piece = *placed.piece;
        const auto [x, y] = spriteCentre(placed, cell);
        AEGfxTexture* sprite = sprites[static_cast<size_t>(pieceIndex(piece))];
        if (sprite) {
            renderer.drawTextureInWorld(Renderer::CentredSquare, sprite, x, y, piece.width,
                                        piece.height, camera);
        } else {
            // With no sprite, the piece is shown as a dark box with a lighter box inside it, 4
            // units smaller on each side and raised by 2.
            renderer.drawMeshInWorld(Renderer::CentredSquare, palette::wormDark, x, y, piece.width,
                                     piece.height, camera);
            renderer.drawMeshInWorld(Renderer::CentredSquare, palette::wormFlesh, x, y + 2,
                                     piece.width - 8, piece.height - 8, camera);
        }
    }
}

void LevelEditor::drawGhost(const CellularMatrix& grid, const Camera& camera, AEVec2 world) const
{
    const LevelPiece& piece = levelPieces()[static_cast<size_t>(chosenPiece)];
    const PlacedPiece ghost =
        pieceAtClick(grid, piece, grid.toCellX(world.x), grid.toCellY(world.y));
    const bool fits = pieceFits(grid, ghost);
    const float cell = static_cast<float>(grid.getCellSize());
    // The box's centre is halfway between its outer cells: with left -1 and right 1 it is at
    // ghost.x * cell, and it is 3 cells wide.
    const float boxX = cell * (static_cast<float>(ghost.x) +
                               static_cast<float>(piece.left + piece.right) / 2);
    const float boxY = cell * (static_cast<float>(ghost.y) +
                               static_cast<float>(piece.bottom + piece.top) / 2);
    Renderer& renderer = Renderer::instance();
    renderer.drawShadeInWorld(fits ? 0.2f : 1, fits ? 1 : 0.2f, 0.2f, ghostShade, boxX, boxY,
                              cell * static_cast<float>(piece.right - piece.left + 1),
                              cell * static_cast<float>(piece.top - piece.bottom + 1), camera);
    if (AEGfxTexture* sprite = sprites[static_cast<size_t>(pieceIndex(piece))]) {
        const AEVec2 centre = spriteCentre(ghost, cell);
        renderer.drawFaintTextureInWorld(sprite, ghostSprite, centre.x, centre.y, piece.width,
                                         piece.height, camera);
    }
}

void LevelEditor::drawPaletteFaces() const
{
    const int pieces = static_cast<int>(levelPieces().size());
    for (int slot = 0; slot < pieces + commandCount; ++slot) {
        // Only a piece slot can be highlighted, since chosenPiece is -1 or below the number of
        // pieces.
        drawPaletteFace(paletteLeft, buttonY(slot), slot == chosenPiece);
    }
}

void LevelEditor::drawPaletteLabels() const
{
    const int pieces = static_cast<int>(levelPieces().size());
    for (int slot = 0; slot < pieces + commandCount; ++slot) {
        const bool piece = slot < pieces;
        // Piece slots take the piece's label and the rest take commandLabels, in the same order
        // slotAt uses.
        const char* label = piece ? levelPieces()[static_cast<size_t>(slot)].label
                                  : commandLabels[slot - pieces];
        printPaletteLabel(font, label, paletteLeft, buttonY(slot),
                          piece ? pieceColour : commandColour);
    }
}

// The level editor inside the sandbox: a palette of level pieces on the right of the world, the
// pieces drawn with their sprites and previewed under the cursor, saving (Ctrl+S), opening
// (Ctrl+O) and playing (P) the world as a level, undo and redo of every edit, a question before
// unsaved work is thrown away, and one line telling the player what happened or what is missing.
// The editor does not start the game itself: it hands the level to play to the sandbox that owns
// it, and it hands back the ways out of the sandbox that the author agreed to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/AEEngine.h"
#include "editor/EditHistory.h"
#include "editor/OverlayResult.h"
#include "editor/SceneSaveLevel.h"
#include "level/LevelSettings.h"
#include "objects/Weapons.h"

class Camera;
class CellularMatrix;

// A level to play from the editor: the file the world was written to, and the pistols.
struct LevelPlay {
    std::string file;
    Loadout loadout;
};

// The ways out of the editor's world that throw its work away.
enum class EditorLeave { MainMenu, SwitchSize, OpenLevel, Quit };

class LevelEditor final {
public:
    void load();
    void unload();

    // A click on the piece palette or its command buttons; false when it fell elsewhere. The
    // point is in the engine's normalised coordinates.
    bool clickPalette(float nx, float ny, CellularMatrix& grid);
    // Whether the point lies over the palette's column, buttons or the gaps between them.
    static bool isOverPalette(float nx);
    // A piece is chosen: clicks in the world place and take away pieces rather than paint.
    bool isPlacing() const { return chosenPiece >= 0; }
    void choosePaint() { chosenPiece = -1; }
    int getChosenPiece() const { return chosenPiece; }
    void clickWorld(CellularMatrix& grid, AEVec2 world);
    // The eraser takes away every piece whose box its square touches.
    void erasePieces(CellularMatrix& grid, AEVec2 world, int brushSize);
    // Ctrl+S, Ctrl+O, P, and Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z; true when one of them opened an
    // overlay.
    bool handleKeys(CellularMatrix& grid);

    // The world is about to be edited (a stroke begins, the world is cleared): undo will bring it
    // back as it stands now, and the world has unsaved changes.
    void recordEdit(const CellularMatrix& grid);
    void undo(CellularMatrix& grid);
    void redo(CellularMatrix& grid);
    // Empties the world inside its stone frame, as one edit.
    void clearWorld(CellularMatrix& grid);
    const EditHistory& getHistory() const { return history; }
    bool hasUnsavedChanges() const { return unsaved; }
    // A new empty world: nothing to undo and nothing to lose.
    void startOver();
    // True when the world may be left that way now; otherwise the editor asks whether to discard
    // the changes, and takeLeave gives the way out once the author chose to.
    bool mayLeave(EditorLeave leave);
    std::optional<EditorLeave> takeLeave();
    // The editor is on top again: whatever was played has ended.
    void resume();
    // A level is being played over the editor, which then draws nothing.
    bool isPlaying() const { return playing; }

    // The editor draws in the sandbox's passes: its pieces with the world, under the palettes;
    // its palette's faces beside the sandbox's; its labels and message line with the other texts.
    // Faces and texts each in one pass keep a frame to a few draw calls.
    void drawPieces(const CellularMatrix& grid, const Camera& camera) const;
    // The chosen piece, faint, where a click at the world point would place it: green where it
    // fits, red where it does not.
    void drawGhost(const CellularMatrix& grid, const Camera& camera, AEVec2 world) const;
    void drawPaletteFaces() const;
    void drawTexts(bool withPalette) const;

    // Each opens its overlay, or says on the message line why it cannot; true when it opened.
    bool openSave(const CellularMatrix& grid);
    bool openList(CellularMatrix& grid);
    // Opens the list, after asking when unsaved changes would be lost.
    bool requestList(CellularMatrix& grid);
    bool openPlay(const CellularMatrix& grid);
    // The overlay the editor opened is gone: takes what it chose. A loadout chosen for play comes
    // back as the level for the sandbox to play now.
    std::optional<LevelPlay> takeOverlayResult();
    // The name the world was saved or opened under ("" for a copy of a built-in level).
    const std::string& getLevelName() const { return levelName; }
    const LevelSettings& getSettings() const { return settings; }
    void say(std::string text) { message = std::move(text); }
    const std::string& getMessage() const { return message; }

private:
    bool isEditable(const CellularMatrix& grid);
    void runCommand(int command, CellularMatrix& grid);
    void drawPaletteLabels() const;

    int chosenPiece = -1;
    std::string message;
    std::string levelName;
    // The title and pistols the level is saved with.
    LevelSettings settings;
    std::filesystem::path playFile;
    bool playing = false;
    s8 font = -1;
    // One a piece, in the order of levelPieces(); null for a piece without a sprite.
    std::vector<AEGfxTexture*> sprites;
    OverlayResult<SavedLevel> savedLevel;
    OverlayResult<std::string> openedName;
    OverlayResult<Loadout> playLoadout;
    OverlayResult<bool> discardChosen;
    EditorLeave pendingLeave = EditorLeave::MainMenu;
    EditHistory history;
    bool unsaved = false;
};

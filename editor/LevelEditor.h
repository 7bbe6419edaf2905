// The level editor inside the sandbox: a palette of level pieces on the right of the world, the
// pieces drawn with their sprites, saving (Ctrl+S), opening (Ctrl+O) and playing (P) the world
// as a level, and one line telling the player what happened or what is missing. The editor does
// not start the game itself: it hands the level to play to the sandbox that owns it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/AEEngine.h"
#include "editor/OverlayResult.h"
#include "objects/Weapons.h"

class Camera;
class CellularMatrix;

// A level to play from the editor: the file the world was written to, and the pistols.
struct LevelPlay {
    std::string file;
    Loadout loadout;
};

class LevelEditor final {
public:
    void load();
    void unload();

    // A click on the piece palette or its Play, Save and Open buttons; false when it fell
    // elsewhere. The point is in the engine's normalised coordinates.
    bool clickPalette(float nx, float ny, CellularMatrix& grid);
    // A piece is chosen: clicks in the world place and take away pieces rather than paint.
    bool isPlacing() const { return chosenPiece >= 0; }
    void choosePaint() { chosenPiece = -1; }
    int getChosenPiece() const { return chosenPiece; }
    void clickWorld(CellularMatrix& grid, AEVec2 world);
    // The eraser takes away every piece whose box its square touches.
    void erasePieces(CellularMatrix& grid, AEVec2 world, int brushSize);
    // Ctrl+S, Ctrl+O and P; true when one of them opened an overlay.
    bool handleKeys(CellularMatrix& grid);
    // The editor is on top again: whatever was played has ended.
    void resume();
    // A level is being played over the editor, which then draws nothing.
    bool isPlaying() const { return playing; }

    // The editor draws in the sandbox's passes: its pieces with the world, under the palettes;
    // its palette's faces beside the sandbox's; its labels and message line with the other texts.
    // Faces and texts each in one pass keep a frame to a few draw calls.
    void drawPieces(const CellularMatrix& grid, const Camera& camera) const;
    void drawPaletteFaces() const;
    void drawTexts(bool withPalette) const;

    // Each opens its overlay, or says on the message line why it cannot; true when it opened.
    bool openSave(const CellularMatrix& grid);
    bool openList(CellularMatrix& grid);
    bool openPlay(const CellularMatrix& grid);
    // The overlay the editor opened is gone: takes what it chose. A loadout chosen for play comes
    // back as the level for the sandbox to play now.
    std::optional<LevelPlay> takeOverlayResult();
    // The name the world was saved or opened under ("" for a copy of a built-in level).
    const std::string& getLevelName() const { return levelName; }
    void say(std::string text) { message = std::move(text); }
    const std::string& getMessage() const { return message; }

private:
    bool isEditable(const CellularMatrix& grid);
    void drawPaletteLabels() const;

    int chosenPiece = -1;
    std::string message;
    std::string levelName;
    std::filesystem::path playFile;
    bool playing = false;
    s8 font = -1;
    // One a piece, in the order of levelPieces(); null for a piece without a sprite.
    std::vector<AEGfxTexture*> sprites;
    OverlayResult<std::string> savedName;
    OverlayResult<std::string> openedName;
    OverlayResult<Loadout> playLoadout;
};

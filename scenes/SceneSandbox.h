// Free painting over an empty world: pick a material or the eraser and a brush size, paint with
// the left mouse button while the simulation runs. The level editor adds the level pieces, undo,
// and saves, opens and plays the world as a level. Leaving (Esc, switching the world's size,
// opening a level, closing the window) asks first while the world has unsaved changes.
#pragma once

#include <vector>

#include "core/Scene.h"
#include "core/engine/AEEngine.h"
#include "editor/LevelEditor.h"
#include "scenes/SandboxView.h"
#include "scenes/WorldStage.h"
#include "world/ElementType.h"

class SceneSandbox final : public Scene {
public:
    bool isLoaded() override { return loaded; }
    void load() override;
    void update(double dt) override;
    void draw(double dt) override;
    void unload() override;
    void uncovered() override;
    void settle() override;

    int getBrushSize() const { return brushSize; }
    ElementType getSelectedType() const { return selectedType; }
    bool isQuadView() const { return quadView; }
    void setQuadView(bool on) { quadView = on; }
    CellularMatrix& getGrid()
    {
        stage.settle();
        return stage.grid();
    }
    const Camera& getCamera() { return stage.camera(); }
    LevelEditor& getEditor() { return editor; }

private:
    void paint();
    void paintDab(AEVec2 world);
    void paintCell(int cx, int cy);
    bool click();
    AEVec2 cursorInWorld();
    static AEVec2 cursorNormalised();
    bool isOverPalettes(AEVec2 normalised) const;
    // Leaves the world that way at once when nothing would be lost; otherwise the editor asks
    // first and false is returned.
    bool leave(EditorLeave way);
    void takeLeave(EditorLeave way);
    void toggleView();
    void resetView();
    void drawWorld();
    void drawPaletteFaces() const;
    void togglePalettes();

    bool loaded = false;
    int brushSize = 1;
    ElementType selectedType = ElementType::None;
    bool quadView = true;
    bool palettesShown = true;
    WorldStage stage;
    SandboxView view;
    LevelEditor editor;
    s8 font = -1;
    // Where the stroke under way reached at the last step, in world pixels.
    bool strokeGoing = false;
    // The left button went down on the world, not on a palette, and is still held.
    bool pressOnWorld = false;
    AEVec2 strokeEnd{0, 0};
};

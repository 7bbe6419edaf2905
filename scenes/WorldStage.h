// The living world behind a scene: the cell grid, the flying cell particles, the camera with its
// shake, the texture through which the grid is drawn, the cave behind it, its light and the effects
// over it. The game, menu, settings and sandbox scenes each own one.
#pragma once

#include <string>
#include <vector>

#include "core/SoundCues.h"
#include "core/engine/AEEngine.h"
#include "render/Backdrop.h"
#include "render/Camera.h"
#include "render/Glow.h"
#include "render/WorldEffects.h"
#include "scenes/LightMap.h"
#include "world/BackgroundJob.h"
#include "world/CellParticleSystem.h"
#include "world/CellularMatrix.h"
#include "world/WorldSize.h"
#include "world/WorldStepper.h"

class WorldStage final {
public:
    // An empty world framed by stone, the camera over it (the screen shake moves it) and a blank
    // world texture.
    void load();
    // The same, columns x rows cells, shrunk (never enlarged) to fit the window and centred in it.
    void load(int columns, int rows);
    // The same world filled from a level file; false when the file cannot be opened.
    bool load(const std::string& levelPath);
    void unload();

    // One tick of the particles, then of the cells.
    void step(double dt);
    // The flying cells, and the effects drawn over the world.
    void stepParticles(double dt);
    void stepCells(double dt);
    // The threaded step runs the same tick in chunks on the worker threads.
    void setThreadedStep(bool on) { threadedStep = on; }

    // Plays the sound cues posted since the last call, panned by where they show on the screen
    // and quieter the farther they are from the listener (where the player stands). An explosion,
    // a bullet striking and lava meeting water are seen as well as heard.
    void playSoundCues(AEVec2 listener);
    // A light for the next frame only: a shot or a fireball in flight.
    void addGlow(const Glow& glow) { glows.push_back(glow); }

    // The sandbox's switch between its world sizes, in turn the standard, the large and the giant
    // one: an empty world of the next size. The larger ones step on every core.
    void switchSize();
    bool isLarge() const { return cells.getCols() != world::columns; }
    // The sandbox's tick. The standard world steps at once. A threaded world's tick waits for
    // startDueSteps, which the frame calls once it has drawn the world: the tick then runs in the
    // background on every core while the frame is shown, and the world is drawn as it was before
    // it. settle finishes it before anything else reads or changes the world.
    void stepCellsSoon(double dt);
    void startDueSteps();
    // Waits for the ticks running in the background, then runs those not yet started.
    void settle();
    // Only waits for the ticks running in the background.
    void waitForSteps() { background.wait(); }

    // The backdrop, the grid through the world texture, the particles, then the light and effects.
    void draw();
    void drawBackdrop() const;
    // Copies the grid's colours into the world texture, the rows that may have changed since the
    // last time, and draws it over the whole world.
    void drawCells();
    // Every cell in view as its own quad, a pixel short of the cell so the grid shows between them:
    // the sandbox's cell view.
    void drawCellQuads();
    void drawParticles();
    // The light of the glowing cells and of the glows added since the last frame, then the
    // effects.
    void drawLightAndEffects();

    CellularMatrix& grid() { return cells; }
    CellParticleSystem& particles() { return flying; }
    Camera& camera() { return view; }
    const LightMap& light() const { return lightMap; }
    const WorldEffects& effects() const { return shownEffects; }

private:
    // Lets the running ticks finish and drops those not yet started: the world is going.
    void forgetSteps();
    void uploadChangedRows();
    // One quad size pixels wide of the element's mesh and colour, centred on cell (x, y).
    void drawCell(const Element& element, int x, int y, float size);
    void show(const SoundCue& cue);

    static constexpr float quadSize = world::cellSize - 1;

    // The standard world steps on one core: there a threaded tick costs as much as the sweep
    // (world_scaling), as handing its 150 rows out to the workers takes what they save.
    bool threadedStep = false;
    CellularMatrix cells;
    WorldStepper stepper{cells};
    CellParticleSystem flying;
    Camera view;
    std::vector<u8> pixels;
    AEGfxTexture* texture = nullptr;
    Backdrop backdrop;
    LightMap lightMap;
    WorldEffects shownEffects;
    std::vector<Glow> glows;
    // Ticks asked for by stepCellsSoon and not yet started, each dueStep seconds long.
    int dueSteps = 0;
    double dueStep = 0;
    // Declared last, so that it is destroyed first: its last ticks still use the grid.
    BackgroundJob background;
};

// The colour cell (x, y) is drawn in, bytes in memory R, G, B, A; 0 for an empty cell.
u32 cellColour(const CellularMatrix& grid, int x, int y);
// The grid's colours as the pixels of the world texture: RGBA, one texel per cell, the top row
// first.
void copyGridPixels(const CellularMatrix& grid, std::vector<u8>& pixels);
// The same for grid rows firstRow to lastRow - 1 alone, into pixels already of the full size.
void copyGridRows(const CellularMatrix& grid, std::vector<u8>& pixels, int firstRow, int lastRow);

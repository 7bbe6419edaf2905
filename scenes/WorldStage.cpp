/*
 * Owns one world's grid, stepper, particles, camera, world texture, backdrop, light and effects,
 * and runs them in a fixed order each frame. load sizes everything from a column and row count;
 * unload tears it down, and switchSize does one after the other. Ticks either run at once or, in a
 * threaded world, are counted by stepCellsSoon, started by startDueSteps on the background job and
 * finished by settle. Any call that resets or clears the grid first waits for that job through
 * forgetSteps. Drawing copies only the changed grid rows into the texture, then lays particles,
 * light and effects over it.
 */
#include "scenes/WorldStage.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "audio/AudioManager.h"
#include "core/SoundCues.h"
#include "core/engine/WindowSize.h"
#include "level/LevelLoader.h"
#include "render/CameraShake.h"
#include "render/Renderer.h"
#include "world/WorldSize.h"

namespace {

// Cell k is centred on pixel k * cellSize, so the world's middle lies half a cell below and left of
// the middle of its pixel size: there the camera rests (the standard world's (717, 447), where the
// level files were drawn to be seen).
AEVec2 worldCentre(int widthPx, int heightPx)
{
    return {static_cast<float>(widthPx - world::cellSize) / 2,
            static_cast<float>(heightPx - world::cellSize) / 2};
}

} // namespace

void WorldStage::load()
{
    load(world::columns, world::rows);
}

void WorldStage::load(int columns, int rows)
{
    // The background job may still be stepping the old grid, so it is waited for before the
    // stepper, texture and grid are rebuilt.
    forgetSteps();
    // Cues left over from a world that is gone would sound from nowhere.
    takeSoundCues();
    const int widthPx = columns * world::cellSize;
    const int heightPx = rows * world::cellSize;
    stepper.init(widthPx, heightPx, world::cellSize);
    // The camera keeps the standard world's screen frame whatever the world's size. The zoom below
    // shrinks larger worlds into it: a world whose pixel size is twice world::width by
    // world::height gets 0.5, and the standard one gets 1.
    view.init(worldCentre(widthPx, heightPx), 0, world::widthPx, world::heightPx);
    view.setZoom(std::min({1.0f, world::width / static_cast<float>(widthPx),
                           world::height / static_cast<float>(heightPx)}));
    CameraShake::instance().attach(&view);
    // Four bytes per cell, all zero: a blank texture of one texel per cell, which
    // uploadChangedRows fills in as rows change.
    pixels.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows) * 4, 0);
    texture = AEGfxTextureLoadFromMemory(pixels.data(), static_cast<u32>(columns),
                                         static_cast<u32>(rows));
    backdrop.load();
    lightMap.load(columns, rows);
    shownEffects.clear();
    glows.clear();
}

void WorldStage::switchSize()
{
    // Read before unload, which clears the grid. The sizes go in a ring from standard to large to
    // giant to standard, and any other width goes back to standard.
    const int columns = cells.getCols();
    unload();
    if (columns == world::columns) {
        load(world::largeColumns, world::largeRows);
    } else if (columns == world::largeColumns) {
        load(world::giantColumns, world::giantRows);
    } else {
        load();
    }
    // Set after load so isLarge sees the new grid. This replaces whatever setThreadedStep chose.
    threadedStep = isLarge();
}

void WorldStage::stepCellsSoon(double dt)
{
    if (!threadedStep) {
        stepCells(dt);
        return;
    }
    // Only the latest dt is kept, so all due ticks share it: three calls with 0.016, 0.016 and
    // 0.02 queue three ticks of 0.02.
    ++dueSteps;
    dueStep = dt;
}

void WorldStage::startDueSteps()
{
    if (dueSteps == 0) {
        return;
    }
    // The count and dt are captured by value, so stepCellsSoon can queue the next frame's ticks
    // while this job runs.
    background.start([this, steps = dueSteps, dt = dueStep] {
        for (int i = 0; i < steps; ++i) {
            stepper.stepThreaded(dt);
        }
    });
    dueSteps = 0;
}

void WorldStage::forgetSteps()
{
    background.wait();
    dueSteps = 0;
}

void WorldStage::settle()
{
    background.wait();
    // The remaining ticks run here on the calling thread, through stepCells, so a threaded world
    // still uses stepThreaded.
    for (; dueSteps > 0; --dueSteps) {
        stepCells(dueStep);
    }
}

void WorldStage::playSoundCues(AEVec2 listener)
{
    // takeSoundCues drains the posted cues, so each cue is shown and played once. A cue without a
    // place plays unpanned and at full distance-free volume.
    for (const SoundCue& cue : takeSoundCues()) {
        show(cue);
        if (!cue.placed) {
            AudioManager::instance().playEffect(cue.effect);
            continue;
        }
        // Panning uses where the cue lands on the screen through the camera, while loudness uses
        // the world distance to the listener.
        const AEVec2 onScreen = view.worldToScreen(cue.position);
        const float distance = AEVec2Distance(&cue.position, &listener);
        AudioManager::instance().playEffect(cue.effect,
                                            placeEffect(onScreen.x, window::width, distance));
    }
}

void WorldStage::show(const SoundCue& cue)
{
    // Only these three effects have a visual. Every other cue is heard only.
    switch (cue.effect) {
    case SoundEffect::Explosion: shownEffects.explosion(cue.position); break;
    case SoundEffect::BulletHit: shownEffects.bulletSparks(cue.position); break;
    case SoundEffect::Hiss: shownEffects.steamPuff(cue.position); break;
    default: break;
    }
}

bool WorldStage::load(const std::string& levelPath)
{
    // A level always loads into a fresh world of the standard size. The world stays loaded, empty
    // or partly filled, when loadLevel returns false.
    load();
    return loadLevel(cells, levelPath);
}

void WorldStage::unload()
{
    // The background job is waited for first, so that no tick is still reading the grid when it is
    // cleared below.
    forgetSteps();
    AEGfxTextureUnload(texture);
    texture = nullptr;
    backdrop.unload();
    lightMap.unload();
    shownEffects.clear();
    glows.clear();
    cells.clear();
    flying.clear();
}

void WorldStage::step(double dt)
{
    // Particles move before the cells are stepped, both in the same tick.
    stepParticles(dt);
    stepCells(dt);
}

void WorldStage::stepParticles(double dt)
{
    flying.update(cells, dt);
    // The burning cells come from the light map built in the last drawLightAndEffects, so embers
    // follow the fire as it was last drawn.
    shownEffects.embers(lightMap.burningCells(), dt);
    shownEffects.update(dt);
}

void WorldStage::stepCells(double dt)
{
    if (threadedStep) {
        stepper.stepThreaded(dt);
    } else {
        stepper.step(dt);
    }
}

void WorldStage::draw()
{
    // The order is also the draw order: grid over backdrop, particles over the grid, then light
    // and effects on top.
    drawBackdrop();
    drawCells();
    drawParticles();
    drawLightAndEffects();
}

void WorldStage::drawBackdrop() const
{
    backdrop.drawBehindWorld(view, static_cast<float>(cells.getWidthPx()),
                             static_cast<float>(cells.getHeightPx()),
                             static_cast<float>(cells.getCellSize()));
}

void WorldStage::drawLightAndEffects()
{
    // Effect glows join the glows from addGlow for this one build. Clearing the list afterwards is
    // what makes each addGlow last a single frame.
    shownEffects.addGlows(glows);
    lightMap.build(cells, flying, glows);
    glows.clear();
    lightMap.draw(view, view.getOrigin(), static_cast<float>(cells.getWidthPx()),
                  static_cast<float>(cells.getHeightPx()), cells.getCellSize());
    shownEffects.draw(view);
}

void WorldStage::drawCells()
{
    // The texture is brought up to date before it is drawn, so each frame shows the grid as it
    // stands.
    uploadChangedRows();
    AEVec2 origin = view.getOrigin();
    Renderer::instance().drawTextureInWorld(Renderer::CentredSquare, texture, origin.x, origin.y,
                                            static_cast<float>(cells.getWidthPx()),
                                            static_cast<float>(cells.getHeightPx()), view);
}

// Runs of rows of regions that may have changed go up as one piece each: in a world where little
// moves, a frame sends the texture a few rows, not the whole world.
void WorldStage::uploadChangedRows()
{
    // Example: on a 150-row grid where grid rows 32 to 39 changed, lastRow is 40 and topTextureRow
    // is 110. The texture rows 110 to 117 are replaced, and they hold grid rows 39 down to 32.
    const int rows = cells.getRows();
    const size_t rowBytes = static_cast<size_t>(cells.getCols()) * 4;
    int regionRow = 0;
    while (regionRow < cells.getRegionRows()) {
        if (!cells.takeRegionRowChange(regionRow)) {
            ++regionRow;
            continue;
        }
        const int firstRow = regionRow * CellularMatrix::regionSize;
        ++regionRow;
        // Neighbouring changed region rows are merged, so a run of them costs one upload.
        while (regionRow < cells.getRegionRows() && cells.takeRegionRowChange(regionRow)) {
            ++regionRow;
        }
        // The last region row may reach past the grid's top, so the run is clamped to rows.
        const int lastRow = std::min(rows, regionRow * CellularMatrix::regionSize);
        copyGridRows(cells, pixels, firstRow, lastRow);
        const int topTextureRow = rows - lastRow; // the texture's first row is the grid's top one
        const u8* piece = pixels.data() + static_cast<size_t>(topTextureRow) * rowBytes;
        AEGfxTextureUpdateRows(texture, piece, static_cast<u32>(topTextureRow),
                               static_cast<u32>(lastRow - firstRow));
    }
}

// Only the cells in view are drawn: a giant world has millions.
void WorldStage::drawCellQuads()
{
    const AEVec2 topLeft = view.screenToWorld({0, 0});
    const AEVec2 bottomRight = view.screenToWorld(
        {static_cast<float>(window::width), static_cast<float>(window::height)});
    // The screen corners are mapped into the world. One extra cell below and left, and two above
    // and right, keep partly visible edge cells drawn despite the cells being centred on their
    // pixel. The ranges are half-open and clamped to the grid.
    const int left = std::max(0, cells.toCellX(topLeft.x) - 1);
    const int right = std::min(cells.getCols(), cells.toCellX(bottomRight.x) + 2);
    // World y grows upward, so the screen's bottom edge gives the lowest grid row and its top edge
    // the highest.
    const int bottom = std::max(0, cells.toCellY(bottomRight.y) - 1);
    const int top = std::min(cells.getRows(), cells.toCellY(topLeft.y) + 2);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            // Empty cells have no element and are skipped.
            if (const Element* e = cells.getElement(x, y)) {
                drawCell(*e, x, y, quadSize);
            }
        }
    }
}

void WorldStage::drawParticles()
{
    for (const CellParticle* particle : flying.getParticles()) {
        // Particles are drawn at the full cell size, with no gap, unlike the quads of
        // drawCellQuads.
        drawCell(*particle->element, particle->x, particle->y, world::cellSize);
    }
}

void WorldStage::drawCell(const Element& element, int x, int y, float size)
{
    // Cell (x, y) is centred on pixel (x * cellSize, y * cellSize).
    Renderer::instance().drawMeshInWorld(element.meshIndex, element.colourIndex,
                                         static_cast<float>(x * world::cellSize),
                                         static_cast<float>(y * world::cellSize), size, size, view);
}

u32 cellColour(const CellularMatrix& grid, int x, int y)
{
    return Renderer::instance().paletteColour(grid.getColourIndex(x, y));
}

void copyGridPixels(const CellularMatrix& grid, std::vector<u8>& pixels)
{
    // Four bytes per cell. The buffer is resized and not cleared, and then every row is
    // overwritten.
    pixels.resize(static_cast<size_t>(grid.getRows()) * static_cast<size_t>(grid.getCols()) * 4);
    copyGridRows(grid, pixels, 0, grid.getRows());
}

// Grid row y becomes pixel row (rows - 1 - y), so the first pixel row is the top of the world. The
// palette is looked up once a copy for every index a cell can hold, not once a cell.
void copyGridRows(const CellularMatrix& grid, std::vector<u8>& pixels, int firstRow, int lastRow)
{
    std::array<u32, 256> colourAfterIndex{}; // the colour of index i - 1, so noColour is slot 0
    const Renderer& renderer = Renderer::instance();
    // Slot s holds palette colour s - 1: colour index 3 reads slot 4, and index -1 reads slot 0.
    // Grid colour indexes must therefore lie in -1 to 254.
    for (size_t slot = 0; slot < colourAfterIndex.size(); ++slot) {
        colourAfterIndex[slot] = renderer.paletteColour(static_cast<int>(slot) - 1);
    }
    const int rows = grid.getRows();
    const int cols = grid.getCols();
    for (int y = firstRow; y < lastRow; ++y) {
        // Precondition: pixels holds rows * cols * 4 bytes and 0 <= firstRow <= lastRow <= rows.
        // Nothing is checked here.
        u8* row = pixels.data() + static_cast<size_t>(rows - 1 - y) * static_cast<size_t>(cols) * 4;
        for (int x = 0; x < cols; ++x) {
            const u32 colour = colourAfterIndex[static_cast<size_t>(grid.getColourIndex(x, y) + 1)];
            // The u32 is copied in the machine's byte order, so its bytes land in memory as the
            // palette value holds them.
            std::memcpy(row + static_cast<size_t>(x) * 4, &colour, 4);
        }
    }
}

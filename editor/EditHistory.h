// The editor's undo and redo: the world as it stood before each edit, the newest last. An edit is
// whatever one action of the author changed (a whole stroke, a piece placed or taken away, the
// world cleared), so one undo takes back one action.
#pragma once

#include <cstddef>
#include <vector>

#include "editor/WorldSnapshot.h"

class CellularMatrix;

class EditHistory final {
public:
    // The oldest steps are forgotten beyond this many.
    static constexpr size_t depth = 100;

    // The world as it stood before an edit, for undo to bring back. Forgets the redos.
    void record(WorldSnapshot before);
    // Each puts the world back as it stood before the last edit (undo) or before the last undo
    // (redo), keeping the world as it is now for the way back; false when there is nothing to do.
    bool undo(CellularMatrix& grid);
    bool redo(CellularMatrix& grid);
    // A world of another size, or another level, starts a new history.
    void clear();

    size_t undoSteps() const { return undos.size(); }
    size_t redoSteps() const { return redos.size(); }

private:
    static bool step(CellularMatrix& grid, std::vector<WorldSnapshot>& from,
                     std::vector<WorldSnapshot>& to);

    std::vector<WorldSnapshot> undos;
    std::vector<WorldSnapshot> redos;
};

/*
 * Keeps two stacks of world snapshots. record pushes onto undos, dropping the oldest once depth is
 * reached, and empties redos. step restores the top of one stack and moves the world as it was
 * onto the other, changing neither stack when it is empty or the restore fails.
 */
#include "editor/EditHistory.h"

#include <utility>

void EditHistory::record(WorldSnapshot before)
{
    if (undos.size() == depth) {
        undos.erase(undos.begin());
    }
    undos.push_back(std::move(before));
    redos.clear();
}

bool EditHistory::undo(CellularMatrix& grid)
{
    return step(grid, undos, redos);
}

bool EditHistory::redo(CellularMatrix& grid)
{
    return step(grid, redos, undos);
}

bool EditHistory::step(CellularMatrix& grid, std::vector<WorldSnapshot>& from,
                       std::vector<WorldSnapshot>& to)
{
    if (from.empty()) {
        return false;
    }
    WorldSnapshot now(grid);
    if (!from.back().restore(grid)) {
        return false;
    }
    from.pop_back();
    to.push_back(std::move(now));
    return true;
}

void EditHistory::clear()
{
    undos.clear();
    redos.clear();
}

// Water, lava and blood. A cell flows cell by cell (cellular flow), or, when painted in the
// sandbox, holds one or two units and levels out with its neighbours (pooled flow).
#pragma once

#include <optional>

#include "world/Element.h"

class Liquid : public Element {
public:
    bool isLiquid() override { return true; }
    bool isMovable() override { return true; }

    // Pooled sideways step; true when the cell is done for this update.
    virtual bool spreadStep(Neighbourhood& cells) = 0;
    // Pooled falling step; true when the cell is done for this update.
    virtual bool fallStep(Neighbourhood& cells) = 0;
    // Recolours the cell after its level changed.
    virtual void refreshLevelColour(Neighbourhood& cells) = 0;

    void setLevel(Neighbourhood& cells, int n);
    // Combines this cell with the neighbouring cell `other` of the same kind.
    void mergeInto(Neighbourhood& cells, Liquid* other);
    // Creates a one-unit cell of this kind at (x, y) if that cell is free and in the grid.
    void spreadInto(Neighbourhood& cells, int x, int y);

    // Extra units held in pooled flow (a cell holds level + 1 units).
    int level = 0;
    bool pooled = true;
    // Sideways moves in cellular flow (water and lava forget them when they fall).
    int sideMoves = 0;

    // How one material behaves in cellular flow.
    struct FlowRules {
        // Goes on past the hesitation when randomInt(0, 10) >= goOnDraw; 0: no draw at all.
        int goOnDraw;
        // After more than wanderLimit sideways moves it goes on only when randomInt(1, 10) >=
        // wanderGoOnDraw; 11: never, and without a draw.
        int wanderLimit;
        int wanderGoOnDraw;
        bool forgetsWanderOnFall;
        // Blood sinks through higher types; water and lava through lower ones.
        bool sinksThroughHigherTypes;
        // Blood tries the side of its first diagonal first, water and lava the other one.
        bool sidewaysFromFirstSide;
    };

protected:
    // What a pooled step came to. Gone: the cell reacted and no longer exists.
    enum class Step { Again, Done, Gone };

    Liquid(ElementType type, int x, int y, int meshIndex, int colourIndex, bool pooled)
        : Element(type, x, y, meshIndex, colourIndex), pooled(pooled)
    {
    }
    // A new one-unit pooled cell of this kind, for spreadInto.
    virtual Liquid* makeUnit(int x, int y) = 0;

    void flowCellular(Neighbourhood& cells, const FlowRules& rules);

    // The look below that opens every pooled step; empty when the step goes on sideways.
    std::optional<Step> lookBelow(Neighbourhood& cells);
    Step fallAside(Neighbourhood& cells, bool preferRight);
    Step spreadAside(Neighbourhood& cells, bool preferRight);
    static bool isDone(Step step) { return step != Step::Again; }

    // Keeps one pooled update finite: a backstop on its steps and a bound on how far the cell
    // travels, so that it never reaches past the cells its update may touch.
    class PooledRun {
    public:
        PooledRun(const Liquid& cell, const Neighbourhood& cells);
        bool allowsAnother(const Liquid& cell);

    private:
        int startX;
        int startY;
        int steps = 0;
        int reach;
    };

private:
    enum class Contact { Blocked, Open, Partner };

    Contact contactAt(Neighbourhood& cells, int cx, int cy, const FlowRules& rules);
    // Tries the cell (x + dx, y + dy); true when the cell moved or reacted.
    bool flowTo(Neighbourhood& cells, int dx, int dy, const FlowRules& rules, bool sideways);
    // This cell meets the liquid `other` at (x + dx, y + dy) in pooled flow.
    Step meet(Neighbourhood& cells, Liquid* other, int dx, int dy);
    static bool isFreeCell(const Neighbourhood& cells, int cx, int cy);
};

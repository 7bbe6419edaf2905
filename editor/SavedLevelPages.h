// The player's saved levels as a column of buttons, a page at a time, with "More..." under them
// moving on to the next page when they do not all fit. The editor's open list and the main menu's
// level select show them the same way.
#pragma once

#include <string>
#include <vector>

#include "core/engine/AEMath.h"

class UIButton;

class SavedLevelPages final {
public:
    static constexpr int perPage = 8;

    struct Entry {
        UIButton* button;
        std::string name;
    };

    SavedLevelPages();

    bool empty() const { return names.empty(); }
    // Makes, in the widget layer open now, a button for each name of the current page in a column
    // going down from `top`, and "More..." below them when there is more than one page.
    std::vector<Entry> makeButtons(AEVec2 top, float rowStep, float width, float height);
    // "More...", or null when every name fits on one page.
    UIButton* moreButton() const { return more; }
    void nextPage();

private:
    std::vector<std::string> names;
    int page = 0;
    UIButton* more = nullptr;
};

/*
 * Shows the saved-level names, read once at construction, as pages of perPage buttons. makeButtons
 * builds the buttons of the current page, and nextPage moves the page index on, so a caller shows
 * the next page by calling nextPage and then makeButtons again.
 */
#include "editor/SavedLevelPages.h"

#include <algorithm>

#include "level/LevelLibrary.h"
#include "ui/UIButton.h"

namespace {

constexpr int32_t pushButton = 1;
constexpr float textScale = 0.5f;

} // namespace

SavedLevelPages::SavedLevelPages() : names(savedLevelNames()) {}

std::vector<SavedLevelPages::Entry> SavedLevelPages::makeButtons(AEVec2 top, float rowStep,
                                                                 float width, float height)
{
    std::vector<Entry> entries;
    const int count = static_cast<int>(names.size());
    // With 20 names, page 1 holds names 8 to 15 and page 2 holds names 16 to 19, since last is
    // clipped to the count.
    const int first = page * perPage;
    const int last = std::min(first + perPage, count);
    for (int k = first; k < last; ++k) {
        const AEVec2 position = {top.x, top.y - rowStep * static_cast<float>(k - first)};
        const std::string& name = names[static_cast<size_t>(k)];
        entries.push_back(
            {new UIButton(position, savedLevelLabel(name), 1, pushButton, textScale, width, height),
             name});
    }
    // Reset first, so that when every name fits, moreButton gives null rather than a button from
    // an earlier call.
    more = nullptr;
    if (count > perPage) {
        more = new UIButton({top.x, top.y - rowStep * perPage}, "More...", 1, pushButton, textScale,
                            width, height);
    }
    return entries;
}

void SavedLevelPages::nextPage()
{
    // The page count rounds up, so 17 names make 3 pages and nextPage from page 2 wraps to 0. With
    // no names the page stays at 0, and no modulo by zero is done.
    const int pages = (static_cast<int>(names.size()) + perPage - 1) / perPage;
    page = pages > 0 ? (page + 1) % pages : 0;
}

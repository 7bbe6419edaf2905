/*
 * A single manager owns every widget in one list, in the order they were added. Layer numbers come
 * from a counter and sit on a stack. add stamps each widget with the top layer, updateLayer only
 * acts while its layer is on top, and closeLayer deletes a whole layer at once. After each update,
 * walkFocus turns the arrow keys, d-pad and confirm into focus moves, nudges or activations among
 * the top layer's focusable widgets.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

#include "ui/MenuKeys.h"
#include "ui/UI.h"

UIManager& UIManager::instance()
{
    // A function-local static is built on the first call and destroyed at process exit.
    static UIManager manager;
    return manager;
}

UIManager::~UIManager()
{
    // The list is emptied before any widget is deleted. A destructor that calls release or remove
    // then finds nothing, instead of changing the vector being looped over.
    std::vector<UI*> remaining;
    remaining.swap(elements);
    for (UI* element : remaining) {
        delete element;
    }
}

int UIManager::openLayer()
{
    // The counter only ever grows, so a closed layer's number is never handed out again. Opening
    // twice gives 1 then 2, and after closing 1 the next one is 3.
    openLayers.push_back(++lastLayer);
    return lastLayer;
}

void UIManager::closeLayer(int layer)
{
    // The layer can be anywhere in the stack. Closing one below the top leaves the top unchanged.
    std::erase(openLayers, layer);
    std::vector<UI*> closing;
    // Widgets are gathered first and deleted only after erase_if is done, so no destructor runs
    // while the vector is being rewritten.
    std::erase_if(elements, [&](UI* element) {
        if (element->layer != layer) {
            return false;
        }
        closing.push_back(element);
        return true;
    });
    for (UI* element : closing) {
        delete element;
    }
}

int UIManager::topLayer() const
{
    return openLayers.empty() ? baseLayer : openLayers.back();
}

void UIManager::add(UI* element)
{
    // The layer is fixed at this moment, so a screen's widgets have to be built after its
    // openLayer call.
    element->layer = topLayer();
    elements.push_back(element);
}

void UIManager::remove(UI* element)
{
    release(element);
    // The delete happens even when release found nothing, so a widget that was already released is
    // still destroyed.
    delete element;
}

void UIManager::release(UI* element)
{
    auto found = std::find(elements.begin(), elements.end(), element);
    if (found != elements.end()) {
        elements.erase(found);
    }
}

void UIManager::updateLayer(int layer, double dt)
{
    // Only the top layer is updated. drawLayer has no such check, so covered screens still draw.
    if (layer != topLayer()) {
        return;
    }
    for (UI* element : elements) {
        if (element->layer == layer) {
            element->update(dt);
        }
    }
    walkFocus(layer);
}

// The first step only shows where the focus is, on the layer's first widget.
void UIManager::walkFocus(int layer)
{
    const int across = menuKeys::stepAcross();
    const int up = menuKeys::stepUp();
    const bool confirm = menuKeys::confirm();
    if (across == 0 && up == 0 && !confirm) {
        return;
    }
    UI* focused = focusedIn(layer);
    // With nothing focused, the first key press only focuses the first focusable widget in list
    // order. It neither moves nor activates anything.
    if (focused == nullptr) {
        auto first = std::find_if(elements.begin(), elements.end(), [layer](const UI* element) {
            return element->layer == layer && element->focusable();
        });
        if (first != elements.end()) {
            (*first)->focused = true;
        }
        return;
    }
    if (confirm) {
        focused->activate();
        return;
    }
    // Only a purely sideways step is offered as a nudge. A slider takes it and keeps the focus,
    // while a button declines and the focus moves on.
    if (up == 0 && focused->nudge(across)) {
        return;
    }
    if (UI* next = nextFocus(layer, *focused, static_cast<float>(across), static_cast<float>(up))) {
        focused->focused = false;
        next->focused = true;
    }
}

UI* UIManager::focusedIn(int layer) const
{
    for (UI* element : elements) {
        if (element->layer == layer && element->focused) {
            if (element->focusable()) {
                return element;
            }
            // A flag left on a widget that has stopped being focusable, such as a deactivated
            // button, is cleared and the search goes on.
            element->focused = false;
        }
    }
    return nullptr;
}

// Distance along the step counts once and distance across it three times, so the focus keeps to
// its row or column where it can.
UI* UIManager::nextFocus(int layer, const UI& from, float dx, float dy) const
{
    const AEVec2 origin = from.focusPoint();
    UI* best = nullptr;
    float bestScore = 0;
    for (UI* element : elements) {
        if (element == &from || element->layer != layer || !element->focusable()) {
            continue;
        }
        const AEVec2 point = element->focusPoint();
        // along is the distance in the step's direction and aside the distance across it. Stepping
        // right from (0,0), a widget at (100,10) scores 100+30=130 and one at (40,50) scores
        // 40+150=190, so the first is chosen. Widgets level with or behind the focused one have
        // along ≤ 0 and are skipped.
        const float along = (point.x - origin.x) * dx + (point.y - origin.y) * dy;
        const float aside = std::abs((point.x - origin.x) * dy - (point.y - origin.y) * dx);
        const float score = along + 3 * aside;
        if (along > 0 && (best == nullptr || score < bestScore)) {
            best = element;
            bestScore = score;
        }
    }
    return best;
}

void UIManager::drawLayer(int layer, AnimationManager& animations)
{
    for (UI* element : elements) {
        if (element->layer == layer) {
            element->draw(animations);
        }
    }
}

#include "ui/UIManager.h"

#include <algorithm>

#include "ui/UI.h"

UIManager& UIManager::instance()
{
    static UIManager manager;
    return manager;
}

UIManager::~UIManager()
{
    std::vector<UI*> remaining;
    remaining.swap(elements);
    for (UI* element : remaining) {
        delete element;
    }
}

void UIManager::add(UI* element)
{
    elements.push_back(element);
}

void UIManager::remove(UI* element)
{
    release(element);
    delete element;
}

void UIManager::release(UI* element)
{
    auto found = std::find(elements.begin(), elements.end(), element);
    if (found != elements.end()) {
        elements.erase(found);
    }
}

void UIManager::updateAll(double dt)
{
    for (UI* element : elements) {
        element->update(dt);
    }
}

void UIManager::drawAll(AnimationManager& animations)
{
    for (UI* element : elements) {
        element->draw(animations);
    }
}

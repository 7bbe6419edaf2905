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

int UIManager::openLayer()
{
    openLayers.push_back(++lastLayer);
    return lastLayer;
}

void UIManager::closeLayer(int layer)
{
    std::erase(openLayers, layer);
    std::vector<UI*> closing;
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
    element->layer = topLayer();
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

void UIManager::updateLayer(int layer, double dt)
{
    if (layer != topLayer()) {
        return;
    }
    for (UI* element : elements) {
        if (element->layer == layer) {
            element->update(dt);
        }
    }
}

void UIManager::drawLayer(int layer, AnimationManager& animations)
{
    for (UI* element : elements) {
        if (element->layer == layer) {
            element->draw(animations);
        }
    }
}

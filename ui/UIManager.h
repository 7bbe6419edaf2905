// The list of every live widget. The list owns its widgets. Widgets belong to layers: a screen
// opens a layer before it makes its widgets, and only the top layer answers the mouse, so an
// overlay's widgets take the input from the screen below.
#pragma once

#include <vector>

class AnimationManager;
class UI;

class UIManager final {
public:
    // The layer of widgets made while no screen has opened one.
    static constexpr int baseLayer = 0;

    // Created on first use; at process exit it deletes the widgets still listed.
    static UIManager& instance();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Puts a new layer on top; widgets added from now on belong to it.
    int openLayer();
    // Takes the layer away (wherever it lies) and deletes the widgets still in it.
    void closeLayer(int layer);
    int topLayer() const;

    // Adds element to the top layer.
    void add(UI* element);
    // Takes element off the list if it is there and deletes it either way; null does nothing.
    void remove(UI* element);
    // Takes element off the list without deleting it: its owner now updates and draws it itself,
    // and no other screen's pass touches it.
    void release(UI* element);
    // Updates the layer's widgets in list order, only while the layer is on top; then the arrow
    // keys or the d-pad move the focus among them and Enter or the pad's A activates it.
    void updateLayer(int layer, double dt);
    void drawLayer(int layer, AnimationManager& animations);

    const std::vector<UI*>& getElements() const { return elements; }

private:
    UIManager() = default;

    void walkFocus(int layer);
    UI* focusedIn(int layer) const;
    // The nearest widget of the layer in the direction (dx, dy) from the focused one.
    UI* nextFocus(int layer, const UI& from, float dx, float dy) const;

    std::vector<UI*> elements;
    std::vector<int> openLayers;
    int lastLayer = baseLayer;
};

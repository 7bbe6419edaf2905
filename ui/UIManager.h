// The list of every live widget, updated and drawn in one call. The list owns its widgets.
#pragma once

#include <vector>

class AnimationManager;
class UI;

class UIManager final {
public:
    // Created on first use; at process exit it deletes the widgets still listed.
    static UIManager& instance();
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void add(UI* element);
    // Takes element off the list if it is there and deletes it either way; null does nothing.
    void remove(UI* element);
    // Takes element off the list without deleting it: its owner now updates and draws it itself,
    // and no other screen's pass touches it.
    void release(UI* element);
    void updateAll(double dt);
    void drawAll(AnimationManager& animations);

    const std::vector<UI*>& getElements() const { return elements; }

private:
    UIManager() = default;

    std::vector<UI*> elements;
};

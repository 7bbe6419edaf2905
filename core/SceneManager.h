// The stack of live scenes. Pushes and deletions wait for the next fixed step, so a scene can
// replace itself from inside its own update.
#pragma once

#include <cstddef>
#include <deque>
#include <queue>
#include <vector>

#include "core/Scene.h"

class SceneManager final {
public:
    static SceneManager& instance();
    static void destroyInstance();

    // Queues the scene; it is put on the stack and loaded at the next fixedUpdate. Takes ownership.
    void pushScene(Scene* scene);
    // Takes the top scene off the stack now, and tells the scene under it; the popped scene is
    // unloaded and deleted at the next fixedUpdate.
    void popScene();
    void restartTopScene();

    void fixedUpdate(double dt);
    void draw(double dt);
    void shutdown();

    const std::vector<Scene*>& scenes() const { return stack; }
    // Whether the scene is the one on top, with no overlay over it.
    bool isTop(const Scene* scene) const { return !stack.empty() && stack.back() == scene; }
    std::size_t pendingAdditions() const { return additionQueue.size(); }

private:
    SceneManager() = default;
    ~SceneManager();
    void drainRemovals();

    std::vector<Scene*> stack;
    std::queue<Scene*, std::deque<Scene*>> removalQueue;
    std::queue<Scene*, std::deque<Scene*>> additionQueue;
};

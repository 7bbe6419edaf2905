/*
 * Keeps one lazily created manager that owns every scene. Pushes wait in a queue, and pops move
 * the scene to a removal queue. fixedUpdate settles the stack, deletes removed scenes and loads
 * queued ones, then steps only the top scene. draw walks the stack from the bottom up, so overlays
 * paint over what they cover. The destructor frees only scenes still waiting to be added, so stack
 * scenes are unloaded only if shutdown runs before destroyInstance.
 */
#include "core/SceneManager.h"

#include <iostream>

#include "core/engine/AESystem.h"

namespace {
SceneManager* singleton = nullptr;
}

SceneManager& SceneManager::instance()
{
    if (!singleton) {
        singleton = new SceneManager();
    }
    return *singleton;
}

void SceneManager::destroyInstance()
{
    delete singleton;
    singleton = nullptr;
}

SceneManager::~SceneManager()
{
    // Scenes queued but never loaded are released without being loaded or unloaded.
    while (!additionQueue.empty()) {
        delete additionQueue.front();
        additionQueue.pop();
    }
}

void SceneManager::pushScene(Scene* scene)
{
    additionQueue.push(scene);
}

void SceneManager::popScene()
{
    if (stack.empty()) {
        std::cerr << "SceneManager: popScene on an empty stack ignored" << std::endl;
        return;
    }
    // The scene leaves the stack at once, so isTop already answers for the scene below it.
    removalQueue.push(stack.back());
    stack.pop_back();
    if (!stack.empty()) {
        stack.back()->uncovered();
    }
}

void SceneManager::restartTopScene()
{
    if (!stack.empty()) {
        stack.back()->restart();
    }
}

void SceneManager::drainRemovals()
{
    while (!removalQueue.empty()) {
        Scene* scene = removalQueue.front();
        removalQueue.pop();
        scene->unload();
        delete scene;
    }
}

void SceneManager::fixedUpdate(double dt)
{
    // Only scenes on the stack settle, and they do so before any scene is unloaded or loaded.
    for (Scene* scene : stack) {
        scene->settle();
    }
    // Removals drain before additions load, so a scene that popped itself and pushed its
    // replacement is unloaded before the new one loads.
    drainRemovals();
    while (!additionQueue.empty()) {
        Scene* scene = additionQueue.front();
        additionQueue.pop();
        // The scene is pushed before it loads, so scenes() and isTop see it during load. Several
        // queued scenes load in push order, and the last one ends on top.
        stack.push_back(scene);
        scene->load();
    }
    // The top scene holds the window's close in each of its steps when it means to ask first.
    AESysHoldWindowClose(false);
    if (!stack.empty()) {
        stack.back()->update(dt);
    }
}

void SceneManager::draw(double dt)
{
    for (Scene* scene : stack) {
        if (scene && scene->isLoaded()) {
            scene->draw(dt);
        }
    }
}

void SceneManager::shutdown()
{
    drainRemovals();
    // Unloads from the top down, so overlays go before the scenes beneath them.
    while (!stack.empty()) {
        Scene* scene = stack.back();
        stack.pop_back();
        scene->unload();
        delete scene;
    }
}

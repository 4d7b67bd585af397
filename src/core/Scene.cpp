/*
 * Supplies the defaults of a scene that keeps redrawing, ignores levels and context, and never
 * idles.
 */
#include "core/Scene.h"

Scene::~Scene() = default;

bool Scene::hasVisibleChanges() {
    return true;
}

void Scene::enterLevel(int /*level*/) {}

std::string Scene::describeState() {
    return "";
}

bool Scene::waitsForKeys() {
    return false;
}

void Scene::setContext(const Context* /*context*/) {}

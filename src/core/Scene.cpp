#include "core/Scene.h"

Scene::~Scene() = default;

bool Scene::hasVisibleChanges() {
    return true;
}

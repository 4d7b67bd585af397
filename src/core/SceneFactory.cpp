/*
 * Supplies null endings and a null summary, which SceneStack takes as having nothing to show.
 */
#include "core/SceneFactory.h"

#include "core/Scene.h"

SceneFactory::~SceneFactory() = default;

std::unique_ptr<Scene> SceneFactory::createGameOver() {
    return nullptr;
}

std::unique_ptr<Scene> SceneFactory::createVictory() {
    return nullptr;
}

std::unique_ptr<Scene> SceneFactory::createRunSummary() {
    return nullptr;
}

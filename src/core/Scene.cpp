#include "core/Scene.h"

Scene::~Scene() = default;

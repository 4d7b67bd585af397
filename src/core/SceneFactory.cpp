#include "core/SceneFactory.h"

SceneFactory::~SceneFactory() = default;

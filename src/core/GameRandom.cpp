/*
 * Forwards each draw to Random through one heap instance that is not deleted, so static
 * destructors can still draw.
 */
#include "core/GameRandom.h"

#include "core/Random.h"

GameRandom& GameRandom::get() {
    static GameRandom* instance = new GameRandom();
    return *instance;
}

GameRandom::GameRandom() = default;

GameRandom::~GameRandom() = default;

int GameRandom::next() {
    return Random::next();
}

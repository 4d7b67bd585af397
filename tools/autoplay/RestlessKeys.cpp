#include "RestlessKeys.h"

#include <algorithm>

namespace {

const int mostHoldsInAStretch = 4;
// Enough purposeful play between stretches for a few cells of a walk, a
// battle turn or a menu visit to be done.
const long shortestPurposefulStretch = 60;
const long longestPurposefulStretch = 300;
// Each key is in a hold on its own draw; a hold of no key at all lets the
// latched keys go, as a hand lifted from the keyboard does.
const double keyChance = 0.3;
// Held L raises the first member a level each frame in a cave: more often
// and no battle would ever be lost.
const double levelUpChance = 0.04;

const sf::Keyboard::Key restlessKeys[] = {sf::Keyboard::Up,    sf::Keyboard::Down,
                                          sf::Keyboard::Left,  sf::Keyboard::Right,
                                          sf::Keyboard::Space, sf::Keyboard::Delete};

// Another stream than the purposeful player's choices, which share the seed.
std::mt19937 generatorFor(unsigned seed) {
    std::seed_seq sequence{seed, 0x5e571e55u};
    return std::mt19937(sequence);
}

} // namespace

RestlessKeys::RestlessKeys(unsigned seed)
    : generator(generatorFor(seed)), holdFramesLeft(0), holdsLeft(0), purposefulFramesLeft(0),
      holds(0), levelUpHolds(0) {}

bool RestlessKeys::nextFrame(bool mayBegin) {
    if (holdFramesLeft > 0) {
        --holdFramesLeft;
        return true;
    }
    if (holdsLeft > 0) {
        --holdsLeft;
        beginHold();
        return true;
    }
    held.clear();
    if (purposefulFramesLeft > 0) {
        --purposefulFramesLeft;
        return false;
    }
    if (!mayBegin) {
        return false;
    }
    beginStretch();
    return true;
}

const std::vector<sf::Keyboard::Key>& RestlessKeys::getHeld() const {
    return held;
}

bool RestlessKeys::isHolding() const {
    return holdFramesLeft > 0;
}

void RestlessKeys::letGo(sf::Keyboard::Key key) {
    held.erase(std::remove(held.begin(), held.end(), key), held.end());
}

void RestlessKeys::hurry() {
    purposefulFramesLeft = 0;
}

int RestlessKeys::getHolds() const {
    return holds;
}

int RestlessKeys::getLevelUpHolds() const {
    return levelUpHolds;
}

void RestlessKeys::beginStretch() {
    holdsLeft = std::uniform_int_distribution<int>(1, mostHoldsInAStretch)(generator) - 1;
    purposefulFramesLeft = std::uniform_int_distribution<long>(shortestPurposefulStretch,
                                                               longestPurposefulStretch)(generator);
    beginHold();
}

void RestlessKeys::beginHold() {
    ++holds;
    held.clear();
    std::bernoulli_distribution chosen(keyChance);
    for (sf::Keyboard::Key key : restlessKeys) {
        if (chosen(generator)) {
            held.push_back(key);
        }
    }
    if (std::bernoulli_distribution(levelUpChance)(generator)) {
        held.push_back(sf::Keyboard::L);
        ++levelUpHolds;
    }
    // This frame is the hold's first.
    holdFramesLeft = std::uniform_int_distribution<int>(1, longestHold)(generator) - 1;
}

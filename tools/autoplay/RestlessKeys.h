#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <random>
#include <vector>

// The hands of a restless player: stretches of a few random sets of keys, the
// arrows, Confirm, Cancel and now and then the level-up key, each set held
// for 1 to 40 frames, between stretches of purposeful play long enough to get
// somewhere. Every draw comes from its own generator, never from the game's
// random sequence, so the keys are all a restless run changes in the game.
class RestlessKeys {
public:
    static constexpr int longestHold = 40;

    explicit RestlessKeys(unsigned seed);

    // Moves on one frame and tells whether it is a restless one, with
    // getHeld() the keys to hold. A stretch only begins when mayBegin (the
    // purposeful play has nothing half done), and ends after its last hold.
    bool nextFrame(bool mayBegin);
    const std::vector<sf::Keyboard::Key>& getHeld() const;
    // Whether the current hold goes on after this frame.
    bool isHolding() const;
    // Lets go of the key for the rest of the current hold.
    void letGo(sf::Keyboard::Key key);
    // Cuts the purposeful stretch short: the next frame that may begin a
    // stretch does.
    void hurry();

    int getHolds() const;
    // The holds that held the level-up key.
    int getLevelUpHolds() const;

private:
    void beginStretch();
    void beginHold();

    std::mt19937 generator;
    std::vector<sf::Keyboard::Key> held;
    int holdFramesLeft;
    // In the current stretch, after the current hold.
    int holdsLeft;
    long purposefulFramesLeft;
    int holds;
    int levelUpHolds;
};

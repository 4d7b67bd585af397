#pragma once

#include <SFML/Graphics/Rect.hpp>

// Whether a tree has changed where it can be seen since it was last drawn. A
// scene keeps one per tree, watching the part of the tree its view shows
// (for a tree drawn in window coordinates, everything): a change elsewhere,
// such as a wanderer walking beyond the screen, needs no new frame.
class ChangeLog {
public:
    // Watches everything, and counts as changed until the first clear().
    ChangeLog();
    virtual ~ChangeLog();

    // An area that covers everything, for changes whose extent is not known.
    static sf::FloatRect everywhere();

    // The area, in the tree's root coordinates, whose changes count.
    void watch(const sf::FloatRect& area);
    // Something in the area may look different now.
    void mark(const sf::FloatRect& area);
    bool hasChanges() const;
    // After drawing: nothing has changed since.
    void clear();

private:
    sf::FloatRect watched;
    bool changed;
};

#pragma once

#include <string>

struct Context;

// A screen as the scene stack sees it: updated while it is active, drawn while
// it is visible, popped once it reports itself finished. SceneManager is the
// base of every real screen.
class Scene {
public:
    virtual ~Scene();

    virtual void update() = 0;
    virtual void draw() = 0;
    virtual bool isFinished() = 0;
    // Transparent scenes let the scene below be drawn under them.
    virtual bool isTransparent() = 0;
    // A scene that does not pause lets the scene below be updated too.
    virtual bool pausesSceneBelow() = 0;
    // Whether the scene would look different from the last time it was
    // drawn. Asked after the frame's update; a scene that cannot tell says yes.
    virtual bool hasVisibleChanges();
    // The party has just arrived on this scene's dungeon level (counted from
    // 1), down or up the stairs or at a new game's start. Nothing for a scene
    // that is no level.
    virtual void enterLevel(int level);
    // What of the run the scene holds, in a line (where the figures stand,
    // say), so that a continued run can be checked against it; empty for a
    // scene that holds nothing of the run.
    virtual std::string describeState();
    // Whether nothing on the scene moves or changes until a key is pressed,
    // as on a menu: the game may then sleep until the player acts instead of
    // waking every frame. False unless the scene says so.
    virtual bool waitsForKeys();
    // What the scene reaches beyond the stack, handed over as the scene is
    // pushed, and again whenever another is installed or the one installed
    // goes (null). Nothing by default.
    virtual void setContext(const Context* context);
};

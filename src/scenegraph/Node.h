#pragma once

#include "scenegraph/ChangeLog.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Transform.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// A node of a scene's tree: a local transform, owned children drawn after the
// node's own content in insertion order, a bounding box set by its owner, and
// a visibility flag that hides the whole subtree. A plain Node draws nothing
// and groups its children.
//
// Every change that can alter the picture (a move, a child added or taken,
// visibility, a subclass's own content) is marked in the change log of the
// tree's root, so that an unchanged frame need not be drawn again. A
// subclass that changes what it draws marks it with markChanged(); one that
// shows state kept outside the tree looks for its changes in noticeChanges().
class Node {
public:
    Node();
    virtual ~Node();

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Draws the node's content and then its children with parentTransform * own transform.
    virtual void draw(sf::RenderTarget& target, const sf::Transform& parentTransform);
    virtual bool isVisible();
    // Passes the frame time (seconds) to every child, visible or not.
    virtual void update(float dt);
    virtual sf::FloatRect getBoundingBox();
    // Marks what changed outside the tree since the last draw (state a node
    // shows but does not own); passed on to every child. Called after the
    // frame's update, before the frame is drawn or skipped.
    virtual void noticeChanges();

    // Makes this node a root whose tree records its changes in the log (not
    // owned); null stops the recording.
    void setChangeLog(ChangeLog* log);

    // Takes ownership and appends the child, which must not have a parent;
    // returns it for the caller to go on setting it up.
    template <typename T> T* addChild(std::unique_ptr<T> child);
    // Takes the child out of the list and hands it back: dropping the result
    // deletes it, adding it elsewhere moves it. Null when it is not a child.
    std::unique_ptr<Node> removeChild(Node* child);
    Node* getParent();
    std::size_t getChildCount() const;
    // Calls visit with this node and then every node below it, depth first.
    void visitTree(const std::function<void(Node&)>& visit);

    void setVisibility(bool visible);
    void setBoundingBox(const sf::FloatRect& box);

    // Moves the node by (x, y) in its own frame, before its existing transform.
    void translate(float x, float y);
    sf::Transform getTransform();
    void setTransform(const sf::Transform& newTransform);
    // T(root) * ... * T(parent) * T(this).
    sf::Transform getGlobalTransform();
    // The bounding box in root coordinates (the enclosing axis-aligned rectangle).
    sf::FloatRect getGlobalBounds();

protected:
    // Draws this node's own content only.
    virtual void onDraw(sf::RenderTarget& target, const sf::Transform& transform);
    // The area, in root coordinates, that the node and its subtree may draw
    // on: everywhere unless a subclass knows better.
    virtual sf::FloatRect getDrawnArea();
    // Records in the tree's change log that the node's drawn area may look
    // different. Nothing for a node that is not shown.
    void markChanged();

    const std::vector<std::unique_ptr<Node>>& getChildren() const;
    // Deletes every child for which the predicate holds, keeping the others in order.
    template <typename Predicate> void deleteChildrenIf(Predicate predicate);
    void deleteChildren();

private:
    void adopt(std::unique_ptr<Node> child);
    // Whether the node and every node above it are visible.
    bool isShown();
    ChangeLog* findChangeLog();

    sf::Transform transform;
    std::vector<std::unique_ptr<Node>> children;
    Node* parent;
    sf::FloatRect boundingBox;
    bool visible;
    // Set on roots only.
    ChangeLog* changeLog;
};

template <typename T> T* Node::addChild(std::unique_ptr<T> child) {
    T* added = child.get();
    adopt(std::move(child));
    return added;
}

template <typename Predicate> void Node::deleteChildrenIf(Predicate predicate) {
    std::vector<std::unique_ptr<Node>> kept;
    for (auto& child : children) {
        if (!predicate(*child)) {
            kept.push_back(std::move(child));
        } else {
            child->markChanged();
        }
    }
    // The doomed children go when the old list is released, after the list is consistent.
    children.swap(kept);
}

#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Transform.hpp>

#include <cstddef>
#include <memory>
#include <vector>

// A node of a scene's tree: a local transform, owned children drawn after the
// node's own content in insertion order, a bounding box set by its owner, and
// a visibility flag that hides the whole subtree. A plain Node draws nothing
// and groups its children.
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

    // Takes ownership and appends the child, which must not have a parent;
    // returns it for the caller to go on setting it up.
    template <typename T> T* addChild(std::unique_ptr<T> child);
    // Takes the child out of the list and hands it back: dropping the result
    // deletes it, adding it elsewhere moves it. Null when it is not a child.
    std::unique_ptr<Node> removeChild(Node* child);
    Node* getParent();
    std::size_t getChildCount() const;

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

    const std::vector<std::unique_ptr<Node>>& getChildren() const;
    // Deletes every child for which the predicate holds, keeping the others in order.
    template <typename Predicate> void deleteChildrenIf(Predicate predicate);
    void deleteChildren();

private:
    void adopt(std::unique_ptr<Node> child);

    sf::Transform transform;
    std::vector<std::unique_ptr<Node>> children;
    Node* parent;
    sf::FloatRect boundingBox;
    bool visible;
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
        }
    }
    // The doomed children go when the old list is released, after the list is consistent.
    children.swap(kept);
}

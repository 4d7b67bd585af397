/*
 * Keeps a tree of owned nodes, carries transforms down it for drawing and reports changes of the
 * picture to one log at its root. Drawing and updating run from parent to children, while marking
 * a change climbs the parent pointers to find the log. A mark therefore counts only while the node
 * is linked and shown, so it is made before a node leaves or hides and after it joins or appears.
 */
#include "scenegraph/Node.h"

#include <algorithm>

Node::Node()
    : transform(sf::Transform::Identity), parent(nullptr), visible(true), changeLog(nullptr) {}

Node::~Node() {
    // Children go in list order.
    for (auto& child : children) {
        // A vector's own destruction promises no order for its elements, so the loop sets one.
        child.reset();
    }
}

void Node::draw(sf::RenderTarget& target, const sf::Transform& parentTransform) {
    if (!visible) {
        return;
    }
    const sf::Transform combined = parentTransform * transform;
    onDraw(target, combined);
    for (const auto& child : children) {
        child->draw(target, combined);
    }
}

bool Node::isVisible() {
    return visible;
}

void Node::update(float dt) {
    for (const auto& child : children) {
        child->update(dt);
    }
}

sf::FloatRect Node::getBoundingBox() {
    return boundingBox;
}

void Node::noticeChanges() {
    for (const auto& child : children) {
        child->noticeChanges();
    }
}

void Node::setChangeLog(ChangeLog* log) {
    changeLog = log;
}

void Node::onDraw(sf::RenderTarget&, const sf::Transform&) {}

sf::FloatRect Node::getDrawnArea() {
    return ChangeLog::everywhere();
}

void Node::markChanged() {
    if (!isShown()) {
        return;
    }
    if (ChangeLog* log = findChangeLog()) {
        log->mark(getDrawnArea());
    }
}

// A change below a hidden ancestor goes unmarked; showing that ancestor later marks its drawn
// area, which covers the subtree.
bool Node::isShown() {
    for (Node* node = this; node != nullptr; node = node->parent) {
        if (!node->visible) {
            return false;
        }
    }
    return true;
}

// Looked up at each mark, so a subtree moved to another tree needs no update. A log set on a node
// that has a parent is not used.
ChangeLog* Node::findChangeLog() {
    Node* root = this;
    while (root->parent != nullptr) {
        root = root->parent;
    }
    return root->changeLog;
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
    children.back()->markChanged();
}

std::unique_ptr<Node> Node::removeChild(Node* child) {
    const auto found = std::find_if(children.begin(), children.end(),
                                    [child](const auto& owned) { return owned.get() == child; });
    if (found == children.end()) {
        return nullptr;
    }
    (*found)->markChanged();
    std::unique_ptr<Node> removed = std::move(*found);
    children.erase(found);
    // Cut only after the mark, which needs the path to the root.
    removed->parent = nullptr;
    return removed;
}

Node* Node::getParent() {
    return parent;
}

std::size_t Node::getChildCount() const {
    return children.size();
}

void Node::setVisibility(bool newVisible) {
    if (visible == newVisible) {
        return;
    }
    // Marked while shown: before hiding, after showing.
    markChanged();
    visible = newVisible;
    markChanged();
}

void Node::setBoundingBox(const sf::FloatRect& box) {
    boundingBox = box;
}

void Node::translate(float x, float y) {
    if (x == 0.f && y == 0.f) {
        return;
    }
    // Where it was and where it is now.
    markChanged();
    // On a transform that scales by 2, translate(3, 0) moves the node by 6 in its parent's
    // coordinates.
    transform.translate(x, y);
    markChanged();
}

sf::Transform Node::getTransform() {
    return transform;
}

void Node::setTransform(const sf::Transform& newTransform) {
    if (transform == newTransform) {
        return;
    }
    markChanged();
    transform = newTransform;
    markChanged();
}

sf::Transform Node::getGlobalTransform() {
    if (parent == nullptr) {
        return transform;
    }
    return parent->getGlobalTransform() * transform;
}

sf::FloatRect Node::getGlobalBounds() {
    return getGlobalTransform().transformRect(getBoundingBox());
}

// A visit may change the children of the node it is given, but not the list of a node above, which
// is being looped over.
void Node::visitTree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const std::unique_ptr<Node>& child : children) {
        child->visitTree(visit);
    }
}

const std::vector<std::unique_ptr<Node>>& Node::getChildren() const {
    return children;
}

void Node::deleteChildren() {
    for (auto& child : children) {
        child->markChanged();
    }
    // The list is emptied before the first child dies, so a child's destructor that looks at this
    // node finds no half-deleted list.
    std::vector<std::unique_ptr<Node>> doomed;
    doomed.swap(children);
    for (auto& child : doomed) {
        child.reset();
    }
}

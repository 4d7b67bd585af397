/*
 * Checks how a tree of nodes draws, updates, places, hands over and deletes its children. Most
 * tests build the tree from nodes that write these events to a shared log, so order and position
 * are compared as one list of strings. Ownership moves with unique_ptr through addChild and
 * removeChild, while the plain pointers kept in the tests serve to look at nodes the tree still
 * holds. The last tests need no log and check the arithmetic of transforms and bounds directly.
 */
#include "scenegraph/Node.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs its drawing with the position its content lands on, and its deletion.
class LoggingNode : public Node {
public:
    LoggingNode(Log& log, std::string name) : log(log), name(std::move(name)) {}
    ~LoggingNode() override { log.push_back("delete " + name); }

    void update(float dt) override {
        // Logged before the base class passes the update on to the children, so a parent's entry
        // comes ahead of those of its subtree.
        log.push_back("update " + name + " " + std::to_string(dt));
        Node::update(dt);
    }

protected:
    void onDraw(sf::RenderTarget&, const sf::Transform& transform) override {
        // Mapping the node's own origin through the transform it is handed gives the place where
        // its content would land, with parents already included. The cast cuts off fractions, so
        // the tests use whole numbers.
        const sf::Vector2f origin = transform.transformPoint(0.f, 0.f);
        log.push_back("draw " + name + " at " + std::to_string(static_cast<int>(origin.x)) + "," +
                      std::to_string(static_cast<int>(origin.y)));
    }

private:
    // Must outlive the node, whose destructor still writes to it.
    Log& log;
    std::string name;
};

class NodeTest : public ::testing::Test {
protected:
    std::unique_ptr<LoggingNode> make(const std::string& name) {
        return std::make_unique<LoggingNode>(log, name);
    }

    Log drawn(Node& root) {
        // Clearing first keeps earlier drawings and deletions out of the result, which is returned
        // as a copy.
        log.clear();
        root.draw(target, sf::Transform::Identity);
        return log;
    }

    Log log;
    // Never given a size with create(), which is enough because LoggingNode does not touch the
    // target when drawing.
    sf::RenderTexture target;
};

TEST_F(NodeTest, DrawsOwnContentFirstThenChildrenInOrder) {
    LoggingNode root(log, "root");
    Node* a = root.addChild(make("a"));
    a->addChild(make("a1"));
    root.addChild(make("b"));
    EXPECT_EQ(drawn(root),
              (Log{"draw root at 0,0", "draw a at 0,0", "draw a1 at 0,0", "draw b at 0,0"}));
}

TEST_F(NodeTest, ChildIsPlacedByParentTimesChild) {
    LoggingNode root(log, "root");
    root.translate(100.f, 50.f);
    root.addChild(make("child"))->translate(10.f, 0.f);
    EXPECT_EQ(drawn(root), (Log{"draw root at 100,50", "draw child at 110,50"}));

    sf::Transform scaled;
    scaled.scale(2.f, 2.f);
    // setTransform replaces the earlier move instead of adding to it, so the root is back at 0,0.
    // The child's own offset of 10 is doubled by the parent's scale and lands at 20.
    root.setTransform(scaled);
    EXPECT_EQ(drawn(root), (Log{"draw root at 0,0", "draw child at 20,0"}));
}

// The child's own flag stays set; it goes undrawn because drawing stops at its invisible parent,
// while updating does not.
TEST_F(NodeTest, InvisibleNodeHidesItsSubtreeButStillUpdatesIt) {
    LoggingNode root(log, "root");
    LoggingNode* hidden = root.addChild(make("hidden"));
    hidden->addChild(make("visible child"));
    hidden->setVisibility(false);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(drawn(root), (Log{"draw root at 0,0"}));

    log.clear();
    root.update(0.5f);
    EXPECT_EQ(log, (Log{"update root 0.500000", "update hidden 0.500000",
                        "update visible child 0.500000"}));
}

TEST_F(NodeTest, RemovedChildCanMoveToTheEndOrToANewParent) {
    LoggingNode first(log, "first");
    LoggingNode second(log, "second");
    Node* a = first.addChild(make("a"));
    first.addChild(make("b"));

    // removeChild hands back the owner and addChild takes it again, appending at the end, so a is
    // now drawn after b.
    first.addChild(first.removeChild(a));
    EXPECT_EQ(drawn(first), (Log{"draw first at 0,0", "draw b at 0,0", "draw a at 0,0"}));

    // While moving owns the node, a stays valid although it has no parent.
    std::unique_ptr<Node> moving = first.removeChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    second.addChild(std::move(moving));
    EXPECT_EQ(a->getParent(), &second);
    EXPECT_EQ(drawn(first), (Log{"draw first at 0,0", "draw b at 0,0"}));
    EXPECT_EQ(drawn(second), (Log{"draw second at 0,0", "draw a at 0,0"}));
}

TEST_F(NodeTest, DeletingANodeDeletesItsSubtreeInOrderButNotRemovedChildren) {
    auto root = make("root");
    Node* a = root->addChild(make("a"));
    Node* removed = root->addChild(make("removed"));
    a->addChild(make("a1"));
    root->addChild(make("b"));

    std::unique_ptr<Node> kept = root->removeChild(removed);
    EXPECT_EQ(root->removeChild(root.get()), nullptr) << "not a child: nothing changes";
    root.reset();
    // The root comes first because its destructor body runs before the base class lets go of the
    // children. The removed node is missing, as kept owns it by then.
    EXPECT_EQ(log, (Log{"delete root", "delete a", "delete a1", "delete b"}));
    kept.reset();
    EXPECT_EQ(log.back(), "delete removed");
}

TEST_F(NodeTest, GlobalTransformComposesFromTheRoot) {
    Node root;
    root.translate(100.f, 0.f);
    Node* parent = root.addChild(std::make_unique<Node>());
    parent->translate(0.f, 20.f);
    Node* grandchild = parent->addChild(std::make_unique<Node>());
    grandchild->translate(3.f, 4.f);

    EXPECT_EQ(root.getGlobalTransform().transformPoint(0.f, 0.f), sf::Vector2f(100.f, 0.f));
    // The offsets add up along the chain: 100 + 0 + 3 = 103 and 0 + 20 + 4 = 24.
    EXPECT_EQ(grandchild->getGlobalTransform().transformPoint(0.f, 0.f), sf::Vector2f(103.f, 24.f));
}

// The root maps a point p to 2p + 10. The child's origin (5, 0) lands at (20, 10), and the box
// corner at (8 + 5) * 2 + 10 = 36 and 22 * 2 + 10 = 54, with its sides doubled to 32.
TEST_F(NodeTest, GlobalBoundsTransformTheBoundingBox) {
    Node root;
    sf::Transform scaled;
    scaled.translate(10.f, 10.f).scale(2.f, 2.f);
    root.setTransform(scaled);
    Node* child = root.addChild(std::make_unique<Node>());
    child->translate(5.f, 0.f);

    EXPECT_EQ(child->getGlobalBounds(), sf::FloatRect(20.f, 10.f, 0.f, 0.f))
        << "an unset box is an empty rectangle at the global origin";
    child->setBoundingBox(sf::FloatRect(8.f, 22.f, 16.f, 16.f));
    EXPECT_EQ(child->getBoundingBox(), sf::FloatRect(8.f, 22.f, 16.f, 16.f));
    EXPECT_EQ(child->getGlobalBounds(), sf::FloatRect(36.f, 54.f, 32.f, 32.f));
}

// The move is applied inside the existing scale, so (5, 1) becomes (10, 2); applied outside it,
// the origin would end at (5, 1).
TEST_F(NodeTest, TranslateActsInTheNodesOwnFrame) {
    Node node;
    sf::Transform scaled;
    scaled.scale(2.f, 2.f);
    node.setTransform(scaled);
    node.translate(5.f, 1.f);
    EXPECT_EQ(node.getTransform().transformPoint(0.f, 0.f), sf::Vector2f(10.f, 2.f));
}

} // namespace

#include "scenegraph/Node.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/RenderTexture.hpp>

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
        log.push_back("update " + name + " " + std::to_string(dt));
        Node::update(dt);
    }

protected:
    void onDraw(sf::RenderTarget&, const sf::Transform& transform) override {
        const sf::Vector2f origin = transform.transformPoint(0.f, 0.f);
        log.push_back("draw " + name + " at " + std::to_string(static_cast<int>(origin.x)) +
                      "," + std::to_string(static_cast<int>(origin.y)));
    }

private:
    Log& log;
    std::string name;
};

class NodeTest : public ::testing::Test {
protected:
    LoggingNode* make(const std::string& name) { return new LoggingNode(log, name); }

    Log drawn(Node& root) {
        log.clear();
        root.draw(target, sf::Transform::Identity);
        return log;
    }

    Log log;
    sf::RenderTexture target;
};

TEST_F(NodeTest, DrawsOwnContentFirstThenChildrenInOrder) {
    LoggingNode root(log, "root");
    Node* a = make("a");
    root.addChild(a);
    a->addChild(make("a1"));
    root.addChild(make("b"));
    EXPECT_EQ(drawn(root), (Log{"draw root at 0,0", "draw a at 0,0", "draw a1 at 0,0",
                                "draw b at 0,0"}));
}

TEST_F(NodeTest, ChildIsPlacedByParentTimesChild) {
    LoggingNode root(log, "root");
    root.translate(100.f, 50.f);
    LoggingNode* child = make("child");
    child->translate(10.f, 0.f);
    root.addChild(child);
    EXPECT_EQ(drawn(root), (Log{"draw root at 100,50", "draw child at 110,50"}));

    sf::Transform scaled;
    scaled.scale(2.f, 2.f);
    root.setTransform(scaled);
    EXPECT_EQ(drawn(root), (Log{"draw root at 0,0", "draw child at 20,0"}));
}

TEST_F(NodeTest, InvisibleNodeHidesItsSubtreeButStillUpdatesIt) {
    LoggingNode root(log, "root");
    LoggingNode* hidden = make("hidden");
    root.addChild(hidden);
    hidden->addChild(make("visible child"));
    hidden->setVisibility(false);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(drawn(root), (Log{"draw root at 0,0"}));

    log.clear();
    root.update(0.5f);
    EXPECT_EQ(log, (Log{"update root 0.500000", "update hidden 0.500000",
                        "update visible child 0.500000"}));
}

TEST_F(NodeTest, AddChildMovesANodeToItsNewParentAndToTheEnd) {
    LoggingNode first(log, "first");
    LoggingNode second(log, "second");
    Node* a = make("a");
    Node* b = make("b");
    first.addChild(a);
    first.addChild(b);

    first.addChild(a);
    EXPECT_EQ(drawn(first), (Log{"draw first at 0,0", "draw b at 0,0", "draw a at 0,0"}));

    second.addChild(a);
    EXPECT_EQ(a->getParent(), &second);
    EXPECT_EQ(drawn(first), (Log{"draw first at 0,0", "draw b at 0,0"}));
    EXPECT_EQ(drawn(second), (Log{"draw second at 0,0", "draw a at 0,0"}));
}

TEST_F(NodeTest, DeletingANodeDeletesItsSubtreeInOrderButNotRemovedChildren) {
    auto* root = make("root");
    Node* a = make("a");
    Node* removed = make("removed");
    root->addChild(a);
    root->addChild(removed);
    a->addChild(make("a1"));
    root->addChild(make("b"));

    root->removeChild(removed);
    root->removeChild(root); // not a child: nothing changes
    delete root;
    EXPECT_EQ(log, (Log{"delete root", "delete a", "delete a1", "delete b"}));
    delete removed;
}

TEST_F(NodeTest, GlobalTransformComposesFromTheRoot) {
    Node root;
    root.translate(100.f, 0.f);
    Node* parent = new Node();
    parent->translate(0.f, 20.f);
    Node* grandchild = new Node();
    grandchild->translate(3.f, 4.f);
    root.addChild(parent);
    parent->addChild(grandchild);

    EXPECT_EQ(root.getGlobalTransform().transformPoint(0.f, 0.f), sf::Vector2f(100.f, 0.f));
    EXPECT_EQ(grandchild->getGlobalTransform().transformPoint(0.f, 0.f),
              sf::Vector2f(103.f, 24.f));
}

TEST_F(NodeTest, GlobalBoundsTransformTheBoundingBox) {
    Node root;
    sf::Transform scaled;
    scaled.translate(10.f, 10.f).scale(2.f, 2.f);
    root.setTransform(scaled);
    Node* child = new Node();
    root.addChild(child);
    child->translate(5.f, 0.f);

    EXPECT_EQ(child->getGlobalBounds(), sf::FloatRect(20.f, 10.f, 0.f, 0.f))
        << "an unset box is an empty rectangle at the global origin";
    child->setBoundingBox(sf::FloatRect(8.f, 22.f, 16.f, 16.f));
    EXPECT_EQ(child->getBoundingBox(), sf::FloatRect(8.f, 22.f, 16.f, 16.f));
    EXPECT_EQ(child->getGlobalBounds(), sf::FloatRect(36.f, 54.f, 32.f, 32.f));
}

TEST_F(NodeTest, TranslateActsInTheNodesOwnFrame) {
    Node node;
    sf::Transform scaled;
    scaled.scale(2.f, 2.f);
    node.setTransform(scaled);
    node.translate(5.f, 1.f);
    EXPECT_EQ(node.getTransform().transformPoint(0.f, 0.f), sf::Vector2f(10.f, 2.f));
}

} // namespace

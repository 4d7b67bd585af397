// A tree marks in its root's change log whatever could alter the picture, and
// nothing else, so that unchanged frames are not drawn again.
#include "scenegraph/AnimatedNode.h"
#include "scenegraph/ChangeLog.h"
#include "scenegraph/MenuNode.h"
#include "scenegraph/Node.h"
#include "scenegraph/TextNode.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Texture.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

// A root with a log, a plain child, a text, a menu of two options and a
// hidden branch with a node of its own.
struct Tree {
    // The nodes are built with the log already attached, as in a live tree, so the building itself
    // leaves marks behind.
    Tree() {
        root.setChangeLog(&log);
        child = root.addChild(std::make_unique<Node>());
        text = root.addChild(std::make_unique<TextNode>("words"));
        menu = root.addChild(std::make_unique<MenuNode>(100));
        menu->AddOption(
            "one", [] {}, true);
        menu->AddOption(
            "two", [] {}, true);
        hidden = root.addChild(std::make_unique<Node>());
        hidden->setVisibility(false);
        inHidden = hidden->addChild(std::make_unique<Node>());
        // A new log reports changes before anything is marked, and the building above may add
        // more. Without this clear the cases that expect no change would fail before their change
        // ran.
        log.clear();
    }

    // Declared ahead of root and so destroyed after it, which keeps the address given to
    // setChangeLog valid for as long as the nodes live.
    ChangeLog log;
    Node root;
    // The pointers from here down own nothing: root owns the nodes through addChild. In the
    // RemoveChild case the returned owner is dropped at once, so child dangles afterwards and must
    // not be used again.
    Node* child;
    TextNode* text;
    MenuNode* menu;
    Node* hidden;
    Node* inHidden;
};

struct ChangeCase {
    const char* name;
    std::function<void(Tree&)> change;
    bool seen;
};

class TreeChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TreeChanges, AreMarkedWhenTheyCanBeSeen) {
    Tree tree;
    ASSERT_FALSE(tree.log.hasChanges());
    GetParam().change(tree);
    EXPECT_EQ(tree.log.hasChanges(), GetParam().seen);
}

// Many cases come in pairs, a real change and the same call with nothing to alter. SameTransform
// counts as nothing because child still has the identity it was built with, and CursorUpAtTheTop
// because the selection is already 0. Changes below the hidden node stay unmarked, while showing
// that node is marked.
const ChangeCase changeCases[] = {
    {"Move", [](Tree& t) { t.child->translate(1.f, 0.f); }, true},
    {"MoveByNothing", [](Tree& t) { t.child->translate(0.f, 0.f); }, false},
    {"NewTransform", [](Tree& t) { t.child->setTransform(sf::Transform().scale(2.f, 2.f)); }, true},
    {"SameTransform", [](Tree& t) { t.child->setTransform(sf::Transform::Identity); }, false},
    {"Hide", [](Tree& t) { t.child->setVisibility(false); }, true},
    {"ShowTheHidden", [](Tree& t) { t.hidden->setVisibility(true); }, true},
    {"HideAgain", [](Tree& t) { t.hidden->setVisibility(false); }, false},
    {"AddChild", [](Tree& t) { t.child->addChild(std::make_unique<Node>()); }, true},
    {"RemoveChild", [](Tree& t) { t.root.removeChild(t.child); }, true},
    {"ChangeUnderAHiddenNode", [](Tree& t) { t.inHidden->translate(5.f, 5.f); }, false},
    {"AddUnderAHiddenNode", [](Tree& t) { t.hidden->addChild(std::make_unique<Node>()); }, false},
    {"NewText", [](Tree& t) { t.text->setString("other words"); }, true},
    {"SameText", [](Tree& t) { t.text->setString("words"); }, false},
    {"TextColour", [](Tree& t) { t.text->setColor(sf::Color::Red); }, true},
    {"TextSize", [](Tree& t) { t.text->setCharacterSize(12); }, true},
    {"CursorDown", [](Tree& t) { t.menu->moveDown(); }, true},
    {"CursorUpAtTheTop", [](Tree& t) { t.menu->moveUp(); }, false},
    {"MenuCleared", [](Tree& t) { t.menu->clear(); }, true},
    {"MenuOption", [](Tree& t) { t.menu->AddDisabledOption("three"); }, true},
    {"MenuColour", [](Tree& t) { t.menu->setTextColor(sf::Color::Green); }, true},
    {"MenuCursorHidden", [](Tree& t) { t.menu->setCursorVisible(false); }, true},
    {"BoundingBox", [](Tree& t) { t.child->setBoundingBox(sf::FloatRect(0, 0, 5, 5)); }, false},
    {"Update", [](Tree& t) { t.root.update(0.5f); }, false},
};

INSTANTIATE_TEST_SUITE_P(Nodes, TreeChanges, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The watched area spans 0 to 640 by 0 to 480. A mark starting at x = 700 lies right of it, and
// one from y = -50 with height 36 ends at -14, above it. The mark at (630, 470) reaches (662, 506)
// and so covers the corner.
TEST(ChangeLog, OnlyChangesInTheWatchedAreaCount) {
    ChangeLog log;
    EXPECT_TRUE(log.hasChanges()) << "never drawn";
    log.clear();
    log.watch(sf::FloatRect(0.f, 0.f, 640.f, 480.f));
    log.mark(sf::FloatRect(700.f, 100.f, 32.f, 36.f));
    log.mark(sf::FloatRect(100.f, -50.f, 32.f, 36.f));
    EXPECT_FALSE(log.hasChanges()) << "beyond the view";
    log.mark(sf::FloatRect(630.f, 470.f, 32.f, 36.f));
    EXPECT_TRUE(log.hasChanges()) << "overlapping its corner";
    log.clear();
    log.mark(ChangeLog::everywhere());
    EXPECT_TRUE(log.hasChanges());
}

// The moves add up. The second takes the 32 wide figure from 600 to 700, wholly past the edge at
// 640, yet it must be seen: the place left behind counts as well as the new one, or the old
// picture would stay on the screen.
TEST(ChangeLog, AFigureWalkingOutOfSightIsSeenLeavingOnly) {
    sf::Image picture;
    picture.create(32, 36, sf::Color::Red);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(picture));
    ChangeLog log;
    Node root;
    root.setChangeLog(&log);
    Node* figure = root.addChild(std::make_unique<AnimatedNode>(sf::Sprite(texture), 1));
    log.watch(sf::FloatRect(0.f, 0.f, 640.f, 480.f));

    struct Step {
        float x;
        bool seen;
    };
    // At x = 600 it shows, at 700 it has just left, at 800 and 900 it walks unseen.
    for (const Step& step :
         {Step{600.f, true}, Step{100.f, true}, Step{100.f, false}, Step{100.f, false}}) {
        // Clearing before the move makes each step answer for itself; otherwise the mark of the
        // first step would hide the result of the later ones.
        log.clear();
        figure->translate(step.x, 0.f);
        EXPECT_EQ(log.hasChanges(), step.seen) << "moved by " << step.x;
    }
}

} // namespace

#pragma once

#include "scenegraph/DrawableNode.h"
#include "scenegraph/MenuNode.h"
#include "scenegraph/MenuNodeItems.h"
#include "scenegraph/TextNode.h"
#include "scenes/SceneManager.h"

#include <SFML/System/Vector2.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class Equipment;
class PartyMember;
class Skill;

// The in-game menu, opened with Cancel while walking. It lies over the level,
// which stays visible and paused below it, and offers the equipment screen and
// a return to the main menu.
//
// On the equipment screen the player picks a member, then a piece of the
// party's slot-0 equipment. Moving the cursor tries each unworn piece on at
// once, colouring the member's values against those at opening; Confirm keeps
// the piece, Cancel (or Left) puts back what the member wore before. Pieces are
// only ever moved with PartyMember::equip, so the inventory and the wearers
// keep owning each piece exactly once whatever the order of the keys.
class SceneManagerGameMenu : public SceneManager {
public:
    // The member rows, and the member menu's rows that are drawn.
    static constexpr int memberRowCount = 3;

    SceneManagerGameMenu(sf::RenderTarget* target, int width, int height);
    virtual ~SceneManagerGameMenu();

    bool isFinished() override;
    bool isTransparent() override;
    bool pausesSceneBelow() override;

    // Read access for tests; the screens and lists are null while not open.
    MenuNode* getGameMenu();
    DrawableNode* getEquipmentScreen() const;
    MenuNode* getMemberMenu() const;
    MenuNodeItems<Equipment>* getEquipmentList() const;
    MenuNodeItems<Skill>* getSkillList() const;
    bool areSkillsFocused() const;
    TextNode* getDescriptionText() const;
    // The value of an attribute in a member row; null for a row not shown.
    TextNode* getStatText(int row, int attribute) const;
    PartyMember* getEditedMember() const;

protected:
    void onUpdate() override;

    // Each is run by a menu: the entries, options and cancel callbacks.
    virtual void openEquipmentScreen();
    virtual void closeEquipmentScreen();
    virtual void quitToMainMenu();
    virtual void openEquipmentList(PartyMember* member);
    virtual void highlightEquipment(Equipment* equipment);
    virtual void chooseEquipment(Equipment* equipment);
    virtual void focusSkills(bool focused);
    virtual void highlightSkill(Skill* skill);

private:
    void buildGameMenu();
    DrawableNode* addCentredPicture(int textureId);
    void discardEquipmentScreen();
    std::unique_ptr<MenuNode> createMemberMenu();
    void addMemberRow(int row, PartyMember* member);
    void styleMemberMenu();
    void styleEquipmentList(PartyMember* member);
    void showDescriptionLine();
    void listEquipment();
    void tryOn(Equipment* equipment);
    void showSkills(Equipment* equipment);
    void createSkillList();
    void closeSkillList();
    void refreshStats();
    void describe(const std::string& text);
    void describeEquipment(Equipment* equipment);

    bool finished;
    DrawableNode* equipmentBackground;
    MenuNode* memberMenu;
    MenuNodeItems<Equipment>* equipmentList;
    MenuNodeItems<Skill>* skillList;
    bool skillsFocused;
    TextNode* descriptionText;
    // Per member row: attribute index to the node showing its value.
    std::vector<std::map<int, TextNode*>> statTexts;
    std::map<int, sf::Vector2i> statPositions;
    Equipment* highlightedEquipment;
    int memberRows;
    PartyMember* editedMember;
    // The edited member's values when its list opened: what the colours compare against.
    std::map<int, int> baselineStats;
};

/*
 * Runs the menu laid over the game and the equipment screen opened from it. Choosing a member
 * there opens a list of pieces, and moving its cursor really equips a free piece, so the stats
 * shown are the member's own; choosing settles on a piece, cancelling puts the earlier one back.
 * onUpdate sends each frame's keys to one menu, picked by the member menu's visibility and by
 * skillsFocused. The node pointers refer to nodes the GUI tree holds, so they are cleared when
 * their nodes are removed or given up.
 */
#include "scenes/SceneManagerGameMenu.h"

#include "core/Context.h"
#include "core/GameController.h"
#include "core/Localization.h"
#include "core/RunTape.h"
#include "core/TextureId.h"
#include "core/TextureList.h"
#include "rules/BattleEnums.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "rules/Skill.h"
#include "scenes/RunEnding.h"

#include <SFML/Graphics/Sprite.hpp>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The only slot the equipment screen dresses.
constexpr int equipmentSlot = 0;
// Holds as long as Speed is the last attribute. Each attribute below this count needs an entry in
// statPositions, or addMemberRow throws at the lookup.
constexpr int attributeCount = BattleEnums::Speed + 1;
// Equals the character size 30 plus the line spacing 74 set in styleMemberMenu; keep the three in
// step so that the numbers stay beside their member's name.
constexpr int memberRowHeight = 104;

std::string translate(const std::string& key) {
    return Localization::getInstance().get(key);
}

// In the party's order, which links a member to a row of statTexts. Without a party the list is
// empty and the screen opens without rows.
std::vector<PartyMember*> partyMembers() {
    const Party* party = GameController::getInstance().getParty();
    return party == nullptr ? std::vector<PartyMember*>() : party->getMembers();
}

const std::vector<Party::InventoryEntry>& partyInventory() {
    // Static because a reference is returned: a local list would be gone before the caller could
    // read it.
    static const std::vector<Party::InventoryEntry> nothing;
    const Party* party = GameController::getInstance().getParty();
    return party == nullptr ? nothing : party->getInventory();
}

int attributeOf(const PartyMember& member, int attribute) {
    return member.getAttribute(static_cast<BattleEnums::Attribute>(attribute));
}

// Null unless the item is a piece of equipment for the screen's slot.
Equipment* slotPiece(Item* item) {
    if (item == nullptr || item->getKind() != Item::equipmentKind) {
        return nullptr;
    }
    auto* piece = dynamic_cast<Equipment*>(item);
    // Pieces for other slots are turned away as well, so the list offers nothing this screen could
    // not put on.
    return piece != nullptr && piece->getSlot() == equipmentSlot ? piece : nullptr;
}

} // namespace

// The stat positions are pixels within a member's row, in two lines at heights 40 and 75. The game
// menu is built last, once the members it uses are set.
SceneManagerGameMenu::SceneManagerGameMenu(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height), finished(false), equipmentBackground(nullptr),
      memberMenu(nullptr), equipmentList(nullptr), skillList(nullptr), skillsFocused(false),
      descriptionText(nullptr), statPositions{{BattleEnums::MaxHealth, {25, 40}},
                                              {BattleEnums::Strength, {110, 40}},
                                              {BattleEnums::Magic, {190, 40}},
                                              {BattleEnums::Speed, {263, 40}},
                                              {BattleEnums::MaxMana, {25, 75}},
                                              {BattleEnums::Defense, {110, 75}},
                                              {BattleEnums::MagicDefense, {190, 75}}},
      highlightedEquipment(nullptr), memberRows(memberRowCount), editedMember(nullptr) {
    buildGameMenu();
}

SceneManagerGameMenu::~SceneManagerGameMenu() = default;

bool SceneManagerGameMenu::isFinished() {
    return finished;
}

bool SceneManagerGameMenu::isTransparent() {
    return true;
}

bool SceneManagerGameMenu::pausesSceneBelow() {
    return true;
}

void SceneManagerGameMenu::buildGameMenu() {
    DrawableNode* background = addCentredPicture(TextureId::Menu);
    const int pictureWidth =
        static_cast<int>(TextureList::getTexture(TextureId::Menu)->getSize().x);
    // The base's own menu stays hidden in the GUI tree.
    auto* menu = background->addChild(std::make_unique<MenuNode>(pictureWidth - 16));
    setMenu(menu);
    menu->AddOption(
        translate("menu.equipment"), [this] { openEquipmentScreen(); }, true);
    menu->AddOption(
        translate("menu.quit"), [this] { quitToMainMenu(); }, true);
    menu->setTextOffset(8, 8);
    menu->setBackgroundColor(sf::Color::Transparent);
    menu->setTextColor(sf::Color::Black);
    menu->setOutlineColor(sf::Color::Transparent);
    menu->setCursorTexture(TextureList::getTexture(TextureId::MenuSelected));
    menu->setCharacterSize(50);
    menu->setLineSpacing(29);
}

// Both casts keep the picture on whole pixels: 301 wide in a window of 640 leaves 339, and half of
// that is cut to 169. A picture wider than the window gets a negative offset and sticks out on
// both sides.
DrawableNode* SceneManagerGameMenu::addCentredPicture(int textureId) {
    auto* picture = new sf::Sprite(*TextureList::getTexture(textureId));
    const sf::FloatRect bounds = picture->getLocalBounds();
    const GameController& controller = GameController::getInstance();
    auto* node = getGuiRoot()->addChild(std::make_unique<DrawableNode>(picture));
    node->translate(
        static_cast<float>(static_cast<int>(controller.getWidth() - bounds.width) / 2),
        static_cast<float>(static_cast<int>(controller.getHeight() - bounds.height) / 2));
    return node;
}

void SceneManagerGameMenu::onUpdate() {
    // Decided before any menu handles its input. A Cancel that closes the member menu in this
    // frame would otherwise find the game menu in charge again and close the whole scene too.
    const bool gameMenuHasKeys = memberMenu == nullptr || !memberMenu->isVisible();
    if (gameMenuHasKeys) {
        getMenu()->handleInput();
    } else if (skillsFocused) {
        skillList->handleInput();
    } else {
        memberMenu->handleInput();
    }
    // Only the game menu leaves Cancel to the scene. On the screens a Cancel
    // pressed in the same frame as another key must not close the scene over
    // a piece that is merely being tried on.
    if (gameMenuHasKeys && GameController::getInstance().isActionTriggered(KeyAction::Cancel)) {
        finished = true;
    }
}

// Builds the screen anew each time, from the party as it is now. The stat rows are sized before
// addMemberRow writes into them, and the member menu is added after the rows.
void SceneManagerGameMenu::openEquipmentScreen() {
    std::cout << "Equipment" << std::endl;
    discardEquipmentScreen();
    equipmentBackground = addCentredPicture(TextureId::EquipmentMenu);
    if (descriptionText != nullptr) {
        // Kept for the whole scene; it must stay drawn over the new screen.
        getGuiRoot()->addChild(getGuiRoot()->removeChild(descriptionText));
    }
    std::unique_ptr<MenuNode> members = createMemberMenu();
    statTexts.assign(static_cast<std::size_t>(memberRows), {});
    const std::vector<PartyMember*> party = partyMembers();
    for (std::size_t g = 0; g < party.size(); ++g) {
        PartyMember* member = party[g];
        members->AddOption(
            member->getName(), [this, member] { openEquipmentList(member); }, true);
        // Members beyond the visible rows can still be chosen in the menu, but get no stat texts;
        // refreshStats leaves them out as well.
        if (static_cast<int>(g) < memberRows) {
            addMemberRow(static_cast<int>(g), member);
        }
    }
    memberMenu = equipmentBackground->addChild(std::move(members));
    handOnContext(*memberMenu);
    styleMemberMenu();
}

// A closed screen is replaced rather than kept hidden, so that opening the
// screen again and again does not grow the GUI tree.
void SceneManagerGameMenu::discardEquipmentScreen() {
    if (equipmentBackground == nullptr) {
        return;
    }
    // Dropping the removed node destroys its children with it, among them the member menu and both
    // lists. Their pointers are cleared below so that nothing reaches for them. descriptionText
    // stays, because it hangs on the GUI root.
    getGuiRoot()->removeChild(equipmentBackground);
    equipmentBackground = nullptr;
    memberMenu = nullptr;
    equipmentList = nullptr;
    skillList = nullptr;
    skillsFocused = false;
    statTexts.clear();
}

// The cancel callback runs from inside this menu's own input handling, which is why it may hide
// the screen but not remove it.
std::unique_ptr<MenuNode> SceneManagerGameMenu::createMemberMenu() {
    auto members = std::make_unique<MenuNode>(314);
    members->setCancelable(true);
    members->setCancelCallback([this] { closeEquipmentScreen(); });
    members->setRightActivates(true);
    return members;
}

void SceneManagerGameMenu::addMemberRow(int row, PartyMember* member) {
    auto* rowNode = equipmentBackground->addChild(std::make_unique<Node>());
    // Row 2 starts 208 pixels down; the stat positions are added to that by the parent node.
    rowNode->translate(0.f, static_cast<float>(memberRowHeight * row));
    std::map<int, TextNode*>& texts = statTexts[static_cast<std::size_t>(row)];
    for (int i = 0; i < attributeCount; ++i) {
        auto text = std::make_unique<TextNode>(std::to_string(attributeOf(*member, i)));
        text->setColor(sf::Color::Black);
        text->setCharacterSize(25);
        TextNode* added = rowNode->addChild(std::move(text));
        const sf::Vector2i position = statPositions.at(i);
        added->translate(static_cast<float>(position.x), static_cast<float>(position.y));
        // Kept by attribute number, so refreshStats can rewrite the text in place instead of
        // building the row again.
        texts[i] = added;
    }
}

void SceneManagerGameMenu::styleMemberMenu() {
    // The same limit as for the stat rows, so no more names are visible than there are rows of
    // numbers.
    memberMenu->setMaxRows(memberRows);
    memberMenu->translate(3.f, 3.f);
    memberMenu->setTextOffset(3, 3);
    memberMenu->setBackgroundColor(sf::Color::Transparent);
    memberMenu->setOutlineColor(sf::Color::Transparent);
    memberMenu->setTextColor(sf::Color::Black);
    memberMenu->setCursorTexture(TextureList::getTexture(TextureId::EquipmentSelected));
    memberMenu->setCharacterSize(30);
    memberMenu->setLineSpacing(74);
}

// Only hides the screen. The nodes remain until the next openEquipmentScreen discards them, so the
// member menu is not destroyed while its own callback runs.
void SceneManagerGameMenu::closeEquipmentScreen() {
    // The member menu has hidden itself already, so the game menu has the keys again.
    equipmentBackground->setVisibility(false);
}

void SceneManagerGameMenu::quitToMainMenu() {
    // When leave() returns true only this menu closes, and no ending is reported. Otherwise the
    // run ends as left, and only then is the main menu requested.
    if (getContext().tape.leave()) {
        // The run is kept as the cave stands, with this menu closed.
        finished = true;
        return;
    }
    RunEnding::left(getContext());
    GameController::getInstance().requestMainMenu();
}

// The member is set first because filling the list may already try on a piece, and tryOn does
// nothing without an edited member.
void SceneManagerGameMenu::openEquipmentList(PartyMember* member) {
    editedMember = member;
    equipmentList = memberMenu->addChild(std::make_unique<MenuNodeItems<Equipment>>(
        150, [this](Equipment* piece) { highlightEquipment(piece); }));
    handOnContext(*equipmentList);
    styleEquipmentList(member);
    showDescriptionLine();
    // Read before listEquipment, which may put on the first free piece at once. Taken afterwards,
    // the baseline would include that piece and its gain or loss would not show in colour.
    for (int i = 0; i < attributeCount; ++i) {
        baselineStats[i] = attributeOf(*member, i);
    }
    listEquipment();
}

void SceneManagerGameMenu::styleEquipmentList(PartyMember* member) {
    equipmentList->setCancelable(true);
    equipmentList->setRightActivates(true);
    // Right hands the keys to the skill list, while left leaves this list just as Cancel does.
    equipmentList->setItemRightCallback([this](Equipment*) { focusSkills(true); });
    equipmentList->setLeftCancels(true);
    equipmentList->setMaxRows(9);
    equipmentList->translate(322.f, 1.f);
    equipmentList->setBackgroundColor(sf::Color::Transparent);
    equipmentList->setOutlineColor(sf::Color::Transparent);
    equipmentList->setTextColor(sf::Color::Black);
    equipmentList->setCursorColor(sf::Color::Blue);
    equipmentList->setCharacterSize(30);
    equipmentList->setLineSpacing(5);
    // Remembered before the cursor tries anything on. Cancelling goes through chooseEquipment with
    // this piece, or with null for an empty slot, which takes off whatever was being tried.
    Equipment* previous = member->getEquipment(equipmentSlot);
    equipmentList->setCancelCallback([this, previous] { chooseEquipment(previous); });
}

void SceneManagerGameMenu::showDescriptionLine() {
    // Made at the first list only and reused after that, so its place and size are set once.
    if (descriptionText == nullptr) {
        auto text = std::make_unique<TextNode>();
        text->setColor(sf::Color::Black);
        descriptionText = getGuiRoot()->addChild(std::move(text));
        descriptionText->translate(5.f, 356.f);
        descriptionText->setCharacterSize(15);
    }
    // A line left over from an earlier list would describe a piece not under the cursor.
    descriptionText->setString(std::string());
    descriptionText->setVisibility(true);
}

void SceneManagerGameMenu::listEquipment() {
    bool first = true;
    for (const Party::InventoryEntry& entry : partyInventory()) {
        // Items that do not fit the slot are skipped before first is cleared, so first means the
        // first piece listed, not the first item in the bag.
        Equipment* piece = slotPiece(entry.second);
        if (piece == nullptr) {
            continue;
        }
        // Pieces worn by anyone, the edited member included, are shown in grey.
        equipmentList->addItemOption(
            translate(piece->getName()), [this, piece] { chooseEquipment(piece); }, piece,
            !piece->isEquipped());
        // The piece at the top is tried on right away if it is free. If it is worn, nothing is
        // highlighted, even when a free piece follows it.
        if (first && !piece->isEquipped()) {
            highlightEquipment(piece);
        }
        first = false;
    }
}

// Called for each cursor move and once more for the final choice. Null stands for an empty slot:
// the tried piece comes off and the skills are hidden. A worn piece still shows its skills and
// description, but leaves the member's equipment as it is.
void SceneManagerGameMenu::highlightEquipment(Equipment* equipment) {
    highlightedEquipment = equipment;
    if (equipment == nullptr) {
        tryOn(nullptr);
        if (skillList != nullptr) {
            skillList->setVisibility(false);
        }
        return;
    }
    showSkills(equipment);
    // A piece worn by anyone is not put on again: the cursor tries on free pieces only.
    if (!equipment->isEquipped()) {
        tryOn(equipment);
    }
    describeEquipment(equipment);
}

// equip takes the piece off any other wearer and hands the one it replaces
// back to the inventory, so no piece is ever lost or worn twice.
void SceneManagerGameMenu::tryOn(Equipment* equipment) {
    // Without an edited member, before a list is opened or after a choice, nothing changes.
    if (editedMember != nullptr) {
        editedMember->equip(equipmentSlot, equipment);
        refreshStats();
    }
}

// Highlighting comes first, while the edited member is still set, so that a free piece is put on.
// A piece already tried on counts as worn and simply stays, and so does the earlier piece when
// nothing else was tried before cancelling.
void SceneManagerGameMenu::chooseEquipment(Equipment* equipment) {
    highlightEquipment(equipment);
    // The member menu deletes the hidden list at its next input pass.
    equipmentList->setVisibility(false);
    equipmentList = nullptr;
    descriptionText->setVisibility(false);
    editedMember = nullptr;
    highlightedEquipment = nullptr;
    closeSkillList();
    // Runs after the edited member is cleared, so all numbers return to black.
    refreshStats();
}

void SceneManagerGameMenu::focusSkills(bool focused) {
    // Without a skill list or a highlighted piece the keys stay with the equipment list; onUpdate
    // relies on skillList being set whenever skillsFocused is true.
    if (skillList == nullptr || highlightedEquipment == nullptr) {
        return;
    }
    skillsFocused = focused;
    skillList->setCursorVisible(focused);
    // Also needed on the way back: leaving by Cancel hides a menu, yet the skills of the
    // highlighted piece should remain on show.
    skillList->setVisibility(true);
    if (!focused) {
        describeEquipment(highlightedEquipment);
        return;
    }
    const auto& skills = highlightedEquipment->getSkillsByLevel();
    // The first skill is described at once, without waiting for a cursor move. A piece without
    // skills keeps its own description on the line.
    if (!skills.empty()) {
        describe(skills.begin()->second->getDescription());
    }
}

void SceneManagerGameMenu::highlightSkill(Skill* skill) {
    describe(skill->getDescription());
}

// One list serves each piece in turn: it is emptied and refilled as the cursor moves, and created
// only when there is none.
void SceneManagerGameMenu::showSkills(Equipment* equipment) {
    if (skillList != nullptr) {
        skillList->clear();
    } else {
        createSkillList();
    }
    skillList->setVisibility(true);
    // Shown only: the options are disabled but drawn in the enabled colour.
    for (const auto& level : equipment->getSkillsByLevel()) {
        // The list gets a plain pointer to the skill, which the piece goes on owning, and an empty
        // callback, since there is nothing to activate.
        skillList->addItemOption(translate(level.second->getName()), MenuNode::Callback(),
                                 level.second.get(), false);
    }
}

void SceneManagerGameMenu::createSkillList() {
    // Hung on the screen rather than on the equipment list, so it does not go with that list;
    // closeSkillList has to remove it.
    skillList = equipmentBackground->addChild(std::make_unique<MenuNodeItems<Skill>>(
        150, [this](Skill* skill) { highlightSkill(skill); }));
    handOnContext(*skillList);
    skillList->setLeftCancels(true);
    skillList->setCancelCallback([this] { focusSkills(false); });
    skillList->setCancelable(true);
    skillList->setMaxRows(9);
    skillList->translate(485.f, 4.f);
    skillList->setBackgroundColor(sf::Color::Transparent);
    skillList->setDisabledTextColor(sf::Color::Black);
    skillList->setTextColor(sf::Color::Black);
    skillList->setOutlineColor(sf::Color::Transparent);
    skillList->setCursorColor(sf::Color::Blue);
    skillList->setCharacterSize(15);
    skillList->setLineSpacing(20);
    // The cursor appears only once focusSkills gives this list the keys.
    skillList->setCursorVisible(false);
}

void SceneManagerGameMenu::closeSkillList() {
    if (skillList == nullptr) {
        return;
    }
    // Removed through its parent, which destroys the list. The focus flag is reset with the
    // pointer, or onUpdate would send the next keys to a list that is gone.
    skillList->getParent()->removeChild(skillList);
    skillList = nullptr;
    skillsFocused = false;
}

void SceneManagerGameMenu::refreshStats() {
    const std::vector<PartyMember*> party = partyMembers();
    // The smaller of the two counts guards both sides: a party of 2 leaves spare rows alone, and a
    // larger one stops at the last row. After a discard there are no rows and nothing is written.
    const std::size_t rows = std::min(party.size(), statTexts.size());
    for (std::size_t b = 0; b < rows; ++b) {
        const PartyMember* member = party[b];
        for (const auto& [attribute, text] : statTexts[b]) {
            const int value = attributeOf(*member, attribute);
            sf::Color colour = sf::Color::Black;
            // Only the edited member is coloured, against the values from before the list opened.
            // With a baseline of 10, a 12 turns green, an 8 red, and a 10 stays black.
            if (member == editedMember && value > baselineStats[attribute]) {
                colour = sf::Color::Green;
            } else if (member == editedMember && value < baselineStats[attribute]) {
                colour = sf::Color::Red;
            }
            text->setString(std::to_string(value));
            text->setColor(colour);
        }
    }
}

void SceneManagerGameMenu::describe(const std::string& text) {
    // The line does not exist until the first equipment list has been opened.
    if (descriptionText != nullptr) {
        descriptionText->setString(text);
    }
}

void SceneManagerGameMenu::describeEquipment(Equipment* equipment) {
    describe(translate(equipment->getDescription()));
}

MenuNode* SceneManagerGameMenu::getGameMenu() {
    return getMenu();
}

DrawableNode* SceneManagerGameMenu::getEquipmentScreen() const {
    return equipmentBackground;
}

MenuNode* SceneManagerGameMenu::getMemberMenu() const {
    return memberMenu;
}

MenuNodeItems<Equipment>* SceneManagerGameMenu::getEquipmentList() const {
    return equipmentList;
}

MenuNodeItems<Skill>* SceneManagerGameMenu::getSkillList() const {
    return skillList;
}

bool SceneManagerGameMenu::areSkillsFocused() const {
    return skillsFocused;
}

TextNode* SceneManagerGameMenu::getDescriptionText() const {
    return descriptionText;
}

// Gives null for a row outside the table or an attribute without a text. The lookup uses find, so
// asking never adds an entry.
TextNode* SceneManagerGameMenu::getStatText(int row, int attribute) const {
    if (row < 0 || static_cast<std::size_t>(row) >= statTexts.size()) {
        return nullptr;
    }
    const auto& texts = statTexts[static_cast<std::size_t>(row)];
    const auto found = texts.find(attribute);
    return found == texts.end() ? nullptr : found->second;
}

// Null except while a member's equipment list is open.
PartyMember* SceneManagerGameMenu::getEditedMember() const {
    return editedMember;
}

/*
 * Turns a game's current state into one line of text. describe() asks the controller for its
 * active scene, dungeon level and party, and leaves the wording of the scene and the party to
 * describeScene() and describeParty(). Both turn a null pointer into a word, so the line keeps its
 * shape when either is absent. Nothing is stored between calls.
 */
#include "app/RunSummary.h"

#include "core/GameController.h"
#include "rules/Equipment.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameMenu.h"
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerMainMenu.h"
#include "scenes/SceneManagerMessage.h"
#include "scenes/SceneManagerOptions.h"

#include <sstream>
#include <vector>

namespace {

template <typename Kind> bool is(Scene* scene) {
    return dynamic_cast<Kind*>(scene) != nullptr;
}

// Slot 0 is the one piece of equipment named; when it is empty, a null pointer here, the text says
// "none".
std::string describeMember(PartyMember& member) {
    const Equipment* equipment = member.getEquipment(0);
    std::ostringstream text;
    text << member.getName() << " (health " << member.getHealth() << ", mana " << member.getMana()
         << ", level " << member.getLevel() << ", equipment "
         << (equipment != nullptr ? equipment->getName() : "none") << ")";
    return text.str();
}

} // namespace

std::string RunSummary::describe(GameController& controller, std::int64_t frames) {
    std::ostringstream text;
    text << "Replay finished: " << frames << " frames, scene "
         << describeScene(controller.getActiveScene()) << ", level " << controller.getDungeonLevel()
         << ", party " << describeParty(controller.getParty());
    return text.str();
}

// A dynamic_cast also matches subclasses, so the first test that fits decides: a scene derived
// from a listed one would need its own test above it.
std::string RunSummary::describeScene(Scene* scene) {
    if (scene == nullptr) {
        return "none";
    }
    if (is<SceneManagerMainMenu>(scene)) {
        return "main-menu";
    }
    if (is<SceneManagerDungeon>(scene)) {
        return "dungeon";
    }
    if (is<SceneManagerBattle>(scene)) {
        return "battle";
    }
    if (is<SceneManagerGameMenu>(scene)) {
        return "game-menu";
    }
    if (is<SceneManagerMessage>(scene)) {
        return "message";
    }
    if (is<SceneManagerOptions>(scene)) {
        return "options";
    }
    if (auto* picture = dynamic_cast<SceneManagerGameOver*>(scene)) {
        return picture->isVictory() ? "victory" : "game-over";
    }
    return "other";
}

std::string RunSummary::describeParty(const Party* party) {
    if (party == nullptr) {
        return "none";
    }
    // A vector of this function's own, so that the fallen can be appended without touching the
    // party's list.
    std::vector<PartyMember*> everyone = party->getMembers();
    const std::vector<PartyMember*> fallen = party->getFallen();
    everyone.insert(everyone.end(), fallen.begin(), fallen.end());
    std::string text;
    for (PartyMember* member : everyone) {
        // The separator goes before every entry but the first: two members give "A; B", with
        // nothing trailing.
        text += (text.empty() ? "" : "; ") + describeMember(*member);
    }
    return text.empty() ? "none" : text;
}

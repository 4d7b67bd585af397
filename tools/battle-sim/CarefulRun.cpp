/*
 * Builds a party as if it had explored a number of levels, without fighting. It starts from a new
 * run, puts on the best pieces, then for each level adds the chest's piece, dresses the party
 * again and hands out the experience of the encounters met, and rests at the end. The draws share
 * one random sequence, so changing the order of these steps changes what a seed produces.
 */
#include "CarefulRun.h"

#include "core/Random.h"
#include "enemies/Encounter.h"
#include "rules/Equipment.h"
#include "rules/ItemFactory.h"
#include "rules/NewRun.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

#include <algorithm>
#include <vector>

namespace {

// The slot a chest's piece is made for.
const int chestSlot = 0;

// Every attribute weighs the same, point for point. The loop needs the attributes from MaxHealth
// to Speed to be consecutive.
int bonusSum(const Equipment& piece) {
    using namespace BattleEnums;
    int sum = 0;
    for (int a = MaxHealth; a <= Speed; ++a) {
        sum += piece.getAttributeBonus(static_cast<Attribute>(a));
    }
    return sum;
}

std::vector<Equipment*> piecesOf(const Party& party) {
    std::vector<Equipment*> pieces;
    for (const Party::InventoryEntry& entry : party.getInventory()) {
        if (auto* piece = dynamic_cast<Equipment*>(entry.second)) {
            pieces.push_back(piece);
        }
    }
    // The best first; on a tie the piece found first.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Equipment* a, const Equipment* b) {
        return bonusSum(*a) > bonusSum(*b);
    });
    return pieces;
}

void exploreLevel(Party& party, int dungeonLevel) {
    party.addItem(ItemFactory::getInstance()->createEquipment(chestSlot));
    // The new piece goes on before the wanderers are met, so it is already worn when their
    // experience is gained.
    CarefulRun::wearBest(party);
    const int wanderers = CarefulRun::drawWanderersMet();
    for (int i = 0; i < wanderers; ++i) {
        const int reward = Encounter::draw(dungeonLevel).getExperienceReward();
        for (PartyMember* member : party.getFormation()) {
            // Each member gains the full reward; it is not split.
            member->gainExperience(reward);
        }
    }
}

} // namespace

std::unique_ptr<Party> CarefulRun::partyAfterExploring(int levels) {
    std::unique_ptr<Party> party = NewRun::createParty();
    wearBest(*party);
    for (int level = 1; level <= levels; ++level) {
        exploreLevel(*party, level);
    }
    rest(*party);
    return party;
}

void CarefulRun::rest(Party& party) {
    for (PartyMember* member : party.getMembers()) {
        // The whole maximum covers whatever is missing; heal and restoreMana are relied on to stop
        // there.
        member->heal(member->getAttribute(BattleEnums::MaxHealth));
        member->restoreMana(member->getAttribute(BattleEnums::MaxMana));
    }
}

int CarefulRun::drawWanderersMet() {
    // Timers of 12 and 15 end at 12 and 27, and the next one passes 30, so 3 are met. A timer
    // ending exactly at the limit still counts.
    int met = 1;
    for (int elapsed = Random::next() % 10 + 10; elapsed <= secondsPerLevel;
         elapsed += Random::next() % 10 + 10) {
        ++met;
    }
    return met;
}

void CarefulRun::wearBest(Party& party) {
    // The list of changes is complete before the first piece is put on, so equipping cannot
    // influence the choice.
    for (const auto& [member, piece] : betterWear(party)) {
        member->equip(chestSlot, piece);
    }
}

// If the members wear pieces worth 5 and 3 and one worth 8 turns up, the best two are 8 and 5: the
// first member keeps its 5 and the second changes to the 8.
std::vector<std::pair<PartyMember*, Equipment*>> CarefulRun::betterWear(const Party& party) {
    const std::vector<PartyMember*> members = party.getMembers();
    const std::vector<Equipment*> ranked = piecesOf(party);
    // There may be fewer pieces than members; those left over then get no change.
    const std::size_t wornCount = std::min(members.size(), ranked.size());
    const std::vector<Equipment*> best(ranked.begin(), ranked.begin() + wornCount);
    // The best pieces nobody keeps, in their order, go to those who need one.
    std::vector<Equipment*> unworn;
    std::copy_if(best.begin(), best.end(), std::back_inserter(unworn),
                 [](const Equipment* piece) { return !piece->isEquipped(); });
    std::vector<std::pair<PartyMember*, Equipment*>> changes;
    auto next = unworn.begin();
    for (PartyMember* member : members) {
        const Equipment* worn = member->getEquipment(chestSlot);
        const bool keeps =
            worn != nullptr && std::find(best.begin(), best.end(), worn) != best.end();
        if (!keeps && next != unworn.end()) {
            changes.emplace_back(member, *next++);
        }
    }
    return changes;
}

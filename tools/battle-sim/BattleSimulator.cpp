/*
 * Each battle is built from scratch: a party is made, its levels are counted, this object is
 * attached as the battle's listener, the enemies are added, and turns are played until there is an
 * outcome or the turn limit is reached. Turns and damage flow into the totals through the listener
 * callback while the battle runs, and the result is added once it ends. The totals hold raw sums
 * over the battles; means are divided out only when asked for. The setup decides the party, the
 * enemies and who chooses the party's actions.
 */
#include "BattleSimulator.h"

#include "CarefulChooser.h"
#include "CarefulRun.h"

#include "enemies/Encounter.h"
#include "enemies/EnemyFactory.h"
#include "rules/Entity.h"
#include "rules/Equipment.h"
#include "rules/NewRun.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

#include <variant>

namespace {

// As a wanderer brings them.
const int enemyTeam = 1;
const int enemiesPerBattle = 2;
const int batType = 0;

// Without battles the mean is 0.0 rather than a division by zero. The casts keep the fraction: 7
// turns over 2 battles give 3.5.
double perBattle(long long sum, long long battles) {
    return battles > 0 ? static_cast<double>(sum) / static_cast<double>(battles) : 0.0;
}

// Just enough experience for the level: a member levels up past 10 * level^2.
int experienceFor(int level) {
    // Level 3 has to get past 10 * 2^2 = 40, so it asks for 41; level 1 needs nothing.
    return level > 1 ? 10 * (level - 1) * (level - 1) + 1 : 0;
}

} // namespace

double BattleSimulator::Totals::winRate() const {
    return perBattle(wins, battles);
}

double BattleSimulator::Totals::meanTurns() const {
    return perBattle(turns, battles);
}

double BattleSimulator::Totals::meanDamageDealt() const {
    return perBattle(damageDealt, battles);
}

double BattleSimulator::Totals::meanDamageTaken() const {
    return perBattle(damageTaken, battles);
}

// Divides by members instead of battles, so two members at levels 3 and 4 average 3.5 and not 7.
double BattleSimulator::Totals::meanMemberLevel() const {
    return perBattle(memberLevels, members);
}

BattleSimulator::BattleSimulator(const Setup& setup) : setup(setup) {}

BattleSimulator::~BattleSimulator() = default;

// The party is a new run's; its pieces are made whether they are worn or
// not, so that both settings see the same draws.
std::unique_ptr<Party> BattleSimulator::makeParty() const {
    if (setup.isCareful()) {
        // On arriving at level N the party has explored N - 1 levels, so level 1 gives 0. The
        // guardian setting takes precedence over any dungeon level.
        const int explored = setup.guardian ? Encounter::guardianLevel : setup.dungeonLevel - 1;
        return CarefulRun::partyAfterExploring(explored);
    }
    std::unique_ptr<Party> party = NewRun::createParty();
    const std::vector<PartyMember*> members = party->getMembers();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (setup.equipment) {
            // Member i takes inventory entry i, so the new run's inventory must start with a piece
            // of equipment for each member.
            auto* piece = dynamic_cast<Equipment*>(party->getInventory()[i].second);
            members[i]->equip(piece->getSlot(), piece);
        }
        // Worn pieces hear of the experience and teach what it earns.
        members[i]->gainExperience(experienceFor(setup.partyLevel));
    }
    // Resting has to come after equipping and levelling, since both can raise the maximums.
    CarefulRun::rest(*party);
    return party;
}

void BattleSimulator::addEnemies(BattleModel& battle) const {
    if (!setup.isCareful()) {
        for (int i = 0; i < enemiesPerBattle; ++i) {
            std::unique_ptr<Entity> bat(EnemyFactory::create(batType));
            bat->setTeamId(enemyTeam);
            battle.addEnemy(std::move(bat));
        }
        return;
    }
    const Encounter encounter =
        setup.guardian ? Encounter::guardian() : Encounter::draw(setup.dungeonLevel);
    for (std::unique_ptr<Entity>& enemy : encounter.createEnemies()) {
        battle.addEnemy(std::move(enemy));
    }
}

void BattleSimulator::countMembers(const Party& party) {
    for (const PartyMember* member : party.getFormation()) {
        totals.memberLevels += member->getLevel();
        ++totals.members;
    }
}

BattleModel::Outcome BattleSimulator::playBattle() {
    const std::unique_ptr<Party> party = makeParty();
    countMembers(*party);
    // The battle works on a plain pointer to the party; declaring the party first makes it outlive
    // the battle.
    BattleModel battle(party.get());
    battle.addListener(this);
    addEnemies(battle);
    for (int turn = 0; turn < turnLimit && battle.getOutcome() == BattleModel::Outcome::Undecided;
         ++turn) {
        Entity* fighter = battle.nextTurn();
        // Stopping here leaves the outcome as it is, so a battle that is still undecided counts as
        // unfinished, just as at the turn limit.
        if (fighter == nullptr) {
            break;
        }
        if (setup.isCareful() && battle.isInFormation(fighter)) {
            CarefulChooser::act(battle);
        } else {
            battle.playTurnByAI();
        }
    }
    const BattleModel::Outcome outcome = battle.getOutcome();
    ++totals.battles;
    totals.wins += outcome == BattleModel::Outcome::Victory ? 1 : 0;
    totals.losses += outcome == BattleModel::Outcome::Defeat ? 1 : 0;
    totals.unfinished += outcome == BattleModel::Outcome::Undecided ? 1 : 0;
    return outcome;
}

void BattleSimulator::playBattles(long long count) {
    for (long long i = 0; i < count; ++i) {
        playBattle();
    }
}

const BattleSimulator::Totals& BattleSimulator::getTotals() const {
    return totals;
}

// Turns of both sides are counted. For a hit, the target's team alone decides the sum, not who
// struck: anyone outside the party's team adds to the damage dealt.
void BattleSimulator::onBattleEvent(const BattleEvent& event) {
    if (std::holds_alternative<BattleEvents::TurnBegins>(event)) {
        ++totals.turns;
    } else if (const auto* hit = std::get_if<BattleEvents::Hit>(&event)) {
        (hit->target->getTeamId() == NewRun::partyTeam ? totals.damageTaken : totals.damageDealt) +=
            hit->amount;
    }
}

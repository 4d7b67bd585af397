/*
 * Decides which enemies a battle on a dungeon level brings, then builds them on request. draw
 * picks a group from the level's roster and guardian uses a fixed one; both go through the
 * checking constructor, so the queries can rely on a non-empty group of known types and a valid
 * level. The queries work from the shared EnemyKind table, and no Entity is made until
 * createEnemies is called.
 */
#include "enemies/Encounter.h"

#include "core/InvalidArgumentException.h"
#include "core/RandomSource.h"
#include "enemies/EnemyFactory.h"
#include "rules/Entity.h"

#include <algorithm>
#include <string>

namespace {

const int enemyTeam = 1;

using Group = Encounter::Group;
using Kind = EnemyKind::Type;

// One roster per dungeon level, from the first; deeper levels take the last.
const std::vector<std::vector<Group>>& rosters() {
    // Built on the first call and then kept, so references to a roster or group handed out stay
    // valid.
    static const std::vector<std::vector<Group>> table = {
        {{Kind::Bat, Kind::Bat}},
        {{Kind::Bat, Kind::Bat}, {Kind::Spider, Kind::Bat}, {Kind::Bat, Kind::Bat, Kind::Bat}},
        {{Kind::Spider, Kind::Bat},
         {Kind::Spider, Kind::Spider},
         {Kind::Sporeling, Kind::Bat},
         {Kind::Sporeling, Kind::Spider}},
        {{Kind::Spider, Kind::Spider},
         {Kind::Sporeling, Kind::Spider},
         {Kind::Sporeling, Kind::Bat, Kind::Bat},
         {Kind::Sporeling, Kind::Sporeling}},
        {{Kind::Sporeling, Kind::Spider},
         {Kind::Sporeling, Kind::Sporeling},
         {Kind::Spider, Kind::Spider},
         {Kind::Sporeling, Kind::Spider, Kind::Bat}},
    };
    return table;
}

const Group& guardianGroup() {
    static const Group group = {Kind::Sporeling, Kind::Warden};
    return group;
}

void checkLevel(int dungeonLevel) {
    if (dungeonLevel < 1 || dungeonLevel > EnemyKind::maxDungeonLevel) {
        throw InvalidArgumentException("No encounter for dungeon level: " +
                                       std::to_string(dungeonLevel));
    }
}

} // namespace

Encounter::Encounter() : Encounter(1, {Kind::Bat, Kind::Bat}) {}

Encounter::Encounter(int dungeonLevel, Group groupTypes)
    : dungeonLevel(dungeonLevel), types(std::move(groupTypes)) {
    // groupTypes has been moved from by now, so the checks read the member types.
    checkLevel(dungeonLevel);
    if (types.empty()) {
        throw InvalidArgumentException("An encounter needs at least one enemy");
    }
    for (int type : types) {
        if (EnemyKind::find(type) == nullptr) {
            throw InvalidArgumentException("Cannot create Enemy with Type: " +
                                           std::to_string(type));
        }
    }
}

const std::vector<Group>& Encounter::getRoster(int dungeonLevel) {
    checkLevel(dungeonLevel);
    const std::size_t deepest = rosters().size();
    // Levels count from 1 and the table from 0: with five rosters, level 2 takes index 1, while
    // level 7 is held to 5 and takes index 4.
    return rosters()[std::min(static_cast<std::size_t>(dungeonLevel), deepest) - 1];
}

Encounter Encounter::draw(int dungeonLevel, RandomSource& random) {
    const std::vector<Group>& roster = getRoster(dungeonLevel);
    if (roster.size() == 1) {
        return Encounter(dungeonLevel, roster.front());
    }
    const auto choice = static_cast<std::size_t>(random.next()) % roster.size();
    return Encounter(dungeonLevel, roster[choice]);
}

Encounter Encounter::guardian() {
    return Encounter(guardianLevel, guardianGroup());
}

int Encounter::getDungeonLevel() const {
    return dungeonLevel;
}

const Group& Encounter::getTypes() const {
    return types;
}

bool Encounter::isGuardian() const {
    // The group decides, not the level: a wanderer on level 5 without a warden is no guardian.
    return std::find(types.begin(), types.end(), Kind::Warden) != types.end();
}

int Encounter::getStrongestType() const {
    int strongest = types.front();
    for (int type : types) {
        // Strictly greater, so on a tie the earlier type stays. The result of find needs no null
        // check, since the constructor refused unknown types.
        if (EnemyKind::find(type)->experienceAt(dungeonLevel) >
            EnemyKind::find(strongest)->experienceAt(dungeonLevel)) {
            strongest = type;
        }
    }
    return strongest;
}

const EnemyKind::MapFigure& Encounter::getMapFigure() const {
    return EnemyKind::find(getStrongestType())->mapFigure;
}

int Encounter::getExperienceReward() const {
    int reward = 0;
    for (int type : types) {
        // On level 1 two bats grant 10 + 10 = 20; deeper down each share is truncated before it is
        // added.
        reward += EnemyKind::find(type)->experienceAt(dungeonLevel);
    }
    return reward;
}

std::vector<std::pair<int, int>> Encounter::countByType() const {
    std::vector<std::pair<int, int>> counts;
    for (int type : types) {
        // A linear search keeps the order of first appearance, which a sorted map would lose:
        // Sporeling, Bat, Bat gives (2, 1), (0, 2).
        const auto found = std::find_if(counts.begin(), counts.end(),
                                        [type](const auto& entry) { return entry.first == type; });
        if (found == counts.end()) {
            counts.emplace_back(type, 1);
        } else {
            ++found->second;
        }
    }
    return counts;
}

std::vector<std::unique_ptr<Entity>> Encounter::createEnemies() const {
    std::vector<std::unique_ptr<Entity>> enemies;
    for (int type : types) {
        enemies.emplace_back(EnemyFactory::create(type, dungeonLevel));
        // The factory leaves the entity's default team, so the enemies' side is set here.
        enemies.back()->setTeamId(enemyTeam);
    }
    return enemies;
}

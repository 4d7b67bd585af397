#include "enemies/EnemyKind.h"

#include "core/TextureId.h"
#include "rules/Truncate.h"

#include <string>

namespace {

using namespace BattleEnums;

// The map figures of the walking kinds share one layout: a 32 by 36
// rectangle of a 64 by 64 picture, the feet a 16 by 16 square near its foot.
EnemyKind::MapFigure walkerFigure(int texture) {
    return {texture, sf::IntRect(15, 13, 32, 36), sf::FloatRect(8.f, 22.f, 16.f, 16.f),
            sf::Vector2f(0.f, -14.f)};
}

// The guardian stands larger, on broad feet.
EnemyKind::MapFigure guardianFigure(int texture) {
    return {texture, sf::IntRect(8, 2, 48, 60), sf::FloatRect(8.f, 42.f, 32.f, 16.f),
            sf::Vector2f(-8.f, -34.f)};
}

std::vector<EnemyKind> buildKinds() {
    std::vector<EnemyKind> kinds;
    kinds.push_back({EnemyKind::Bat,
                     {12, 10, 8, 2, 8, 6, 10},
                     10,
                     0.12f,
                     0.06f,
                     TextureId::Bat,
                     walkerFigure(TextureId::MapEnemy),
                     1,
                     {{SingleEnemy, 4, 2.0f}}});
    // Quick and hard-biting, but thin-skinned.
    kinds.push_back({EnemyKind::Spider,
                     {15, 12, 9, 2, 6, 5, 13},
                     15,
                     0.10f,
                     0.05f,
                     TextureId::Spider,
                     walkerFigure(TextureId::MapSpider),
                     2,
                     {{SingleEnemy, 5, 3.0f}}});
    // Slow and tough; throws stones and mends its fellows.
    kinds.push_back({EnemyKind::Sporeling,
                     {30, 36, 7, 8, 11, 12, 7},
                     20,
                     0.10f,
                     0.05f,
                     TextureId::Sporeling,
                     walkerFigure(TextureId::MapSporeling),
                     3,
                     {{SingleEnemy, 2, 4.0f}, {AllAllies, 1001, 30.0f}}});
    // The guardian of the deepest level, fought only there: slow and heavy,
    // its falling rock strikes the whole party.
    kinds.push_back({EnemyKind::Warden,
                     {44, 40, 10, 8, 9, 9, 5},
                     120,
                     0.10f,
                     0.05f,
                     TextureId::Warden,
                     guardianFigure(TextureId::MapWarden),
                     5,
                     {{SingleEnemy, 5, 5.0f}, {AllEnemies, 2, 9.0f}}});
    return kinds;
}

} // namespace

const std::vector<EnemyKind>& EnemyKind::all() {
    static const std::vector<EnemyKind> kinds = buildKinds();
    return kinds;
}

const EnemyKind* EnemyKind::find(int type) {
    const std::vector<EnemyKind>& kinds = all();
    if (type < 0 || type >= static_cast<int>(kinds.size())) {
        return nullptr;
    }
    return &kinds[static_cast<std::size_t>(type)];
}

float EnemyKind::growthFactor(int dungeonLevel) const {
    return 1.0f + growth * static_cast<float>(dungeonLevel - 1);
}

int EnemyKind::attributeAt(BattleEnums::Attribute attribute, int dungeonLevel) const {
    const float rate = attribute == Speed ? speedGrowth : growth;
    const float factor = 1.0f + rate * static_cast<float>(dungeonLevel - 1);
    return truncateToInt(static_cast<float>(attributes.at(attribute)) * factor);
}

int EnemyKind::experienceAt(int dungeonLevel) const {
    return truncateToInt(static_cast<float>(experienceReward) * growthFactor(dungeonLevel));
}

float EnemyKind::skillStrengthAt(const SkillRecipe& skill, int dungeonLevel) const {
    return skill.strength * growthFactor(dungeonLevel);
}

std::string EnemyKind::getNameKey(int count) const {
    const std::string key = "enemy." + std::to_string(type);
    return count == 1 ? key : key + ".plural";
}

/*
 * Fills a table of effect kinds once and answers lookups in it by types or by id. A kind couples a
 * function with value ranges and with the types it is found under. When the function runs, damage
 * goes through the user's attack to each target, healing goes straight to the target, and timed
 * kinds hang a new PassiveEffect on each target, whose closure then alters attributes or damage
 * factors whenever they are queried. The functions read their values by position, so the ranges
 * have to be added in that same order.
 */
#include "rules/EffectFactoryList.h"

#include "core/InvalidArgumentException.h"
#include "core/Random.h"
#include "rules/Attack.h"
#include "rules/Entity.h"
#include "rules/PassiveEffect.h"
#include "rules/Truncate.h"

#include <string>

namespace {

using Values = const std::vector<float>*;
using Targets = std::vector<Entity*>*;

void sendAttack(BattleEnums::Attribute base, bool physical, BattleEnums::AttackType type,
                Values values, Entity* user, Targets targets) {
    for (Entity* target : *targets) {
        // The attribute is read through the user's passive effects and the drawn value is added
        // before truncating: Strength 20 with a value of 7.6 gives 27.
        const float strength = static_cast<float>(user->getAttribute(base)) + values->at(0);
        // Every target needs a fresh Attack, because passive effects on both sides receive it by
        // reference and may change it; a shared one would carry those changes on to the next
        // target.
        Attack attack(truncateToInt(strength), physical, type);
        user->attack(target, attack);
    }
}

void magicalDamage(BattleEnums::AttackType type, Values values, Entity* user, Targets targets) {
    sendAttack(BattleEnums::Magic, false, type, values, user, targets);
}

void physicalDamage(BattleEnums::AttackType type, Values values, Entity* user, Targets targets) {
    sendAttack(BattleEnums::Strength, true, type, values, user, targets);
}

void healing(Values values, Entity*, Targets targets) {
    for (Entity* target : *targets) {
        // Entity::heal applies the cap and ignores the dead, so neither is checked here.
        target->heal(truncateToInt(values->at(0)));
    }
}

// Each target gets its own effect of the kind, lasting the first value in turns.
void attachTimed(int kind, Values values, Targets targets,
                 const std::function<void(PassiveEffect&)>& installModifier) {
    for (Entity* target : *targets) {
        // The target takes ownership of the effect in addPassiveEffect, which is why one object
        // cannot serve several targets.
        auto* effect = new PassiveEffect(target, truncateToInt(values->at(0)), false);
        // The kind has to be set before the effect is added, since addPassiveEffect reports it to
        // the battle at once.
        effect->setKind(kind);
        installModifier(*effect);
        target->addPassiveEffect(effect);
    }
}

// Each target gets its own effect that scales one attribute by factor.
void attachAttributeScale(int kind, BattleEnums::Attribute attribute, float factor, Values values,
                          Targets targets) {
    attachTimed(kind, values, targets, [attribute, factor](PassiveEffect& effect) {
        // The modifier is asked about whichever attribute is being read, so the others must pass
        // through unchanged.
        effect.setAttributeModifier([attribute, factor](float value, BattleEnums::Attribute a) {
            return a == attribute ? value * factor : value;
        });
    });
}

// The magnitude is the share added on top of the full value: 0.5 becomes a factor of 1.5 and turns
// an attribute of 40 into 60.
void attributeMultiplier(int kind, BattleEnums::Attribute attribute, Values values, Entity*,
                         Targets targets) {
    attachAttributeScale(kind, attribute, values->at(1) + 1.0f, values, targets);
}

// The magnitude is a divisor here: 2.0 becomes a factor of 0.5 and turns 40 into 20.
void attributeDivider(int kind, BattleEnums::Attribute attribute, Values values, Entity*,
                      Targets targets) {
    attachAttributeScale(kind, attribute, 1.0f / values->at(1), values, targets);
}

void damageFactorAdder(int kind, BattleEnums::AttackType type, Values values, Entity*,
                       Targets targets) {
    // Copied out because the closure lives as long as the passive effect, whereas the values are
    // only borrowed for this call.
    const float added = values->at(1);
    attachTimed(kind, values, targets, [type, added](PassiveEffect& effect) {
        effect.setDamageFactorModifier([type, added](float factor, BattleEnums::AttackType t) {
            return t == type ? factor + added : factor;
        });
    });
}

// Binds the extra argument of one of the functions above.
template <typename Bound>
EffectFunction* bindArgument(void (*function)(Bound, Values, Entity*, Targets), Bound bound) {
    // The function pointer and the argument are captured by value, so the result depends on
    // nothing local. The EffectFactory that receives it becomes its owner.
    return new EffectFunction([function, bound](Values values, Entity* user, Targets targets) {
        function(bound, values, user, targets);
    });
}

// The same for a timed kind, which also names the effects it makes.
template <typename Bound>
EffectFunction* bindTimedKind(void (*function)(int, Bound, Values, Entity*, Targets), int kind,
                              Bound bound) {
    return new EffectFunction(
        [function, kind, bound](Values values, Entity* user, Targets targets) {
            function(kind, bound, values, user, targets);
        });
}

void configure(EffectFactory* factory, const std::vector<int>& attackTypes,
               const std::vector<int>& effectTypes) {
    for (int type : attackTypes) {
        factory->addAttackType(type);
    }
    for (int type : effectTypes) {
        factory->addEffectType(type);
    }
}

// Duration in turns first, magnitude second.
void setTimedRanges(EffectFactory* factory, float minMagnitude, float maxMagnitude) {
    StrengthCalculation& calculation = factory->getCalculation();
    // The order of these two calls has to match the timed functions, which read index 0 as turns
    // and index 1 as magnitude.
    calculation.addRange(2.0f, 10.0f, 1.0f);
    calculation.addRange(minMagnitude, maxMagnitude, 0.0f);
    calculation.setFactor(25.0f);
}

} // namespace

EffectFactoryList* EffectFactoryList::getInstance() {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together.
    static EffectFactoryList* instance = new EffectFactoryList();
    return instance;
}

EffectFactoryList::EffectFactoryList() {
    // The order of these calls is the order of the table, and with it decides which kind a given
    // random number picks in findFactory.
    addDamageKinds();
    addMultiplierKinds();
    addDamageFactorKinds();
    addHealingKind();
    addDividerKinds();
}

EffectFactoryList::~EffectFactoryList() = default;

EffectFactory* EffectFactoryList::add(EffectFunction* function, int id) {
    factories.emplace_back(new EffectFactory(function, id));
    // The pointer stays valid as the vector grows, because growth moves the unique_ptrs and not
    // the factories they own.
    return factories.back().get();
}

void EffectFactoryList::addDamageKinds() {
    struct Kind {
        int id;
        BattleEnums::AttackType type;
        bool physical;
    };
    // Ids 2 and 4 do not follow the order of their elements.
    const Kind kinds[] = {{1, BattleEnums::Element1, false},
                          {2, BattleEnums::Element4, false},
                          {3, BattleEnums::Element2, false},
                          {4, BattleEnums::Element3, false},
                          {5, BattleEnums::Physical, true}};
    for (const Kind& kind : kinds) {
        EffectFactory* factory =
            add(bindArgument(kind.physical ? physicalDamage : magicalDamage, kind.type), kind.id);
        factory->getCalculation().addRange(1.0f, 100.0f, 0.0f);
        factory->getCalculation().setFactor(1.0f);
        configure(factory, {kind.type}, {BattleEnums::Damage});
    }
}

struct EffectFactoryList::AttributeKind {
    int id;
    BattleEnums::Attribute attribute;
    std::vector<int> attackTypes;
    std::vector<int> effectTypes;
};

void EffectFactoryList::addAttributeKinds(const std::vector<AttributeKind>& kinds,
                                          AttributeFunction function, float minMagnitude,
                                          float maxMagnitude) {
    for (const AttributeKind& kind : kinds) {
        // The id is used twice: bound into the function it marks the passive effects, and on the
        // factory it serves findFactoryById.
        EffectFactory* factory = add(bindTimedKind(function, kind.id, kind.attribute), kind.id);
        setTimedRanges(factory, minMagnitude, maxMagnitude);
        configure(factory, kind.attackTypes, kind.effectTypes);
    }
}

void EffectFactoryList::addMultiplierKinds() {
    using namespace BattleEnums;
    // The first row reads: kind 101 scales Strength and is found under attack types 0, 1 and 3
    // with either Strengthen or StrengthenPhysical. Magnitudes of 0.05 to 3.0 correspond to
    // factors of 1.05 to 4.0.
    addAttributeKinds({{101, Strength, {0, 1, 3}, {Strengthen, StrengthenPhysical}},
                       {102, Defense, {0, 3}, {Strengthen, StrengthenDefense}},
                       {103, MagicDefense, {3}, {Strengthen, StrengthenDefense}},
                       {104, Magic, {1, 2}, {Strengthen, StrengthenMagic}},
                       {105, Speed, {0, 2, 4}, {Strengthen, StrengthenPhysical, StrengthenMagic}}},
                      attributeMultiplier, 0.05f, 3.0f);
}

void EffectFactoryList::addDamageFactorKinds() {
    using namespace BattleEnums;
    const std::pair<int, AttackType> kinds[] = {
        {151, Physical}, {152, Element2}, {153, Element4}, {154, Element3}, {155, Element1}};
    for (const auto& kind : kinds) {
        EffectFactory* factory =
            add(bindTimedKind(damageFactorAdder, kind.first, kind.second), kind.first);
        setTimedRanges(factory, 0.05f, 3.0f);
        configure(factory, {kind.second}, {Strengthen, StrengthenDefense});
    }
}

void EffectFactoryList::addHealingKind() {
    // Healing needs no bound argument, so the function is wrapped directly; it reads a single
    // value and therefore gets a single range.
    EffectFactory* factory = add(new EffectFunction(healing), 1001);
    factory->getCalculation().addRange(1.0f, 300.0f, 1.0f);
    factory->getCalculation().setFactor(2.0f);
    configure(factory, {0, 1, 2, 3, 4}, {BattleEnums::Heal});
}

void EffectFactoryList::addDividerKinds() {
    using namespace BattleEnums;
    // Divisors of 1.05 to 5.0 correspond to factors of about 0.95 down to 0.2, so a larger
    // magnitude weakens more.
    addAttributeKinds({{10001, Strength, {0, 1, 3}, {Weaken, WeakenPhysical}},
                       {10002, Defense, {0, 3}, {Weaken, WeakenDefense}},
                       {10003, MagicDefense, {3, 4}, {Weaken, WeakenDefense}},
                       {10004, Magic, {1, 2}, {Weaken, WeakenMagic}},
                       {10005, Speed, {0, 2, 4}, {Weaken, WeakenPhysical, WeakenMagic}}},
                      attributeDivider, 1.05f, 5.0f);
}

EffectFactory* EffectFactoryList::findFactory(int attackType, int effectType) const {
    std::vector<EffectFactory*> matching;
    for (const auto& factory : factories) {
        if (factory->hasAttackType(attackType) && factory->hasEffectType(effectType)) {
            matching.push_back(factory.get());
        }
    }
    if (matching.empty()) {
        throw InvalidArgumentException(
            "No Effect with the AttackType:" + std::to_string(attackType) +
            " and the EffectType:" + std::to_string(effectType) + " avaliable!");
    }
    // The empty case has to be ruled out first, as a remainder by zero is undefined. Attack type 3
    // with Weaken matches 10001, 10002 and 10003, so a draw of 7 gives index 1, kind 10002.
    return matching[static_cast<std::size_t>(Random::next()) % matching.size()];
}

EffectFactory* EffectFactoryList::findFactoryById(int id) const {
    for (const auto& factory : factories) {
        if (factory->getId() == id) {
            return factory.get();
        }
    }
    throw InvalidArgumentException("No Effect with id:" + std::to_string(id));
}

const std::vector<std::unique_ptr<EffectFactory>>& EffectFactoryList::getFactories() const {
    return factories;
}

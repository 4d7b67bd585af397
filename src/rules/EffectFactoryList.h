#pragma once

#include "rules/EffectFactory.h"

#include <memory>
#include <vector>

// The catalogue of every effect kind, in a fixed order: damage of the four
// elements and physical damage, attribute multipliers, damage-factor adders,
// healing and attribute dividers.
class EffectFactoryList {
public:
    // Built on the first call; never destroyed.
    static EffectFactoryList* getInstance();

    virtual ~EffectFactoryList();

    EffectFactoryList(const EffectFactoryList&) = delete;
    EffectFactoryList& operator=(const EffectFactoryList&) = delete;

    // A random kind, in catalogue order, of those carrying both types. Throws
    // InvalidArgumentException when none does.
    EffectFactory* findFactory(int attackType, int effectType) const;
    // The first kind with the id. Throws InvalidArgumentException when none has it.
    EffectFactory* findFactoryById(int id) const;
    const std::vector<std::unique_ptr<EffectFactory>>& getFactories() const;

private:
    struct AttributeKind;
    // The first argument is the kind's id, which names the effects it makes.
    using AttributeFunction = void (*)(int, BattleEnums::Attribute, const std::vector<float>*,
                                       Entity*, std::vector<Entity*>*);

    EffectFactoryList();

    EffectFactory* add(EffectFunction* function, int id);
    void addDamageKinds();
    void addAttributeKinds(const std::vector<AttributeKind>& kinds, AttributeFunction function,
                           float minMagnitude, float maxMagnitude);
    void addMultiplierKinds();
    void addDamageFactorKinds();
    void addHealingKind();
    void addDividerKinds();

    std::vector<std::unique_ptr<EffectFactory>> factories;
};

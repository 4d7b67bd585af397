/*
 * Supplies the defaults for effects that ignore being added and are not equipment.
 */
#include "rules/IPassiveEffect.h"

IPassiveEffect::~IPassiveEffect() = default;

void IPassiveEffect::onAdded() {}

bool IPassiveEffect::isEquipment() {
    return false;
}

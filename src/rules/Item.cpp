/*
 * Keeps an id and a kind; both text keys are built from the id alone, whatever the kind.
 */
#include "rules/Item.h"

Item::Item(int id, int kind) : id(id), kind(kind) {}

Item::~Item() = default;

int Item::getId() const {
    return id;
}

int Item::getKind() const {
    return kind;
}

std::string Item::getName() const {
    return "item." + std::to_string(id);
}

std::string Item::getDescription() const {
    return getName() + ".desc";
}

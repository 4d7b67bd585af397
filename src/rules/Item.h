#pragma once

#include <string>

// Something the party carries. Kind 1 is equipment: the item is then the
// Item part of an Equipment.
class Item {
public:
    static constexpr int equipmentKind = 1;

    Item(int id, int kind);
    virtual ~Item();

    int getId() const;
    int getKind() const;
    // The text key of the name, "item." and the id.
    std::string getName() const;
    // The text key of the description.
    std::string getDescription() const;

private:
    int id;
    int kind;
};

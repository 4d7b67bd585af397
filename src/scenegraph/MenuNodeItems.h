#pragma once

#include "core/InvalidFunctionException.h"
#include "scenegraph/MenuNode.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A menu whose every option stands for one object (a skill, a piece of
// equipment). Each real cursor move reports the newly selected object, and the
// Right action can hand the selected object to a callback. The objects belong
// to their owners; the menu only points at them.
template <typename T> class MenuNodeItems : public MenuNode {
public:
    using ItemCallback = std::function<void(T*)>;

    // Precondition: highlightCallback is set; every cursor move calls it.
    MenuNodeItems(int width, ItemCallback highlightCallback)
        : MenuNode(width), highlightCallback(std::move(highlightCallback)) {}
    virtual ~MenuNodeItems() = default;

    void clear() override {
        MenuNode::clear();
        items.clear();
    }

    // Options come with their objects only: use addItemOption.
    void AddOption(const std::string&, Callback, bool) override {
        throw InvalidFunctionException("MenuNodeItems::AddOption only with item available!");
    }

    void AddDisabledOption(const std::string&) override {
        throw InvalidFunctionException("MenuNodeItems::AddDisabledOption not available!");
    }

    void moveUp() override {
        const unsigned int before = getSelected();
        MenuNode::moveUp();
        highlightIfMoved(before);
    }

    void moveDown() override {
        const unsigned int before = getSelected();
        MenuNode::moveDown();
        highlightIfMoved(before);
    }

    // With right activation on: the item callback gets the selected object, or
    // without one the selected option is confirmed. Nothing on an empty menu.
    void handleRight() override {
        if (!getRightActivates() || getSelected() >= items.size()) {
            return;
        }
        if (itemRightCallback) {
            const ItemCallback callback = itemRightCallback;
            callback(items[getSelected()]);
        } else {
            activate();
        }
    }

    virtual void setItemRightCallback(ItemCallback callback) {
        itemRightCallback = std::move(callback);
    }

    // Precondition: an enabled option has a callback (see MenuNode::AddOption).
    virtual void addItemOption(const std::string& label, Callback callback, T* item, bool enabled) {
        MenuNode::AddOption(label, std::move(callback), enabled);
        items.push_back(item);
    }

    T* getItem(std::size_t index) const { return items.at(index); }

private:
    // A move against either end of the list is not reported.
    void highlightIfMoved(unsigned int before) {
        if (getSelected() != before) {
            const ItemCallback callback = highlightCallback;
            callback(items[getSelected()]);
        }
    }

    std::vector<T*> items;
    ItemCallback highlightCallback;
    ItemCallback itemRightCallback;
};

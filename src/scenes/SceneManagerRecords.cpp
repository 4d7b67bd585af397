/*
 * Builds the whole table once in the constructor, as text nodes placed on a panel, from the runs
 * that RecordsFile::best returns. The cell texts are also kept in rows, so getRows gives the
 * strings that were drawn. After that, updates only wait for a key press that sets closed, which
 * isFinished reports.
 */
#include "scenes/SceneManagerRecords.h"

#include "core/GameController.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "core/RecordsFile.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/TextNode.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <cmath>
#include <memory>
#include <utility>

namespace {

const sf::Color parchment(232, 214, 170);
const sf::Color ink(60, 40, 20);
const float panelWidth = 512.f;
const unsigned characterSize = 18;
const float headerTop = 64.f;
const float firstRowTop = 96.f;
const float rowHeight = 28.f;
const float hintTop = 440.f;
// Where each column starts, from the panel's left edge.
const float columnLeft[] = {16.f, 48.f, 140.f, 228.f, 300.f, 384.f};

std::string text(const std::string& key) {
    return Localization::getInstance().get(key);
}

std::string outcomeText(RunRecord::Outcome outcome) {
    return text(std::string("records.outcome.") + RunRecord::outcomeName(outcome));
}

// The order of the cells must match the column titles passed to addRow in the constructor and the
// offsets in columnLeft, since a cell's position in the list alone decides its column.
std::vector<std::string> cellsOf(std::size_t rank, const RunRecord& record) {
    return {std::to_string(rank),
            outcomeText(record.outcome),
            std::to_string(record.deepestLevel),
            SceneManagerRecords::formatTime(record.secondsPlayed),
            std::to_string(record.battlesWon),
            std::to_string(record.seed)};
}

std::unique_ptr<DrawableNode> rectangle(const sf::FloatRect& area, const sf::Color& colour,
                                        float outline) {
    auto* shape = new sf::RectangleShape(sf::Vector2f(area.width, area.height));
    shape->setPosition(area.left, area.top);
    shape->setFillColor(colour);
    shape->setOutlineColor(ink);
    shape->setOutlineThickness(outline);
    return std::make_unique<DrawableNode>(shape);
}

// The action must have at least one key bound, as the first is taken without a check.
std::string firstKey(const KeyBindings& keys, KeyBindings::Action action) {
    return KeyNames::toName(keys.getKeys(action).front());
}

} // namespace

SceneManagerRecords::SceneManagerRecords(sf::RenderTarget* target, int width, int height,
                                         std::vector<RunRecord> records, const KeyBindings& keys)
    : SceneManager(target, width, height), note(nullptr), hint(nullptr), keysLatched(false),
      closed(false) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    Node* gui = getGuiRoot();
    gui->addChild(rectangle({0.f, 0.f, w, h}, sf::Color::Black, 0.f));
    // Rounded down to a whole pixel. addRow works out the same edge again from the width, so a
    // change to one must be made in the other, or the cells and the panel part ways.
    const float left = std::floor((w - panelWidth) / 2.f);
    gui->addChild(rectangle({left, 8.f, panelWidth, h - 16.f}, parchment, 2.f));

    auto* title = gui->addChild(std::make_unique<TextNode>(text("records.title")));
    title->setColor(ink);
    title->translate(std::floor((w - title->getBoundingBox().width) / 2.f), 16.f);

    addRow({text("records.column.rank"), text("records.column.outcome"),
            text("records.column.deepest"), text("records.column.time"),
            text("records.column.battles"), text("records.column.seed")},
           headerTop);
    const std::vector<RunRecord> best = RecordsFile::best(std::move(records));
    // Ranks count from 1 while the rows are placed from 0: the third run has rank 3 and stands at
    // 96 + 2 * 28 = 152.
    for (std::size_t i = 0; i < best.size(); ++i) {
        rows.push_back(cellsOf(i + 1, best[i]));
        addRow(rows.back(), firstRowTop + rowHeight * static_cast<float>(i));
    }
    // The node is made even when there are runs, with an empty text, so getNote can read it
    // without a null check. With no runs the note takes the place of the first row.
    note = addText(best.empty() ? text("records.none") : "", left + columnLeft[0], firstRowTop);
    hint = addText(Localization::getInstance().getFormatted(
                       "records.hint",
                       {firstKey(keys, KeyBindings::Confirm), firstKey(keys, KeyBindings::Cancel)}),
                   left + columnLeft[0], hintTop);
}

SceneManagerRecords::~SceneManagerRecords() = default;

TextNode* SceneManagerRecords::addText(const std::string& string, float x, float y) {
    auto* node = getGuiRoot()->addChild(std::make_unique<TextNode>(string));
    node->setCharacterSize(characterSize);
    node->setColor(ink);
    node->translate(x, y);
    return node;
}

// Takes at most six cells, the number of offsets in columnLeft; a seventh column needs an offset
// there too.
void SceneManagerRecords::addRow(const std::vector<std::string>& cells, float y) {
    const float left = std::floor((static_cast<float>(getWidth()) - panelWidth) / 2.f);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        addText(cells[column], left + columnLeft[column], y);
    }
}

bool SceneManagerRecords::isFinished() {
    return closed;
}

bool SceneManagerRecords::waitsForKeys() {
    return true;
}

const std::vector<std::vector<std::string>>& SceneManagerRecords::getRows() const {
    return rows;
}

std::string SceneManagerRecords::getNote() const {
    return note->getString();
}

std::string SceneManagerRecords::getHint() const {
    return hint->getString();
}

// Negative times count as 0. Seconds below 10 get a leading zero, so 67 gives "1:07", and minutes
// are not carried into hours, so 3605 gives "60:05".
std::string SceneManagerRecords::formatTime(int seconds) {
    const int whole = seconds < 0 ? 0 : seconds;
    const int rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void SceneManagerRecords::onUpdate() {
    GameController& controller = GameController::getInstance();
    // Done once, at the first update and before the keys are asked for, so that the press which
    // opened the screen is latched. Latching at every update would also catch the new presses that
    // should close it.
    if (!keysLatched) {
        controller.getKeyLatch().latchHeld();
        keysLatched = true;
    }
    if (controller.isActionTriggered(KeyAction::Cancel) ||
        controller.isActionTriggered(KeyAction::Confirm)) {
        closed = true;
    }
}

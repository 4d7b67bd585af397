/*
 * Turns a finished run's record into lines of text and then draws them on a panel, all in the
 * constructor. The lines stay in the object, so getLines returns what was drawn, with the title
 * first. Updates change nothing but the closed flag, which a Confirm press sets and isFinished
 * reports.
 */
#include "scenes/SceneManagerRunSummary.h"

#include "core/GameController.h"
#include "core/KeyNames.h"
#include "core/Localization.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/TextNode.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

const sf::Color parchment(232, 214, 170);
const sf::Color ink(60, 40, 20);
const float panelMargin = 24.f;
const float textLeft = 48.f;
const float titleTop = 36.f;
const float firstLineTop = 96.f;
const float lineStep = 30.f;
const unsigned titleSize = 28;
const unsigned lineSize = 18;
const float hintFromBottom = 64.f;

std::string text(const std::string& key) {
    return Localization::getInstance().get(key);
}

std::string formatted(const std::string& key, const std::string& value) {
    return Localization::getInstance().getFormatted(key, std::vector<std::string>{value});
}

} // namespace

SceneManagerRunSummary::SceneManagerRunSummary(sf::RenderTarget* target, int width, int height,
                                               RunRecord record, const KeyBindings& keys)
    : SceneManager(target, width, height), record(std::move(record)), closed(false),
      confirm(KeyAction::Confirm) {
    // The lines must come first, because buildPanel takes its title from the first and draws the
    // rest.
    buildLines();
    buildPanel(keys);
}

SceneManagerRunSummary::~SceneManagerRunSummary() = default;

// Negative times are shown as 0:00. The seconds are padded to two digits, so 125 gives "2:05", and
// minutes run on past 59 without hours.
std::string SceneManagerRunSummary::formatTime(int seconds) {
    const int shown = seconds > 0 ? seconds : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", shown / 60, shown % 60);
    return buffer;
}

void SceneManagerRunSummary::buildLines() {
    const bool won = record.outcome == RunRecord::Outcome::Won;
    lines.push_back(text(won ? "summary.title.won" : "summary.title.lost"));
    lines.push_back(formatted("summary.ending", record.ending));
    lines.push_back(formatted("summary.seed", std::to_string(record.seed)));
    lines.push_back(formatted("summary.time", formatTime(record.secondsPlayed)));
    lines.push_back(formatted("summary.deepest", std::to_string(record.deepestLevel)));
    lines.push_back(formatted("summary.battles", std::to_string(record.battlesWon)));
    // An empty list of felled enemies gets a text of its own, so the line does not end in a blank.
    lines.push_back(formatted("summary.felled", record.enemiesFelled.empty()
                                                    ? text("summary.felled.none")
                                                    : record.enemiesFelled));
    // Splits a copy, so the record keeps its party text whole for getRecord.
    std::string party = record.party;
    // Each turn moves the text before the separator into a line and erases it with the two
    // separator characters: "A; B" gives the line "A" and leaves "B", which is added after the
    // loop.
    for (std::size_t split; (split = party.find("; ")) != std::string::npos;) {
        lines.push_back(party.substr(0, split));
        party.erase(0, split + 2);
    }
    // An empty party, or one that ends in the separator, adds no blank line here.
    if (!party.empty()) {
        lines.push_back(party);
    }
}

void SceneManagerRunSummary::buildPanel(const KeyBindings& keys) {
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    Node* gui = getGuiRoot();
    auto* background = new sf::RectangleShape(sf::Vector2f(w, h));
    background->setFillColor(sf::Color::Black);
    gui->addChild(std::make_unique<DrawableNode>(background));
    auto* panel =
        new sf::RectangleShape(sf::Vector2f(w - 2.f * panelMargin, h - 2.f * panelMargin));
    panel->setPosition(panelMargin, panelMargin);
    panel->setFillColor(parchment);
    panel->setOutlineColor(ink);
    panel->setOutlineThickness(2.f);
    gui->addChild(std::make_unique<DrawableNode>(panel));

    auto* title = gui->addChild(std::make_unique<TextNode>(lines.front()));
    title->setCharacterSize(titleSize);
    title->setColor(ink);
    // Centred by the measured width, which depends on the character size, so the size must be set
    // before this.
    title->translate(std::floor((w - title->getBoundingBox().width) / 2.f), titleTop);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto* line = gui->addChild(std::make_unique<TextNode>(lines[i]));
        line->setCharacterSize(lineSize);
        line->setColor(ink);
        line->translate(textLeft, firstLineTop + lineStep * static_cast<float>(i - 1));
    }
    // Confirm must have at least one key, since the hint names the first.
    const std::string confirmKey = KeyNames::toName(keys.getKeys(KeyBindings::Confirm).front());
    auto* hint = gui->addChild(std::make_unique<TextNode>(formatted("summary.hint", confirmKey)));
    hint->setCharacterSize(16);
    hint->setColor(ink);
    // Measured from the bottom edge, so it does not move with the number of lines: a height of 480
    // puts it at 416.
    hint->translate(textLeft, h - hintFromBottom);
}

bool SceneManagerRunSummary::isFinished() {
    return closed;
}

const RunRecord& SceneManagerRunSummary::getRecord() const {
    return record;
}

const std::vector<std::string>& SceneManagerRunSummary::getLines() const {
    return lines;
}

void SceneManagerRunSummary::onUpdate() {
    // Only Confirm is asked for, so Cancel does not close this screen. The key latch is passed in
    // so that the check can take account of latched keys.
    if (confirm.isPressed(GameController::getInstance().getKeyLatch())) {
        closed = true;
    }
}

/*
 * Builds the opening menu and starts or resumes runs from it. The constructor lays out picture,
 * menu and note while no saved-run source is known; setSavedRuns supplies one later and lists the
 * entries again. From then on onUpdate checks the list and the note against that source before
 * passing input to the menu, whose callbacks push further scenes or begin a run. New and continued
 * runs share buildRun, called directly or handed to the tape by builder.
 */
#include "scenes/SceneManagerMainMenu.h"

#include <cstdint>

#include "core/Context.h"
#include "core/DungeonConfiguration.h"
#include "core/GameController.h"
#include "core/Localization.h"
#include "core/RunRecords.h"
#include "core/RunStory.h"
#include "core/RunTape.h"
#include "core/SettingsStore.h"
#include "core/TextureList.h"
#include "scenegraph/DrawableNode.h"
#include "scenegraph/MenuNode.h"
#include "scenes/NoteBox.h"
#include "scenes/SceneManagerOptions.h"
#include "scenes/SceneManagerQuestion.h"
#include "scenes/SceneManagerRecords.h"
#include "rules/NewRun.h"
#include "rules/Party.h"

#include <SFML/Graphics/Sprite.hpp>

#include <memory>
#include <utility>

namespace {

const unsigned noticeSize = 14;
const sf::Color noticeColour(240, 220, 170);
// The entries below Continue: the notice shows only while no run is kept,
// so never with Continue, and takes the row that Continue leaves free.
const int entriesWithoutContinue = 4;

} // namespace

SceneManagerMainMenu::SceneManagerMainMenu(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height) {
    auto* picture = new sf::Sprite(*TextureList::getTexture(TextureId::MainMenu));
    const sf::Vector2f size(picture->getLocalBounds().width, picture->getLocalBounds().height);
    auto* background = getGuiRoot()->addChild(std::make_unique<DrawableNode>(picture));
    // The cast before the halving keeps the picture on whole pixels: a width of 800 and a picture
    // 555 wide leave 245, so x is 122.
    background->translate(static_cast<float>(static_cast<int>(width - size.x) / 2),
                          static_cast<float>(static_cast<int>(height - size.y) / 2));

    // The base's own menu stays hidden in the GUI tree.
    auto* menu = background->addChild(std::make_unique<MenuNode>(static_cast<int>(size.x) - 16));
    setMenu(menu);
    menu->setTextOffset(8, 8);
    menu->setBackgroundColor(sf::Color::Transparent);
    menu->setTextColor(sf::Color::Black);
    menu->setOutlineColor(sf::Color::Transparent);
    menu->setCursorTexture(TextureList::getTexture(TextureId::MenuSelected));
    menu->setCharacterSize(45);
    menu->setLineSpacing(34);
    // Room for Continue above the four entries: the picture holds five rows.
    menu->setMaxRows(5);
    // savedRuns is still empty here, so this lists four entries without Continue.
    listEntries();

    // Clear of the scroll's edge on the picture's right.
    notice =
        background->addChild(std::make_unique<NoteBox>(static_cast<int>(size.x) - 40, noticeSize));
    // The 8 repeats the menu's text offset, so four rows of 50 would put the note at y = 208.
    notice->translate(8.f, static_cast<float>(8 + entriesWithoutContinue * menu->getLineHeight()));
}

void SceneManagerMainMenu::listEntries() {
    const Localization& texts = Localization::getInstance();
    MenuNode* menu = getMenu();
    menu->clear();
    continueListed = hasSavedRun();
    if (continueListed) {
        menu->AddOption(
            texts.get("menu.continue"), [this] { continueGame(); }, true);
    }
    menu->AddOption(
        texts.get("menu.startDungeon"), [this] { chooseNewGame(); }, true);
    menu->AddOption(
        texts.get("menu.options"), [this] { openOptions(); }, true);
    menu->AddOption(
        texts.get("menu.records"), [this] { openRecords(); }, true);
    menu->AddOption(
        texts.get("menu.quit"), [this] { quit(); }, true);
}

SceneManagerMainMenu::~SceneManagerMainMenu() = default;

bool SceneManagerMainMenu::isFinished() {
    return false;
}

bool SceneManagerMainMenu::waitsForKeys() {
    return true;
}

void SceneManagerMainMenu::startGame() {
    buildRun(getContext(), getContext().tape.begin());
}

// Party, dungeon and story are set before descendLevel, so they are in place for the first level.
// release() gives up both objects, so nothing here deletes them.
void SceneManagerMainMenu::buildRun(const Context& context, int seedBase) {
    GameController& controller = GameController::getInstance();
    controller.setParty(NewRun::createParty().release());
    controller.setDungeonConfiguration(NewRun::createDungeon(seedBase).release());
    // A negative seed base wraps modulo 2^32, so -1 begins the story with 4294967295.
    context.story.begin(static_cast<std::uint32_t>(seedBase));
    controller.descendLevel();
}

RunTape::Build SceneManagerMainMenu::builder(const Context& context) {
    // The context is captured by reference and must outlive the returned function.
    return [&context](int seedBase) { buildRun(context, seedBase); };
}

void SceneManagerMainMenu::chooseNewGame() {
    if (hasSavedRun()) {
        askToAbandon();
    } else {
        startGame();
    }
}

void SceneManagerMainMenu::askToAbandon() {
    const Localization& texts = Localization::getInstance();
    GameController& controller = GameController::getInstance();
    controller.pushScene(std::make_unique<SceneManagerQuestion>(
        controller.getRenderTarget(), controller.getWidth(), controller.getHeight(),
        texts.get("abandon.question"), texts.get("abandon.yes"), texts.get("abandon.no"), [this] {
            if (savedRuns.abandon) {
                savedRuns.abandon();
            }
            // Only a flag is set, because this runs from the question scene; onUpdate starts the
            // run once the menu is updated again.
            startWanted = true;
        }));
}

void SceneManagerMainMenu::continueGame() {
    // A missing loader counts like a run that cannot be read: save stays empty and the menu
    // remains.
    std::optional<RunSave> save = savedRuns.load ? savedRuns.load() : std::nullopt;
    if (save) {
        getContext().tape.continueRun(std::move(*save), builder(getContext()));
    }
}

void SceneManagerMainMenu::setSavedRuns(SavedRuns runs) {
    savedRuns = std::move(runs);
    listEntries();
    showNotice();
}

void SceneManagerMainMenu::showNotice() {
    const std::string text = savedRuns.notice ? savedRuns.notice() : "";
    // The note is set only when the text differs. shownNotice starts empty, so an empty first
    // notice changes nothing, while a later return to empty is passed on.
    if (text == shownNotice) {
        return;
    }
    shownNotice = text;
    notice->setText(text, noticeColour);
}

bool SceneManagerMainMenu::hasSavedRun() const {
    // Calling an empty std::function throws, so exists is tested first.
    return savedRuns.exists && savedRuns.exists();
}

void SceneManagerMainMenu::openOptions() {
    GameController& controller = GameController::getInstance();
    controller.pushScene(
        std::make_unique<SceneManagerOptions>(controller.getRenderTarget(), controller.getWidth(),
                                              controller.getHeight(), getContext().settings));
}

void SceneManagerMainMenu::openRecords() {
    GameController& controller = GameController::getInstance();
    controller.pushScene(std::make_unique<SceneManagerRecords>(
        controller.getRenderTarget(), controller.getWidth(), controller.getHeight(),
        getContext().records.read(), getContext().settings.getSettings().keys));
}

void SceneManagerMainMenu::quit() {
    GameController::getInstance().quitGame();
}

void SceneManagerMainMenu::onUpdate() {
    if (startWanted) {
        // Cleared first so that one answer starts one run; the return keeps this frame's keys from
        // the menu.
        startWanted = false;
        startGame();
        return;
    }
    // Done before handleInput, so that a choice falls on a list matching the saved run's present
    // state.
    if (continueListed != hasSavedRun()) {
        listEntries();
    }
    showNotice();
    getMenu()->handleInput();
}

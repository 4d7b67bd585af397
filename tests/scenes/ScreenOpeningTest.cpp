// A key already down when a screen opens (a battle, a menu, a message, the
// options, the records) does nothing there until it is let go and pressed anew: a Down
// held while walking must not move the new battle's cursor, and a Space
// meant for a chest must not choose Attack.
#include "core/GameController.h"
#include "core/MemorySettingsStore.h"
#include "core/SceneFactory.h"
#include "enemies/EnemyFactory.h"
#include "rules/CharacterClass.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerGameMenu.h"
#include "scenes/SceneManagerOptions.h"
#include "scenes/SceneManagerRecords.h"
#include "support/RecordingScene.h"
#include "support/ScriptedGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The cursor of the screen's own menu, or its scene's state for screens
// without one: what the held key would have changed.
using Watch = std::function<std::string(Scene*)>;

std::string cursorOf(MenuNode* menu) {
    return menu != nullptr ? "cursor " + std::to_string(menu->getSelected()) : "no menu";
}

struct OpeningCase {
    const char* name;
    sf::Keyboard::Key held;
    // Opens the screen inside a frame, as the game does.
    std::function<void()> open;
    Watch watch;
    // What the watch says before and after a fresh press of the key.
    std::string before;
    std::string after;
};

std::ostream& operator<<(std::ostream& out, const OpeningCase& openingCase) {
    return out << openingCase.name;
}

GameController& controller() {
    return GameController::getInstance();
}

void openBattle() {
    Party* party = controller().getParty();
    PartyMember* member =
        party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember());
    member->setTeamId(0);
    // Faster than the bats: the party's turn comes first.
    member->setAttributes(100, 10, 10, 10, 1, 1, 100);
    std::vector<Entity*> bats;
    for (int i = 0; i < 2; ++i) {
        bats.push_back(EnemyFactory::create(0));
        bats.back()->setTeamId(1);
    }
    controller().startBattle(bats);
}

std::string battleCursor(Scene* scene) {
    auto* battle = dynamic_cast<SceneManagerBattle*>(scene);
    if (battle == nullptr) {
        return "gone";
    }
    return battle->isSelectingTarget() ? "choosing a target" : cursorOf(battle->getCommandMenu());
}

std::string gameMenuCursor(Scene* scene) {
    auto* menu = dynamic_cast<SceneManagerGameMenu*>(scene);
    return menu != nullptr ? cursorOf(menu->getGameMenu()) : "gone";
}

std::string optionsCursor(Scene* scene) {
    auto* options = dynamic_cast<SceneManagerOptions*>(scene);
    return options != nullptr ? cursorOf(options->getMenu()) : "gone";
}

std::string recordsShown(Scene* scene) {
    return dynamic_cast<SceneManagerRecords*>(scene) != nullptr ? "records up" : "gone";
}

void openRecords() {
    controller().pushScene(std::make_unique<SceneManagerRecords>(
        controller().getRenderTarget(), 640, 480, std::vector<RunRecord>(), KeyBindings()));
}

std::string messageShown(Scene* scene) {
    return dynamic_cast<RecordingScene*>(scene) == nullptr ? "message up" : "gone";
}

class ScreenOpening : public ScriptedGame, public ::testing::WithParamInterface<OpeningCase> {
protected:
    void SetUp() override {
        ScriptedGame::SetUp();
        controller().setParty(new Party());
        bottom = pushScene<RecordingScene>(log, "dungeon");
    }

    std::vector<std::string> log;
    RecordingScene* bottom = nullptr;
};

TEST_P(ScreenOpening, AKeyHeldAsTheScreenOpensActsOnlyOncePressedAnew) {
    const OpeningCase& opening = GetParam();
    keys.press(opening.held);
    bottom->onUpdateAction = [this, &opening] {
        bottom->onUpdateAction = nullptr;
        opening.open();
    };
    for (int frame = 0; frame < 10; ++frame) {
        controller().tick();
    }
    EXPECT_EQ(opening.watch(controller().getActiveScene()), opening.before) << "held across";
    keys.release(opening.held);
    controller().tick();
    keys.press(opening.held);
    controller().tick();
    EXPECT_EQ(opening.watch(controller().getActiveScene()), opening.after) << "pressed anew";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenOpening,
    ::testing::Values(
        OpeningCase{"Battle", sf::Keyboard::Down, openBattle, battleCursor, "cursor 0", "cursor 1"},
        OpeningCase{"BattleConfirm", sf::Keyboard::Space, openBattle, battleCursor, "cursor 0",
                    "choosing a target"},
        OpeningCase{"Message", sf::Keyboard::Space,
                    [] {
                        controller().pushScene(
                            controller().getSceneFactory().createMessage("You found a knife!"));
                    },
                    messageShown, "message up", "gone"},
        OpeningCase{"GameMenu", sf::Keyboard::Down,
                    [] {
                        controller().pushScene(std::make_unique<SceneManagerGameMenu>(
                            controller().getRenderTarget(), 640, 480));
                    },
                    gameMenuCursor, "cursor 0", "cursor 1"},
        OpeningCase{"Options", sf::Keyboard::Down,
                    [] {
                        static MemorySettingsStore store;
                        controller().pushScene(std::make_unique<SceneManagerOptions>(
                            controller().getRenderTarget(), 640, 480, store));
                    },
                    optionsCursor, "cursor 0", "cursor 1"},
        OpeningCase{"RecordsConfirm", sf::Keyboard::Space, openRecords, recordsShown, "records up",
                    "gone"},
        OpeningCase{"RecordsCancel", sf::Keyboard::Delete, openRecords, recordsShown, "records up",
                    "gone"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

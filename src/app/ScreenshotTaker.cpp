#include "app/ScreenshotTaker.h"

#include "core/InvalidArgumentException.h"
#include "dungeon/Map.h"
#include "dungeon/TileMap.h"
#include "rules/Equipment.h"
#include "rules/PartyMember.h"
#include "scenegraph/MenuNodeItems.h"
#include "scenegraph/Node.h"
#include "scenes/SceneManagerBattle.h"
#include "scenes/SceneManagerDungeon.h"
#include "scenes/SceneManagerGameMenu.h"
#include "scenes/SceneManagerGameOver.h"
#include "scenes/SceneManagerMainMenu.h"
#include "scenes/SceneManagerMessage.h"
#include "scenes/SceneManagerOptions.h"
#include "scenes/SceneManagerRecords.h"
#include "scenes/SceneManagerRunSummary.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <cmath>
#include <system_error>

namespace {

// Far enough from the up stairs, in cells, that the party is seen walking the cave.
const float cellsIntoTheLevel = 2.f;
// A fireball swells to three times its size in twelve frames; by the eighth
// it has more than doubled.
const int fireballFrames = 8;
// Numbers rise for most of a second, the fireball that comes with them lasts
// a fifth of one: once it is gone, the numbers stand alone until the next
// action, which may come at the very next frame.
const int numberFrames = 1;
// Long enough for the recovery's numbers to rise over the party.
const int summaryFrames = 20;

template <typename Kind> Kind* as(Scene* scene) {
    return dynamic_cast<Kind*>(scene);
}

bool showsMainMenu(Scene* top) {
    return as<SceneManagerMainMenu>(top) != nullptr;
}

bool showsOptions(Scene* top) {
    return as<SceneManagerOptions>(top) != nullptr;
}

bool showsPartyInTheCave(Scene* top) {
    auto* level = as<SceneManagerDungeon>(top);
    if (level == nullptr) {
        return false;
    }
    const Map& map = level->getMap();
    const float cell = static_cast<float>(TileMap::getTileSize());
    const sf::FloatRect feet = level->getPartyNode()->getGlobalBounds();
    // The feet box stands centred in the start cell when the party arrives.
    const float startLeft = static_cast<float>(map.startX) * cell + (cell - feet.width) / 2.f;
    const float startTop = static_cast<float>(map.startY) * cell + (cell - feet.height) / 2.f;
    return std::fabs(feet.left - startLeft) + std::fabs(feet.top - startTop) >=
           cellsIntoTheLevel * cell;
}

// A chest's message is one line; the word on the bag, the other message of a
// walk, takes several.
bool showsChestMessage(Scene* top) {
    auto* message = as<SceneManagerMessage>(top);
    return message != nullptr && message->getText().find('\n') == std::string::npos;
}

// Every hit of a battle shows a fireball.
bool showsFireball(Scene* top) {
    auto* battle = as<SceneManagerBattle>(top);
    return battle != nullptr && battle->hasAnimations();
}

bool showsNumbers(Scene* top) {
    auto* battle = as<SceneManagerBattle>(top);
    return battle != nullptr && battle->countNumbers() > 0 && !battle->hasAnimations() &&
           battle->getVictorySummary() == nullptr;
}

bool showsVictorySummary(Scene* top) {
    auto* battle = as<SceneManagerBattle>(top);
    return battle != nullptr && battle->getVictorySummary() != nullptr;
}

// The piece under the cursor was free when the list opened, and the member wears it now.
bool showsPieceTriedOn(Scene* top) {
    auto* menu = as<SceneManagerGameMenu>(top);
    if (menu == nullptr || menu->getEquipmentList() == nullptr ||
        menu->getEditedMember() == nullptr) {
        return false;
    }
    MenuNodeItems<Equipment>& list = *menu->getEquipmentList();
    if (!list.isVisible() || list.getOptionCount() == 0) {
        return false;
    }
    const std::size_t cursor = list.getSelected();
    return list.isOptionEnabled(cursor) &&
           menu->getEditedMember()->getEquipment(0) == list.getItem(cursor);
}

bool showsGameOver(Scene* top) {
    auto* picture = as<SceneManagerGameOver>(top);
    return picture != nullptr && !picture->isVictory();
}

bool showsVictory(Scene* top) {
    auto* picture = as<SceneManagerGameOver>(top);
    return picture != nullptr && picture->isVictory();
}

bool isRunWon(const SceneManagerRunSummary& summary) {
    return summary.getRecord().outcome == RunRecord::Outcome::Won;
}

bool showsRunSummary(Scene* top) {
    auto* summary = as<SceneManagerRunSummary>(top);
    return summary != nullptr && !isRunWon(*summary);
}

bool showsVictoryRunSummary(Scene* top) {
    auto* summary = as<SceneManagerRunSummary>(top);
    return summary != nullptr && isRunWon(*summary);
}

bool showsRecords(Scene* top) {
    return as<SceneManagerRecords>(top) != nullptr;
}

// A run ends one way: the screens of the other ending are not missed.
enum class Ending { Any, Lost, Won };

struct Screen {
    const char* name;
    bool (*isShownBy)(Scene* top);
    // Frames in a row the screen must be on top before its picture is taken.
    int framesToWait;
    Ending ending;
};

const Screen screens[] = {
    {"main-menu", showsMainMenu, 1, Ending::Any},
    {"options", showsOptions, 1, Ending::Any},
    {"dungeon", showsPartyInTheCave, 1, Ending::Any},
    {"chest", showsChestMessage, 1, Ending::Any},
    {"battle-fireball", showsFireball, fireballFrames, Ending::Any},
    {"battle-numbers", showsNumbers, numberFrames, Ending::Any},
    {"battle-victory", showsVictorySummary, summaryFrames, Ending::Any},
    {"equipment", showsPieceTriedOn, 1, Ending::Any},
    {"game-over", showsGameOver, 1, Ending::Lost},
    {"run-summary", showsRunSummary, 1, Ending::Lost},
    {"victory", showsVictory, 1, Ending::Won},
    {"victory-summary", showsVictoryRunSummary, 1, Ending::Won},
    {"records", showsRecords, 1, Ending::Won},
};

} // namespace

ScreenshotTaker::ScreenshotTaker(const std::filesystem::path& path) : progress(std::size(screens)) {
    std::error_code error;
    // The game moves into its data folder before it plays: a relative name
    // must be settled first.
    folder = std::filesystem::absolute(path, error);
    if (!error) {
        std::filesystem::create_directories(folder, error);
    }
    if (error || !std::filesystem::is_directory(folder)) {
        throw InvalidArgumentException(path.string() +
                                       ": cannot create the folder for the screenshots");
    }
}

ScreenshotTaker::~ScreenshotTaker() = default;

std::vector<std::string> ScreenshotTaker::getScreenNames() {
    std::vector<std::string> names;
    for (const Screen& screen : screens) {
        names.emplace_back(screen.name);
    }
    return names;
}

void ScreenshotTaker::look(Scene* top, sf::RenderTexture& picture) {
    for (std::size_t i = 0; i < progress.size(); ++i) {
        Progress& screen = progress[i];
        screen.framesOnTop = screens[i].isShownBy(top) ? screen.framesOnTop + 1 : 0;
        if (!screen.taken && screen.framesOnTop >= screens[i].framesToWait) {
            take(i, picture);
        }
    }
}

void ScreenshotTaker::take(std::size_t screen, sf::RenderTexture& picture) {
    const std::filesystem::path file = folder / (std::string(screens[screen].name) + ".png");
    // An off-screen picture holds what was drawn only once it is displayed.
    picture.display();
    progress[screen].taken = true;
    if (!picture.getTexture().copyToImage().saveToFile(file.string())) {
        writeFailures.push_back(file.string() + ": cannot write the picture");
    }
}

std::vector<std::string> ScreenshotTaker::getScreensNotShown() const {
    bool won = false;
    for (std::size_t i = 0; i < progress.size(); ++i) {
        won = won || (screens[i].ending == Ending::Won && progress[i].taken);
    }
    // A run that showed none of a victory's screens is taken for a lost one.
    const Ending notExpected = won ? Ending::Lost : Ending::Won;
    std::vector<std::string> notShown;
    for (std::size_t i = 0; i < progress.size(); ++i) {
        if (!progress[i].taken && screens[i].ending != notExpected) {
            notShown.emplace_back(screens[i].name);
        }
    }
    return notShown;
}

const std::vector<std::string>& ScreenshotTaker::getWriteFailures() const {
    return writeFailures;
}

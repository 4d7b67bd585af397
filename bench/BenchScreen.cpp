#include "BenchScreen.h"

#include "app/CaveCrawlGame.h"
#include "core/OffscreenDrawing.h"
#include "rules/CharacterClass.h"
#include "rules/ItemFactory.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

#include <memory>

BenchScreen& BenchScreen::get() {
    static BenchScreen screen;
    return screen;
}

namespace {

// The drawing is measured on the benchmark's thread, where its time is
// counted: set before main, ahead of any graphics context a benchmark makes.
const bool drawingOnThisThread = [] {
    OffscreenDrawing::keepOnCallingThread();
    return true;
}();

} // namespace

BenchScreen::BenchScreen() {
    renderTexture.create(640, 480);
    GameController& controller = GameController::getInstance();
    // A frame benchmark measures drawing: every frame is drawn.
    controller.setRedrawAlways(true);
    controller.setKeySource(&keys);
    controller.setFrameClock(&clock);
    controller.setRenderTarget(&renderTexture);
    controller.setGame(std::make_unique<CaveCrawlGame>(context.get()));
    startParty();
}

void BenchScreen::startParty() {
    auto party = std::make_unique<Party>();
    for (int i = 0; i < 2; ++i) {
        party->addMember(CharacterClass::getCharacterClass(0)->createPartyMember())->setTeamId(0);
    }
    for (int i = 0; i < 3; ++i) {
        party->addItem(ItemFactory::getInstance()->createEquipment(0));
    }
    GameController::getInstance().setParty(party.release());
}

GameContext& BenchScreen::getContext() {
    return context;
}

void BenchScreen::tap(sf::Keyboard::Key key) {
    keys.press(key);
    frame();
    keys.release(key);
    frame();
}

void BenchScreen::frame() {
    GameController::getInstance().tick();
    // Ends the frame as a window's display would.
    renderTexture.display();
}

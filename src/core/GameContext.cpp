/*
 * Ties the run's services to the controller: construction installs the context and the observers,
 * destruction takes them out again. In between, each frame passes its time and the level reached
 * to the story.
 */
#include "core/GameContext.h"

#include "core/GameController.h"

GameContext::GameContext(GameController& controller, SettingsStore* settings, RunRecords* records)
    : controller(controller),
      tape(controller, story), context{settings != nullptr ? *settings : ownSettings,
                                       keyCapture,
                                       story,
                                       records != nullptr ? *records : ownRecords,
                                       tape,
                                       signals} {
    controller.setContext(&context);
    // Observers are called in the order they were added, so the tape hears each hook before the
    // story is updated below.
    controller.addFrameObserver(&tape);
    controller.addFrameObserver(this);
}

GameContext::~GameContext() {
    // The controller holds plain pointers to these, so they go while the members are still alive;
    // clearing the context also touches its signals.
    controller.removeFrameObserver(this);
    controller.removeFrameObserver(&tape);
    controller.setContext(nullptr);
}

const Context& GameContext::get() const {
    return context;
}

RunTape& GameContext::getTape() {
    return tape;
}

RunStory& GameContext::getStory() {
    return story;
}

GameSignals& GameContext::getSignals() {
    return signals;
}

void GameContext::frameBegun(sf::Time frameTime) {
    story.addPlayTime(frameTime.asSeconds());
}

void GameContext::frameEnding() {
    story.reachLevel(controller.getDungeonLevel());
}

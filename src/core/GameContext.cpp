#include "core/GameContext.h"

#include "core/GameController.h"

GameContext::GameContext(GameController& controller)
    : controller(controller), tape(controller), context{tape} {
    controller.setContext(&context);
    controller.addFrameObserver(&tape);
}

GameContext::~GameContext() {
    controller.removeFrameObserver(&tape);
    controller.setContext(nullptr);
}

const Context& GameContext::get() const {
    return context;
}

RunTape& GameContext::getTape() {
    return tape;
}

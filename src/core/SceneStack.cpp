/*
 * Runs each frame over a stack of owned scenes: update walks from the top down, draw goes from the
 * lowest visible scene up, and endFrame pops a finished scene. Defeat, victory and menu requests
 * are flags served in endFrame, so a scene can ask for the stack to be unwound without being
 * destroyed inside its own update. Going up moves a level's scene to the kept levels, and going
 * down takes it back before a new one is created.
 */
#include "core/SceneStack.h"

#include "core/DungeonConfiguration.h"
#include "core/Scene.h"
#include "core/SceneFactory.h"

SceneStack::SceneStack()
    : dungeonLevel(0), gameOver(false), backToMenuRequested(false), stackChanged(true),
      factory(nullptr) {}

SceneStack::~SceneStack() = default;

// draw clears the flag, while the count only grows, so a caller holding an old count still notices
// a change after a draw.
void SceneStack::noteChange() {
    stackChanged = true;
    ++changeCount;
}

std::uint64_t SceneStack::getChangeCount() const {
    return changeCount;
}

void SceneStack::setFactory(SceneFactory* newFactory) {
    factory = newFactory;
}

void SceneStack::setContext(const Context* installed) {
    context = installed;
    for (const auto* kept : {&scenes, &levelsBelow}) {
        for (const std::unique_ptr<Scene>& scene : *kept) {
            scene->setContext(context);
        }
    }
}

void SceneStack::push(std::unique_ptr<Scene> scene) {
    if (scene) {
        if (context != nullptr) {
            scene->setContext(context);
        }
        scenes.push_back(std::move(scene));
        noteChange();
    }
}

Scene* SceneStack::getActive() const {
    return scenes.empty() ? nullptr : scenes.back().get();
}

int SceneStack::getSize() const {
    return static_cast<int>(scenes.size());
}

int SceneStack::getDungeonLevel() const {
    return dungeonLevel;
}

void SceneStack::update() {
    // A scene may push a scene or move itself off the stack while it updates
    // (stairs up); the walk goes on below the index it was at.
    for (std::size_t i = scenes.size(); i-- > 0;) {
        // Scenes pushed during the walk wait for the next frame. If 4 scenes shrink to 2 while
        // index 3 updates, index 2 is skipped and index 1 comes next.
        if (i >= scenes.size()) {
            continue;
        }
        Scene* scene = scenes[i].get();
        scene->update();
        if (scene->pausesSceneBelow()) {
            break;
        }
    }
}

// Needs a non-empty stack, as size() - 1 would wrap around at zero. With an opaque menu, an opaque
// level and a transparent message, it goes from 2 to 1 and stops there.
std::size_t SceneStack::firstVisible() const {
    std::size_t first = scenes.size() - 1;
    while (first > 0 && scenes[first]->isTransparent()) {
        --first;
    }
    return first;
}

void SceneStack::draw(sf::RenderTarget* target) {
    if (scenes.empty()) {
        return;
    }
    const std::size_t first = firstVisible();
    if (target != nullptr) {
        target->clear(sf::Color(0, 0, 0, 255));
    }
    for (std::size_t i = first; i < scenes.size(); ++i) {
        scenes[i]->draw();
    }
    stackChanged = false;
}

bool SceneStack::hasVisibleChanges() const {
    if (stackChanged) {
        return true;
    }
    if (scenes.empty()) {
        return false;
    }
    for (std::size_t i = firstVisible(); i < scenes.size(); ++i) {
        if (scenes[i]->hasVisibleChanges()) {
            return true;
        }
    }
    return false;
}

std::optional<GameSignal> SceneStack::endFrame() {
    std::optional<GameSignal> shown;
    if (!scenes.empty() && scenes.back()->isFinished()) {
        scenes.pop_back();
        noteChange();
        // A defeat is served only when a finished scene has just been popped, so gameOver may wait
        // through several frames.
        if (showGameOver()) {
            shown = GameSignal::GameOver;
        }
    }
    if (victoryRequested) {
        victoryRequested = false;
        backToMenuRequested = false;
        if (factory != nullptr && showEnding(factory->createVictory())) {
            shown = GameSignal::RunWon;
        }
    }
    if (backToMenuRequested) {
        returnToMainMenu();
        backToMenuRequested = false;
    }
    return shown;
}

void SceneStack::requestVictory() {
    victoryRequested = true;
}

// Needs a factory. The callers make the picture while the run's scenes still exist; the summary is
// made after they are gone. It goes in first, so that closing the picture uncovers it. A null
// picture still leaves the stack unwound.
bool SceneStack::showEnding(std::unique_ptr<Scene> picture) {
    returnToMainMenu();
    if (!picture) {
        return false;
    }
    push(factory->createRunSummary());
    push(std::move(picture));
    return true;
}

void SceneStack::setGameOver(bool defeated) {
    gameOver = defeated;
}

bool SceneStack::isGameOverRequested() const {
    return gameOver;
}

void SceneStack::requestMainMenu() {
    backToMenuRequested = true;
}

void SceneStack::returnToMainMenu() {
    while (scenes.size() > 1) {
        scenes.pop_back();
        noteChange();
    }
    levelsBelow.clear();
    dungeonLevel = 0;
    // What the run had asked for went with it.
    gameOver = false;
    victoryRequested = false;
    backToMenuRequested = false;
}

bool SceneStack::showGameOver() {
    if (!gameOver) {
        return false;
    }
    gameOver = false;
    if (factory == nullptr) {
        returnToMainMenu();
        return false;
    }
    return showEnding(factory->createGameOver());
}

std::string SceneStack::describeState() const {
    std::string text;
    for (const auto* kept : {&scenes, &levelsBelow}) {
        for (const std::unique_ptr<Scene>& scene : *kept) {
            const std::string state = scene->describeState();
            text += state.empty() ? "" : (text.empty() ? "" : "; ") + state;
        }
    }
    return text;
}

bool SceneStack::canAscend() const {
    return dungeonLevel >= 2 && !scenes.empty();
}

bool SceneStack::canDescend(const DungeonConfiguration* configuration) const {
    return !levelsBelow.empty() ||
           (configuration != nullptr && dungeonLevel + 1 <= configuration->getLevelCount());
}

void SceneStack::ascend() {
    if (!canAscend()) {
        return;
    }
    // The top scene must be the level itself. From menu, 1, 2, 3 on level 3, scene 3 joins the
    // kept levels and level 2 is entered.
    --dungeonLevel;
    levelsBelow.push_back(std::move(scenes.back()));
    scenes.pop_back();
    noteChange();
    scenes.back()->enterLevel(dungeonLevel);
}

void SceneStack::descend(const DungeonConfiguration* configuration) {
    if (!canDescend(configuration)) {
        return;
    }
    std::unique_ptr<Scene> level;
    if (!levelsBelow.empty()) {
        level = std::move(levelsBelow.back());
        levelsBelow.pop_back();
    } else {
        // With no kept level, canDescend has passed only because configuration is not null.
        level = configuration->createLevel(dungeonLevel + 1);
    }
    if (level) {
        ++dungeonLevel;
        Scene* entered = level.get();
        // push hands over the context first, so the scene has it when enterLevel runs.
        push(std::move(level));
        entered->enterLevel(dungeonLevel);
    }
}

#include "app/Application.h"

#include "app/CaveCrawlGame.h"
#include "app/DataFolder.h"
#include "core/GameController.h"
#include "core/GenericException.h"
#include "core/Localization.h"
#include "core/Random.h"
#include "scenes/SceneManagerMainMenu.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

#include <ctime>
#include <iostream>
#include <memory>

namespace {

std::unique_ptr<sf::RenderWindow> openWindow(GameController& controller) {
    const int width = controller.getWidth();
    const int height = controller.getHeight();
    const sf::String title(Localization::getInstance().get("main.window.title"));
    auto window = std::make_unique<sf::RenderWindow>(
        sf::VideoMode(static_cast<unsigned>(width), static_cast<unsigned>(height), 32), title,
        sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close);
    window->setView(
        sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height))));
    window->setVerticalSyncEnabled(true);
    return window;
}

} // namespace

Application::~Application() = default;

void Application::setFrameLimit(int framesPerSecond) {
    pacer.setFrameLimit(framesPerSecond);
}

int Application::run() {
    Random::seed(static_cast<std::uint32_t>(std::time(nullptr)));
    const DataFolder dataFolder = DataFolder::forThisProgram();
    const bool dataFound = dataFolder.enter();

    std::unique_ptr<sf::RenderWindow> window;
    GameController* controller = nullptr;
    try {
        controller = &GameController::getInstance();
        Localization::getInstance();
        window = openWindow(*controller);
        controller->setRenderTarget(window.get());
        controller->setGame(std::make_unique<CaveCrawlGame>());
        controller->pushScene(std::make_unique<SceneManagerMainMenu>(
            window.get(), controller->getWidth(), controller->getHeight()));
    } catch (const GenericException& error) {
        std::cerr << error.what();
        if (!dataFound) {
            std::cerr << " Looked in: " << dataFolder.describeCandidates()
                      << ". Start the game inside its assets folder or install it.";
        }
        std::cerr << std::endl;
        return 1;
    }

    return runFrameLoop(*window);
}

int Application::runFrameLoop(sf::RenderWindow& window) {
    GameController& controller = GameController::getInstance();
    sf::Clock frameClock;
    try {
        while (window.isOpen()) {
            sf::Event event;
            while (window.pollEvent(event)) {
                if (event.type == sf::Event::Closed) {
                    window.close();
                }
            }
            controller.tick();
            window.display();
            if (pacer.addFrame(frameClock.restart())) {
                // Vertical sync is not honoured here; the two must not be mixed.
                window.setVerticalSyncEnabled(false);
                window.setFramerateLimit(static_cast<unsigned>(pacer.getFrameLimit()));
            }
        }
    } catch (const GenericException& error) {
        std::cout << error.what() << std::endl;
    }
    return 0;
}

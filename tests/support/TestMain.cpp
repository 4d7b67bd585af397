#include "app/DisplayCheck.h"
#include "core/LeakCheckPause.h"

#include <gtest/gtest.h>

#include <SFML/Window/Context.hpp>

#include <dlfcn.h>

#include <memory>

namespace {

// Mesa unloads its software renderer when the last GL context goes. Leaks it
// made could then no longer be told apart from ours (their code is gone), so
// the leak checker could not suppress them by name. Keep it loaded for good.
void pinSoftwareRenderer() {
    const char* const paths[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so"};
    for (const char* path : paths) {
        if (dlopen(path, RTLD_LAZY | RTLD_NODELETE) != nullptr) {
            return;
        }
    }
}

// What the graphics libraries keep from their start until the process ends
// is allocated here, once, while the leak checker is paused, as the game does
// it when it opens its window (see LeakCheckPause); the tests' own drawing
// stays checked. The context returned keeps them started, on the same
// display, until the tests end. Without a display only the renderer is
// pinned: SFML would abort, and such a run draws nothing.
std::unique_ptr<sf::Context> startGraphics() {
    const LeakCheckPause graphicsStartup;
    pinSoftwareRenderer();
    if (DisplayCheck::findProblem()) {
        return nullptr;
    }
    return std::make_unique<sf::Context>();
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<sf::Context> graphics = startGraphics();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

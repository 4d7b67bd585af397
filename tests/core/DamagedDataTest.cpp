/*
 * Loads the font, pictures, shader and text table from a folder of damaged data files and checks
 * how each load answers. The helpers run the loads with that folder as working directory and turn
 * each outcome into a string, which the tests compare for every kind of damage. Font, pictures and
 * shader must throw a GenericException with a set message, while the text table must carry on
 * without one.
 */
#include "core/Configuration.h"
#include "core/GenericException.h"
#include "core/Localization.h"
#include "core/ShaderList.h"
#include "core/TextureId.h"
#include "core/TextureList.h"
#include "support/DamagedAssets.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Shader.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using damaged_assets::Damage;
using damaged_assets::DamageKind;

// Inside a copy of the test assets in which every data file is damaged the
// same way, tries each load; their messages, or "no error".
std::vector<std::string> failuresInDamagedFolder(const DamageKind& kind,
                                                 const std::vector<std::function<void()>>& loads) {
    const damaged_assets::Folder folder("in-process", damaged_assets::everyDataFile(), kind.damage);
    const fs::path previous = fs::current_path();
    // The loads look files up by relative path, so the working directory decides that they meet
    // the damaged copies.
    fs::current_path(folder.path);
    std::vector<std::string> messages;
    for (const auto& load : loads) {
        // Entered before the load and overwritten if it throws, which keeps one message per load,
        // in the same order.
        messages.emplace_back("no error");
        try {
            load();
        } catch (const GenericException& error) {
            messages.back() = error.what();
        }
    }
    fs::current_path(previous);
    return messages;
}

std::string failureInDamagedFolder(const DamageKind& kind, const std::function<void()>& load) {
    return failuresInDamagedFolder(kind, {load}).front();
}

TEST(DamagedData, FontThatCannotDrawTheTitleIsRefused) {
    // The error is expected anew for each kind, so a failed load must leave no instance behind for
    // the next call.
    for (const DamageKind& kind : damaged_assets::everyDamage()) {
        EXPECT_EQ(failureInDamagedFolder(kind, [] { Configuration::getInstance(); }),
                  "Could not load font!")
            << kind.name;
    }
}

TEST(DamagedData, EveryPictureFailsWithItsPath) {
    const std::string prefix = "Could not load Texture: texture/";
    for (const DamageKind& kind : damaged_assets::everyDamage()) {
        std::vector<std::function<void()>> loads;
        // Counts on the ids running without gaps from TileMap to Victory. The lambda copies id
        // because it is called only after the loop.
        for (int id = TextureId::TileMap; id <= TextureId::Victory; ++id) {
            loads.emplace_back([id] { TextureList::getTexture(id); });
        }
        const std::vector<std::string> messages = failuresInDamagedFolder(kind, loads);
        for (std::size_t id = 0; id < messages.size(); ++id) {
            // Searching backwards from position 0 can match only at the start, so 0 means the
            // message begins with the prefix.
            EXPECT_EQ(messages[id].rfind(prefix, 0), 0u)
                << kind.name << ", id " << id << ": " << messages[id];
            EXPECT_GT(messages[id].size(), prefix.size()) << kind.name << ", id " << id;
        }
    }
}

TEST(DamagedData, ShaderFailsWithItsPath) {
    if (!sf::Shader::isAvailable()) {
        GTEST_SKIP() << "no shader support on this display";
    }
    for (const DamageKind& kind : damaged_assets::everyDamage()) {
        EXPECT_EQ(failureInDamagedFolder(kind, [] { ShaderList::getShader(0); }),
                  "Could not load Shader: shader/spriteSheetAnimation.frag")
            << kind.name;
    }
}

TEST(DamagedData, TextTableNeverFailsAndFallsBackToTheKeys) {
    for (const DamageKind& kind : damaged_assets::everyDamage()) {
        std::string title;
        std::string missingKey;
        const std::string message = failureInDamagedFolder(kind, [&] {
            const Localization table;
            title = table.get("main.window.title");
            missingKey = table.get("no.such.key");
            // The formatted texts are dropped: these calls only have to return without throwing,
            // even when the table has lost the key.
            table.getFormatted("chest.receive_item", std::vector<std::string>{"Sword"});
            table.getFormatted("effect.0.desc", std::vector<float>{0.25f, 3.f});
        });
        EXPECT_EQ(message, "no error") << kind.name;
        EXPECT_EQ(missingKey, "no.such.key") << kind.name;
        // The title sits in the first lines, so half a table still has it.
        EXPECT_EQ(title, kind.damage == Damage::Truncated ? "Cave Crawl" : "main.window.title")
            << kind.name;
    }
}

} // namespace

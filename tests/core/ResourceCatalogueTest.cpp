/*
 * Looks up textures and the shader by id and checks what comes back: one shared object per id, or
 * an exception whose message carries the path tried. Texture paths are relative, so the
 * failed-load test steers them by moving the working directory. The sprite-sheet tests draw a
 * two-colour strip off screen through the shader and read single pixels back.
 */
#include "core/InvalidArgumentException.h"
#include "core/ShaderList.h"
#include "core/TextureList.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Turns the outcome into text, so that a load that works can be compared too, as "no error". An
// exception of another type passes through and fails the test.
std::string messageOf(int textureId) {
    try {
        TextureList::getTexture(textureId);
    } catch (const InvalidArgumentException& error) {
        return error.what();
    }
    return "no error";
}

TEST(TextureList, SharesOneTexturePerId) {
    Texture* menu = TextureList::getTexture(TextureId::Menu);
    EXPECT_EQ(TextureList::getTexture(TextureId::Menu), menu);
    EXPECT_EQ(menu->getSize(), sf::Vector2u(400, 200));
    EXPECT_EQ(menu->getFrameCount(), 1);
}

TEST(TextureList, PartyAndEnemyFiguresAreSeparateTexturesOfOneFile) {
    Texture* party = TextureList::getTexture(TextureId::MapParty);
    Texture* enemy = TextureList::getTexture(TextureId::MapEnemy);
    EXPECT_NE(party, enemy);
    EXPECT_EQ(party->copyToImage().getPixel(0, 0), enemy->copyToImage().getPixel(0, 0));
}

TEST(TextureList, EveryIdNamesItsFile) {
    // Counts on the ids running without gaps from 0 to Victory. An id added after Victory would be
    // missed here and would take the value the next test uses as unknown.
    for (int id = 0; id <= TextureId::Victory; ++id) {
        EXPECT_NE(TextureList::getTexture(id), nullptr) << id;
    }
}

TEST(TextureList, UnknownIdFailsWithThePathOfTheFolder) {
    EXPECT_EQ(messageOf(TextureId::Victory + 1), "Could not load Texture: texture/");
    EXPECT_EQ(messageOf(-1), "Could not load Texture: texture/");
}

TEST(TextureList, FailedLoadLeavesNoEntry) {
    const fs::path folder =
        fs::temp_directory_path() / ("cavecrawl-textures-" + std::to_string(::getpid()));
    fs::create_directories(folder / "texture");
    fs::current_path(folder);

    // Needs a process that has not loaded Target yet: a texture already loaded is shared and would
    // come back without a look at the disk.
    EXPECT_EQ(messageOf(TextureId::Target), "Could not load Texture: texture/target.png");

    sf::Image image;
    image.create(16, 16, sf::Color::Red);
    ASSERT_TRUE(image.saveToFile("texture/target.png"));
    EXPECT_EQ(messageOf(TextureId::Target), "no error") << "the file is tried again";

    // The working directory belongs to the whole process, so it is put back for later loads, and
    // before the folder it points to is removed.
    fs::current_path(CAVECRAWL_TEST_ASSETS);
    fs::remove_all(folder);
}

TEST(ShaderList, OnlyIdZeroExists) {
    try {
        ShaderList::getShader(1);
        FAIL() << "no error";
    } catch (const InvalidArgumentException& error) {
        EXPECT_STREQ(error.what(), "Could not load Shader: shader/");
    }
}

// The sprite-sheet shader over a strip of two frames, red then green.
class SpriteSheetShader : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sf::Shader::isAvailable()) {
            GTEST_SKIP() << "no shader support on this display";
        }
        sf::Image strip;
        strip.create(8, 4, sf::Color::Red);
        for (unsigned x = 4; x < 8; ++x) {
            for (unsigned y = 0; y < 4; ++y) {
                strip.setPixel(x, y, sf::Color::Green);
            }
        }
        ASSERT_TRUE(texture.loadFromImage(strip));
        ASSERT_TRUE(target.create(8, 4));
    }

    sf::Color drawFrame(float frameId, float numberFrames) {
        sf::Shader* shader = ShaderList::getShader(0);
        shader->setUniform("frameId", frameId);
        shader->setUniform("numberFrames", numberFrames);
        sf::Sprite sprite(texture);
        target.clear(sf::Color::Black);
        target.draw(sprite, sf::RenderStates(shader));
        // A render texture has to be displayed before its texture holds what was drawn.
        target.display();
        // This pixel lies in the red left half of the strip, so green here means the shader took
        // the second frame.
        return target.getTexture().copyToImage().getPixel(1, 1);
    }

    sf::Texture texture;
    sf::RenderTexture target;
};

TEST_F(SpriteSheetShader, OneFrameDrawsTheTextureUnchanged) {
    EXPECT_EQ(drawFrame(0.f, 1.f), sf::Color::Red);
    sf::Image image = target.getTexture().copyToImage();
    EXPECT_EQ(image.getPixel(6, 2), sf::Color::Green);
}

TEST_F(SpriteSheetShader, FrameIdPicksOneFrameOfTheStrip) {
    EXPECT_EQ(drawFrame(0.f, 2.f), sf::Color::Red);
    EXPECT_EQ(drawFrame(1.f, 2.f), sf::Color::Green);
    EXPECT_EQ(ShaderList::getShader(0), ShaderList::getShader(0));
}

} // namespace

/*
 * Draws menus into an off-screen SFML texture, copies the result to an image and checks pixels at
 * places worked out from the layout. The fixture builds one menu for its tests, which change a
 * setting or move the cursor, call draw() again and look at the new image. Positions follow from
 * the menu's origin at (10, 10) and the line height, so changing either in the fixture shifts
 * nearly every number below. The final test builds its own empty menu, since the fixture's already
 * has options.
 */
#include "scenegraph/MenuNode.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>

namespace {

const sf::Color boxColour(0, 0, 80);
const sf::Color cursorColour(0, 0, 255);

// Five labels in a menu at (10, 10), 200 wide, rows 30 high; the third is disabled.
class MenuDrawing : public ::testing::Test {
protected:
    // Character size 20 and spacing 10 give rows of 30 pixels, so row n covers y = 10 + 30n to 39
    // + 30n. With the default limit of four rows the box ends at y = 129.
    void SetUp() override {
        ASSERT_TRUE(target.create(320, 240));
        menu.translate(10.f, 10.f);
        menu.setCharacterSize(20);
        menu.setLineSpacing(10);
        for (int i = 0; i < 5; ++i) {
            if (i == 2) {
                menu.AddDisabledOption("MMMM");
            } else {
                menu.AddOption(
                    "MMMM", [] {}, true);
            }
        }
        menu.setBackgroundColor(boxColour);
        menu.setCursorColor(cursorColour);
    }

    // Clearing to black makes whatever the menu leaves untouched recognisable, and display() has
    // to come before the copy because it finishes the texture's contents.
    sf::Image draw() {
        target.clear(sf::Color::Black);
        menu.draw(target, sf::Transform::Identity);
        target.display();
        return target.getTexture().copyToImage();
    }

    // The pixel of most red in the label area of a row (its first 150
    // pixels, inside the box outline).
    static sf::Color brightestInRow(const sf::Image& image, unsigned row) {
        // Red tells labels from their background, since the box and cursor colours have none.
        // White and yellow labels give 255 and the grey ones 120; an area without any red gives
        // black.
        sf::Color brightest = sf::Color::Black;
        for (unsigned y = 11 + 30 * row; y < 39 + 30 * row; ++y) {
            for (unsigned x = 10; x < 160; ++x) {
                const sf::Color pixel = image.getPixel(x, y);
                if (pixel.r > brightest.r) {
                    brightest = pixel;
                }
            }
        }
        return brightest;
    }

    // The match is exact, so pixels blended at the edge of a shape are not counted.
    static int countPixels(const sf::Image& image, const sf::Color& colour) {
        int count = 0;
        for (unsigned y = 0; y < image.getSize().y; ++y) {
            for (unsigned x = 0; x < image.getSize().x; ++x) {
                count += image.getPixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    MenuNode menu{200};
    sf::RenderTexture target;
};

// Column 205 lies inside the box, which runs from x = 10 to 209, but beyond the label area that
// ends at 159, so these samples show the cursor or the box rather than text.
TEST_F(MenuDrawing, CursorLiesUnderTheSelectedRow) {
    sf::Image image = draw();
    EXPECT_EQ(image.getPixel(205, 25), cursorColour);
    EXPECT_EQ(image.getPixel(205, 55), boxColour);

    menu.moveDown();
    image = draw();
    EXPECT_EQ(image.getPixel(205, 25), boxColour);
    EXPECT_EQ(image.getPixel(205, 55), cursorColour);
    // The cursor's exact edges: row 1 starts at 10 + 30 = 40 and its last line is 69, so 39 and 70
    // belong to the neighbouring rows.
    EXPECT_EQ(image.getPixel(205, 39), boxColour);
    EXPECT_EQ(image.getPixel(205, 40), cursorColour);
    EXPECT_EQ(image.getPixel(205, 69), cursorColour);
    EXPECT_EQ(image.getPixel(205, 70), boxColour);
    EXPECT_EQ(brightestInRow(image, 1), sf::Color::White) << "the label is drawn over the cursor";
}

TEST_F(MenuDrawing, AtMostMaxRowsAreDrawnAndNoCursorBeyondThem) {
    sf::Image image = draw();
    for (unsigned row = 0; row < 4; ++row) {
        EXPECT_NE(brightestInRow(image, row), boxColour) << "row " << row << " has its label";
    }
    EXPECT_EQ(brightestInRow(image, 4), sf::Color::Black) << "the fifth row is not drawn";
    EXPECT_EQ(image.getPixel(205, 129), boxColour) << "the box is four rows high";
    EXPECT_EQ(image.getPixel(205, 131), sf::Color::Black);

    // Four moves from option 0 select option 4, which has no drawn row. The selection may go
    // there, but the cursor must not be drawn below the box.
    for (int i = 0; i < 4; ++i) {
        menu.moveDown();
    }
    image = draw();
    EXPECT_EQ(countPixels(image, cursorColour), 0) << "no cursor on the fifth option";
}

TEST_F(MenuDrawing, LabelsTakeTheColourOfTheirOption) {
    menu.setTextColor(sf::Color::Yellow);
    menu.setDisabledTextColor(sf::Color(120, 120, 120));
    // Two moves put the selection on the disabled third option, showing that being selected does
    // not change its grey. Row 3 then shows that the enabled colour returns after a disabled row.
    menu.moveDown();
    menu.moveDown();
    menu.setCursorVisible(false);
    const sf::Image image = draw();
    EXPECT_EQ(countPixels(image, cursorColour), 0);
    EXPECT_EQ(brightestInRow(image, 0), sf::Color::Yellow);
    EXPECT_EQ(brightestInRow(image, 2), sf::Color(120, 120, 120));
    EXPECT_EQ(brightestInRow(image, 3), sf::Color::Yellow);
}

TEST_F(MenuDrawing, DisabledLabelsAreGreyByDefault) {
    menu.setCursorVisible(false);
    const sf::Image image = draw();
    EXPECT_EQ(brightestInRow(image, 1), sf::Color::White);
    EXPECT_EQ(brightestInRow(image, 2), sf::Color(120, 120, 120));
}

TEST_F(MenuDrawing, CursorTextureReplacesTheRectangle) {
    sf::Image picture;
    picture.create(50, 30, sf::Color::Green);
    sf::Texture texture;
    ASSERT_TRUE(texture.loadFromImage(picture));
    menu.setCursorTexture(&texture);
    // Shifting the labels by 100 keeps them off the sampled pixels. The 50 wide sprite starts at x
    // = 10 and ends at 59, so 58 is green and 61 is box; y = 41 lies just inside row 1.
    menu.setTextOffset(100, 0);
    menu.moveDown();
    sf::Image image = draw();
    EXPECT_EQ(countPixels(image, cursorColour), 0);
    EXPECT_EQ(image.getPixel(58, 41), sf::Color::Green);
    EXPECT_EQ(image.getPixel(61, 41), boxColour) << "the sprite keeps its own size";

    // A null texture brings the rectangle back, and it also drops the menu's pointer before the
    // local texture is destroyed.
    menu.setCursorTexture(nullptr);
    image = draw();
    EXPECT_EQ(image.getPixel(205, 55), cursorColour);
}

// Size 50 plus spacing 29 gives 79, so row 1 runs from y = 89 to 167. Column 95 is left of the
// labels, which start at 10 + 100 = 110.
TEST_F(MenuDrawing, RowsFollowTheLineHeightAndTheTextOffset) {
    menu.setCharacterSize(50);
    menu.setLineSpacing(29);
    menu.setTextOffset(100, 0);
    menu.moveDown();
    const sf::Image image = draw();
    EXPECT_NE(image.getPixel(95, 10 + 78), cursorColour);
    EXPECT_EQ(image.getPixel(95, 10 + 79), cursorColour) << "rows are 79 apart";
    EXPECT_EQ(image.getPixel(95, 10 + 157), cursorColour);
    EXPECT_NE(image.getPixel(95, 10 + 158), cursorColour);

    int beforeOffset = 0;
    for (unsigned x = 10; x < 105; ++x) {
        for (unsigned y = 10; y < 89; ++y) {
            beforeOffset += image.getPixel(x, y).r > 128 ? 1 : 0;
        }
    }
    EXPECT_EQ(beforeOffset, 0) << "labels start at the text offset";

    // Finds the column with the most lit pixels in the first row. More than 30 could not come from
    // letters drawn at the fixture's size of 20.
    int tallest = 0;
    for (unsigned x = 110; x < 210; ++x) {
        int height = 0;
        for (unsigned y = 10; y < 89; ++y) {
            height += image.getPixel(x, y).r > 128 ? 1 : 0;
        }
        tallest = std::max(tallest, height);
    }
    EXPECT_GT(tallest, 30) << "labels are drawn at size 50";
}

// Without options the box has no height, so its upper and lower outlines meet around y = 10, and
// nothing is drawn from y = 12 down.
TEST(MenuNodeDrawing, EmptyMenuDrawsOnlyTheOutlineOfItsBox) {
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(100, 40));
    MenuNode menu(60);
    menu.translate(10.f, 10.f);
    target.clear(sf::Color::Black);
    menu.draw(target, sf::Transform::Identity);
    target.display();
    const sf::Image image = target.getTexture().copyToImage();
    EXPECT_EQ(image.getPixel(30, 9), sf::Color::White);
    EXPECT_EQ(image.getPixel(30, 10), sf::Color::White);
    EXPECT_EQ(image.getPixel(30, 12), sf::Color::Black);
    EXPECT_EQ(image.getPixel(30, 25), sf::Color::Black) << "no cursor row";
}

} // namespace

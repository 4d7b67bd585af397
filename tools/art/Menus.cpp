#include "Menus.h"

#include "Icons.h"
#include "Noise.h"
#include "Palette.h"
#include "PixelFont.h"
#include "Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace art::menus {

namespace {

using shapes::fillPolygon;

sf::Vector2f at(double x, double y) {
    return sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
}

// ---- Materials ----------------------------------------------------------------------

// Warm parchment: light in the middle, browner towards the edges, with fibres.
void parchment(Canvas& canvas, int x, int y, int w, int h, unsigned seed) {
    static const std::array<sf::Color, 5> ramp{palette::Parch0, palette::Parch1, palette::Parch2,
                                               palette::Parch3, palette::Parch4};
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const int edge = std::min({i, j, w - 1 - i, h - 1 - j});
            int shade = edge < 1 ? 1 : (edge < 4 ? 2 : 3);
            if (edge >= 4 && edge < 7 && noise::chance(x + i, y + j, seed, 30)) {
                shade = 2; // a soft, uneven border of age
            } else if (noise::chance((x + i) / 4, y + j, seed + 1, 3)) {
                shade -= 1; // fibres along the sheet
            } else if (shade == 3 && noise::chance(x + i, y + j, seed + 2, 3)) {
                shade = 4;
            }
            canvas.set(x + i, y + j, ramp[static_cast<std::size_t>(std::clamp(shade, 0, 4))]);
        }
    }
    canvas.frameRect(x, y, w, h, palette::Earth1);
}

// Dark rough stone behind the panels of the equipment screen.
void darkStone(Canvas& canvas) {
    for (int y = 0; y < canvas.getHeight(); ++y) {
        for (int x = 0; x < canvas.getWidth(); ++x) {
            const double n = noise::tileable(x, y, 8, 640, 301) * 0.6 +
                             noise::tileable(x, y, 32, 640, 302) * 0.4;
            int shade = n < 0.4 ? 2 : (n > 0.62 ? 4 : 3);
            if (noise::chance(x, y, 303, 6)) {
                shade -= 1;
            }
            canvas.set(x, y, palette::stoneRamp[static_cast<std::size_t>(shade)]);
        }
    }
}

// ---- Pieces of the equipment screen ---------------------------------------------------

// Where each attribute's number stands in a member row, and its icon.
struct StatSlot {
    int x, y;
    Canvas (*icon)();
};

const std::array<StatSlot, 7>& statSlots() {
    static const std::array<StatSlot, 7> slots{{
        {25, 40, icons::health},        // MaxHealth
        {110, 40, icons::strength},     // Strength
        {190, 40, icons::magic},        // Magic
        {263, 40, icons::speed},        // Speed
        {25, 75, icons::mana},          // MaxMana
        {110, 75, icons::defense},      // Defense
        {190, 75, icons::magicDefense}, // MagicDefense
    }};
    return slots;
}

// A member card: parchment the size of the member cursor, an icon just left
// of each number (the digits of size 25 stand about 7 to 25 pixels below
// their position).
void memberCard(Canvas& screen, int row) {
    const int top = row * MemberRow;
    parchment(screen, 3, top + 3, MemberCursorWidth, MemberRow - 3,
              310 + static_cast<unsigned>(row));
    screen.frameRect(2, top + 2, MemberCursorWidth + 2, MemberRow - 1, palette::Ink);
    // A rule under the name.
    screen.fillRect(8, top + 44, 300, 1, palette::Parch1);
    for (const StatSlot& slot : statSlots()) {
        screen.draw(slot.icon(), slot.x - 19, top + slot.y + 8);
    }
}

void listPanel(Canvas& screen, int x, const std::string& caption) {
    parchment(screen, x, 1, 156, 322, 320 + static_cast<unsigned>(x));
    screen.frameRect(x - 1, 0, 158, 324, palette::Ink);
    // Faint lines between the rows of the list, 35 pixels apart from y = 4.
    for (int row = 1; row < 9; ++row) {
        for (int i = x + 6; i < x + 150; i += 2) {
            screen.set(i, 4 + 35 * row, palette::Parch2);
        }
    }
    const int captionX = x + (156 - font::textWidth(caption, 2)) / 2;
    font::drawShadowedText(screen, caption, captionX, 331, palette::Parch3, palette::Ink, 2);
}

void legend(Canvas& screen) {
    struct Entry {
        const char* label;
        int slot;
    };
    const Entry entries[] = {{"HEALTH", 0}, {"STRENGTH", 1}, {"MAGIC", 2},     {"SPEED", 3},
                             {"MANA", 4},   {"DEFENSE", 5},  {"MAGIC DEF.", 6}};
    for (int i = 0; i < 7; ++i) {
        const int x = 24 + (i % 4) * 154;
        const int y = 404 + (i / 4) * 34;
        screen.draw(statSlots()[static_cast<std::size_t>(entries[i].slot)].icon(), x, y);
        font::drawShadowedText(screen, entries[i].label, x + 22, y + 1, palette::Parch3,
                               palette::Ink, 2);
    }
}

} // namespace

namespace {

// A scroll with room for the rows, and the game's name below them.
Canvas menuPanel(int rows) {
    const int height = MenuHeight + (rows - 2) * MenuRow;
    Canvas panel(MenuWidth, height);
    const int sheetWidth = MenuWidth - 16;
    parchment(panel, 0, 0, sheetWidth, height, 330);
    panel.frameRect(0, 0, sheetWidth, height, palette::Ink);
    // The rolled-up end of the scroll along the right side, on wooden knobs.
    static const std::array<sf::Color, 16> roll{
        palette::Parch1, palette::Parch2, palette::Parch3, palette::Parch4,
        palette::Parch4, palette::Parch3, palette::Parch3, palette::Parch3,
        palette::Parch2, palette::Parch2, palette::Parch2, palette::Parch1,
        palette::Parch1, palette::Parch0, palette::Parch0, palette::Earth2};
    for (int across = 0; across < 16; ++across) {
        panel.fillRect(sheetWidth + across, 5, 1, height - 10,
                       roll[static_cast<std::size_t>(across)]);
    }
    for (int y = 12; y < height - 10; y += 9) {
        panel.fillRect(sheetWidth + 2, y, 12, 1, palette::Parch1); // turns of the roll
    }
    panel.frameRect(sheetWidth, 5, 16, height - 10, palette::Ink);
    for (const int y : {0, height - 6}) {
        panel.fillRect(sheetWidth + 3, y, 10, 6, palette::Earth3);
        panel.fillRect(sheetWidth + 3, y, 3, 6, palette::Earth4);
        panel.frameRect(sheetWidth + 3, y, 10, 6, palette::Ink);
    }
    // Below the rows: the name of the game between two rules.
    const int footer = rows * MenuRow;
    panel.fillRect(16, footer + 6, sheetWidth - 32, 1, palette::Parch0);
    const std::string name = "CAVE CRAWL";
    const int nameX = (sheetWidth - font::textWidth(name, 3)) / 2;
    font::drawShadowedText(panel, name, nameX, footer + 15, palette::Red1, palette::Parch1, 3);
    panel.fillRect(16, footer + 43, sheetWidth - 32, 1, palette::Parch0);
    return panel;
}

} // namespace

Canvas menu() {
    return menuPanel(2);
}

Canvas mainMenu() {
    return menuPanel(MainMenuRows);
}

Canvas menuSelected() {
    const int width = MenuWidth - 16;
    Canvas bar(width, MenuRow);
    // A band of darker parchment under the label, inset so the panel's border
    // stays visible, with a gem on its right end.
    bar.fillRect(4, 4, width - 8, MenuRow - 8, palette::Parch1);
    bar.fillRect(4, 4, width - 8, 2, palette::Parch2);
    bar.fillRect(4, MenuRow - 6, width - 8, 2, palette::Parch0);
    bar.frameRect(3, 3, width - 6, MenuRow - 6, palette::Earth1);
    const int gemX = width - 13;
    const int gemY = MenuRow / 2;
    fillPolygon(bar,
                {at(gemX - 5, gemY), at(gemX, gemY - 6), at(gemX + 5, gemY), at(gemX, gemY + 6)},
                palette::Red1);
    fillPolygon(bar, {at(gemX - 3, gemY), at(gemX, gemY - 4), at(gemX, gemY)}, palette::Red2);
    bar.set(gemX - 2, gemY - 2, palette::Glow);
    return bar;
}

Canvas equipmentMenu() {
    Canvas screen(640, 480);
    darkStone(screen);
    for (int row = 0; row < 3; ++row) {
        memberCard(screen, row);
    }
    const std::string party = "PARTY";
    font::drawShadowedText(screen, party, 3 + (MemberCursorWidth - font::textWidth(party, 2)) / 2,
                           331, palette::Parch3, palette::Ink, 2);
    listPanel(screen, 322, "EQUIPMENT");
    listPanel(screen, 482, "SKILLS");
    // The light panel under the description line at (5, 356).
    parchment(screen, 2, 351, 636, 32, 340);
    screen.frameRect(1, 350, 638, 34, palette::Ink);
    legend(screen);
    return screen;
}

Canvas equipmentSelected() {
    Canvas cursor(MemberCursorWidth, MemberRow);
    const int height = MemberRow - 3;
    // A warm glow over the chosen card, and a golden frame.
    cursor.fillRect(0, 0, MemberCursorWidth, height, sf::Color(248, 196, 64, 40));
    cursor.frameRect(0, 0, MemberCursorWidth, height, palette::Orange);
    cursor.frameRect(1, 1, MemberCursorWidth - 2, height - 2, palette::Yellow);
    // An arrow in the free corner of the card, pointing at the member.
    const int x = 288;
    const int y = 92;
    Canvas arrow(MemberCursorWidth, MemberRow);
    fillPolygon(arrow, {at(x - 8, y), at(x, y - 7), at(x, y + 7)}, palette::Yellow);
    arrow.fillRect(x, y - 3, 12, 6, palette::Yellow);
    arrow.fillRect(x, y + 1, 12, 2, palette::Orange);
    arrow.outline(palette::Ink);
    cursor.draw(arrow, 0, 0);
    return cursor;
}

} // namespace art::menus

/*
 * Composes mock-ups of the game's screens from the generated pictures and saves each as a PNG
 * file. MockMap turns rows of text into terrain, then into five layers of tile indices, which
 * drawLayer copies from the tile sheet in quarter-cell pieces. The view functions paint from back
 * to front, so the order of their draw calls decides what covers what. The terrain must be
 * complete before the fill functions run, because they choose pieces by looking at neighbouring
 * cells.
 */
#include "Preview.h"

#include "Figures.h"
#include "ItemIcons.h"
#include "Menus.h"
#include "Noise.h"
#include "Palette.h"
#include "PixelFont.h"
#include "Screens.h"
#include "SheetLayouts.h"
#include "Spring.h"
#include "TileSheet.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

constexpr int Cell = tiles::TileSize;
// Floor and rock are put together from four corner pieces per cell, so that each corner can suit
// its own neighbours.
constexpr int Quarter = Cell / 2;

// A small map dressed the way the game dresses its levels.
class MockMap {
public:
    // Expects at least one row, and every row at least as long as the first, which sets the width;
    // the characters are read without a bounds check.
    explicit MockMap(const std::vector<std::string>& rows)
        : width(static_cast<int>(rows.front().size())), height(static_cast<int>(rows.size())),
          terrain(static_cast<std::size_t>(width * height)) {
        for (auto& layer : layers) {
            // Four entries per cell, one for each corner; 0 stands for an empty one, which
            // drawLayer skips.
            layer.assign(static_cast<std::size_t>(4 * width * height), 0);
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // '#' becomes 0, rock; every other character becomes 1, floor.
                terrain[index(x, y)] =
                    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#' ? 0 : 1;
            }
        }
    }

    int getWidth() const { return width; }
    int getHeight() const { return height; }

    // Cells outside the map read as rock, so the fill functions can look past the border without
    // checks of their own.
    int tile(int x, int y) const { return inside(x, y) ? terrain[index(x, y)] : 0; }
    void setTile(int x, int y, int value) {
        if (inside(x, y)) {
            terrain[index(x, y)] = value;
        }
    }
    // Unchecked, unlike tile: qx must stay within 0 to 2 * width - 1 and qy within 0 to 2 * height
    // - 1.
    int quarter(int layer, int qx, int qy) const {
        return layers[static_cast<std::size_t>(layer)]
                     [static_cast<std::size_t>(qy * 2 * width + qx)];
    }
    // Takes the corners as top left, top right, bottom left, bottom right, the order in which
    // cases returns them. Cells outside the map are ignored, which fillWallFaces relies on for
    // floor near the top border.
    void setQuarters(int layer, int x, int y, std::array<int, 4> q) {
        if (!inside(x, y)) {
            return;
        }
        auto& grid = layers[static_cast<std::size_t>(layer)];
        // A grid row holds two entries per cell. With width 20, cell (3, 2) has its upper corners
        // at 2 * 2 * 40 + 6 = 166 and 167, its lower ones at 206 and 207.
        const int row = 2 * width;
        grid[static_cast<std::size_t>(2 * y * row + 2 * x)] = q[0];
        grid[static_cast<std::size_t>(2 * y * row + 2 * x + 1)] = q[1];
        grid[static_cast<std::size_t>((2 * y + 1) * row + 2 * x)] = q[2];
        grid[static_cast<std::size_t>((2 * y + 1) * row + 2 * x + 1)] = q[3];
    }
    void setLayerTile(int layer, int x, int y, int t) { setQuarters(layer, x, y, {t, t, t, t}); }

    void fillFloor() {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                if (tile(x, y) == 1) {
                    setQuarters(0, x, y,
                                cases(x, y, 1, [this](int i, int j) { return tile(i, j) == 1; }));
                }
            }
        }
    }

    // Puts a wall two cells high above each floor cell that has rock to its north. The lower row
    // goes into layer 0, behind the figures, and the upper row into layer 3, in front of them.
    void fillWallFaces() {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                if (!isTopEdge(x, y)) {
                    continue;
                }
                // 256 continues the wall and 257 ends it, judged for the left and right half
                // separately. A single floor cell under rock gets 257 on both sides; the upper row
                // uses the same choice plus 2.
                const int c = isTopEdge(x - 1, y) ? 256 : 257;
                const int d = isTopEdge(x + 1, y) ? 256 : 257;
                setQuarters(0, x, y - 1, {c, d, c, d});
                setQuarters(3, x, y - 2, {c + 2, d + 2, c + 2, d + 2});
            }
        }
    }

    // Draws each rock cell two rows higher than it lies, which leaves room for the wall faces
    // below it. In layer 3 this never meets fillWallFaces: both write row y - 2, but for rock and
    // floor cells respectively.
    void fillRockTops() {
        const auto rock = [this](int i, int j) { return j >= height || tile(i, j) != 1; };
        for (int x = 0; x < width; ++x) {
            // Runs two rows past the bottom, so that the shift by two still fills the last two
            // rows of the picture.
            for (int k = 2; k <= height + 1; ++k) {
                if (k < height && tile(x, k) != 0) {
                    continue;
                }
                const std::array<int, 4> q = cases(x, k, 288, rock);
                const bool deep = q == std::array<int, 4>{288, 288, 288, 288};
                // Rock enclosed on all sides is left out where the target cell is rock too, since
                // the black canvas shows there. Above floor it must be written, or that floor
                // would show through the rock.
                if (deep && tile(x, k - 2) == 0) {
                    continue;
                }
                setQuarters(3, x, k - 2, q);
            }
        }
    }

    // Layer 1 below the figures, layer 2 above them, as the dungeon does.
    void place(int tileIndex, int kind, int x, int y) {
        // Hangings go on rock with floor below, everything else on floor.
        const bool fits = kind == 3 ? tile(x, y) == 0 && tile(x, y + 1) != 0 : tile(x, y) == 1;
        // The item positions are written by hand, so a changed map row can leave one in the wrong
        // place; the exception names the tile and the cell.
        if (!fits) {
            throw std::logic_error("mock item " + std::to_string(tileIndex) + " cannot stand at " +
                                   std::to_string(x) + "," + std::to_string(y));
        }
        setLayerTile(1, x, y, tileIndex);
        // Kinds 2 and 3 are two cells high, with the upper half 32 indices before the lower: 640
        // goes with 608, 546 with 514. The upper half of a hanging needs layer 4, because the
        // upper wall row in layer 3 would cover it.
        if (kind == 2) {
            setLayerTile(2, x, y - 1, tileIndex - 32);
        } else if (kind == 3) {
            setLayerTile(4, x, y - 1, tileIndex - 32);
        }
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
    bool isTopEdge(int x, int y) const { return tile(x, y) == 1 && tile(x, y - 1) != 1; }

    // Picks a piece for each corner from the two sides and the diagonal it touches. The offset
    // from base is 0 when all three belong to the region, 1 when only the horizontal side does, 2
    // when only the vertical one does, 3 for neither, and 4 when just the diagonal is missing.
    // With base 288, a corner with rock beside it but not above it gets 289.
    template <typename InRegion>
    std::array<int, 4> cases(int x, int y, int base, InRegion in) const {
        const auto one = [&](int dx, int dy) {
            const bool h = in(x + dx, y);
            const bool v = in(x, y + dy);
            if (h && v) {
                return base + (in(x + dx, y + dy) ? 0 : 4);
            }
            return base + (h ? 1 : (v ? 2 : 3));
        };
        return {one(-1, -1), one(1, -1), one(-1, 1), one(1, 1)};
    }

    // width and height must stay declared before terrain: members are initialised in this order,
    // and terrain takes its size from both.
    int width;
    int height;
    std::vector<int> terrain;
    std::array<std::vector<int>, 5> layers;
};

void drawLayer(Canvas& view, const MockMap& map, const Canvas& sheet, int layer, int alpha) {
    for (int qy = 0; qy < 2 * map.getHeight(); ++qy) {
        for (int qx = 0; qx < 2 * map.getWidth(); ++qx) {
            const int t = map.quarter(layer, qx, qy);
            if (t == 0) {
                continue;
            }
            // The remainder by 2 takes the piece from the same corner of the sheet's tile as it
            // fills in the cell, so a cell with four equal indices shows the whole tile.
            const int sx = (t % tiles::TilesPerRow) * Cell + (qx % 2) * Quarter;
            const int sy = (t / tiles::TilesPerRow) * Cell + (qy % 2) * Quarter;
            view.drawFaded(sheet.cropped(sx, sy, Quarter, Quarter), qx * Quarter, qy * Quarter,
                           alpha);
        }
    }
}

// The party's health and mana bars as the scenes draw them.
void drawPartyBars(Canvas& view, int members) {
    // Fill widths in pixels for even and odd members; 98 is a full bar, as the grey field of 100
    // keeps a one-pixel margin on each side.
    const std::array<int, 2> health{98, 60};
    const std::array<int, 2> mana{70, 20};
    for (int i = 0; i < members; ++i) {
        const int x = 10 + i * 157;
        for (int bar = 0; bar < 2; ++bar) {
            const int y = 440 + bar * 17;
            view.fillRect(x - 1, y - 1, 102, 12, sf::Color::Black);
            view.fillRect(x, y, 100, 10, sf::Color(128, 128, 128));
            const int fill = bar == 0 ? health[static_cast<std::size_t>(i % 2)]
                                      : mana[static_cast<std::size_t>(i % 2)];
            view.fillRect(x + 1, y + 1, fill, 8, bar == 0 ? sf::Color::Red : sf::Color::Blue);
        }
    }
}

Canvas mapFigureFrame() {
    return figures::mapFigure().cropped(figures::MapFigureLeft, figures::MapFigureTop,
                                        figures::MapFigureWidth, figures::MapFigureHeight);
}

// The item, spring and figure cells in dungeonView are chosen to fit this layout, so the two have
// to change together.
const std::vector<std::string>& mockRows() {
    static const std::vector<std::string> rows = {
        "####################", //
        "####################", //
        "####################", //
        "###......###....####", //
        "##........#......###", //
        "##.....#.....##...##", //
        "#......#......#....#", //
        "#..###.............#", //
        "#..###..............", //
        "##.....#####..##...#", //
        "###....#####.......#", //
        "####.......#..#....#", //
        "###..#.....##..###.#", //
        "##............#....#", //
        "####################", //
    };
    return rows;
}

// Cells of floor and rock at random: every mix of quarter cases turns up.
std::vector<std::string> scatteredRows() {
    std::vector<std::string> rows;
    for (int y = 0; y < 15; ++y) {
        std::string row;
        for (int x = 0; x < 20; ++x) {
            // The fixed seed gives the same map on every run, with about 58 floor cells in 100.
            row += noise::chance(x, y, 7, 58) ? '.' : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

Canvas terrainOnly(const std::vector<std::string>& rows) {
    MockMap map(rows);
    map.fillFloor();
    map.fillWallFaces();
    map.fillRockTops();
    const Canvas sheet = tiles::tileSheet();
    Canvas view(screens::WindowWidth, screens::WindowHeight, sf::Color::Black);
    drawLayer(view, map, sheet, 0, 255);
    drawLayer(view, map, sheet, 3, 220);
    return view;
}

Canvas dungeonView() {
    MockMap map(mockRows());
    map.fillFloor();
    map.fillWallFaces();
    map.fillRockTops();
    struct Item {
        int tile, kind, x, y;
    };
    // Each entry gives the tile index, the kind, then the cell. Kind 0 is one cell high, 2 is two
    // cells high and 3 hangs on a wall, with the cell naming the lower half.
    const Item items[] = {
        {896, 0, 4, 4},  {897, 0, 18, 7}, {928, 0, 9, 5},  {512, 0, 2, 9},  {576, 0, 16, 7},
        {544, 0, 11, 7}, {578, 0, 13, 4}, {579, 0, 1, 6},  {640, 2, 8, 12}, {546, 3, 5, 2},
        {547, 3, 8, 2},  {548, 3, 14, 2}, {549, 3, 16, 3}, {550, 3, 8, 10}, {551, 3, 4, 8},
        {544, 0, 5, 13}, {576, 0, 6, 11},
    };
    for (const Item& item : items) {
        map.place(item.tile, item.kind, item.x, item.y);
    }
    const Canvas sheet = tiles::tileSheet();
    Canvas view(screens::WindowWidth, screens::WindowHeight, sf::Color::Black);
    drawLayer(view, map, sheet, 0, 255);
    drawLayer(view, map, sheet, 1, 255);
    // The spring, full on one cell and dry on another.
    const Canvas spring = spring::spring();
    constexpr int Frame = layouts::SpringFrameSize;
    view.draw(spring.cropped(0, 0, Frame, Frame), 10 * Cell, 11 * Cell);
    view.draw(spring.cropped(layouts::SpringDryFrame * Frame, 0, Frame, Frame), 18 * Cell,
              10 * Cell);
    const Canvas figure = mapFigureFrame();
    const int figures[][2] = {{6, 5}, {12, 10}, {2, 8}};
    for (const auto& cell : figures) {
        // Raised by 14 pixels, the figure reaches into the cell above, where the layers drawn next
        // can cover it.
        view.draw(figure, cell[0] * Cell, cell[1] * Cell - 14);
    }
    // In front of the figures come the upper halves of standing items, then rock and upper walls
    // at alpha 220, so that a figure behind them still shows faintly, then the upper halves of the
    // hangings.
    drawLayer(view, map, sheet, 2, 255);
    drawLayer(view, map, sheet, 3, 220);
    drawLayer(view, map, sheet, 4, 255);
    drawPartyBars(view, 2);
    return view;
}

Canvas battleView() {
    Canvas view = screens::battleBackground();
    const Canvas rogue = figures::rogue();
    const Canvas mage = figures::mage();
    const Canvas bat = figures::bat();
    const int party[][2] = {{50, 150}, {90, 190}, {50, 230}, {90, 270}};
    const int enemies[][2] = {{540, 155}, {500, 195}, {540, 235}};
    int member = 0;
    for (const auto& p : party) {
        // Even positions show the rogue, odd ones the mage.
        view.draw(member++ % 2 == 0 ? rogue : mage, p[0], p[1]);
    }
    for (const auto& e : enemies) {
        view.draw(bat, e[0], e[1]);
    }
    // Marks the second bat, at (500, 195): centred across its width, as 8 is half of 16 pixels,
    // and starting 10 pixels above it.
    view.draw(figures::target(), 500 + bat.getWidth() / 2 - 8, 195 - 10);
    const Canvas fire = figures::fireball();
    const int cx = 540 + bat.getWidth() / 2;
    const int cy = 155 + bat.getHeight() / 2;
    view.draw(fire, cx - 8, cy - 8);
    const int px = 90 + rogue.getWidth() / 2;
    const int py = 270 + rogue.getHeight() / 2;
    // At three times the size, the offset that centres the fireball grows from 8 to 24.
    view.draw(fire.scaled(3), px - 24, py - 24);
    // The command menu: a black box with a white outline, two rows of 24 pixels.
    view.fillRect(0, 0, 640, 48, sf::Color::Black);
    view.fillRect(0, 48, 640, 1, sf::Color::White);
    view.fillRect(0, 0, 640, 24, sf::Color::Blue);
    font::drawText(view, "ATTACK", 4, 6, sf::Color::White, 2);
    font::drawText(view, "SKILLS", 4, 30, sf::Color::White, 2);
    drawPartyBars(view, 4);
    return view;
}

// Centres the panel: at 352 by 208 it starts at (144, 136). The cursor picture shares that corner
// and so marks the first row. At scale 4 a label of 14 letters takes (14 * 6 - 1) * 4 = 332
// pixels, close to the panel's width.
void drawMenu(Canvas& view, const char* first, const char* second) {
    const Canvas panel = menus::menu();
    const int x = (screens::WindowWidth - panel.getWidth()) / 2;
    const int y = (screens::WindowHeight - panel.getHeight()) / 2;
    view.draw(panel, x, y);
    view.draw(menus::menuSelected(), x, y);
    // The labels start about 21 pixels below the row's top at sizes 45 and 50.
    font::drawText(view, first, x + 12, y + 22, sf::Color::Black, 4);
    font::drawText(view, second, x + 12, y + menus::MenuRow + 22, sf::Color::Black, 4);
}

Canvas mainMenuView() {
    Canvas view(screens::WindowWidth, screens::WindowHeight, sf::Color::Black);
    drawMenu(view, "ENTER THE CAVE", "QUIT");
    return view;
}

Canvas gameMenuView() {
    Canvas view = dungeonView();
    drawMenu(view, "EQUIPMENT", "QUIT");
    return view;
}

Canvas equipmentView() {
    Canvas view = dungeonView();
    view.draw(menus::equipmentMenu(), 0, 0);
    const char* names[] = {"ROGUE", "CLERIC"};
    for (int row = 0; row < 2; ++row) {
        const int top = row * menus::MemberRow;
        font::drawText(view, names[row], 8, top + 14, sf::Color::Black, 3);
        // Offsets of the seven numbers from the top of the member's row, four in the first line
        // and three in the second.
        const int stats[][2] = {{25, 40}, {110, 40}, {190, 40}, {263, 40},
                                {25, 75}, {110, 75}, {190, 75}};
        for (const auto& s : stats) {
            font::drawText(view, "123", s[0] + 2, top + s[1] + 7, sf::Color::Black, 2);
        }
    }
    view.draw(menus::equipmentSelected(), 3, 3);
    // Marks the second line of the list, whose lines are 35 pixels apart from y = 4; it is filled
    // before the text so that the words stay visible.
    view.fillRect(325, 4 + 35, 150, 35, sf::Color::Blue);
    for (int i = 0; i < 3; ++i) {
        font::drawText(view, "BLADE", 328, 4 + 35 * i + 10, sf::Color::Black, 3);
        font::drawText(view, "FIRE BOLT", 487, 4 + 35 * i + 10, sf::Color::Black, 2);
    }
    font::drawText(view, "A NOTCHED BLADE FROM THE DEEP.", 6, 360, sf::Color::Black, 1);
    return view;
}

// The equipment screen with the item icons in its list and on the cards: a
// row of the five slots for each member, some of them empty.
Canvas itemsView() {
    Canvas view = dungeonView();
    view.draw(menus::equipmentMenu(), 0, 0);
    constexpr int Icon = layouts::ItemIconSize;
    for (int row = 0; row < 9; ++row) {
        // Steps through the odd ids, 1, 3, 5 and so on; the remainder keeps each within 1 to
        // LastItemId.
        const int id = 1 + (row * 2) % layouts::LastItemId;
        view.draw(items::icon(id), 330, 4 + 35 * row + 1);
        font::drawText(view, "ITEM " + std::to_string(id), 366, 4 + 35 * row + 13, sf::Color::Black,
                       2);
    }
    // One row per member and one column per slot, with 0 for an empty slot; SlotCount must not
    // exceed the five columns.
    const int worn[2][5] = {{1, 6, 0, 12, 0}, {2, 0, 10, 0, 16}};
    for (int member = 0; member < 2; ++member) {
        const int top = member * menus::MemberRow;
        font::drawText(view, member == 0 ? "EDDA" : "TAMSIN", 8, top + 14, sf::Color::Black, 3);
        for (int slot = 0; slot < layouts::SlotCount; ++slot) {
            const int id = worn[member][slot];
            view.draw(id == 0 ? items::emptySlot(slot) : items::icon(id), 130 + slot * (Icon + 4),
                      top + 6);
        }
    }
    return view;
}

// Turns a failed write into an exception, so writePreviews stops there and the pictures saved
// before it remain.
void save(const Canvas& canvas, const std::string& path) {
    if (!canvas.saveToFile(path)) {
        throw std::runtime_error("could not write " + path);
    }
}

} // namespace

void writePreviews(const std::string& directory) {
    save(dungeonView(), directory + "/dungeon.png");
    save(terrainOnly(scatteredRows()), directory + "/scattered-terrain.png");
    save(battleView(), directory + "/battle.png");
    save(mainMenuView(), directory + "/main-menu.png");
    save(gameMenuView(), directory + "/game-menu.png");
    save(equipmentView(), directory + "/equipment.png");
    save(itemsView(), directory + "/items.png");
}

} // namespace art

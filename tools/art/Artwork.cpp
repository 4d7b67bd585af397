/*
 * Ties the name of each picture file to the function that draws it and tests the results against
 * the layout constants. drawArtworks draws the whole list first, then indexes the pictures by file
 * name and hands that index to checkLayouts, which calls the checks for items, fighters and walks
 * near its end. The checks find pictures by name through map::at, so a file they ask for must keep
 * its entry in artworks. The first failed check throws, and the caller then gets no pictures at
 * all.
 */
#include "Artwork.h"

#include "Figures.h"
#include "ItemIcons.h"
#include "Menus.h"
#include "Screens.h"
#include "SheetLayouts.h"
#include "Spring.h"
#include "TileSheet.h"

#include <map>
#include <stdexcept>

namespace art {

namespace {

// Callers build the message before the call, so its text is put together even when the condition
// holds.
void require(bool condition, const std::string& what) {
    if (!condition) {
        throw std::logic_error("picture does not fit its layout: " + what);
    }
}

// Both sides must match exactly; a check that allows a larger picture has to call require itself.
void checkSize(const Canvas& picture, const std::string& file, int width, int height) {
    require(picture.getWidth() == width && picture.getHeight() == height,
            file + " must be " + std::to_string(width) + " by " + std::to_string(height));
}

// Every id's cell and every empty slot's cell holds a picture; the rest, cell
// 0 among them, stay clear, so that a wrong id shows nothing rather than
// another piece.
void checkItemSheet(const Canvas& sheet) {
    using namespace layouts;
    // The size is settled first, so that the cells cropped below all lie within the sheet.
    checkSize(sheet, "items.png", ItemIconsPerRow * ItemIconSize, ItemIconRows * ItemIconSize);
    for (int cell = 0; cell < ItemIconsPerRow * ItemIconRows; ++cell) {
        const bool item = cell >= FirstItemId && cell <= LastItemId;
        const bool slot = cell >= EmptySlotCell && cell < EmptySlotCell + SlotCount;
        // The remainder gives the column and the quotient the row, both then scaled to pixels. If
        // a row held 8 icons, cell 10 would be column 2 of row 1.
        const Canvas picture =
            sheet.cropped(cell % ItemIconsPerRow * ItemIconSize,
                          cell / ItemIconsPerRow * ItemIconSize, ItemIconSize, ItemIconSize);
        // Comparing the two booleans tests both rules at once: a cell in use must not be blank,
        // and an unused one must be. A blank cell with an item id gives true != true and fails.
        require(picture.isBlank() != (item || slot),
                "items.png cell " + std::to_string(cell) +
                    (item || slot ? " must hold a picture" : " must be clear"));
    }
}

// Differing sizes end the comparison before any pixel is read, so the loops never ask b for a
// pixel beyond its edges.
bool samePixels(const Canvas& a, const Canvas& b) {
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) {
        return false;
    }
    for (int y = 0; y < a.getHeight(); ++y) {
        for (int x = 0; x < a.getWidth(); ++x) {
            if (a.get(x, y) != b.get(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// A fighter's strip holds its frames side by side, each the size of its
// one-frame picture, and starts with that picture, so that a fighter shown
// still looks as it always did.
void checkFighterStrips(const std::map<std::string, const Canvas*>& pictures) {
    // A name added here needs two entries in artworks, its one-frame picture and its "fighter-"
    // strip, or the lookup throws.
    for (const char* name : {"rogue", "mage", "bat", "spider", "sporeling", "warden"}) {
        const std::string figureFile = std::string(name) + ".png";
        const std::string stripFile = "fighter-" + figureFile;
        const Canvas& figure = *pictures.at(figureFile);
        const Canvas& strip = *pictures.at(stripFile);
        checkSize(strip, stripFile, layouts::FighterFrames * figure.getWidth(), figure.getHeight());
        require(samePixels(strip.cropped(0, 0, figure.getWidth(), figure.getHeight()), figure),
                stripFile + " must start with " + figureFile);
    }
    // The loop only ties mage.png to its own strip, and no other check sets its size, so both
    // would pass at a wrong scale without this.
    checkSize(*pictures.at("mage.png"), "mage.png", figures::BattleFigureSize,
              figures::BattleFigureSize);
}

// A walk sheet holds four frames for each of the four facings in cells the
// size of the figure's one-frame picture; standing and facing the viewer,
// the figure is that picture.
void checkWalkSheets(const std::map<std::string, const Canvas*>& pictures) {
    // Each pair is a walk sheet and the one-frame picture it must agree with.
    const std::pair<std::string, std::string> walks[] = {
        {"walk-party.png", "skeleton-large.png"}, {"walk-bat.png", "map-bat.png"},
        {"walk-spider.png", "map-spider.png"},    {"walk-sporeling.png", "map-sporeling.png"},
        {"walk-warden.png", "map-warden.png"},
    };
    for (const auto& [walkFile, figureFile] : walks) {
        const Canvas& walk = *pictures.at(walkFile);
        const Canvas& figure = *pictures.at(figureFile);
        // This holds the figure to the exact cell size, which is stricter than the minimum
        // checkLayouts sets for skeleton-large.png.
        checkSize(figure, figureFile, layouts::WalkCellSize, layouts::WalkCellSize);
        checkSize(walk, walkFile, layouts::WalkFrames * figure.getWidth(),
                  layouts::WalkFacings * figure.getHeight());
        // Column 0 of the row facing down is the standing frame, so a change to the order of
        // frames or facings must keep the figure's pose there.
        const Canvas standing = walk.cropped(0, layouts::WalkFacingDown * figure.getHeight(),
                                             figure.getWidth(), figure.getHeight());
        require(samePixels(standing, figure),
                walkFile + " must show " + figureFile + " standing and facing down");
    }
}

void checkLayouts(const std::map<std::string, const Canvas*>& pictures) {
    // The return type is spelled out because a deduced one would drop the reference and copy the
    // whole picture on each call.
    const auto get = [&](const std::string& file) -> const Canvas& { return *pictures.at(file); };
    const Canvas& sheet = get("TileMap.png");
    // The width is exact but the height only a minimum, so the sheet may grow downwards. The sizes
    // in the messages are typed by hand and have to follow the constants.
    require(sheet.getWidth() == tiles::TilesPerRow * tiles::TileSize &&
                sheet.getHeight() >= tiles::SheetRows * tiles::TileSize,
            "TileMap.png must be 1024 wide and at least 960 high");
    require(get("rogue.png").getWidth() == get("bat.png").getWidth() &&
                get("rogue.png").getHeight() == get("bat.png").getHeight(),
            "rogue.png and bat.png must have the same size");
    const Canvas& figure = get("skeleton-large.png");
    // With the rectangle named in the message the picture must be at least 15 + 32 = 47 wide and
    // 13 + 36 = 49 high.
    require(figure.getWidth() >= figures::MapFigureLeft + figures::MapFigureWidth &&
                figure.getHeight() >= figures::MapFigureTop + figures::MapFigureHeight,
            "skeleton-large.png must hold the rectangle (15, 13, 32, 36)");
    require(get("target.png").getWidth() == 16, "target.png must be 16 wide");
    checkSize(get("fireball.png"), "fireball.png", 16, 16);
    checkSize(get("battle-background.png"), "battle-background.png", 640, 480);
    checkSize(get("game-over.png"), "game-over.png", 640, 480);
    checkSize(get("victory.png"), "victory.png", 640, 480);
    for (const char* file : {"spider.png", "sporeling.png"}) {
        checkSize(get(file), file, figures::BattleFigureSize, figures::BattleFigureSize);
    }
    for (const char* file : {"map-spider.png", "map-sporeling.png", "map-warden.png"}) {
        checkSize(get(file), file, figure.getWidth(), figure.getHeight());
    }
    checkSize(get("warden.png"), "warden.png", figures::GuardianFigureSize,
              figures::GuardianFigureSize);
    // This compares constants and no pixels, so only a changed constant can make it fail. On the
    // map the areas compared are 48 * 60 = 2880 and, for the others, 32 * 36 = 1152.
    require(figures::GuardianFigureSize > figures::BattleFigureSize &&
                figures::GuardianMapWidth * figures::GuardianMapHeight >
                    figures::MapFigureWidth * figures::MapFigureHeight,
            "the guardian must be drawn larger than the other figures");
    // The bounds come from skeleton-large.png, which is enough because map-warden.png was found to
    // have the same size above. The rectangle reaches to 8 + 48 = 56 across and 2 + 60 = 62 down.
    require(figures::GuardianMapLeft + figures::GuardianMapWidth <= figure.getWidth() &&
                figures::GuardianMapTop + figures::GuardianMapHeight <= figure.getHeight(),
            "map-warden.png must hold the rectangle (8, 2, 48, 60)");
    checkSize(get("equipment-menu.png"), "equipment-menu.png", 640, 480);
    checkSize(get("equipment-selected.png"), "equipment-selected.png", 314, 104);
    const Canvas& menu = get("menu.png");
    require(menu.getWidth() <= 640 && menu.getHeight() >= 2 * menus::MenuRow,
            "menu.png must hold two rows");
    // The highlight is measured against the menu as drawn, so a wider menu.png calls for an
    // equally widened highlight.
    checkSize(get("menu-selected.png"), "menu-selected.png", menu.getWidth() - 16, menus::MenuRow);
    const Canvas& mainMenu = get("main-menu.png");
    require(mainMenu.getWidth() == menu.getWidth() && mainMenu.getHeight() <= 480 &&
                mainMenu.getHeight() >= menus::MainMenuRows * menus::MenuRow,
            "main-menu.png must hold five rows in the window");
    checkItemSheet(get("items.png"));
    checkFighterStrips(pictures);
    checkWalkSheets(pictures);
    checkSize(get("spring.png"), "spring.png", layouts::SpringFrames * layouts::SpringFrameSize,
              layouts::SpringFrameSize);
}

} // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. The order of entries carries meaning for the texture ids, so add new pictures with care
// for it.
const std::vector<Artwork>& artworks() {
    static const std::vector<Artwork> list = {
        {"TileMap.png", tiles::tileSheet},
        {"skeleton-large.png", figures::mapFigure},
        {"bat.png", figures::bat},
        {"rogue.png", figures::rogue},
        {"target.png", figures::target},
        {"fireball.png", figures::fireball},
        {"battle-background.png", screens::battleBackground},
        {"game-over.png", screens::gameOver},
        {"menu.png", menus::menu},
        {"main-menu.png", menus::mainMenu},
        {"menu-selected.png", menus::menuSelected},
        {"equipment-menu.png", menus::equipmentMenu},
        {"equipment-selected.png", menus::equipmentSelected},
        {"spider.png", figures::spider},
        {"map-spider.png", figures::spiderMapFigure},
        {"sporeling.png", figures::sporeling},
        {"map-sporeling.png", figures::sporelingMapFigure},
        {"warden.png", figures::warden},
        {"map-warden.png", figures::wardenMapFigure},
        {"victory.png", screens::victory},
        {"items.png", items::itemSheet},
        {"fighter-rogue.png", figures::rogueFighter},
        {"mage.png", figures::mage},
        {"fighter-mage.png", figures::mageFighter},
        {"fighter-bat.png", figures::batFighter},
        {"fighter-spider.png", figures::spiderFighter},
        {"fighter-sporeling.png", figures::sporelingFighter},
        {"fighter-warden.png", figures::wardenFighter},
        {"spring.png", spring::spring},
        {"walk-party.png", figures::partyWalk},
        {"map-bat.png", figures::batMapFigure},
        {"walk-bat.png", figures::batWalk},
        {"walk-spider.png", figures::spiderWalk},
        {"walk-sporeling.png", figures::sporelingWalk},
        {"walk-warden.png", figures::wardenWalk},
    };
    return list;
}

std::vector<std::pair<std::string, Canvas>> drawArtworks() {
    std::vector<std::pair<std::string, Canvas>> drawn;
    for (const Artwork& artwork : artworks()) {
        drawn.emplace_back(artwork.file, artwork.draw());
    }
    // The map points into drawn, so drawn must not grow or be moved while the map is in use.
    std::map<std::string, const Canvas*> byFile;
    for (const auto& [file, picture] : drawn) {
        // The binding refers to the element itself, not to a copy, so the address outlives the
        // loop. If two entries shared a file name, the later one alone would be checked.
        byFile[file] = &picture;
    }
    checkLayouts(byFile);
    return drawn;
}

} // namespace art

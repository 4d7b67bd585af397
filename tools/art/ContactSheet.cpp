/*
 * Lays out one tall picture that shows the artwork in sections, each under a heading. contactSheet
 * owns the canvas and a y cursor that is passed by reference: each section starts at y and must
 * leave it below what it drew, or the next one would paint over it. Pictures are drawn on a
 * checkerboard or a plain ground, with labels beside or below them. The sheet is cropped at the
 * end to the height the cursor reached.
 */
#include "ContactSheet.h"

#include "Artwork.h"
#include "Palette.h"
#include "PixelFont.h"
#include "TileSheet.h"

#include <algorithm>

namespace art {

namespace {

constexpr int SheetWidth = 1720;
constexpr int Margin = 16;
const sf::Color Backdrop{24, 24, 28};
const sf::Color Label{220, 220, 210};

// A dark checkerboard, so that transparent pixels show as such.
void checker(Canvas& canvas, int x, int y, int w, int h) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Squares of 8 pixels, counted from the patch's own corner, so each patch begins with
            // the darker shade wherever it stands.
            const bool odd = ((i / 8) + (j / 8)) % 2 == 1;
            canvas.set(x + i, y + j, odd ? sf::Color(44, 44, 50) : sf::Color(34, 34, 40));
        }
    }
}

void heading(Canvas& sheet, const std::string& text, int& y) {
    font::drawText(sheet, text, Margin, y, Label, 2);
    y += 24;
}

void drawUsedTiles(Canvas& sheet, int& y) {
    heading(sheet, "USED TILES (*3)", y);
    const int cellWidth = 150;
    const int cellHeight = 112;
    // (1720 - 32) / 150 gives 11 columns, so tile number 11, counted from 0, opens the second row.
    const int columns = (SheetWidth - 2 * Margin) / cellWidth;
    int n = 0;
    for (const tiles::UsedTile& tile : tiles::usedTiles()) {
        const int x = Margin + (n % columns) * cellWidth;
        const int top = y + (n / columns) * cellHeight;
        checker(sheet, x, top, 96, 96);
        sheet.draw(tiles::drawTile(tile.index).scaled(3), x, top);
        font::drawText(sheet, std::to_string(tile.index), x + 102, top + 2, palette::Yellow, 2);
        ++n;
    }
    // Rounds the row count up: 12 tiles take (12 + 10) / 11 = 2 rows, and none take 0.
    y += ((n + columns - 1) / columns) * cellHeight + 8;
}

void drawPictures(Canvas& sheet, int& y) {
    heading(sheet, "PICTURES (*1, SMALL ONES ALSO *3)", y);
    int x = Margin;
    int rowHeight = 0;
    for (const Artwork& artwork : artworks()) {
        // The tile sheet is left out here because drawTileSheet gives it a section of its own.
        if (artwork.file == "TileMap.png") {
            continue;
        }
        const Canvas picture = artwork.draw();
        const bool small = picture.getWidth() <= 64;
        // A small picture needs room for itself, a gap of 8 and its tripled copy. At 32 by 32 that
        // is w = 136 and h = 96 + 14 = 110; the copy starts 40 to the right and ends at 136.
        const int w = small ? picture.getWidth() * 4 + 8 : picture.getWidth();
        const int h = (small ? picture.getHeight() * 3 : picture.getHeight()) + 14;
        // Wraps before drawing, by the height of the tallest entry in the row just finished. A
        // picture wider than the sheet still goes at the margin and is cut off at the edge.
        if (x + w > SheetWidth - Margin) {
            x = Margin;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        checker(sheet, x, y, picture.getWidth(), picture.getHeight());
        sheet.draw(picture, x, y);
        if (small) {
            const int bigX = x + picture.getWidth() + 8;
            checker(sheet, bigX, y, picture.getWidth() * 3, picture.getHeight() * 3);
            sheet.draw(picture.scaled(3), bigX, y);
        }
        font::drawText(sheet, artwork.file, x, y + h - 10, Label);
        // A file name can be wider than its picture, so the larger of the two widths keeps labels
        // from running into the next entry.
        x += std::max(w, font::textWidth(artwork.file)) + 16;
        rowHeight = std::max(rowHeight, h);
    }
    // The loop adds a row's height only when it wraps, so the last row is added here.
    y += rowHeight + 12;
}

bool holdsFrames(const std::string& file) {
    // Searching backwards from position 0 can match only at the start, which makes rfind a prefix
    // test.
    return file.rfind("walk-", 0) == 0 || file.rfind("fighter-", 0) == 0 || file == "spring.png" ||
           file == "items.png";
}

// The pictures of many frames or icons at twice their size, as the game shows
// the fighters; the icons on the parchment of the panels that show them.
void drawFrameSheets(Canvas& sheet, int& y) {
    heading(sheet, "FRAMES AND ICONS (*2)", y);
    int x = Margin;
    int rowHeight = 0;
    for (const Artwork& artwork : artworks()) {
        if (!holdsFrames(artwork.file)) {
            continue;
        }
        // Scaled first, so that the wrapping and the row height below work with the doubled size.
        const Canvas picture = artwork.draw().scaled(2);
        if (x + picture.getWidth() > SheetWidth - Margin) {
            x = Margin;
            y += rowHeight + 12;
            rowHeight = 0;
        }
        if (artwork.file == "items.png") {
            sheet.fillRect(x, y, picture.getWidth(), picture.getHeight(), palette::Parch3);
        } else {
            checker(sheet, x, y, picture.getWidth(), picture.getHeight());
        }
        sheet.draw(picture, x, y);
        font::drawText(sheet, artwork.file, x, y + picture.getHeight() + 4, Label);
        x += picture.getWidth() + 16;
        rowHeight = std::max(rowHeight, picture.getHeight() + 14);
    }
    y += rowHeight + 12;
}

void drawTileSheet(Canvas& sheet, int& y) {
    heading(sheet, "TILEMAP.PNG (*1)", y);
    const Canvas tileSheet = tiles::tileSheet();
    checker(sheet, Margin, y, tileSheet.getWidth(), tileSheet.getHeight());
    sheet.draw(tileSheet, Margin, y);
    y += tileSheet.getHeight() + 12;
}

void drawPalette(Canvas& sheet, int& y) {
    heading(sheet, "PALETTE", y);
    int n = 0;
    for (const palette::Swatch& swatch : palette::swatches()) {
        const int x = Margin + (n % 10) * 120;
        const int top = y + (n / 10) * 40;
        checker(sheet, x, top, 32, 32);
        // Blended rather than filled, so that a translucent swatch lets the checkerboard show
        // through.
        sheet.blendRect(x, top, 32, 32, swatch.colour);
        font::drawText(sheet, swatch.name, x + 38, top + 12, Label);
        ++n;
    }
    // Ten swatches to a row, rounded up: 23 of them take 32 / 10 = 3 rows, which moves y by 128.
    y += ((n + 9) / 10) * 40 + 8;
}

} // namespace

Canvas contactSheet() {
    // The height is a working limit: all sections must end within 8000 rows, because anything
    // painted lower is dropped by Canvas::set.
    Canvas sheet(SheetWidth, 8000, Backdrop);
    int y = Margin;
    drawUsedTiles(sheet, y);
    drawPictures(sheet, y);
    drawFrameSheets(sheet, y);
    drawPalette(sheet, y);
    drawTileSheet(sheet, y);
    // The cursor stands below the last section, so this cuts off the unused rows and keeps a
    // margin.
    return sheet.cropped(0, 0, SheetWidth, y + Margin);
}

} // namespace art

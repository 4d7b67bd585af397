// cavecrawl-level: prints (and optionally draws) the dungeon level of a seed,
// generated and dressed exactly as the game does it.
#include "LevelOptions.h"
#include "LevelPicture.h"
#include "PreviewLevel.h"

#include "core/GenericException.h"
#include "core/StreamRedirect.h"

#include <SFML/Graphics/Image.hpp>

#include <iostream>
#include <memory>
#include <string>

namespace {

const unsigned sheetWidth = 1024;

// The tile sheet for the picture, or nothing after reporting why not.
std::unique_ptr<sf::Image> loadSheet(const std::string& path) {
    auto sheet = std::make_unique<sf::Image>();
    // The file is decoded here, ahead of level generation, so a bad path ends the run before
    // anything is printed.
    if (!sheet->loadFromFile(path)) {
        std::cerr << "cavecrawl-level: could not load the tile sheet " << path << '\n';
        return nullptr;
    }
    if (sheet->getSize().x != sheetWidth) {
        std::cerr << "cavecrawl-level: the tile sheet " << path << " is " << sheet->getSize().x
                  << " pixels wide instead of " << sheetWidth << '\n';
        return nullptr;
    }
    return sheet;
}

std::unique_ptr<PreviewLevel> buildLevel(const LevelOptions& options) {
    // It lives until the function returns, by either path, so the generator's progress lines stay
    // out of standard output while the level printed later by main still goes there.
    const StreamRedirect progressToErrors(std::cout, std::cerr);
    try {
        return std::make_unique<PreviewLevel>(options.width, options.height, options.seed);
    } catch (const GenericException& error) {
        std::cerr << "cavecrawl-level: " << error.what() << '\n';
        return nullptr;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<LevelOptions> options = LevelOptions::parse(argc, argv, problem);
    // A bad command line exits with 2; a sheet, level or picture that fails exits with 1.
    if (!options) {
        std::cerr << "cavecrawl-level: " << problem << '\n' << LevelOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << LevelOptions::usage();
        return 0;
    }
    std::unique_ptr<sf::Image> sheet;
    // The sheet is loaded only when a picture was asked for, so a null sheet past this point means
    // text output alone.
    if (!options->pngFile.empty() && !(sheet = loadSheet(options->tileSheet))) {
        return 1;
    }
    const std::unique_ptr<PreviewLevel> level = buildLevel(*options);
    if (!level) {
        return 1;
    }
    // Printed and flushed before the picture is drawn, so the description is already out if saving
    // the image fails.
    std::cout << level->describe() << std::flush;
    if (sheet) {
        const LevelPicture picture(level->getMap(), *sheet);
        if (!picture.getImage().saveToFile(options->pngFile)) {
            std::cerr << "cavecrawl-level: could not write " << options->pngFile << '\n';
            return 1;
        }
    }
    return 0;
}

// Draws every picture of Cave Crawl into PNG files.
//
//   cavecrawl-art OUTPUT_DIR               every picture of assets/texture
//   cavecrawl-art --contact-sheet FILE     one review sheet of everything
//   cavecrawl-art --preview DIR            mock-ups of the screens at 1x
#include "Artwork.h"
#include "ContactSheet.h"
#include "Preview.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

void writeArtwork(const std::string& directory) {
    std::filesystem::create_directories(directory);
    for (const auto& [file, picture] : art::drawArtworks()) {
        const std::string path = directory + "/" + file;
        if (!picture.saveToFile(path)) {
            throw std::runtime_error("could not write " + path);
        }
    }
}

int usage(const char* program) {
    std::cerr << "usage: " << program << " OUTPUT_DIR\n"
              << "       " << program << " --contact-sheet FILE\n"
              << "       " << program << " --preview DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if (argc == 2 && !first.empty() && first[0] != '-') {
            writeArtwork(first);
        } else if (argc == 3 && first == "--contact-sheet") {
            if (!art::contactSheet().saveToFile(argv[2])) {
                throw std::runtime_error(std::string("could not write ") + argv[2]);
            }
        } else if (argc == 3 && first == "--preview") {
            std::filesystem::create_directories(argv[2]);
            art::writePreviews(argv[2]);
        } else {
            return usage(argv[0]);
        }
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

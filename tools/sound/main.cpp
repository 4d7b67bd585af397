// Synthesises every sound of Cave Crawl into WAV files.
//
//   cavecrawl-sound OUTPUT_DIR         the sounds of assets/sound
//   cavecrawl-sound --waveforms DIR    a PNG picture of each, for review
//
// The sounds and their file names are listed in SoundCatalogue.h.
#include "SoundCatalogue.h"
#include "WavFile.h"
#include "Waveform.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

void writeSounds(const std::string& directory) {
    std::filesystem::create_directories(directory);
    for (const sound::RenderedSound& rendered : sound::renderSounds()) {
        sound::writeWav(directory + "/" + rendered.file, rendered.samples, sound::SampleRate);
    }
}

void writeWaveforms(const std::string& directory) {
    std::filesystem::create_directories(directory);
    for (const sound::RenderedSound& rendered : sound::renderSounds()) {
        const std::string name = std::filesystem::path(rendered.file).stem().string();
        const std::string path = directory + "/" + name + ".png";
        if (!sound::drawWaveform(rendered.samples, rendered.kind).saveToFile(path)) {
            throw std::runtime_error("could not write " + path);
        }
    }
}

int usage(const char* program) {
    std::cerr << "usage: " << program << " OUTPUT_DIR\n"
              << "       " << program << " --waveforms DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::string first = argc > 1 ? argv[1] : "";
        if (argc == 2 && !first.empty() && first[0] != '-') {
            writeSounds(first);
        } else if (argc == 3 && first == "--waveforms") {
            writeWaveforms(argv[2]);
        } else {
            return usage(argv[0]);
        }
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

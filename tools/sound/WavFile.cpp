/*
 * Builds a complete WAV file in memory and then writes it in one go. Numbers pass through one
 * helper that splits them by shifting, so the bytes do not depend on the byte order of the
 * machine.
 */
#include "WavFile.h"

#include <fstream>
#include <stdexcept>

namespace sound {

namespace {

void putLittleEndian(std::string& bytes, std::uint32_t value, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        // Lowest byte first: 0x1234 in two bytes becomes 34 12.
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t Channels = 1;
    constexpr std::uint32_t BytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string bytes = "RIFF";
    // Counts what follows this field, the 44-byte header less its first 8 bytes, plus the samples:
    // 42 for three samples.
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(bytes, 16, 4); // the size of the format chunk
    putLittleEndian(bytes, 1, 2);  // integer PCM
    putLittleEndian(bytes, Channels, 2);
    putLittleEndian(bytes, rate, 4);
    // Bytes per second, 44100 at a rate of 22050.
    putLittleEndian(bytes, rate * Channels * BytesPerSample, 4);
    putLittleEndian(bytes, Channels * BytesPerSample, 2);
    putLittleEndian(bytes, 8 * BytesPerSample, 2);
    bytes += "data";
    putLittleEndian(bytes, dataBytes, 4);
    for (std::int16_t sample : samples) {
        putLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    return bytes;
}

void writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = encodeWav(samples, sampleRate);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed opening too, since writing to an unopened stream marks it as failed. The
    // directory must already exist.
    if (!file) {
        throw std::runtime_error("could not write " + path);
    }
}

} // namespace sound

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sound {

// The bytes of a RIFF/WAVE file of mono 16-bit PCM: the 44-byte header and
// the samples, little-endian, with nothing else (no date, no tool name), so
// that the same samples always give the same file.
std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

void writeWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace sound

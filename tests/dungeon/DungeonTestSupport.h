#pragma once

#include "core/StreamRedirect.h"
#include "dungeon/Map.h"
#include "dungeon/MapGenerator.h"

#include <iostream>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace dungeontest {

// A map drawn as text, top row first: '#' wall, '.' open floor, 'o' floor
// under an object (terrain 3).
// A fixed scattering of numbers, the same on every run.
inline std::uint32_t scatter(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352du;
    value ^= value >> 15;
    value *= 0x846ca68bu;
    return value ^ (value >> 16);
}

inline std::unique_ptr<Map> mapFrom(const std::vector<std::string>& rows) {
    auto map = std::make_unique<Map>(static_cast<unsigned>(rows.at(0).size()),
                                     static_cast<unsigned>(rows.size()));
    for (unsigned y = 0; y < rows.size(); ++y) {
        for (unsigned x = 0; x < rows[y].size(); ++x) {
            const char symbol = rows[y][x];
            map->setTile(x, y, symbol == '.' ? 1 : symbol == 'o' ? 3 : 0);
        }
    }
    return map;
}

// The map's terrain in the notation of mapFrom.
inline std::vector<std::string> terrainOf(const Map& map) {
    std::vector<std::string> rows(map.getHeight(), std::string(map.getWidth(), '#'));
    for (unsigned y = 0; y < map.getHeight(); ++y) {
        for (unsigned x = 0; x < map.getWidth(); ++x) {
            const int tile = map.getTile(x, y);
            rows[y][x] = tile == 1 ? '.' : tile == 3 ? 'o' : '#';
        }
    }
    return rows;
}

// The number of four-way connected regions of cells for which `inside` holds.
template <typename Inside> int countRegions(const Map& map, Inside inside) {
    const int width = static_cast<int>(map.getWidth());
    const int height = static_cast<int>(map.getHeight());
    std::vector<std::vector<bool>> seen(width, std::vector<bool>(height, false));
    int regions = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (seen[x][y] || !inside(x, y)) {
                continue;
            }
            ++regions;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[x][y] = true;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                const std::pair<int, int> next[4] = {
                    {cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height && !seen[nx][ny] &&
                        inside(nx, ny)) {
                        seen[nx][ny] = true;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
        }
    }
    return regions;
}

// Generates a level the way a dungeon level does, up to its start and end.
inline void generateLevel(Map& map, int seed) {
    const StreamRedirect quiet(std::cout);
    MapGenerator(map, seed).generateLevel();
}

} // namespace dungeontest

#include "core/StreamRedirect.h"
#include "dungeon/Map.h"
#include "dungeon/MapFillDungeon.h"
#include "dungeon/MapGenerator.h"
#include "dungeon/TileMap.h"

#include <SFML/Graphics/Color.hpp>
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

// One dungeon level as the game builds it: generation, rooms, start and end,
// the four fill passes, the stairs and the five tile maps (vertex arrays
// only; no texture, so no display is needed).
void DungeonLevel30x30(benchmark::State& state) {
    const StreamRedirect quiet(std::cout);
    int seed = 1;
    for (auto _ : state) {
        Map map(30, 30);
        MapGenerator generator(map, seed++);
        map.setLayerCount(5);
        generator.generateLevel();
        MapFillDungeon(map).dressLevel();
        TileMap tileMaps[5];
        for (unsigned layer = 0; layer < 5; ++layer) {
            const sf::Color colour(255, 255, 255, layer == 3 ? 220 : 255);
            map.loadTileMap(tileMaps[layer], layer, colour);
        }
        benchmark::DoNotOptimize(tileMaps[0].getVertices().getVertexCount());
    }
}
BENCHMARK(DungeonLevel30x30)->Unit(benchmark::kMicrosecond);

} // namespace

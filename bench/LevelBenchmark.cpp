#include "core/StreamRedirect.h"
#include "dungeon/LevelBuilder.h"
#include "dungeon/Map.h"
#include "dungeon/MapGenerator.h"
#include "dungeon/TileMap.h"

#include <SFML/Graphics/Color.hpp>
#include <benchmark/benchmark.h>

#include <iostream>
#include <sstream>

namespace {

// One dungeon level as the game builds it: generation, rooms, start and end,
// the four fill passes, the stairs, the chest and the five tile maps (vertex arrays
// only; no texture, so no display is needed).
void DungeonLevel30x30(benchmark::State& state) {
    const StreamRedirect quiet(std::cout);
    int seed = 1;
    for (auto _ : state) {
        Map map(30, 30);
        LevelBuilder builder(map, seed++);
        builder.build();
        builder.addChest();
        TileMap tileMaps[MapFillDungeon::LayerCount];
        for (unsigned layer = 0; layer < MapFillDungeon::LayerCount; ++layer) {
            LevelBuilder::loadTileMap(map, tileMaps[layer], layer);
        }
        benchmark::DoNotOptimize(tileMaps[0].getVertices().getVertexCount());
    }
}
BENCHMARK(DungeonLevel30x30)->Unit(benchmark::kMicrosecond);

} // namespace

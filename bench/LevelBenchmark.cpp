#include "core/StreamRedirect.h"
#include "dungeon/LevelBuilder.h"
#include "dungeon/Map.h"
#include "dungeon/MapGenerator.h"
#include "dungeon/TileMap.h"

#include <SFML/Graphics/Color.hpp>
#include <benchmark/benchmark.h>

#include <cstdint>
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

// A large cave: generateLarge and findRooms, n cells a side. The cost should
// grow with the number of cells, so the time per cell stays about flat.
void LargeCave(benchmark::State& state) {
    const StreamRedirect quiet(std::cout);
    const auto side = static_cast<unsigned>(state.range(0));
    int seed = 1;
    for (auto _ : state) {
        Map map(side, side);
        MapGenerator generator(map, seed++);
        generator.generateLarge(0.45f);
        generator.findRooms();
        benchmark::DoNotOptimize(map.getRooms().size());
    }
    state.SetComplexityN(static_cast<std::int64_t>(side) * side);
    state.counters["ns/cell"] = benchmark::Counter(static_cast<double>(side) * side,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(LargeCave)
    ->Arg(256)
    ->Arg(512)
    ->Arg(1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

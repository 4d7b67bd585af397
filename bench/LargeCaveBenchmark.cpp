#include "core/Random.h"
#include "core/StreamRedirect.h"
#include "dungeon/Map.h"
#include "dungeon/MapGenerator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <new>

// Every heap allocation of the benchmark program goes through the counters
// below, so that a benchmark can report the most memory it held at once.
namespace {

std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

void* allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) {
        throw std::bad_alloc();
    }
    liveBytes += malloc_usable_size(block);
    peakBytes = std::max(peakBytes, liveBytes);
    return block;
}

void release(void* block) noexcept {
    if (block) {
        liveBytes -= malloc_usable_size(block);
        std::free(block);
    }
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new[](std::size_t size) {
    return allocate(size);
}

void operator delete(void* block) noexcept {
    release(block);
}

void operator delete[](void* block) noexcept {
    release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}

namespace {

// A large cave: generateLarge and findRooms, n cells a side. Reported per
// cell: the time, the most heap memory held at once (map and generator
// included), and the number of draws from the random sequence, which the
// level's layout fixes whatever the implementation. The draws grow faster
// than the cells, but most of them can be jumped over in a few dozen steps;
// "worked draws/cell" counts the others, each of which costs a step of work.
void LargeCave(benchmark::State& state) {
    const StreamRedirect quiet(std::cout);
    const auto side = static_cast<unsigned>(state.range(0));
    const double cells = static_cast<double>(side) * side;
    int seed = 1;
    std::size_t peak = 0;
    std::uint64_t draws = 0;
    std::uint64_t jumped = 0;
    for (auto _ : state) {
        const std::size_t before = liveBytes;
        peakBytes = liveBytes;
        const std::uint64_t firstDraw = Random::getDrawCount();
        const std::uint64_t firstJumped = Random::getJumpedCount();
        {
            Map map(side, side);
            MapGenerator generator(map, seed++);
            generator.generateLarge(0.45f);
            generator.findRooms();
            benchmark::DoNotOptimize(map.getRooms().size());
        }
        draws += Random::getDrawCount() - firstDraw;
        jumped += Random::getJumpedCount() - firstJumped;
        peak = std::max(peak, peakBytes - before);
    }
    state.SetComplexityN(static_cast<std::int64_t>(cells));
    state.counters["ns/cell"] = benchmark::Counter(
        cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["bytes/cell"] = static_cast<double>(peak) / cells;
    const double cellsMade = cells * static_cast<double>(state.iterations());
    state.counters["draws/cell"] = static_cast<double>(draws) / cellsMade;
    state.counters["worked draws/cell"] = static_cast<double>(draws - jumped) / cellsMade;
}
BENCHMARK(LargeCave)
    ->Arg(256)
    ->Arg(1024)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

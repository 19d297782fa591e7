// map_layout_bench: how long the disk map's layout takes to build and how much memory the build holds at its
// peak, for generated trees of 100,000 and 300,000 nodes (balanced, 60 children per folder), a 300-level
// chain and a folder of 4,000 entries. Beside each build, a deep copy of the same tree (what the app makes
// of the report's tree before it builds) is timed as the reference on the same machine in the same run.
// Counters: `arcs`, `peak_bytes` (the most heap bytes the build held at once, its result included) and
// `bytes_per_arc`. Run on one core: `taskset -c 2 build/bench/map_layout_bench`.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "map/sunburst_layout.h"

using namespace corvalen;

// Heap accounting for the peak-memory counters: every allocation records its size in a header in front.
namespace {

std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> peakBytes{0};
constexpr size_t kHeader = alignof(std::max_align_t);

void* allocate(size_t size) {
    auto* block = static_cast<char*>(std::malloc(size + kHeader));
    if (!block) throw std::bad_alloc();
    *reinterpret_cast<size_t*>(block) = size;
    int64_t live = liveBytes.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed) +
                   static_cast<int64_t>(size);
    int64_t peak = peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
    return block + kHeader;
}

void release(void* pointer) noexcept {
    if (!pointer) return;
    char* block = static_cast<char*>(pointer) - kHeader;
    liveBytes.fetch_sub(static_cast<int64_t>(*reinterpret_cast<size_t*>(block)), std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(size_t size) {
    return allocate(size);
}
void* operator new[](size_t size) {
    return allocate(size);
}
void operator delete(void* pointer) noexcept {
    release(pointer);
}
void operator delete[](void* pointer) noexcept {
    release(pointer);
}
void operator delete(void* pointer, size_t) noexcept {
    release(pointer);
}
void operator delete[](void* pointer, size_t) noexcept {
    release(pointer);
}

namespace {

// Names of assorted lengths as a home folder has them, from "a-17" to long bundle identifiers and hashes.
std::string nameOf(size_t k) {
    static const std::array<const char*, 8> stems = {"a",
                                                     "src",
                                                     "index.js",
                                                     "node_modules",
                                                     "Application Support",
                                                     "com.example.cache.blob",
                                                     "f3a9c1d27e5b4a68c0d1e2f3",
                                                     "IMG_2041.HEIC"};
    return std::string(stems[k % stems.size()]) + "-" + std::to_string(k);
}

// A balanced tree of `count` nodes where node k has the children 60k + 1 ... 60k + 60 (while below count):
// folders above, files of 1 B to 10 MB at the leaves (one in fifty empty).
DiskNode balancedNode(size_t k, size_t count, std::mt19937_64& rng) {
    DiskNode node(nameOf(k), 0, 0, 0, DiskNode::Kind::folder, {});
    size_t first = 60 * k + 1;
    if (first >= count) {
        node.kind = DiskNode::Kind::file;
        node.size = rng() % 50 == 0 ? 0 : static_cast<int64_t>(1 + rng() % 10'000'000);
        return node;
    }
    for (size_t c = first; c < first + 60 && c < count; ++c) {
        node.children.push_back(balancedNode(c, count, rng));
        node.size += node.children.back().size;
    }
    return node;
}

DiskNode balancedTree(size_t count) {
    std::mt19937_64 rng(count);
    return balancedNode(0, count, rng);
}

DiskNode chainTree(int levels) {
    DiskNode bottom(nameOf(0), 4096, 1, 0, DiskNode::Kind::file, {});
    for (int i = 1; i < levels; ++i) {
        DiskNode above(nameOf(static_cast<size_t>(i)), bottom.size + 4096, 0, 0, DiskNode::Kind::folder, {});
        above.children.push_back(std::move(bottom));
        bottom = std::move(above);
    }
    return bottom;
}

DiskNode wideFolder(size_t children) {
    std::mt19937_64 rng(children);
    DiskNode folder("wide", 0, 0, 0, DiskNode::Kind::folder, {});
    for (size_t k = 0; k < children; ++k) {
        folder.children.emplace_back(nameOf(k), static_cast<int64_t>(rng() % 100'000'000), 1, 0,
                                     DiskNode::Kind::file, std::vector<DiskNode>{});
        folder.size += folder.children.back().size;
    }
    return folder;
}

size_t nodeCount(const DiskNode& node) {
    size_t count = 1;
    for (const auto& child : node.children) count += nodeCount(child);
    return count;
}

const DiskNode& treeFor(int which) {
    static const std::array<DiskNode, 4> trees = {balancedTree(100'000), balancedTree(300'000),
                                                  chainTree(300), wideFolder(4'000)};
    return trees[static_cast<size_t>(which)];
}

const char* labelFor(int which) {
    static const std::array<const char*, 4> labels = {"balanced 100k", "balanced 300k", "chain 300",
                                                      "folder 4000"};
    return labels[static_cast<size_t>(which)];
}

void BM_BuildLayout(benchmark::State& state) {
    const DiskNode& tree = treeFor(static_cast<int>(state.range(0)));
    int64_t peak = 0;
    int32_t arcs = 0;
    for (auto _ : state) {
        int64_t before = liveBytes.load();
        peakBytes.store(before);
        SunburstLayout layout(tree);
        benchmark::DoNotOptimize(layout);
        peak = peakBytes.load() - before;
        arcs = layout.count();
    }
    state.SetLabel(labelFor(static_cast<int>(state.range(0))));
    state.counters["arcs"] = arcs;
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["bytes_per_arc"] = static_cast<double>(peak) / arcs;
}

void BM_CopyTree(benchmark::State& state) {
    const DiskNode& tree = treeFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DiskNode copy = tree;
        benchmark::DoNotOptimize(copy);
    }
    state.SetLabel(labelFor(static_cast<int>(state.range(0))));
    state.counters["nodes"] = static_cast<double>(nodeCount(tree));
}

// What the child list and the blocks view ask of a built layout, on the folder of 4,000 entries.
void BM_SizedChildren(benchmark::State& state) {
    SunburstLayout layout(treeFor(3));
    for (auto _ : state) benchmark::DoNotOptimize(layout.sizedChildren(0, 160));
}

void BM_IndexOfDeepPath(benchmark::State& state) {
    SunburstLayout layout(treeFor(1));
    std::string path = layout.path(layout.count() - 1);
    for (auto _ : state) benchmark::DoNotOptimize(layout.indexOf(path));
}

}  // namespace

BENCHMARK(BM_BuildLayout)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyTree)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SizedChildren)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexOfDeepPath)->Unit(benchmark::kMicrosecond);

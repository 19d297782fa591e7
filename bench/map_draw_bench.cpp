// map_draw_bench [--runs N]: the Disk Map's drawing work on a generated layout of 100,000 arcs (folders of
// uneven fan-out and sizes spread over five orders of magnitude, as a real disk's are), on the calling
// thread alone:
//   - a scripted zoom in, level by level down the largest folders, then out again, and a jump four levels
//     down and back, each zoom 30 frames of the 500 ms ease-in-out window: every frame is the rings item's
//     whole work for a 1000 x 1000 area, the visible-arc walk, the triangles of the arcs and their copy
//     into a scene-graph geometry (the GPU's drawing of that geometry is not the CPU's);
//   - the hit test, at random points of the same area, at the root and three levels down;
//   - the blocks' layout for a folder of 160 tiles of 60 blocks each: the tiles and every tile's blocks from
//     an empty cache, as after a zoom, with the draw plan.
// Prints one JSON line, then a table of each figure beside its budget. Run on one core:
// `taskset -c 2 build/bench/map_draw_bench`.
#include <QCoreApplication>
#include <QEasingCurve>
#include <QSGGeometry>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "map/sunburst_layout.h"
#include "pages/map_blocks.h"
#include "pages/map_ring_mesh.h"
#include "pages/map_rings.h"

using namespace corvalen;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    std::vector<double> values;

    void add(double value) { values.push_back(value); }
    double at(double quantile) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        const auto k = static_cast<size_t>(quantile * static_cast<double>(values.size() - 1) + 0.5);
        return values[std::min(k, values.size() - 1)];
    }
    double median() { return at(0.5); }
    double p95() { return at(0.95); }
    double max() { return at(1.0); }
};

// A tree of `total` nodes: each folder gets between 2 and 60 entries (most get a few, some many), a
// quarter of them folders again, the files' sizes log-normal around 1 MB.
DiskNode generate(int total, std::mt19937_64& random) {
    std::lognormal_distribution<double> fileSize(13.8, 2.3);
    std::geometric_distribution<int> fanOut(0.12);
    std::bernoulli_distribution isFolder(0.25);
    DiskNode root("/", 0, 0, 0, DiskNode::Kind::folder, {});
    int made = 1;
    // Breadth first over the folders made so far, so that the budget spreads over the levels.
    std::vector<std::vector<size_t>> paths{{}};
    for (size_t next = 0; next < paths.size() && made < total; ++next) {
        DiskNode* folder = &root;
        for (size_t step : paths[next]) folder = &folder->children[step];
        const int entries = std::min({2 + fanOut(random), 60, total - made});
        folder->children.reserve(static_cast<size_t>(entries));
        for (int k = 0; k < entries; ++k) {
            const bool sub = isFolder(random) && paths[next].size() < 14;
            folder->children.emplace_back(
                "entry-" + std::to_string(made), sub ? 0 : 4096 + static_cast<int64_t>(fileSize(random)), 1,
                0, sub ? DiskNode::Kind::folder : DiskNode::Kind::file, std::vector<DiskNode>{});
            ++made;
            if (sub) {
                auto path = paths[next];
                path.push_back(static_cast<size_t>(k));
                paths.push_back(std::move(path));
            }
        }
    }
    // Sizes bottom-up: a folder holds what is inside it.
    struct Sum {
        static int64_t of(DiskNode& node) {
            if (node.kind != DiskNode::Kind::folder) return node.size;
            int64_t size = 0;
            for (DiskNode& child : node.children) size += of(child);
            node.size = size;
            return size;
        }
    };
    Sum::of(root);
    return root;
}

// The largest child that has children of its own, or -1.
int32_t largestFolder(const SunburstLayout& layout, int32_t index) {
    for (int32_t child : layout.sizedChildren(index, 60)) {
        if (layout.arcs()[static_cast<size_t>(child)].end > child + 1) return child;
    }
    return -1;
}

RingWindow between(const RingWindow& a, const RingWindow& b, double t) {
    return {a.x0 + (b.x0 - a.x0) * t, a.x1 + (b.x1 - a.x1) * t, a.depth + (b.depth - a.depth) * t};
}

// A folder of 160 folders of 60 files each, and some smaller entries besides.
SunburstLayout blocksLayout() {
    std::vector<DiskNode> tiles;
    for (int t = 0; t < 170; ++t) {
        std::vector<DiskNode> blocks;
        for (int b = 0; b < 70; ++b)
            blocks.emplace_back("block-" + std::to_string(b), 1'000'000 + 37'000 * ((t * 7 + b * 13) % 97), 1,
                                0, DiskNode::Kind::file, std::vector<DiskNode>{});
        int64_t size = 0;
        for (const auto& block : blocks) size += block.size;
        tiles.emplace_back("tile-" + std::to_string(t), size, 1, 0, DiskNode::Kind::folder,
                           std::move(blocks));
    }
    int64_t size = 0;
    for (const auto& tile : tiles) size += tile.size;
    return SunburstLayout(DiskNode("/", size, 1, 0, DiskNode::Kind::folder, std::move(tiles)));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));

    std::mt19937_64 random(20250612);
    const SunburstLayout layout(generate(100'000, random));
    const double side = 1000;
    const RingGeometry geometry = RingGeometry::of(side, side);

    // The script: the windows the zoom animations go through, with the focus each one colours by.
    struct Zoom {
        int32_t from;
        int32_t to;
    };
    std::vector<int32_t> path{0};
    for (int32_t next = largestFolder(layout, 0); next > 0 && path.size() < 8;
         next = largestFolder(layout, next))
        path.push_back(next);
    std::vector<Zoom> zooms;
    for (size_t k = 1; k < path.size(); ++k) zooms.push_back({path[k - 1], path[k]});
    for (size_t k = path.size() - 1; k > 0; --k) zooms.push_back({path[k], path[k - 1]});
    if (path.size() > 4) {
        zooms.push_back({0, path[4]});
        zooms.push_back({path[4], 0});
    }
    QEasingCurve ease(QEasingCurve::BezierSpline);
    ease.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    constexpr int kFrames = 30;

    Figures walk, mesh, frame, hits, blocks;
    size_t mostArcs = 0, mostVertices = 0;
    std::vector<RingArc> arcs;
    RingMesh triangles;
    QSGGeometry target(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0, QSGGeometry::UnsignedIntType);
    for (int run = 0; run < runs; ++run) {
        for (const Zoom& zoom : zooms) {
            const RingWindow a = RingWindow::of(layout.arcs()[static_cast<size_t>(zoom.from)]);
            const RingWindow b = RingWindow::of(layout.arcs()[static_cast<size_t>(zoom.to)]);
            for (int f = 1; f <= kFrames; ++f) {
                const RingWindow window =
                    between(a, b, ease.valueForProgress(static_cast<double>(f) / kFrames));
                const auto start = Clock::now();
                visibleRingArcs(layout, window, geometry, zoom.to, std::nullopt, arcs);
                const double walked = millisecondsSince(start);
                const auto meshStart = Clock::now();
                buildRingMesh(arcs, geometry, false, false, 1, triangles);
                target.allocate(static_cast<int>(triangles.vertices.size()),
                                static_cast<int>(triangles.indices.size()));
                std::memcpy(target.vertexData(), triangles.vertices.data(),
                            triangles.vertices.size() * sizeof(RingVertex));
                std::memcpy(target.indexData(), triangles.indices.data(),
                            triangles.indices.size() * sizeof(uint32_t));
                mesh.add(millisecondsSince(meshStart));
                walk.add(walked);
                frame.add(millisecondsSince(start));
                mostArcs = std::max(mostArcs, arcs.size());
                mostVertices = std::max(mostVertices, triangles.vertices.size());
            }
        }

        // Hit tests, at the root and three levels down, 20,000 random points each, timed in batches of 1,000.
        std::uniform_real_distribution<double> coordinate(0, side);
        for (int32_t focus : {path.front(), path[std::min<size_t>(3, path.size() - 1)]}) {
            const RingWindow window = RingWindow::of(layout.arcs()[static_cast<size_t>(focus)]);
            int found = 0;
            for (int batch = 0; batch < 20; ++batch) {
                const auto start = Clock::now();
                for (int k = 0; k < 1000; ++k) {
                    const auto hit = ringHit(layout, QPointF(coordinate(random), coordinate(random)), side,
                                             side, window, focus);
                    found += hit.has_value();
                }
                hits.add(millisecondsSince(start) / 1000);
            }
            if (found == 0) std::fprintf(stderr, "no hit at all\n");
        }
    }

    // The blocks: from an empty cache, the tiles and all their blocks, as after a zoom.
    const SunburstLayout treemap = blocksLayout();
    size_t tileCount = 0, blockCount = 0;
    for (int run = 0; run < runs * 20; ++run) {
        BlockTileCache cache;
        const auto start = Clock::now();
        const std::vector<BlockTile>& tiles = cache.tiles(treemap, 0, QSizeF(side, side), false);
        BlockDrawPlan plan = blockDrawPlan(treemap, tiles, cache);
        blocks.add(millisecondsSince(start));
        tileCount = tiles.size();
        blockCount = 0;
        for (const BlockTile& tile : tiles) blockCount += cache.grand(treemap, tile.index, QRectF()).size();
    }

    std::printf(
        "{\"arcs\":%d,\"frames\":%zu,\"most_drawn_arcs\":%zu,\"most_vertices\":%zu,"
        "\"walk_ms_median\":%.3f,\"walk_ms_p95\":%.3f,\"walk_ms_max\":%.3f,"
        "\"mesh_ms_median\":%.3f,\"mesh_ms_p95\":%.3f,\"mesh_ms_max\":%.3f,"
        "\"frame_ms_median\":%.3f,\"frame_ms_p95\":%.3f,\"frame_ms_max\":%.3f,"
        "\"hit_ms_median\":%.5f,\"hit_ms_max\":%.5f,"
        "\"blocks_tiles\":%zu,\"blocks_blocks\":%zu,\"blocks_ms_median\":%.3f,\"blocks_ms_max\":%.3f}\n",
        layout.count(), frame.values.size(), mostArcs, mostVertices, walk.median(), walk.p95(), walk.max(),
        mesh.median(), mesh.p95(), mesh.max(), frame.median(), frame.p95(), frame.max(), hits.median(),
        hits.max(), tileCount, blockCount, blocks.median(), blocks.max());
    std::printf("\n%-42s %10s %10s %10s\n", "figure (ms)", "median", "p95/max", "budget");
    std::printf("%-42s %10.3f %10.3f %10s\n", "rings frame: walk + triangles + copy", frame.median(),
                frame.p95(), "8");
    std::printf("%-42s %10.3f %10.3f %10s\n", "  of which the visible-arc walk", walk.median(), walk.p95(),
                "");
    std::printf("%-42s %10.5f %10.5f %10s\n", "hit test (per point)", hits.median(), hits.max(), "0.1");
    std::printf("%-42s %10.3f %10.3f %10s\n", "blocks layout (tiles x blocks)", blocks.median(), blocks.max(),
                "3");
    std::printf(
        "zoom path depth %zu, %zu frames; at most %zu arcs and %zu vertices in a frame; %zu tiles, %zu "
        "blocks\n",
        path.size() - 1, frame.values.size(), mostArcs, mostVertices, tileCount, blockCount);
    return 0;
}

// The triangles of the rings: each visible arc becomes a filled band with soft edges half a pixel wide
// (antialiasing without multisampling), and the wider ones a one-point outline, coloured from the palette.
// The rings item hands the mesh to the scene graph as one geometry, so a frame of a zoom costs one walk and
// one mesh. Pure; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "pages/map_rings.h"

namespace corvalen {

// The scene graph's coloured 2D point: position, then premultiplied red, green, blue and alpha.
struct RingVertex {
    float x;
    float y;
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;
};
static_assert(sizeof(RingVertex) == 12);

struct RingMesh {
    std::vector<RingVertex> vertices;
    std::vector<uint32_t> indices;  // triangles

    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// Fills `mesh` (cleared first, its storage reused) with the arcs in order: each arc's fill in its palette
// colour (lighter or darker for the hover highlight), then its outline when it has one. `pixel` is the size
// of one device pixel in points (1 / device pixel ratio).
void buildRingMesh(const std::vector<RingArc>& arcs, const RingGeometry& geometry, bool dark, bool highlight,
                   double pixel, RingMesh& mesh);

}  // namespace corvalen

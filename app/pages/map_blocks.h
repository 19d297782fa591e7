// The blocks of the disk map: the focused folder's largest children as a squarified treemap of tiles, the
// larger folder tiles holding their own largest children as translucent blocks, labels where they fit, the
// tile under a point, and the outline of the hovered tile. The drawing item only paints what the draw plan
// lists. Pure apart from the cache object; any thread (the localised texts use the installed translator).
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "map/sunburst_layout.h"

namespace corvalen {

inline constexpr int32_t kBlockTileLimit = 160;
inline constexpr int32_t kGrandBlockLimit = 60;

// One top-level tile: a child of the focused arc, its rectangle as laid out (before any inset) and its
// colour, fixed when the tile is made.
struct BlockTile {
    int32_t index = 0;
    QRectF rect;
    QColor color;
};

// One block inside a tile: a child of the tile's arc and its rectangle.
struct GrandBlock {
    int32_t index = 0;
    QRectF rect;
};

// The tiles of the focused arc's children (the 160 largest of size above 0) in a canvas of `size`, inset by
// 2 on every side, largest first.
std::vector<BlockTile> blockTiles(const SunburstLayout& layout, int32_t focus, QSizeF size, bool dark);
// The blocks of arc `index`'s children (the 60 largest of size above 0) in `inner`.
std::vector<GrandBlock> grandBlocks(const SunburstLayout& layout, int32_t index, const QRectF& inner);

// The tiles of the last focus, size, appearance and layout, and the blocks of each tile laid out since;
// everything is laid out again when one of those changes (the layout is told apart by its stamp).
class BlockTileCache {
  public:
    const std::vector<BlockTile>& tiles(const SunburstLayout& layout, int32_t focus, QSizeF size, bool dark);
    // The blocks of the tile of arc `index`, memoised until the tiles are laid out again.
    const std::vector<GrandBlock>& grand(const SunburstLayout& layout, int32_t index, const QRectF& inner);
    // Forgets everything: the next call lays out again.
    void clear();
    // How many times the tiles were laid out.
    int layouts() const { return layouts_; }

  private:
    struct Key {
        int32_t focus;
        double width;
        double height;
        bool dark;
        int64_t stamp;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> key_;
    std::vector<BlockTile> tiles_;
    std::unordered_map<int32_t, std::vector<GrandBlock>> grand_;
    int layouts_ = 0;
};

// Label colours that read on any tile. WCAG's contrast ratio of two opaque colours (1 to 21), `top` with
// its alpha laid over the opaque `bottom`, and the colour of a label of `opacity` over a fill that runs
// through the opaque colours `fills` (a gradient's ends): white, as the tiles' labels are drawn, when it
// reads at 4.5:1 on every one of them, else the dark ink at the same opacity, else whichever of the two
// reads better drawn opaque.
double contrastRatio(const QColor& a, const QColor& b);
QColor composite(const QColor& top, const QColor& bottom);
QColor blockLabelColor(const std::vector<QColor>& fills, double opacity);
inline constexpr double kLabelContrast = 4.5;
// The opacity of the tiles' gradient at its two ends, and the blocks' veil over a tile.
inline constexpr double kTileOpacityStart = 0.92;
inline constexpr double kTileOpacityEnd = 0.72;
QColor blockVeil(bool dark);

// What the blocks draw, in drawing order.
struct BlockLabel {
    enum class Role { tileName, tileSize, blockName, blockSize };
    Role role = Role::tileName;
    QRectF rect;
    QString text;
};
struct BlockShape {
    QRectF rect;
    double radius = 0;
    std::vector<BlockLabel> labels;  // drawn after the shape's fill
};
struct BlockDrawTile {
    int32_t index = 0;
    QColor color;
    BlockShape shape;                // the tile's inset rectangle, filled with its colour's gradient
    std::vector<BlockShape> blocks;  // its grandchild blocks, each with its labels
    std::vector<BlockLabel> labels;  // the tile's own name and size, over its blocks
};
struct BlockDrawPlan {
    std::vector<BlockDrawTile> tiles;  // tiles too small to draw are left out (they still take the pointer)
};
// The plan for `tiles`; the cache lays out (and keeps) each drawn folder tile's blocks.
BlockDrawPlan blockDrawPlan(const SunburstLayout& layout, const std::vector<BlockTile>& tiles,
                            BlockTileCache& cache);

// The arc of the first tile whose laid-out rectangle holds `point` (minimum edges inside, maximum edges
// outside); blocks take no part.
std::optional<int32_t> blockAt(const std::vector<BlockTile>& tiles, QPointF point);

// The outline drawn over the hovered tile: its inset rectangle and corner radius, and the tooltip naming
// it; none when no tile shows the hovered arc.
struct BlockOutline {
    QRectF rect;
    double radius = 0;
    QString tooltip;
};
std::optional<BlockOutline> blockOutline(const SunburstLayout& layout, const std::vector<BlockTile>& tiles,
                                         std::optional<int32_t> hover);

}  // namespace corvalen

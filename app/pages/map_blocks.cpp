/*
 * Turns a folder of the sunburst layout into nested rectangles, ready to draw. blockTiles places
 * the focused folder's children, grandBlocks the children of one tile, and BlockTileCache keeps
 * both until the focus, size, theme or layout stamp changes. blockDrawPlan then adds insets,
 * corners and labels, while blockAt and blockOutline answer the pointer from the same tiles. The
 * colour functions at the end choose a label ink that stays readable over its fills.
 */
#include "pages/map_blocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "map/sun_color.h"
#include "pages/map_values.h"
#include "pages/squarify.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// Does no range check: the index must have passed isArc or come from the layout itself.
const SunburstLayout::Arc& arcAt(const SunburstLayout& layout, int32_t i) {
    return layout.arcs()[static_cast<size_t>(i)];
}

std::vector<double> sizesOf(const SunburstLayout& layout, const std::vector<int32_t>& indexes) {
    std::vector<double> values;
    values.reserve(indexes.size());
    for (int32_t i : indexes) values.push_back(static_cast<double>(arcAt(layout, i).size));
    return values;
}

// A quarter of the shorter side, at most 8: a side of 20 gives 5, and from 32 up it stays 8.
double cornerRadius(const QRectF& r) {
    return std::min(std::min(r.width(), r.height()) * 0.25, 8.0);
}

bool holdsBlocks(DiskNode::Kind kind) {
    return kind == DiskNode::Kind::folder || kind == DiskNode::Kind::bundle;
}

}  // namespace

std::vector<BlockTile> blockTiles(const SunburstLayout& layout, int32_t focus, QSizeF size, bool dark) {
    std::vector<BlockTile> tiles;
    if (!isArc(layout, focus)) return tiles;
    const std::vector<int32_t> children = layout.sizedChildren(focus, kBlockTileLimit);
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2);
    const std::vector<QRectF> rects = Squarify::layout(sizesOf(layout, children), area);
    // Children and rectangles are paired by position, so the shorter list sets the count and
    // neither is read past its end.
    const size_t n = std::min(children.size(), rects.size());
    tiles.reserve(n);
    for (size_t rank = 0; rank < n; ++rank) {
        const auto& arc = arcAt(layout, children[rank]);
        // The colour follows the tile's rank among its siblings, so a child whose rank changes is
        // coloured anew.
        const RgbColor color = SunColor::color(SunColor::blockRankPosition(static_cast<int64_t>(rank)),
                                               arc.kind, 0, dark, false);
        tiles.push_back({children[rank], rects[rank], qColor(color)});
    }
    return tiles;
}

std::vector<GrandBlock> grandBlocks(const SunburstLayout& layout, int32_t index, const QRectF& inner) {
    std::vector<GrandBlock> blocks;
    if (!isArc(layout, index)) return blocks;
    const std::vector<int32_t> children = layout.sizedChildren(index, kGrandBlockLimit);
    const std::vector<QRectF> rects = Squarify::layout(sizesOf(layout, children), inner);
    const size_t n = std::min(children.size(), rects.size());
    blocks.reserve(n);
    for (size_t k = 0; k < n; ++k) blocks.push_back({children[k], rects[k]});
    return blocks;
}

const std::vector<BlockTile>& BlockTileCache::tiles(const SunburstLayout& layout, int32_t focus, QSizeF size,
                                                    bool dark) {
    const Key key{focus, size.width(), size.height(), dark, layout.stamp()};
    // An empty key differs from any real one, so the first call, or the first after clear(),
    // builds the tiles. The grand blocks must go at the same time, since they are stored by arc
    // index alone and would otherwise outlive the tiles they were fitted into.
    if (key_ != key) {
        key_ = key;
        tiles_ = blockTiles(layout, focus, size, dark);
        grand_.clear();
        ++layouts_;
    }
    return tiles_;
}

const std::vector<GrandBlock>& BlockTileCache::grand(const SunburstLayout& layout, int32_t index,
                                                     const QRectF& inner) {
    // `inner` counts only on the first call for an index; later calls get the stored blocks back.
    // Call tiles() first for the same layout, and derive `inner` from the tile's rectangle, as
    // blockDrawPlan does, so that one key always means one `inner`.
    auto found = grand_.find(index);
    if (found == grand_.end()) found = grand_.emplace(index, grandBlocks(layout, index, inner)).first;
    return found->second;
}

void BlockTileCache::clear() {
    key_.reset();
    tiles_.clear();
    grand_.clear();
}

BlockDrawPlan blockDrawPlan(const SunburstLayout& layout, const std::vector<BlockTile>& tiles,
                            BlockTileCache& cache) {
    BlockDrawPlan plan;
    plan.tiles.reserve(tiles.size());
    const QString smallerItems = Corvalen::tr("Smaller items");
    for (const BlockTile& tile : tiles) {
        const QRectF r = tile.rect.adjusted(1.5, 1.5, -1.5, -1.5);
        // Written as a negated "greater than" so that a NaN side is skipped too, as well as tiles
        // the inset leaves too thin.
        if (!(r.width() > 1) || !(r.height() > 1) || !isArc(layout, tile.index)) continue;
        const auto& arc = arcAt(layout, tile.index);
        BlockDrawTile draw;
        draw.index = tile.index;
        draw.color = tile.color;
        draw.shape = {r, cornerRadius(r), {}};

        // A large enough tile keeps a strip of 34 at the top for its own name and size, whose
        // labels end at 33. A shape of 200 by 100 leaves an inner area of 190 by 58, starting 37
        // below its top.
        const double band = r.height() > 60 && r.width() > 90 ? 34 : 0;
        const QRectF inner(r.x() + 5, r.y() + band + 3, r.width() - 10, r.height() - band - 8);
        if (inner.width() > 30 && inner.height() > 24 && holdsBlocks(arc.kind)) {
            for (const GrandBlock& block : cache.grand(layout, tile.index, inner)) {
                const QRectF& g = block.rect;
                if (!(g.width() > 3) || !(g.height() > 3)) continue;
                BlockShape shape{g.adjusted(1, 1, -1, -1), 4, {}};
                // Both lines need the room: the size label ends 30 below the block's top. A
                // smaller block is still drawn, without text.
                if (g.width() > 80 && g.height() > 34) {
                    const auto& child = arcAt(layout, block.index);
                    // Inside a tile the folded-away items are named in English whatever the language.
                    const QString name = child.kind == DiskNode::Kind::smaller
                                             ? QStringLiteral("Smaller items")
                                             : plainName(child);
                    shape.labels.push_back({BlockLabel::Role::blockName,
                                            QRectF(g.x() + 6, g.y() + 4, g.width() - 12, 14), name});
                    shape.labels.push_back({BlockLabel::Role::blockSize,
                                            QRectF(g.x() + 6, g.y() + 17, g.width() - 12, 13),
                                            bytes(child.size)});
                }
                draw.blocks.push_back(std::move(shape));
            }
        }
        if (r.width() > 70 && r.height() > 30) {
            const QString name = arc.kind == DiskNode::Kind::smaller ? smallerItems : plainName(arc);
            draw.labels.push_back(
                {BlockLabel::Role::tileName, QRectF(r.x() + 8, r.y() + 5, r.width() - 16, 16), name});
            draw.labels.push_back({BlockLabel::Role::tileSize,
                                   QRectF(r.x() + 8, r.y() + 19, r.width() - 16, 14), bytes(arc.size)});
        }
        plan.tiles.push_back(std::move(draw));
    }
    return plan;
}

namespace {

// Undoes the sRGB transfer curve for a channel from 0 to 1, because luminance is a weighted sum of
// linear light.
double channel(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Black: on any one colour either white or black reads at 4.5:1 or better (a softer ink leaves a band of
// mid tones where neither does).
const QColor kInk(0, 0, 0);

}  // namespace

// The order of the two colours does not matter. The result runs from 1 for equal luminances to 21
// for black and white (1.05 / 0.05); the added 0.05 also keeps black from dividing by zero.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends `top` over `bottom` by top's alpha and gives an opaque colour; bottom's own alpha is
// ignored. Contrast has to be measured on this blend, since luminance() does not look at alpha.
QColor composite(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>(top.redF() * a + bottom.redF() * (1 - a)),
                            static_cast<float>(top.greenF() * a + bottom.greenF() * (1 - a)),
                            static_cast<float>(top.blueF() * a + bottom.blueF() * (1 - a)));
}

// Rates each ink by its worst contrast over all the fills, so one label can cross several of them.
// White and then black are tried at the given opacity, then both fully opaque; the first to reach
// kLabelContrast wins, which keeps the softer look where it is readable. If none does, the best
// one is returned, the earlier on a tie. With no fills the worst contrast stays infinite and white
// at `opacity` is chosen.
QColor blockLabelColor(const std::vector<QColor>& fills, double opacity) {
    auto worst = [&fills](QColor colour, double alpha) {
        colour.setAlphaF(static_cast<float>(alpha));
        double least = std::numeric_limits<double>::infinity();
        for (const QColor& fill : fills)
            least = std::min(least, contrastRatio(composite(colour, fill), fill));
        return least;
    };
    const QColor white(Qt::white);
    QColor best;
    double bestContrast = -1;
    for (const auto& [colour, alpha] :
         {std::pair{white, opacity}, std::pair{kInk, opacity}, std::pair{white, 1.0}, std::pair{kInk, 1.0}}) {
        const double contrast = worst(colour, alpha);
        QColor chosen = colour;
        chosen.setAlphaF(static_cast<float>(alpha));
        if (contrast >= kLabelContrast) return chosen;
        if (contrast > bestContrast) {
            bestContrast = contrast;
            best = chosen;
        }
    }
    return best;
}

QColor blockVeil(bool dark) {
    // An alpha of 46 out of 255 lets about 82% of the colour beneath show through.
    return dark ? QColor(0, 0, 0, 46) : QColor(255, 255, 255, 46);
}

std::optional<int32_t> blockAt(const std::vector<BlockTile>& tiles, QPointF point) {
    for (const BlockTile& tile : tiles) {
        const QRectF& r = tile.rect;
        // Left and top edges belong to a tile, right and bottom ones do not, so a point on a
        // shared edge hits one tile only. The full rectangle is tested rather than the inset
        // shape, so the gaps drawn between tiles still respond.
        if (point.x() >= r.left() && point.x() < r.right() && point.y() >= r.top() && point.y() < r.bottom())
            return tile.index;
    }
    return std::nullopt;
}

std::optional<BlockOutline> blockOutline(const SunburstLayout& layout, const std::vector<BlockTile>& tiles,
                                         std::optional<int32_t> hover) {
    if (!hover) return std::nullopt;
    for (const BlockTile& tile : tiles) {
        if (tile.index != *hover || !isArc(layout, tile.index)) continue;
        // The same inset and corner radius as the tile's shape in blockDrawPlan, so the outline
        // follows the drawn edge; change them together.
        const QRectF r = tile.rect.adjusted(1.5, 1.5, -1.5, -1.5);
        const auto& arc = arcAt(layout, tile.index);
        // Named as its tile is: the node of folded-away items has no name of its own, and a tooltip starting
        // with the dash would name nothing.
        return BlockOutline{r, cornerRadius(r), Corvalen::tr("%1 — %2").arg(arcName(arc), bytes(arc.size))};
    }
    return std::nullopt;
}

}  // namespace corvalen

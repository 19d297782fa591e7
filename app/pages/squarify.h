// The squarified treemap layout: values become rectangles whose areas are proportional to them, laid out in
// rows along the shorter side of what is left, each row kept as close to square as it gets. The blocks view
// and the 3D city both lay out their boxes with it. Pure; any thread.
#pragma once

#include <QRectF>

#include <vector>

namespace corvalen {

struct Squarify {
    // One rectangle per value, in the order of the values (the layout never sorts; pass values largest
    // first). An empty list gives none; values that sum to 0 or less, or a rectangle without area, give one
    // empty rectangle at (0, 0) per value.
    static std::vector<QRectF> layout(const std::vector<double>& values, const QRectF& rect);
};

}  // namespace corvalen

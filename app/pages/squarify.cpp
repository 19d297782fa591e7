#include "pages/squarify.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace corvalen {

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();

// The worst aspect ratio of a row of total `sum` whose largest and smallest areas are given, laid along a
// side of length `side`; infinite when any of them is not above 0.
double worst(double sum, double largest, double smallest, double side) {
    if (!(sum > 0) || !(side > 0) || !(smallest > 0)) return kInfinite;
    const double s2 = sum * sum;
    const double w2 = side * side;
    return std::max(w2 * largest / s2, s2 / (w2 * smallest));
}

}  // namespace

std::vector<QRectF> Squarify::layout(const std::vector<double>& values, const QRectF& rect) {
    const size_t n = values.size();
    if (n == 0) return {};
    double total = 0;
    for (double v : values) total += v;
    if (!(total > 0) || !(rect.width() > 0) || !(rect.height() > 0)) return std::vector<QRectF>(n, QRectF());

    const double scale = rect.width() * rect.height() / total;
    std::vector<double> areas(n);
    for (size_t i = 0; i < n; ++i) areas[i] = values[i] * scale;

    std::vector<QRectF> result(n);
    double x = rect.x(), y = rect.y(), width = rect.width(), height = rect.height();
    size_t start = 0;
    while (start < n) {
        const double side = std::min(width, height);
        // The row starts with one item; it takes the next ones while that does not make it worse.
        double sum = areas[start];
        double largest = sum, smallest = sum;
        double ratio = worst(sum, largest, smallest, side);
        size_t end = start + 1;
        for (; end < n; ++end) {
            const double a = areas[end];
            const double next = worst(sum + a, std::max(largest, a), std::min(smallest, a), side);
            if (next == kInfinite ? ratio != kInfinite : ratio < next) break;
            sum += a;
            largest = std::max(largest, a);
            smallest = std::min(smallest, a);
            ratio = next;
        }

        if (height <= width) {
            // A column at the left edge, items stacked from the top.
            const double column = height > 0 ? sum / height : 0;
            double top = y;
            for (size_t i = start; i < end; ++i) {
                const double h = column > 0 ? areas[i] / column : 0;
                result[i] = QRectF(x, top, column, h);
                top += h;
            }
            x += column;
            width = std::max(width - column, 0.0);
        } else {
            // A strip along the top edge, items from the left.
            const double strip = width > 0 ? sum / width : 0;
            double left = x;
            for (size_t i = start; i < end; ++i) {
                const double w = strip > 0 ? areas[i] / strip : 0;
                result[i] = QRectF(left, y, w, strip);
                left += w;
            }
            y += strip;
            height = std::max(height - strip, 0.0);
        }
        start = end;
    }
    return result;
}

}  // namespace corvalen

/*
 * Works out page column and card grid sizes from the given widths, without any state.
 */
#include "views/tool_frame.h"

#include <algorithm>
#include <cmath>

namespace corvalen {

double ToolFrame::columnWidth(double available) {
    if (!std::isfinite(available) || available <= 0) return 0;
    return std::min(available, static_cast<double>(kMaxWidth));
}

double ToolFrame::columnX(double available) {
    // 1400 available gives a column of 1200 starting at 100.
    return std::max(0.0, (available - columnWidth(available)) / 2);
}

// n columns need only n - 1 gaps, so one spacing is added to the width before dividing. Width
// 1000, minimum 300, spacing 18: 1018 / 318 is 3.2, so 3.
int ToolFrame::adaptiveColumns(double width, double minimum, double spacing) {
    const double step = std::max(1.0, minimum + std::max(0.0, spacing));
    if (!std::isfinite(width) || width <= 0) return 1;
    const double fitting = std::floor((width + std::max(0.0, spacing)) / step);
    // Clamped before the cast, as a huge quotient would not fit an int.
    return static_cast<int>(std::clamp(fitting, 1.0, 1000.0));
}

int ToolFrame::adaptiveColumns(double width, double minimum, double spacing, int count) {
    return std::clamp(count, 1, adaptiveColumns(width, minimum, spacing));
}

bool ToolFrame::showsValue(const QString& value) {
    return !value.isEmpty();
}

bool ToolFrame::showsCaption(const QString& value, const QString& caption) {
    return showsValue(value) && !caption.isEmpty();
}

}  // namespace corvalen

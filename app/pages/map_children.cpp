/*
 * Builds the rows that list a focused arc's children and serves them to a list view as a model.
 * mapChildRows turns the layout into finished values, and setRows swaps them in as one reset.
 * Hover and selection stay apart from the rows: the model compares them with a row's arc index
 * when a view asks, so changing them rebuilds nothing.
 */
#include "pages/map_children.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "map/sun_color.h"
#include "pages/map_blocks.h"
#include "pages/map_values.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

namespace {

QString symbolOf(DiskNode::Kind kind) {
    switch (kind) {
        case DiskNode::Kind::file:
            return QStringLiteral("doc.fill");
        case DiskNode::Kind::bundle:
            return QStringLiteral("app.fill");
        case DiskNode::Kind::smaller:
            return QStringLiteral("ellipsis.circle.fill");
        case DiskNode::Kind::folder:
        case DiskNode::Kind::unreadable:
            break;
    }
    return QStringLiteral("folder.fill");
}

}  // namespace

MapChildRows mapChildRows(const SunburstLayout& layout, int32_t focus, MapMode mode, bool dark) {
    MapChildRows result;
    if (focus < 0 || focus >= layout.count()) return result;
    const auto& arcs = layout.arcs();
    const std::vector<int32_t> kids = layout.inSizeOrder(layout.children(focus));
    // Counted before the cut to kMaxRows: 1000 children give a count of 1000 but 300 rows.
    result.count = static_cast<int64_t>(kids.size());
    // The children come largest first, so the front one has the largest size.
    result.maxSize = kids.empty() ? 1 : arcs[static_cast<size_t>(kids.front())].size;

    // The blocks and the city colour a child by its rank among the largest (the same ranks as their tiles).
    std::unordered_map<int32_t, int32_t> ranks;
    // For the rings the map stays empty, as their colours go by position and not by rank.
    if (mode != MapMode::rings) {
        const std::vector<int32_t> sized = layout.sizedChildren(focus, kBlockTileLimit);
        for (size_t rank = 0; rank < sized.size(); ++rank)
            ranks.emplace(sized[rank], static_cast<int32_t>(rank));
    }

    const size_t n = std::min(kids.size(), MapChildRows::kMaxRows);
    result.rows.reserve(n);
    // At least 1, so that children that are all of size 0 do not divide by zero. Sizes 400 and 100
    // give fractions 1 and 0.25.
    const double widest = static_cast<double>(std::max<int64_t>(result.maxSize, 1));
    for (size_t k = 0; k < n; ++k) {
        const int32_t index = kids[k];
        const auto& arc = arcs[static_cast<size_t>(index)];
        MapChildRow row;
        row.index = index;
        row.name = arcName(arc);
        row.symbol = symbolOf(arc.kind);
        row.color = qColor(arcColor(layout, index, ranks, focus, mode, dark));
        row.fraction = static_cast<double>(arc.size) / widest;
        row.size = bytes(arc.size);
        row.accessibleName = Corvalen::tr("%1, %2").arg(spokenArcName(arc), row.size);
        // An arc's range runs from its own index up to end, so a childless arc 7 has end 8, and a
        // larger end means arcs inside it.
        row.opens = arc.end > index + 1;
        row.isFile = arc.kind == DiskNode::Kind::file;
        row.hasMenu = arc.kind != DiskNode::Kind::smaller;
        result.rows.push_back(std::move(row));
    }
    return result;
}

double childBarWidth(double fraction, double width) {
    const double w = width * fraction;
    // std::max would hand a NaN first argument back, hence the separate test. In a width of 200, a
    // fraction of 0.25 gives 50, and 0.01 gives 2, raised to 3.
    return std::isnan(w) ? 3 : std::max(w, 3.0);
}

MapChildModel::MapChildModel(QObject* parent) : QAbstractListModel(parent) {}

// The list is flat, so a valid parent, which is a row, has no rows of its own.
int MapChildModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant MapChildModel::data(const QModelIndex& index, int role) const {
    // Refuses an index of another model or one past the rows, which keeps the vector access below
    // in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const MapChildRow& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return row.name;
        case ArcIndexRole:
            return row.index;
        case SymbolRole:
            return row.symbol;
        case ColorRole:
            return row.color;
        case FractionRole:
            return row.fraction;
        case SizeRole:
            return row.size;
        case OpensRole:
            return row.opens;
        case IsFileRole:
            return row.isFile;
        case HasMenuRole:
            return row.hasMenu;
        case HighlightedRole:
            return highlighted(row.index);
        case AccessibleNameRole:
            return row.accessibleName;
        default:
            return {};
    }
}

QHash<int, QByteArray> MapChildModel::roleNames() const {
    return {{ArcIndexRole, "arcIndex"},
            {NameRole, "name"},
            {SymbolRole, "symbol"},
            {ColorRole, "tint"},
            {FractionRole, "fraction"},
            {SizeRole, "sizeText"},
            {OpensRole, "opens"},
            {IsFileRole, "isFile"},
            {HasMenuRole, "hasMenu"},
            {HighlightedRole, "highlighted"},
            {AccessibleNameRole, "accessibleName"}};
}

QString MapChildModel::countText() const {
    // Qualified because the plain name would find this member function and not the free one.
    return corvalen::countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld items"), children_);
}

// Both members change between the begin and end calls, so that no view reads a mix of old and new
// rows.
void MapChildModel::setRows(MapChildRows rows) {
    beginResetModel();
    rows_ = std::move(rows.rows);
    children_ = rows.count;
    endResetModel();
    emit rowsChanged();
}

void MapChildModel::setHighlight(std::optional<int32_t> hover, std::optional<int32_t> selected) {
    if (hover == hover_ && selected == selected_) return;
    // highlighted() reads hover_ and selected_, so the old state is recorded before they change.
    // With arc 4 selected, a hover going from 4 to 6 announces only the row of 6.
    std::vector<bool> before(rows_.size());
    for (size_t r = 0; r < rows_.size(); ++r) before[r] = highlighted(rows_[r].index);
    hover_ = hover;
    selected_ = selected;
    for (size_t r = 0; r < rows_.size(); ++r) {
        if (highlighted(rows_[r].index) == before[r]) continue;
        const QModelIndex at = index(static_cast<int>(r));
        emit dataChanged(at, at, {HighlightedRole});
    }
}

bool MapChildModel::highlighted(int32_t index) const {
    // An empty optional equals no index, so without a hover or a selection no row is highlighted.
    return hover_ == index || selected_ == index;
}

}  // namespace corvalen

/*
 * Presents category totals to views as a flat list whose first row, All, is made up here and not
 * stored. reset() takes a new set of totals and setActive() moves the filter mark. data() works
 * out each role on request from these two members, where an empty active_ means that All is on.
 */
#include "pages/cleanup_chips.h"

#include "support/engine_texts.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

CleanupChips::CleanupChips(QObject* parent) : QAbstractListModel(parent) {}

void CleanupChips::reset(std::vector<ChipTotal> totals, std::optional<CleanupCategory> active) {
    // Equal totals mean the same rows, so only the mark can differ. A model reset would make views
    // build their chips anew.
    if (totals == totals_) {
        setActive(active);
        return;
    }
    beginResetModel();
    totals_ = std::move(totals);
    active_ = active;
    endResetModel();
}

void CleanupChips::setActive(std::optional<CleanupCategory> active) {
    if (active == active_) return;
    active_ = active;
    // One chip loses the mark and another gains it, so the whole range is announced, but for
    // OnRole alone.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {OnRole});
}

int CleanupChips::rowCount(const QModelIndex& parent) const {
    // A flat list has no children under a valid parent. The extra row is All, so empty totals
    // still give one row.
    return parent.isValid() ? 0 : static_cast<int>(totals_.size()) + 1;
}

QVariant CleanupChips::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    if (index.row() == 0) {
        switch (role) {
            case KeyRole:
                return QString();
            case TitleRole:
                return Corvalen::tr("All");
            case SymbolRole:
                return QStringLiteral("square.grid.2x2");
            case ColorRole:
                return QStringLiteral("accent");
            case SizeTextRole:
                return QString();
            case OnRole:
                return !active_.has_value();
            case BlackTextRole:
                return false;
            default:
                return {};
        }
    }
    // Row 1 is totals_[0]. checkIndex() has already refused rows past the end, and row 0 returned
    // above.
    const ChipTotal& chip = totals_[index.row() - 1];
    switch (role) {
        case KeyRole: {
            const std::string_view raw = rawValue(chip.category);
            return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
        }
        case TitleRole:
            return localized(chip.category);
        case SymbolRole: {
            const std::string_view name = symbol(chip.category);
            return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        }
        case ColorRole:
            return name(color(chip.category));
        case SizeTextRole:
            return bytes(chip.total);
        case OnRole:
            // An empty active_ equals no category, so no category chip is on together with All.
            return active_ == chip.category;
        case BlackTextRole:
            return chipTextIsBlack(color(chip.category));
        default:
            return {};
    }
}

QHash<int, QByteArray> CleanupChips::roleNames() const {
    return {{KeyRole, "key"},
            {TitleRole, "title"},
            {SymbolRole, "symbol"},
            {ColorRole, "colorName"},
            {SizeTextRole, "sizeText"},
            {OnRole, "on"},
            {BlackTextRole, "blackText"}};
}

}  // namespace corvalen

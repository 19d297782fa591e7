// The Cleanup page's category chips: "All", then one chip per category of the source list with its total,
// largest first. A new source list (report, Keep, Kept view) rebuilds them; a change of the category
// filter only moves the "on" mark. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QHash>
#include <QVariant>

#include <optional>
#include <vector>

#include "pages/cleanup_list.h"

namespace corvalen {

class CleanupChips : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Cleanup page makes its chips.")

  public:
    enum Role {
        KeyRole = Qt::UserRole + 1,  // the category's raw value, "" for All
        TitleRole,
        SymbolRole,
        ColorRole,     // a named colour, or "accent"
        SizeTextRole,  // "" for All
        OnRole,
        // Black text on the chip while it is on (the yellow fill); white otherwise.
        BlackTextRole,
    };
    Q_ENUM(Role)

    explicit CleanupChips(QObject* parent = nullptr);

    void reset(std::vector<ChipTotal> totals, std::optional<CleanupCategory> active);
    void setActive(std::optional<CleanupCategory> active);
    const std::vector<ChipTotal>& totals() const { return totals_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    std::vector<ChipTotal> totals_;
    std::optional<CleanupCategory> active_;
};

}  // namespace corvalen

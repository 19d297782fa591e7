// The disk map's list of the focused folder's children: every child, largest first (equal sizes in tree
// order), each with its symbol, name, colour, bar and size, and whether it opens. The rows are a list model
// for the page's list view; the hovered and the selected arc only change a role. GUI thread for the model;
// the row function is pure.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "map/map_mode.h"
#include "map/sunburst_layout.h"

namespace corvalen {

struct MapChildRow {
    int32_t index = 0;
    QString name;
    QString symbol;
    QColor color;
    double fraction = 0;  // of the widest bar: size / the largest child's size
    QString size;
    QString accessibleName;  // "name, size", the name as a screen reader reads it (spokenArcName)
    bool opens = false;      // the child has children of its own
    bool isFile = false;     // offers the preview
    bool hasMenu = false;    // everything but the folded-away items
};

struct MapChildRows {
    // At most this many rows are listed; the count names all children.
    static constexpr size_t kMaxRows = 300;

    std::vector<MapChildRow> rows;
    int64_t count = 0;
    int64_t maxSize = 1;
};

// The rows for `focus` in `mode`: colours by position in the focused folder for the rings, by rank among the
// 160 largest children outside the rings. A focus that is no arc gives no rows.
MapChildRows mapChildRows(const SunburstLayout& layout, int32_t focus, MapMode mode, bool dark);

// The bar's width in a row `width` wide: its share of the width, never below 3.
double childBarWidth(double fraction, double width);

class MapChildModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The map page owns its child list.")

    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    // "%lld items", all children counted.
    Q_PROPERTY(QString countText READ countText NOTIFY rowsChanged)

  public:
    enum Role {
        ArcIndexRole = Qt::UserRole + 1,
        NameRole,
        SymbolRole,
        ColorRole,
        FractionRole,
        SizeRole,
        OpensRole,
        IsFileRole,
        HasMenuRole,
        HighlightedRole,
        AccessibleNameRole,
    };

    explicit MapChildModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(children_); }
    QString countText() const;
    const std::vector<MapChildRow>& rows() const { return rows_; }

    // Replaces the rows (a reset).
    void setRows(MapChildRows rows);
    // A row is highlighted while its arc is hovered or selected; only rows whose highlight changes are
    // announced.
    void setHighlight(std::optional<int32_t> hover, std::optional<int32_t> selected);

    Q_INVOKABLE double barWidth(double fraction, double width) const {
        return childBarWidth(fraction, width);
    }

  signals:
    void rowsChanged();

  private:
    bool highlighted(int32_t index) const;

    std::vector<MapChildRow> rows_;
    int64_t children_ = 0;
    std::optional<int32_t> hover_;
    std::optional<int32_t> selected_;
};

}  // namespace corvalen

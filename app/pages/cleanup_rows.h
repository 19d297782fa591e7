// The Cleanup page's list as one flat model: the header and rows of recently moved batches, then per group
// its header and (unless the group is collapsed) its suggestions, or the empty state when no group is left.
// A collapsed group contributes only its header. A new list (sort, filter, search, report, Kept view)
// resets the model; a tick, an opened row, a collapsed group or an undo starting or ending changes only
// the rows concerned. It also holds the display state that lives as long as the page: the collapsed
// categories and the opened rows.
//
// GUI thread. Item rows point into the source lists they were built from, which the model keeps alive.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QHash>
#include <QVariant>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pages/cleanup_list.h"

namespace corvalen {

class CleanupRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Cleanup page makes its list.")

  public:
    enum class Kind { historyHeader, history, groupHeader, item, empty };

    enum Role {
        KindRole = Qt::UserRole + 1,  // "historyHeader", "history", "groupHeader", "item", "empty"
        KeyRole,                      // batch id, category raw value or item path
        TitleRole,                    // localised title, category label, batch count, empty title
        SubtitleRole,                 // short path, batch names, empty description
        SymbolRole,
        ColorRole,      // a named colour
        CountTextRole,  // the group's item count
        SizeTextRole,
        DateTextRole,
        CheckedRole,
        CheckableRole,
        ExpandedRole,    // an opened row, an expanded group
        BadgesRole,      // list of {kind, text, color}
        DetailRole,      // the explanation as plain text (what a screen reader says)
        DetailHtmlRole,  // the same with its code spans in code type
        ProjectTextRole,
        CommandRole,
        MenuRole,         // list of {action, title, enabled}
        ActionTitleRole,  // "Select all" / "Deselect", "Undo"
        ActionShownRole,
        ActionEnabledRole,
        AccessibleNameRole,  // the checkbox's "Select …"
        BadgeRole,           // a batch's label
        // The title and subtitle as a screen reader reads them (spokenName): names not UTF-8 told apart.
        SpokenTitleRole,
        SpokenSubtitleRole,
    };
    Q_ENUM(Role)

    // What the rows read besides their lists. The pointers stay owned by the caller and must outlive
    // the rows' use of them.
    struct Context {
        std::string home;
        double now = 0;
        const std::set<std::string>* selection = nullptr;
        const std::set<std::string>* keep = nullptr;
        const std::set<std::string>* recommended = nullptr;
        std::function<bool(const std::string&)> undoing;
    };

    // One list as the page shows it.
    struct Content {
        std::shared_ptr<const CleanupSource> source;  // what the groups point into
        std::vector<HistoryRow> history;              // empty: no history section
        std::vector<CleanupGroup> groups;
        bool showKept = false;
    };

    explicit CleanupRows(QObject* parent = nullptr);

    void setContext(Context context);
    // Replaces the whole list.
    void reset(Content content);

    // Display state.
    bool isCollapsed(CleanupCategory category) const { return collapsed_.contains(category); }
    void setCollapsed(CleanupCategory category, bool collapsed);
    bool isExpanded(const std::string& path) const { return expanded_.contains(path); }
    void setExpanded(const std::string& path, bool expanded);

    // The selection, or the batches being undone, changed: the rows whose look follows them are told.
    void selectionChanged();
    void undoingChanged();

    // The paths of a group as listed now, for Select all; empty for a category without a group.
    std::vector<std::string> groupPaths(CleanupCategory category) const;
    // The row's kind and key, for tests and the page.
    Kind kind(int row) const;
    QString key(int row) const;
    // The row of a key, or -1.
    Q_INVOKABLE int rowOf(const QString& key) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  private:
    struct Row {
        Kind kind = Kind::empty;
        int index = 0;  // into history or groups
        const CleanupItem* item = nullptr;
        bool state = false;  // checked, all selected, undoing: as last told to the views
    };

    void appendGroup(std::vector<Row>& rows, int group) const;
    bool currentState(const Row& row) const;
    bool allSelected(const CleanupGroup& group) const;
    int headerRow(CleanupCategory category) const;
    QVariant itemData(const CleanupItem& item, const Row& row, int role) const;
    QVariant groupData(const CleanupGroup& group, const Row& row, int role) const;
    QVariant historyData(const HistoryRow& history, const Row& row, int role) const;
    QVariant emptyData(int role) const;
    // Tells the views of the rows whose state no longer matches, in runs.
    void refreshStates(Kind kind, int role);

    Context context_;
    Content content_;
    std::vector<Row> rows_;
    std::set<CleanupCategory> collapsed_;
    std::set<std::string> expanded_;
};

}  // namespace corvalen

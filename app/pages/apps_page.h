// The Apps page: the installed apps with their sizes and last use, searchable and in one of three orders,
// each removable one opening the Uninstall sheet; and the leftovers of apps already removed, one group per
// app, ticked by the user and moved to the Trash together after a confirmation.
//
// The inventories are the tools store's (listed, then measured, then the removed apps' leftovers searched),
// loaded on the first visit and again from "Look again". The tab and the app whose sheet is open live in
// the store and survive leaving the page; the search, the order, the ticked and the opened groups live
// only as long as the page. GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pages/model_page.h"
#include "pages/uninstall_sheet.h"
#include "tools/installed_app.h"
#include "tools/orphan_group.h"
#include "views/trash_confirmation.h"

namespace corvalen {

class AppModel;

enum class AppsSort { size, name, lastUsed };

namespace AppsRules {

// The sort key of a raw value ("size", "name", "lastUsed"); nothing for any other.
std::optional<AppsSort> sortOf(const QString& raw);
QString rawValue(AppsSort sort);

// The sum of the measured sizes, clamped; an app not measured yet counts 0.
int64_t installedTotal(const std::optional<std::vector<InstalledApp>>& apps,
                       const std::map<std::string, int64_t>& sizes);
// The query as it is matched: spaces and tabs trimmed from both ends, lower case.
QString normalizedQuery(const QString& query);
// The apps whose name or id holds the query, in the chosen order. By size only once every app has a size
// (until then the name order stays); every order is stable, so equal keys keep the name order.
std::vector<InstalledApp> shownApps(const std::vector<InstalledApp>& apps,
                                    const std::map<std::string, int64_t>& sizes, const QString& query,
                                    AppsSort sort);
// The line under an app's name: why it cannot be removed, else when it was last opened, else "Never opened".
QString secondLine(const InstalledApp& app, double now);

// "Leftovers of Removed Apps", with the number of groups once they are known.
QString leftoversTabTitle(const std::optional<std::vector<OrphanGroup>>& orphans);
// The listed groups whose ids are ticked, in list order; ticked ids of groups no longer listed do not count.
std::vector<OrphanGroup> chosenOrphans(const std::vector<OrphanGroup>& orphans,
                                       const std::set<std::string>& selected);
// Whether every listed group is ticked (none listed: no).
bool allSelected(const std::vector<OrphanGroup>& orphans, const std::set<std::string>& selected);
// What Select All / Deselect All leaves ticked: nothing when every listed group was ticked, else exactly the
// listed groups.
std::set<std::string> toggledAll(const std::vector<OrphanGroup>& orphans,
                                 const std::set<std::string>& selected);
int64_t itemCount(const std::vector<OrphanGroup>& groups);
int64_t documentCount(const std::vector<OrphanGroup>& groups);
int64_t size(const std::vector<OrphanGroup>& groups);
QString orphanTitle(const std::vector<OrphanGroup>& chosen);
QString orphanMessage(const std::vector<OrphanGroup>& chosen);
QString groupDetail(const OrphanGroup& group, double now);

}  // namespace AppsRules

// The installed list; sizes that arrive change only the size roles unless the order changes with them.
class AppListModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        NameRole,
        VersionRole,
        AppStoreRole,
        DetailRole,
        RefusedRole,
        MeasuredRole,
        SizeTextRole,
        IconRole,
        AccessibleNameRole,
    };

    explicit AppListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void update(std::vector<InstalledApp> apps, std::map<std::string, int64_t> sizes, double now);
    const std::vector<InstalledApp>& apps() const { return apps_; }

  private:
    std::optional<int64_t> sizeOf(const InstalledApp& app) const;

    std::vector<InstalledApp> apps_;
    std::map<std::string, int64_t> sizes_;
    double now_ = 0;
};

// The leftovers tab as one flat list: a row per group, followed by its items while it is open.
class OrphanListModel final : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // "group" or "item"
        GroupRole,                    // the group's id
        TitleRole,
        DetailRole,
        SizeTextRole,
        SelectedRole,
        ExpandedRole,
        DocumentsRole,
        NameMatchRole,
        PathRole,
        AccessibleNameRole,
        FirstRole,  // the first group's row
        LastRole,   // the last row of its group's card
        // The detail as a screen reader reads it: an item's path with each byte that is not text told apart.
        SpokenDetailRole,
    };

    explicit OrphanListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<OrphanGroup> groups, std::string home, double now);
    // Only the groups' "selected" role changes.
    void select(const std::set<std::string>& selected);
    void toggleExpanded(const std::string& group);
    const std::vector<OrphanGroup>& groups() const { return groups_; }
    // The group (and item, -1 for the group's own row) of a row.
    std::pair<int, int> at(int row) const;

  private:
    void layout();
    int rowOfGroup(size_t group) const;

    std::vector<OrphanGroup> groups_;
    std::set<std::string> selected_;
    std::set<std::string> expanded_;
    std::vector<std::pair<int, int>> rows_;
    std::string home_;
    double now_ = 0;
};

class AppsPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractListModel* installed READ installed CONSTANT)
    Q_PROPERTY(QAbstractListModel* orphans READ orphans CONSTANT)
    Q_PROPERTY(bool hasApps READ hasApps NOTIFY appsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString headerValue READ headerValue NOTIFY appsChanged)
    Q_PROPERTY(QString headerCaption READ headerCaption NOTIFY appsChanged)
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QString leftoversTabTitle READ leftoversTabTitle NOTIFY orphansChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString sort READ sortText WRITE setSortText NOTIFY sortChanged)
    Q_PROPERTY(bool hasOrphans READ hasOrphans NOTIFY orphansChanged)
    Q_PROPERTY(bool noOrphans READ noOrphans NOTIFY orphansChanged)
    Q_PROPERTY(QString selectAllTitle READ selectAllTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString moveTitle READ moveTitle NOTIFY selectionChanged)
    Q_PROPERTY(bool canMoveOrphans READ canMoveOrphans NOTIFY selectionChanged)
    // The confirmation before the chosen leftovers move.
    Q_PROPERTY(corvalen::TrashConfirmation* confirmation READ confirmation CONSTANT)
    Q_PROPERTY(QString orphanMessage READ orphanMessage NOTIFY selectionChanged)
    Q_PROPERTY(corvalen::UninstallSheet* sheet READ sheet NOTIFY sheetChanged)

  public:
    explicit AppsPage(QObject* parent = nullptr);
    ~AppsPage() override;

    // What every sheet this page opens uses instead of the disk and the user's processes (tests).
    void setSheetSeams(UninstallSheet::Seams seams) { sheetSeams_ = std::move(seams); }

    QAbstractListModel* installed() const { return installed_; }
    QAbstractListModel* orphans() const { return orphans_; }
    AppListModel* installedList() const { return installed_; }
    OrphanListModel* orphanList() const { return orphans_; }
    bool hasApps() const;
    bool loading() const;
    QString headerValue() const;
    QString headerCaption() const;
    QString tab() const;
    void setTab(const QString& tab);
    QString leftoversTabTitle() const;
    QString query() const { return query_; }
    void setQuery(const QString& query);
    AppsSort sort() const { return sort_; }
    QString sortText() const { return AppsRules::rawValue(sort_); }
    void setSortText(const QString& raw);
    Q_INVOKABLE QVariantList sortOptions() const;
    bool hasOrphans() const;
    bool noOrphans() const;
    const std::set<std::string>& selectedOrphans() const { return selected_; }
    std::vector<OrphanGroup> chosenOrphans() const;
    QString selectAllTitle() const;
    QString moveTitle() const;
    bool canMoveOrphans() const;
    TrashConfirmation* confirmation() const { return confirmation_; }
    QString orphanTitle() const;
    QString orphanMessage() const;
    UninstallSheet* sheet() const { return sheet_; }

    Q_INVOKABLE void refresh();
    // Opens the Uninstall sheet for the listed app in `row`; nothing for an app that may not be removed.
    Q_INVOKABLE void open(int row);
    Q_INVOKABLE void toggleGroup(int row);
    Q_INVOKABLE void toggleExpanded(int row);
    Q_INVOKABLE void revealLeftover(int row);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void askToMoveOrphans();

  signals:
    void appsChanged();
    void loadingChanged();
    void tabChanged();
    void orphansChanged();
    void queryChanged();
    void sortChanged();
    void selectionChanged();
    void sheetChanged();

  private:
    void attach(AppModel* model) override;
    void rebuildApps();
    void rebuildOrphans();
    void followSelected();
    const std::vector<OrphanGroup>& groups() const;
    void moveOrphans();

    AppListModel* installed_;
    OrphanListModel* orphans_;
    TrashConfirmation* confirmation_;
    QString query_;
    AppsSort sort_ = AppsSort::size;
    std::set<std::string> selected_;
    UninstallSheet* sheet_ = nullptr;
    UninstallSheet::Seams sheetSeams_;
};

}  // namespace corvalen

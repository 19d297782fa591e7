/*
 * Turns the installed apps and the removed apps' leftovers held by the tools store into two list
 * models, and carries the user's choices back. Store signals lead to rebuildApps() and
 * rebuildOrphans(), which hand fresh data to AppListModel::update() and OrphanListModel::reset(),
 * the apps after filtering and sorting by AppsRules. The page owns the set of ticked group ids and
 * the orphan model keeps a copy, so a change to that set is followed by select() on the model and
 * then selectionChanged. A move goes through askToMoveOrphans(), the confirmation, then
 * moveOrphans().
 */
#include "pages/apps_page.h"

#include <algorithm>

#include "app_model.h"
#include "notify/format.h"
#include "pages/app_icons.h"
#include "support/engine_texts.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "views/relative_date.h"

namespace corvalen {

namespace {

// Lets AppsPage::groups() return a reference even when there is no list; it sits at namespace
// scope so that the reference outlives the call.
const std::vector<OrphanGroup> kNoGroups;

// Keeps "not measured" (no entry) apart from a measured size of 0; callers that add or compare
// turn the missing value into 0 themselves.
std::optional<int64_t> sizeIn(const std::map<std::string, int64_t>& sizes, const std::string& path) {
    const auto found = sizes.find(path);
    if (found == sizes.end()) return std::nullopt;
    return found->second;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Rules

namespace AppsRules {

// Accepts exactly the strings rawValue() produces, case included, so the two must change together,
// along with the keys in AppsPage::sortOptions().
std::optional<AppsSort> sortOf(const QString& raw) {
    if (raw == QLatin1String("size")) return AppsSort::size;
    if (raw == QLatin1String("name")) return AppsSort::name;
    if (raw == QLatin1String("lastUsed")) return AppsSort::lastUsed;
    return std::nullopt;
}

QString rawValue(AppsSort sort) {
    switch (sort) {
        case AppsSort::size:
            return QStringLiteral("size");
        case AppsSort::name:
            return QStringLiteral("name");
        case AppsSort::lastUsed:
            return QStringLiteral("lastUsed");
    }
    // Reached only by a value outside the enum; falls back to the order the page starts with.
    return QStringLiteral("size");
}

int64_t installedTotal(const std::optional<std::vector<InstalledApp>>& apps,
                       const std::map<std::string, int64_t>& sizes) {
    if (!apps) return 0;
    // With one app measured at 5 bytes and another not yet measured the total is 5, so the figure
    // grows while sizes arrive.
    return saturatedSum(*apps, [&](const InstalledApp& app) { return sizeIn(sizes, app.path).value_or(0); });
}

// For two spaces, "Mail" and a tab (7 characters), from stops at 2 and to at 6, so mid(2, 4) gives
// "mail". A query of blanks alone ends with from equal to to and comes out empty, which
// shownApps() takes as no filter.
QString normalizedQuery(const QString& query) {
    qsizetype from = 0;
    qsizetype to = query.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(query[from])) ++from;
    while (to > from && blank(query[to - 1])) --to;
    return query.mid(from, to - from).toLower();
}

// Filters first, then sorts the copies. The input is expected in name order already: nothing here
// sorts by name, and both sorts are stable, so ties and the unsorted cases keep the incoming
// order.
std::vector<InstalledApp> shownApps(const std::vector<InstalledApp>& apps,
                                    const std::map<std::string, int64_t>& sizes, const QString& query,
                                    AppsSort sort) {
    const QString q = normalizedQuery(query);
    std::vector<InstalledApp> shown;
    for (const InstalledApp& app : apps) {
        // The lowered query is matched anywhere in the lowered name or bundle id; an app is
        // dropped only when both miss.
        if (!q.isEmpty() && !utf8Text(app.name).toLower().contains(q) &&
            !utf8Text(app.bundleID).toLower().contains(q))
            continue;
        shown.push_back(app);
    }
    switch (sort) {
        // The check counts all the apps, not just those matching the query: with 10 apps and 9
        // sizes even a search showing one app waits.
        case AppsSort::size:
            // Until every app has a size the order would jump with each batch: it waits for the last one.
            if (sizes.size() < apps.size()) break;
            std::stable_sort(shown.begin(), shown.end(), [&](const InstalledApp& a, const InstalledApp& b) {
                return sizeIn(sizes, a.path).value_or(0) > sizeIn(sizes, b.path).value_or(0);
            });
            break;
        case AppsSort::name:
            break;
        case AppsSort::lastUsed:
            // Least recently opened first, with never opened apps ahead of them all. Two never
            // opened apps compare as equal (false both ways), which the strict ordering
            // std::stable_sort demands.
            std::stable_sort(shown.begin(), shown.end(), [](const InstalledApp& a, const InstalledApp& b) {
                if (!a.lastUsed) return b.lastUsed.has_value();
                return b.lastUsed && *a.lastUsed < *b.lastUsed;
            });
            break;
    }
    return shown;
}

// A refusal hides the date, because it explains why open() does nothing for that row.
QString secondLine(const InstalledApp& app, double now) {
    if (app.refusal) return kitText(*app.refusal);
    if (app.lastUsed) return Corvalen::tr("Last opened %1").arg(RelativeDate::text(*app.lastUsed, now));
    return Corvalen::tr("Never opened");
}

// No list yet and an empty list differ: the first gives the title without a number, the second
// counts 0.
QString leftoversTabTitle(const std::optional<std::vector<OrphanGroup>>& orphans) {
    if (!orphans) return Corvalen::tr("Leftovers of Removed Apps");
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Leftovers of Removed Apps (%lld)"),
                     static_cast<qint64>(orphans->size()));
}

// Walks the list rather than the set, which gives list order and passes over ticked ids that have
// no group.
std::vector<OrphanGroup> chosenOrphans(const std::vector<OrphanGroup>& orphans,
                                       const std::set<std::string>& selected) {
    std::vector<OrphanGroup> chosen;
    for (const OrphanGroup& group : orphans)
        if (selected.contains(group.bundleID)) chosen.push_back(group);
    return chosen;
}

bool allSelected(const std::vector<OrphanGroup>& orphans, const std::set<std::string>& selected) {
    // std::all_of is true for an empty range; without this line an empty list would be titled
    // "Deselect All".
    if (orphans.empty()) return false;
    return std::all_of(orphans.begin(), orphans.end(),
                       [&](const OrphanGroup& group) { return selected.contains(group.bundleID); });
}

// With groups a, b, c and only a ticked, the result is a, b, c; with all three ticked it is empty.
// The set is built afresh, so ids of groups no longer listed drop out either way.
std::set<std::string> toggledAll(const std::vector<OrphanGroup>& orphans,
                                 const std::set<std::string>& selected) {
    if (allSelected(orphans, selected)) return {};
    std::set<std::string> all;
    for (const OrphanGroup& group : orphans) all.insert(group.bundleID);
    return all;
}

// Counts leftovers, not groups: two groups holding 3 and 2 items give 5, the number the
// confirmation title shows.
int64_t itemCount(const std::vector<OrphanGroup>& groups) {
    return saturatedSum(
        groups, [](const OrphanGroup& group) { return static_cast<int64_t>(group.leftovers.size()); });
}

int64_t documentCount(const std::vector<OrphanGroup>& groups) {
    return saturatedSum(groups, [](const OrphanGroup& group) {
        return std::count_if(group.leftovers.begin(), group.leftovers.end(),
                             [](const AppLeftover& item) { return item.mayHoldDocuments; });
    });
}

int64_t size(const std::vector<OrphanGroup>& groups) {
    return saturatedSum(groups, [](const OrphanGroup& group) { return group.size(); });
}

// The count goes in first through countText(); the %1 left in the text then takes the size. Both
// figures come from the same groups, so they describe the same move.
QString orphanTitle(const std::vector<OrphanGroup>& chosen) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Move %lld items (%1) to the Trash?"), itemCount(chosen))
        .arg(bytes(size(chosen)));
}

// The sentence about documents is added only when at least one chosen item is flagged, so the
// message never says that 0 of them may hold documents.
QString orphanMessage(const std::vector<OrphanGroup>& chosen) {
    QString message = Corvalen::tr(
        "Nothing is deleted: you can put it all back with Undo, or from the Trash, until you empty it.");
    if (const int64_t documents = documentCount(chosen); documents > 0)
        message +=
            QLatin1Char(' ') +
            countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld of them may hold your documents."), documents);
    return message;
}

QString groupDetail(const OrphanGroup& group, double now) {
    // Both values go in through one arg() call: with chained calls, an id that itself contained
    // "%2" would have been filled with the date.
    return Corvalen::tr("%1 · last changed %2")
        .arg(utf8Text(group.shownID()), RelativeDate::text(group.lastModified, now));
}

}  // namespace AppsRules

// ---------------------------------------------------------------------------------------------------------
// The installed list

int AppListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows exist only under the invalid root index, so a valid parent has no
    // children.
    return parent.isValid() ? 0 : static_cast<int>(apps_.size());
}

std::optional<int64_t> AppListModel::sizeOf(const InstalledApp& app) const {
    return sizeIn(sizes_, app.path);
}

// DetailRole depends on now_ and three other roles on sizes_; a new role that reads either must
// also join the list in update(), or views will keep showing its old value.
QVariant AppListModel::data(const QModelIndex& index, int role) const {
    // apps_ is indexed without a bounds check below, so this test is what keeps a stale or foreign
    // index from reading past the end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const InstalledApp& app = apps_[static_cast<size_t>(index.row())];
    switch (role) {
        case PathRole:
            return utf8Text(app.path);
        case Qt::DisplayRole:
        case NameRole:
            return utf8Text(app.name);
        case VersionRole:
            return app.version ? utf8Text(*app.version) : QString();
        case AppStoreRole:
            return app.fromAppStore;
        case DetailRole:
            return AppsRules::secondLine(app, now_);
        case RefusedRole:
            return app.refusal.has_value();
        case MeasuredRole:
            return sizeOf(app).has_value();
        case SizeTextRole: {
            // Empty text until the app is measured; MeasuredRole lets a view tell that from a real
            // size.
            const std::optional<int64_t> size = sizeOf(app);
            return size ? bytes(*size) : QString();
        }
        case IconRole:
            return AppIconProvider::source(utf8Text(app.path), utf8Text(app.icon.value_or(std::string())));
        case AccessibleNameRole: {
            const std::optional<int64_t> size = sizeOf(app);
            return Corvalen::tr("%1, %2").arg(utf8Text(app.name), size ? bytes(*size) : QString());
        }
        default:
            return {};
    }
}

// Replaces the base class's map, so Qt::DisplayRole, though data() answers it, has no name in QML;
// delegates use "name".
QHash<int, QByteArray> AppListModel::roleNames() const {
    return {{PathRole, "path"},         {NameRole, "name"},
            {VersionRole, "version"},   {AppStoreRole, "appStore"},
            {DetailRole, "detail"},     {RefusedRole, "refused"},
            {MeasuredRole, "measured"}, {SizeTextRole, "sizeText"},
            {IconRole, "icon"},         {AccessibleNameRole, "accessibleName"}};
}

// Picks the cheapest notice that is still true. The vectors are compared in order, so a new size
// that moves a row, a changed search or a changed app field all end in a reset.
void AppListModel::update(std::vector<InstalledApp> apps, std::map<std::string, int64_t> sizes, double now) {
    // The empty case must go to the reset: with no rows the range below would run from 0 to -1,
    // which is no valid range.
    if (apps == apps_ && !apps_.empty()) {
        // The same rows in the same order: only what the sizes and the clock change.
        sizes_ = std::move(sizes);
        now_ = now;
        // The detail is among the roles because its relative date is worked out from now_.
        emit dataChanged(index(0), index(rowCount() - 1),
                         {DetailRole, MeasuredRole, SizeTextRole, AccessibleNameRole});
        return;
    }
    // The members may change only between the begin and end calls, as views read the model again
    // when the reset ends.
    beginResetModel();
    apps_ = std::move(apps);
    sizes_ = std::move(sizes);
    now_ = now;
    endResetModel();
}

// ---------------------------------------------------------------------------------------------------------
// The leftover groups

int OrphanListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// Each row is a (group, item) pair from layout(). An item row answers the selected and expanded
// roles with its group's state, since both sets hold group ids.
QVariant OrphanListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto [groupIndex, itemIndex] = rows_[static_cast<size_t>(index.row())];
    const OrphanGroup& group = groups_[static_cast<size_t>(groupIndex)];
    // Item -1 marks the group's own row. There item is null, so each role that reads it must first
    // test isGroup or item.
    const bool isGroup = itemIndex < 0;
    const AppLeftover* item = isGroup ? nullptr : &group.leftovers[static_cast<size_t>(itemIndex)];
    switch (role) {
        case KindRole:
            return isGroup ? QStringLiteral("group") : QStringLiteral("item");
        case GroupRole:
            return utf8Text(group.bundleID);
        case Qt::DisplayRole:
        case TitleRole:
            return isGroup ? utf8Text(group.displayName()) : localized(item->kind);
        case DetailRole:
            return isGroup ? AppsRules::groupDetail(group, now_)
                           : utf8Text(Format::shortPath(item->path, home_));
        case SizeTextRole:
            return bytes(isGroup ? group.size() : item->size);
        case SelectedRole:
            return selected_.contains(group.bundleID);
        case ExpandedRole:
            return expanded_.contains(group.bundleID);
        case DocumentsRole:
            return item && item->mayHoldDocuments;
        case NameMatchRole:
            return item && item->matchedByName;
        case PathRole:
            return item ? utf8Text(item->path) : QString();
        case FirstRole:
            return index.row() == 0;
        case LastRole: {
            // With rows (0,-1), (0,0), (1,-1), row 1 is last because the next row belongs to group
            // 1, while row 0 is not. A closed group's single row is both its start and its end.
            const size_t next = static_cast<size_t>(index.row()) + 1;
            return next >= rows_.size() || rows_[next].first != groupIndex;
        }
        case AccessibleNameRole:
            return isGroup ? Corvalen::tr("Select %1").arg(utf8Text(group.displayName()))
                           : localized(item->kind);
        case SpokenDetailRole:
            return isGroup ? AppsRules::groupDetail(group, now_)
                           : spokenName(Format::shortPath(item->path, home_));
        default:
            return {};
    }
}

// The keys are the property names delegates bind to, so renaming one here breaks the QML that
// reads it.
QHash<int, QByteArray> OrphanListModel::roleNames() const {
    return {{KindRole, "rowKind"},
            {GroupRole, "group"},
            {TitleRole, "title"},
            {DetailRole, "detail"},
            {SizeTextRole, "sizeText"},
            {SelectedRole, "selected"},
            {ExpandedRole, "expanded"},
            {DocumentsRole, "documents"},
            {NameMatchRole, "nameMatch"},
            {PathRole, "path"},
            {AccessibleNameRole, "accessibleName"},
            {FirstRole, "first"},
            {LastRole, "last"},
            {SpokenDetailRole, "spokenDetail"}};
}

// Rebuilds rows_ from groups_ and expanded_, and has to run after each change to either. Two
// groups, the first open with 2 leftovers, give (0,-1), (0,0), (0,1), (1,-1). It sends no notice
// itself, so callers wrap it in the matching begin and end calls.
void OrphanListModel::layout() {
    rows_.clear();
    for (size_t g = 0; g < groups_.size(); ++g) {
        rows_.emplace_back(static_cast<int>(g), -1);
        if (!expanded_.contains(groups_[g].bundleID)) continue;
        for (size_t i = 0; i < groups_[g].leftovers.size(); ++i)
            rows_.emplace_back(static_cast<int>(g), static_cast<int>(i));
    }
}

// A search is needed because open groups above push a group's row down. After layout() each group
// has a row, so -1 comes back only for an index outside groups_.
int OrphanListModel::rowOfGroup(size_t group) const {
    for (size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].first == static_cast<int>(group) && rows_[row].second < 0)
            return static_cast<int>(row);
    return -1;
}

// expanded_ and selected_ are left alone, so a group that is listed again after a reload stays
// open. layout() must follow the new groups_ and come before endResetModel(), or rows_ would point
// into the old list.
void OrphanListModel::reset(std::vector<OrphanGroup> groups, std::string home, double now) {
    beginResetModel();
    groups_ = std::move(groups);
    home_ = std::move(home);
    now_ = now;
    layout();
    endResetModel();
}

void OrphanListModel::select(const std::set<std::string>& selected) {
    const std::set<std::string> before = selected_;
    selected_ = selected;
    for (size_t g = 0; g < groups_.size(); ++g) {
        const std::string& id = groups_[g].bundleID;
        // Only groups whose tick really changed are announced, so ticking one group among many
        // refreshes one row. Ticks add or remove no rows, hence no layout().
        if (before.contains(id) == selected_.contains(id)) continue;
        const int row = rowOfGroup(g);
        emit dataChanged(index(row), index(row), {SelectedRole});
    }
}

// Opens or closes the first group with this id and tells views exactly which rows come or go, so
// the rest of the list stays in place. An unknown id changes nothing.
void OrphanListModel::toggleExpanded(const std::string& id) {
    for (size_t g = 0; g < groups_.size(); ++g) {
        if (groups_[g].bundleID != id) continue;
        const int row = rowOfGroup(g);
        const int count = static_cast<int>(groups_[g].leftovers.size());
        if (expanded_.contains(id)) {
            // The items sit right under their group: for a group at row 3 with 2 leftovers, rows 4
            // to 5. The notice has to come before rows_ changes. With no leftovers the range would
            // end before it starts, so both calls are skipped.
            if (count > 0) beginRemoveRows(QModelIndex(), row + 1, row + count);
            expanded_.erase(id);
            layout();
            if (count > 0) endRemoveRows();
        } else {
            if (count > 0) beginInsertRows(QModelIndex(), row + 1, row + count);
            expanded_.insert(id);
            layout();
            if (count > 0) endInsertRows();
        }
        // LastRole changes too: a closed group's row ends its card, an open one hands that over to
        // its last item.
        emit dataChanged(index(row), index(row), {ExpandedRole, LastRole});
        return;
    }
}

// Rows come from QML and may be out of range; the -1 group is what callers test before they index
// groups().
std::pair<int, int> OrphanListModel::at(int row) const {
    if (row < 0 || row >= rowCount()) return {-1, -1};
    return rows_[static_cast<size_t>(row)];
}

// ---------------------------------------------------------------------------------------------------------
// The page

AppsPage::AppsPage(QObject* parent)
    : ModelPage(parent),
      installed_(new AppListModel(this)),
      orphans_(new OrphanListModel(this)),
      confirmation_(new TrashConfirmation(
          this, [this] { return orphanTitle(); },
          [this] {
              moveOrphans();
              return true;
          })) {
    // The title holds a count and a size, so it has to be worked out again whenever the ticks
    // change.
    connect(this, &AppsPage::selectionChanged, confirmation_, &TrashConfirmation::retitle);
    // canMoveOrphans depends on the confirmation as well as the ticks, and selectionChanged is its
    // only notify signal.
    connect(confirmation_, &TrashConfirmation::canMoveChanged, this, &AppsPage::selectionChanged);
}

AppsPage::~AppsPage() = default;

// Also runs with a null model, when the lists are emptied and the properties fall back to their
// defaults.
void AppsPage::attach(AppModel* model) {
    if (model) {
        ToolsStore* tools = model->tools();
        watch(tools, &ToolsStore::appsChanged, this, &AppsPage::rebuildApps);
        watch(tools, &ToolsStore::appSizesChanged, this, &AppsPage::rebuildApps);
        watch(tools, &ToolsStore::orphansChanged, this, &AppsPage::rebuildOrphans);
        watch(tools, &ToolsStore::appsLoadingChanged, this, &AppsPage::loadingChanged);
        watch(tools, &ToolsStore::appsTabChanged, this, &AppsPage::tabChanged);
        watch(tools, &ToolsStore::appsSelectedChanged, this, &AppsPage::followSelected);
        // Comes after the watches, so a signal sent during the call is not missed.
        tools->loadApps(false);
    }
    confirmation_->setTrash(model ? model->trash() : nullptr);
    // The store may already hold lists, a tab and a selected app from an earlier visit, for which
    // no signal would come; everything is therefore read once here.
    rebuildApps();
    rebuildOrphans();
    emit loadingChanged();
    emit tabChanged();
    followSelected();
}

// True for an empty list as well: it says the listing is known, not that there are apps.
bool AppsPage::hasApps() const {
    return model() && model()->tools()->apps().has_value();
}

bool AppsPage::loading() const {
    return model() && model()->tools()->appsLoading();
}

QString AppsPage::headerValue() const {
    if (!hasApps()) return {};
    // Sums all the installed apps, so the search does not alter the header.
    return bytes(AppsRules::installedTotal(model()->tools()->apps(), model()->tools()->appSizes()));
}

QString AppsPage::headerCaption() const {
    return hasApps() ? Corvalen::tr("in apps") : QString();
}

QString AppsPage::tab() const {
    const bool leftovers = model() && model()->tools()->appsTab() == ToolsStore::AppsTab::leftovers;
    return leftovers ? QStringLiteral("leftovers") : QStringLiteral("installed");
}

// Writes only to the store and emits nothing: tabChanged comes back through the watch set in
// attach(). Any other text is ignored.
void AppsPage::setTab(const QString& tab) {
    if (!model()) return;
    if (tab == QLatin1String("leftovers"))
        model()->tools()->setAppsTab(ToolsStore::AppsTab::leftovers);
    else if (tab == QLatin1String("installed"))
        model()->tools()->setAppsTab(ToolsStore::AppsTab::installed);
}

QString AppsPage::leftoversTabTitle() const {
    return AppsRules::leftoversTabTitle(model() ? model()->tools()->orphans() : std::nullopt);
}

void AppsPage::setQuery(const QString& query) {
    // Stops a text field bound both ways from causing a rebuild with each echo of its own text.
    if (query == query_) return;
    query_ = query;
    emit queryChanged();
    rebuildApps();
}

void AppsPage::setSortText(const QString& raw) {
    const std::optional<AppsSort> sort = AppsRules::sortOf(raw);
    // An unknown key keeps the present order instead of falling back to a default.
    if (!sort || *sort == sort_) return;
    sort_ = *sort;
    emit sortChanged();
    rebuildApps();
}

// Each key is what setSortText() accepts; only the title is translated.
QVariantList AppsPage::sortOptions() const {
    return {QVariantMap{{QStringLiteral("key"), QStringLiteral("size")},
                        {QStringLiteral("title"), Corvalen::tr("Size")}},
            QVariantMap{{QStringLiteral("key"), QStringLiteral("name")},
                        {QStringLiteral("title"), Corvalen::tr("Name")}},
            QVariantMap{{QStringLiteral("key"), QStringLiteral("lastUsed")},
                        {QStringLiteral("title"), Corvalen::tr("Last Opened")}}};
}

// Gives the store's own list, or an empty one when there is no model or no result yet. Callers
// that must tell those cases apart use hasOrphans().
const std::vector<OrphanGroup>& AppsPage::groups() const {
    if (!model() || !model()->tools()->orphans()) return kNoGroups;
    return *model()->tools()->orphans();
}

bool AppsPage::hasOrphans() const {
    return model() && model()->tools()->orphans().has_value();
}

// True only once the search has a result and it is empty, so a page still waiting does not claim
// there are no leftovers.
bool AppsPage::noOrphans() const {
    return hasOrphans() && groups().empty();
}

std::vector<OrphanGroup> AppsPage::chosenOrphans() const {
    return AppsRules::chosenOrphans(groups(), selected_);
}

QString AppsPage::selectAllTitle() const {
    return AppsRules::allSelected(groups(), selected_) ? Corvalen::tr("Deselect All")
                                                       : Corvalen::tr("Select All");
}

QString AppsPage::moveTitle() const {
    const std::vector<OrphanGroup> chosen = chosenOrphans();
    // Nothing ticked moves nothing: no "0 B" on the (disabled) button.
    if (chosen.empty()) return Corvalen::tr("Move to Trash");
    return Corvalen::tr("Move %1 to Trash").arg(bytes(AppsRules::size(chosen)));
}

// Needs a ticked group that is still listed; ticked ids alone are not enough.
bool AppsPage::canMoveOrphans() const {
    return !chosenOrphans().empty() && confirmation_->canMove();
}

QString AppsPage::orphanTitle() const {
    return AppsRules::orphanTitle(chosenOrphans());
}

QString AppsPage::orphanMessage() const {
    return AppsRules::orphanMessage(chosenOrphans());
}

// Serves new apps, new sizes, a new query and a new order alike. Filtering is always redone from
// the store's full list, so clearing the query brings the hidden apps back.
void AppsPage::rebuildApps() {
    if (!model() || !model()->tools()->apps()) {
        installed_->update({}, {}, 0);
    } else {
        const ToolsStore* tools = model()->tools();
        installed_->update(AppsRules::shownApps(*tools->apps(), tools->appSizes(), query_, sort_),
                           tools->appSizes(), model()->now());
    }
    emit appsChanged();
}

void AppsPage::rebuildOrphans() {
    // The model gets a copy of the groups, so its rows stay consistent with its own data until the
    // next reset.
    orphans_->reset(groups(), model() ? model()->home() : std::string(), model() ? model()->now() : 0);
    orphans_->select(selected_);
    emit orphansChanged();
    // Sent although selected_ is unchanged: the chosen groups, their size and the titles all
    // depend on which ticked ids are still listed.
    emit selectionChanged();
}

// Makes the sheet match the app selected in the store, which alone decides whether one is open;
// open() and the sheet's closing only change that selection.
void AppsPage::followSelected() {
    const std::optional<InstalledApp> selected = model() ? model()->tools()->appsSelected() : std::nullopt;
    // The same app keeps its sheet, with whatever state it has reached, and no sheetChanged is
    // sent.
    if (sheet_ && selected && sheet_->app() == *selected) return;
    if (sheet_) {
        // Cut off first, so that a late closed signal from the old sheet cannot clear the
        // selection of the new one.
        sheet_->disconnect(this);
        // Deletion waits for the event loop, because this can run from inside the sheet's own
        // closed signal.
        sheet_->deleteLater();
        sheet_ = nullptr;
    }
    if (selected) {
        sheet_ = new UninstallSheet(model(), *selected, sheetSeams_, this);
        connect(sheet_, &UninstallSheet::closed, this, [this] {
            if (model()) model()->tools()->setAppsSelected(std::nullopt);
        });
    }
    emit sheetChanged();
}

void AppsPage::refresh() {
    if (model()) model()->tools()->loadApps(true);
}

// The row counts within the filtered and sorted list, so the app is taken from the model and not
// from the store's list.
void AppsPage::open(int row) {
    if (!model() || row < 0 || row >= installed_->rowCount()) return;
    const InstalledApp& app = installed_->apps()[static_cast<size_t>(row)];
    if (!app.removable()) return;
    model()->tools()->setAppsSelected(app);
}

void AppsPage::toggleGroup(int row) {
    const auto [group, item] = orphans_->at(row);
    if (group < 0 || item >= 0) return;
    const std::string& id = orphans_->groups()[static_cast<size_t>(group)].bundleID;
    // erase() returns 0 when the id was not there, so this one line unticks a ticked group and
    // ticks any other.
    if (!selected_.erase(id)) selected_.insert(id);
    orphans_->select(selected_);
    emit selectionChanged();
}

void AppsPage::toggleExpanded(int row) {
    const auto [group, item] = orphans_->at(row);
    // Only a group's own row opens or closes it; item rows and rows out of range do nothing.
    if (group < 0 || item >= 0) return;
    orphans_->toggleExpanded(orphans_->groups()[static_cast<size_t>(group)].bundleID);
}

void AppsPage::revealLeftover(int row) {
    const auto [group, item] = orphans_->at(row);
    // The reverse of the two toggles: only item rows have a path to reveal.
    if (group < 0 || item < 0 || !model()) return;
    const std::string& path =
        orphans_->groups()[static_cast<size_t>(group)].leftovers[static_cast<size_t>(item)].path;
    model()->revealPath(path);
}

void AppsPage::selectAll() {
    selected_ = AppsRules::toggledAll(groups(), selected_);
    orphans_->select(selected_);
    emit selectionChanged();
}

void AppsPage::askToMoveOrphans() {
    // Asks nothing when nothing is chosen or a question is already open. The move itself starts
    // from the callback given to the confirmation in the constructor.
    if (!canMoveOrphans() || confirmation_->confirming()) return;
    confirmation_->ask();
}

void AppsPage::moveOrphans() {
    // The button is disabled meanwhile; a confirm that still arrives moves nothing.
    if (!confirmation_->canMove()) return;
    // The chosen groups are flattened into one list, so all their items go in a single uninstall()
    // call, with no app named.
    std::vector<AppLeftover> items;
    for (const OrphanGroup& group : chosenOrphans())
        items.insert(items.end(), group.leftovers.begin(), group.leftovers.end());
    // Items can exist only if groups() found a model, so model() is not null here.
    if (!items.empty()) model()->uninstall(std::nullopt, items);
    // Cleared whatever the move's outcome.
    selected_.clear();
    // The model's copy is brought into line before the signal, so whoever reacts to
    // selectionChanged finds the rows and the titles in agreement.
    orphans_->select(selected_);
    emit selectionChanged();
}

}  // namespace corvalen

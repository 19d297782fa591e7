/*
 * Lists code projects with the clutter they carry and moves the movable part to the Trash once the
 * user confirms. rebuild() is the centre: it filters the store's inventory into visible_, picks
 * stale_ from that, and hands one of the two to the list model together with the time and
 * threshold used. A clean runs through ask(), which stores a copy in confirm_ before the dialog
 * opens; the dialog's title, names and final move are worked out from that copy. The free
 * functions in ProjectsRules hold the decisions and texts, and keep no state of their own.
 */
#include "pages/projects_page.h"

#include <algorithm>
#include <limits>
#include <set>
#include <span>

#include "analysis/de_nested_total.h"
#include "app_model.h"
#include "notify/format.h"
#include "support/paths.h"
#include "support/preferences.h"
#include "support/raw_values.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "views/relative_date.h"

namespace corvalen {

namespace {

// The single test for what a clean may touch. Sizes, names, button states and the count of items
// left behind all go through it, so a change here shifts them together.
bool moves(const CleanupItem& item) {
    return item.safety == Safety::safe && item.trashable;
}

// The Safe items of the projects in their order, without an item inside (or equal to) an earlier-sorted
// one: a folder comes right before the items nested in it when paths are ordered with "/" appended.
std::vector<const CleanupItem*> movingItems(const std::vector<DevProject>& projects) {
    // These point into the caller's projects, so the result is valid only while that vector lives
    // unchanged.
    std::vector<const CleanupItem*> items;
    for (const DevProject& project : projects)
        for (const CleanupItem& item : project.clutter)
            if (moves(item)) items.push_back(&item);
    // Nesting is found on a sorted copy; `items` keeps the project order that the result must
    // have.
    std::vector<const CleanupItem*> sorted = items;
    // The added slash keeps a folder next to its contents. Plain order gives "a", "a-b", "a/x",
    // because '-' sorts before '/', and "a-b" would then replace "a" as the outer folder before
    // "a/x" is tested. With slashes the order is "a-b/", "a/", "a/x/". Being stable, the sort
    // leaves the first of two equal paths in front, so that one is kept.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CleanupItem* a, const CleanupItem* b) {
        return a->path + '/' < b->path + '/';
    });
    std::set<const CleanupItem*> dropped;
    // The last kept folder. One is enough, as everything inside it follows it directly in this
    // order.
    const CleanupItem* outer = nullptr;
    for (const CleanupItem* item : sorted) {
        if (outer && isSameOrInside(item->path, outer->path)) {
            dropped.insert(item);
            // A dropped item does not become `outer`: with "a", "a/b", "a/c", the last must still
            // be compared with "a".
            continue;
        }
        outer = item;
    }
    std::erase_if(items, [&](const CleanupItem* item) { return dropped.contains(item); });
    return items;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Rules

namespace ProjectsRules {

// Works on copies, so the store's inventory stays whole and an item that is no longer hidden can
// come back at the next rebuild.
std::vector<DevProject> visibleProjects(const std::vector<DevProject>& projects, const HiddenPaths& hidden) {
    std::vector<DevProject> result;
    for (const DevProject& project : projects) {
        if (hidden.contains(project.path)) continue;
        DevProject shown = project;
        std::erase_if(shown.clutter, [&](const CleanupItem& item) { return hidden.contains(item.path); });
        if (shown.clutter.empty()) continue;
        // The stored size still includes the items just removed, so it is computed again from
        // those left.
        shown.clutterSize = deNestedTotal(std::span<const CleanupItem>(shown.clutter));
        result.push_back(std::move(shown));
    }
    return result;
}

// Takes the visible projects, not the whole inventory, so a hidden project cannot reach the clean
// of stale ones.
std::vector<DevProject> staleProjects(const std::vector<DevProject>& visible, double now, int staleDays) {
    std::vector<DevProject> result;
    for (const DevProject& project : visible)
        if (project.isStale(now, staleDays)) result.push_back(project);
    return result;
}

std::vector<std::pair<std::string, int64_t>> cleanItems(const std::vector<DevProject>& projects) {
    std::vector<std::pair<std::string, int64_t>> pairs;
    for (const CleanupItem* item : movingItems(projects)) pairs.emplace_back(item->path, item->size);
    return pairs;
}

// Sums the same items that cleanItems() hands over, so the size in a question matches the move. A
// negative size counts as 0 and cannot lower the total.
int64_t cleanSize(const std::vector<DevProject>& projects) {
    return saturatedSum(movingItems(projects),
                        [](const CleanupItem* item) { return std::max<int64_t>(0, item->size); });
}

std::vector<DevProject> cleanable(const std::vector<DevProject>& projects) {
    std::vector<DevProject> result;
    for (const DevProject& project : projects)
        if (std::ranges::any_of(project.clutter, moves)) result.push_back(project);
    return result;
}

// Counts each item that moves() turns down, which takes in a Safe item that is not trashable as
// well as those of another safety level.
int64_t keptForReview(const std::vector<DevProject>& projects) {
    int64_t count = 0;
    for (const DevProject& project : projects)
        count += std::ranges::count_if(project.clutter, [](const CleanupItem& item) { return !moves(item); });
    return count;
}

QString headerCaption(int64_t projects) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "in %lld projects"), projects);
}

QString cleanStaleText(const std::vector<DevProject>& stale) {
    // Only stale projects with something to move are counted, the same set cleanStale() asks
    // about. With five stale projects of which two hold only Review items, the text says three.
    const std::vector<DevProject> moving = cleanable(stale);
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Clean %lld stale projects · %1"),
                     static_cast<qint64>(moving.size()))
        .arg(bytes(cleanSize(moving)));
}

QString confirmTitle(const std::vector<DevProject>& projects) {
    const QString size = bytes(cleanSize(projects));
    // Both values go into one arg() call, so a project name that itself contains "%2" is not taken
    // for the place of the size.
    if (projects.size() == 1)
        return Corvalen::tr("Clean %1 (%2)?").arg(QString::fromStdString(projects.front().name), size);
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Clean %lld projects (%1)?"),
                     static_cast<qint64>(projects.size()))
        .arg(size);
}

// Built from the same list as cleanItems(), so the names match the paths moved, in number and
// order.
QStringList movingNames(const std::vector<DevProject>& projects, std::string_view home) {
    QStringList names;
    for (const CleanupItem* item : movingItems(projects))
        names << spokenName(Format::shortPath(item->path, home));
    return names;
}

QString reviewNote(const std::vector<DevProject>& projects) {
    const int64_t staying = keptForReview(projects);
    if (staying == 0) return {};
    return countText(
        QT_TRANSLATE_N_NOOP("Corvalen",
                            "%lld items marked Review (agent worktrees, virtual environments) stay "
                            "where they are. Decide on them in Cleanup."),
        staying);
}

QString emptyTitle(bool staleOnly) {
    return staleOnly ? Corvalen::tr("No stale projects") : Corvalen::tr("No project clutter");
}

QString emptyDescription(bool staleOnly) {
    return staleOnly ? Corvalen::tr("Every project was touched within this period.")
                     : Corvalen::tr("No dependency or build folders found.");
}

std::vector<Badge> badges(const DevProject& project, bool stale) {
    std::vector<Badge> result;
    if (project.git && project.git->branch)
        result.push_back(
            {Corvalen::tr("⎇ %1").arg(QString::fromStdString(*project.git->branch)), QStringLiteral("blue")});
    // An unknown dirty state is treated as no changes: the badge needs a definite true.
    if (project.git && project.git->dirty.value_or(false))
        result.push_back({Corvalen::tr("Uncommitted changes"), QStringLiteral("orange")});
    if (stale) result.push_back({Corvalen::tr("Stale"), QStringLiteral("indigo")});
    return result;
}

QString chipText(const CleanupItem& item, bool spoken) {
    const QString name = spoken ? spokenLastComponent(item.path) : lastPathComponent(item.path);
    return Corvalen::tr("%1 %2").arg(name, bytes(item.size));
}

QString moreText(const DevProject& project) {
    // The subtraction is signed, so a project with fewer than four items gives a negative number
    // instead of wrapping round. Six items give "+2", four give an empty text.
    const auto beyond = static_cast<int64_t>(project.clutter.size()) - kChipCount;
    if (beyond <= 0) return {};
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "+%lld"), beyond);
}

QString activityText(const std::optional<int64_t>& lastActivity, double now) {
    if (!lastActivity) return {};
    return Corvalen::tr("active %1").arg(RelativeDate::text(static_cast<double>(*lastActivity), now));
}

// Must stay in step with kStaleChoices, entry by entry: the index picked among these texts is used
// to look up the days there.
QStringList staleChoiceTexts() {
    return {Corvalen::tr("1 month"), Corvalen::tr("3 months"), Corvalen::tr("6 months"),
            Corvalen::tr("1 year")};
}

// For example 182 gives 2, while a stored value such as 45 gives -1, meaning that none of the
// choices is selected.
int staleChoiceIndex(int days) {
    const auto found = std::ranges::find(kStaleChoices, days);
    return found == std::end(kStaleChoices) ? -1 : static_cast<int>(found - std::begin(kStaleChoices));
}

}  // namespace ProjectsRules

// ---------------------------------------------------------------------------------------------------------
// The list

int ProjectListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(projects_.size());
}

QVariant ProjectListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const DevProject& project = projects_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return QString::fromStdString(project.name);
        case PathRole:
            return QString::fromStdString(project.path);
        case ShortPathRole:
            return QString::fromStdString(Format::shortPath(project.path, context_.home));
        case StaleRole:
            // Uses the time saved at reset(), not the current one, so the rows agree with each
            // other and with the page's stale list until the next rebuild.
            return project.isStale(context_.now, context_.staleDays);
        case BadgesRole: {
            QVariantList list;
            for (const ProjectsRules::Badge& badge :
                 ProjectsRules::badges(project, project.isStale(context_.now, context_.staleDays)))
                list.append(QVariantMap{{QStringLiteral("text"), badge.text},
                                        {QStringLiteral("color"), badge.color}});
            return list;
        }
        case ChipsRole: {
            QVariantList list;
            // The lower of the two counts, since a project may have fewer items than there are
            // chips; moreText() covers the remainder.
            const size_t count = std::min<size_t>(project.clutter.size(), ProjectsRules::kChipCount);
            for (size_t i = 0; i < count; ++i) {
                const CleanupItem& item = project.clutter[i];
                list.append(QVariantMap{{QStringLiteral("path"), QString::fromStdString(item.path)},
                                        {QStringLiteral("text"), ProjectsRules::chipText(item)},
                                        {QStringLiteral("spokenText"), ProjectsRules::chipText(item, true)},
                                        {QStringLiteral("category"), utf8Text(rawValue(item.category))}});
            }
            return list;
        }
        case MoreRole:
            return ProjectsRules::moreText(project);
        case SizeTextRole:
            return bytes(project.clutterSize);
        case ActivityRole:
            return ProjectsRules::activityText(project.lastActivity, context_.now);
        case CanCleanRole:
            // The same test that clean() makes, so the button is offered exactly when a click
            // would lead to a question.
            return !ProjectsRules::cleanable({project}).empty();
        case SpokenNameRole:
            return spokenName(project.name);
        case SpokenPathRole:
            return spokenName(Format::shortPath(project.path, context_.home));
        default:
            return {};
    }
}

QHash<int, QByteArray> ProjectListModel::roleNames() const {
    return {{PathRole, "path"},
            {NameRole, "name"},
            {ShortPathRole, "shortPath"},
            {StaleRole, "stale"},
            {BadgesRole, "badges"},
            {ChipsRole, "chips"},
            {MoreRole, "moreText"},
            {SizeTextRole, "sizeText"},
            {ActivityRole, "activity"},
            {CanCleanRole, "canClean"},
            {SpokenNameRole, "spokenName"},
            {SpokenPathRole, "spokenPath"}};
}

// Rows and context are swapped inside one model reset, so a view does not read new projects
// against an old time or threshold. The reset also makes earlier row numbers and indexes
// meaningless.
void ProjectListModel::reset(std::vector<DevProject> projects, Context context) {
    beginResetModel();
    projects_ = std::move(projects);
    context_ = std::move(context);
    endResetModel();
}

// ---------------------------------------------------------------------------------------------------------
// The page

ProjectsPage::ProjectsPage(QObject* parent)
    : ModelPage(parent),
      list_(new ProjectListModel(this)),
      confirmation_(new TrashConfirmation(
          this, [this] { return ProjectsRules::confirmTitle(confirm_); },
          [this] {
              // A move asked for while another runs waits in the
              // coordinator's queue.
              if (model())
                  model()->trash()->trash(ProjectsRules::cleanItems(confirm_),
                                          TrashService::Origin::suggestion);
              return true;
          })) {
    // Like the title and the move, the names are computed from confirm_ when they are asked for,
    // so the callbacks can be set once here and serve each later question.
    confirmation_->setNames(
        [this] { return ProjectsRules::movingNames(confirm_, model() ? model()->home() : std::string()); });
    // Once the question is closed, by either answer, the pending projects are dropped, which also
    // empties the note about items that stay.
    connect(confirmation_, &TrashConfirmation::confirmingChanged, this, [this] {
        if (!confirmation_->confirming()) setConfirm({});
    });
    const Preferences preferences;
    const std::optional<qint64> days = preferences.integer(QString::fromLatin1(ProjectsRules::kStaleDaysKey));
    // Kept as stored (the picker offers four values); a day count that overflows an int is no setting.
    if (days && *days >= std::numeric_limits<int>::min() && *days <= std::numeric_limits<int>::max())
        staleDays_ = static_cast<int>(*days);
    staleOnly_ = preferences.boolean(QString::fromLatin1(ProjectsRules::kStaleOnlyKey)).value_or(false);
}

// Also runs with a null model: the trash is then detached and rebuild() leaves an empty list.
void ProjectsPage::attach(AppModel* model) {
    if (model) {
        watch(model->tools(), &ToolsStore::devProjectsChanged, this, &ProjectsPage::rebuild);
        watch(model, &AppModel::hiddenChanged, this, &ProjectsPage::rebuild);
        // A new report's date: the store loads the inventory again for it.
        watch(model->scanner(), &ScanController::reportChanged, [this] { requestTool(Route::projects); });
    }
    confirmation_->setTrash(model ? model->trash() : nullptr);
    // Fills the page at once if the store already has an inventory, and otherwise requests it.
    rebuild();
}

// Tells an inventory not yet loaded from one that is loaded but empty; only the second may show
// the empty message.
bool ProjectsPage::hasInventory() const {
    return model() && model()->tools()->devProjects().has_value();
}

bool ProjectsPage::isEmpty() const {
    // Looks at the rows shown, so with "Stale only" on it can be true while visible_ still holds
    // projects.
    return hasInventory() && list_->projects().empty();
}

QString ProjectsPage::headerValue() const {
    // Totals the visible projects whether or not "Stale only" narrows the list, as the caption's
    // count does.
    return bytes(saturatedSum(visible_, [](const DevProject& project) { return project.clutterSize; }));
}

QString ProjectsPage::headerCaption() const {
    return ProjectsRules::headerCaption(static_cast<int64_t>(visible_.size()));
}

QString ProjectsPage::cleanStaleText() const {
    return ProjectsRules::cleanStaleText(stale_);
}

double ProjectsPage::now() const {
    return model() ? model()->services().clock->now() : 0;
}

void ProjectsPage::rebuild() {
    visible_.clear();
    if (model() && model()->tools()->devProjects()) {
        visible_ = ProjectsRules::visibleProjects(*model()->tools()->devProjects(), model()->hidden());
    } else if (model()) {
        // Before the first load, and after the store forgot the inventory for a new report.
        requestTool(Route::projects);
    }
    // Read once, so the stale list and the rows' marks are judged at the same moment.
    const double current = now();
    stale_ = ProjectsRules::staleProjects(visible_, current, staleDays_);
    ProjectListModel::Context context{model() ? model()->home() : std::string(), current, staleDays_};
    list_->reset(staleOnly_ ? stale_ : visible_, std::move(context));
    // Comes last, because the properties bound to it read visible_, stale_ and the list.
    emit listChanged();
}

void ProjectsPage::setStaleDays(int days) {
    // Stored before the comparison, so picking the value already in use, such as the default 90,
    // still writes it to the settings.
    Preferences().setValue(QString::fromLatin1(ProjectsRules::kStaleDaysKey), days);
    if (days == staleDays_) return;
    staleDays_ = days;
    emit staleDaysChanged();
    rebuild();
}

void ProjectsPage::chooseStale(int index) {
    // Also ignores the -1 that staleIndex gives for a value outside the choices.
    if (index < 0 || index >= static_cast<int>(std::size(ProjectsRules::kStaleChoices))) return;
    setStaleDays(ProjectsRules::kStaleChoices[index]);
}

void ProjectsPage::setStaleOnly(bool only) {
    Preferences().setValue(QString::fromLatin1(ProjectsRules::kStaleOnlyKey), only);
    if (only == staleOnly_) return;
    staleOnly_ = only;
    emit staleOnlyChanged();
    // Needed even for the empty texts: they depend on staleOnly_ but are announced by listChanged,
    // which rebuild() emits.
    rebuild();
}

void ProjectsPage::clean(int row) {
    // The row counts in the list as shown, which may be the stale projects only, so it must not be
    // used on visible_.
    if (row < 0 || row >= list_->rowCount()) return;
    const DevProject& project = list_->projects()[static_cast<size_t>(row)];
    // Nothing Safe to move: there is nothing to confirm.
    if (ProjectsRules::cleanable({project}).empty()) return;
    ask({project});
}

void ProjectsPage::cleanStale() {
    // Works on stale_ whatever "Stale only" is set to.
    ask(ProjectsRules::cleanable(stale_));
}

void ProjectsPage::runMenu(int row, const QString& action) {
    if (!model() || row < 0 || row >= list_->rowCount()) return;
    // By the project's own bytes: its shown path may stand for another folder.
    const std::string& path = list_->projects()[static_cast<size_t>(row)].path;
    if (action == QLatin1String("reveal")) {
        model()->revealPath(path);
    } else if (action == QLatin1String("showOnMap")) {
        model()->showOnMap(path);
    }
}

void ProjectsPage::ask(std::vector<DevProject> projects) {
    if (projects.empty()) return;
    // Must come before the question opens, since its title and names are read from confirm_.
    setConfirm(std::move(projects));
    confirmation_->ask();
}

void ProjectsPage::setConfirm(std::vector<DevProject> projects) {
    if (projects == confirm_) return;
    // A snapshot that rebuild() does not touch: if the inventory changes while the question is up,
    // the answer still applies to the projects it named.
    confirm_ = std::move(projects);
    emit confirmNoteChanged();
}

}  // namespace corvalen

/*
 * Works out what removing an app takes along, and leads from the open sheet to the move to the
 * Trash. The constructor starts pool jobs that look whether the app runs, measure its companion
 * files and search its leftovers; each answer arrives by itself, in no fixed order, and notifies
 * what depends on it. The ticks are kept in the leftover model, and the total, the question and
 * the final list are worked out from them. A move passes through askToMove(), the confirmation and
 * moveConfirmed(), which checks once more that the app is not running before it hands over to the
 * model.
 */
#include "pages/uninstall_sheet.h"

#include <unistd.h>

#include <QThreadPool>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>

#include "app_model.h"
#include "notify/format.h"
#include "pages/app_icons.h"
#include "pages/app_processes.h"
#include "support/engine_texts.h"
#include "support/run_in_pool.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/app_uninstaller.h"
#include "views/relative_date.h"

namespace corvalen {

// ---------------------------------------------------------------------------------------------------------
// Rules

namespace UninstallRules {

// A size found under the app's path wins over the one the app was listed with, even when it is 0.
int64_t appSize(const InstalledApp& app, const std::map<std::string, int64_t>& sizes) {
    const auto found = sizes.find(app.path);
    return found == sizes.end() ? app.size : found->second;
}

// Until the search has answered there are no leftovers, and the app's size stands alone. After
// that the sum goes over the leftovers, not over `chosen`, so a chosen path that matches none of
// them adds nothing. An app of 100 with leftovers of 20 (ticked) and 5 (not ticked) gives 120.
int64_t total(int64_t appSize, const std::optional<std::vector<AppLeftover>>& leftovers,
              const std::set<std::string>& chosen) {
    if (!leftovers) return appSize;
    const int64_t ticked = saturatedSum(*leftovers, [&](const AppLeftover& leftover) {
        return chosen.contains(leftover.path) ? leftover.size : 0;
    });
    return addingSaturated(appSize, ticked);
}

std::set<std::string> defaultChoice(const std::vector<AppLeftover>& leftovers) {
    std::set<std::string> chosen;
    for (const AppLeftover& leftover : leftovers)
        if (leftover.selectedByDefault()) chosen.insert(leftover.path);
    return chosen;
}

// Version and last use may each be missing. join() puts the dot only between two parts, so one
// part stands without it and none gives an empty string.
QString subtitle(const InstalledApp& app, double now) {
    QStringList parts;
    if (app.version) parts.append(Corvalen::tr("Version %1").arg(utf8Text(*app.version)));
    if (app.lastUsed)
        parts.append(Corvalen::tr("Last opened %1").arg(RelativeDate::text(*app.lastUsed, now)));
    return parts.join(QStringLiteral(" \u00B7 "));
}

// A leftover has one badge at most. When both reasons apply, the warning about documents wins over
// the match by name.
Badge badge(const AppLeftover& leftover) {
    if (leftover.mayHoldDocuments) return Badge::documents;
    if (leftover.matchedByName) return Badge::name;
    return Badge::none;
}

// Filled by position, so the order has to follow the members of Buttons. While the app runs, the
// second and third are both false; a search or a trashing under way turns off only the third.
Buttons buttons(bool searching, bool running, bool trashing) {
    return {running, !running, !running && !searching && !trashing};
}

// A bundle is titled by its name plus ".app". Any other source is titled by the last component of
// its path, so "/opt/bin/tool" gives "tool", and a path without a slash is used whole. With
// `spoken` the same text goes through spokenName() instead of utf8Text().
QString appTitle(const InstalledApp& app, bool spoken) {
    const auto text = [spoken](std::string_view name) { return spoken ? spokenName(name) : utf8Text(name); };
    if (app.source == AppSource::bundle) return text(app.name) + QStringLiteral(".app");
    const std::string_view path(app.path);
    const size_t slash = path.find_last_of('/');
    return text(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The count is filled in first and the name last, so a name that happens to contain a placeholder
// is not mistaken for the count's.
QString confirmTitle(const InstalledApp& app, int64_t count) {
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "Move %1 and %lld items to the Trash?"), count)
        .arg(utf8Text(app.name));
}

QString confirmMessage(const InstalledApp& app) {
    if (app.fromAppStore)
        return Corvalen::tr(
            "You can put it all back with Undo. If macOS asks for your password, it's because the "
            "App Store installed this app.");
    return Corvalen::tr("You can put it all back with Undo, or from the Trash, until you empty it.");
}

}  // namespace UninstallRules

// ---------------------------------------------------------------------------------------------------------
// The leftover rows

int UninstallLeftoverModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(leftovers_.size());
}

QVariant UninstallLeftoverModel::data(const QModelIndex& index, int role) const {
    // Also checks that the row lies within the list, which the unchecked access below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const AppLeftover& leftover = leftovers_[static_cast<size_t>(index.row())];
    switch (role) {
        case PathRole:
            return utf8Text(leftover.path);
        case Qt::DisplayRole:
        case TitleRole:
            return localized(leftover.kind);
        case DetailRole:
            return utf8Text(Format::shortPath(leftover.path, home_));
        case SizeTextRole:
            return bytes(leftover.size);
        case BadgeRole:
            switch (UninstallRules::badge(leftover)) {
                case UninstallRules::Badge::documents:
                    return QStringLiteral("documents");
                case UninstallRules::Badge::name:
                    return QStringLiteral("name");
                case UninstallRules::Badge::none:
                    return QString();
            }
            // Not reached for the badges listed above; it keeps this case from running on into the
            // next one.
            return QString();
        case BadgeTextRole:
            switch (UninstallRules::badge(leftover)) {
                case UninstallRules::Badge::documents:
                    return Corvalen::tr("May hold your documents");
                case UninstallRules::Badge::name:
                    return Corvalen::tr("Matched by name");
                case UninstallRules::Badge::none:
                    return QString();
            }
            return QString();
        case CheckedRole:
            return chosen_.contains(leftover.path);
        case AccessibleNameRole:
            // Several leftovers may be of one kind: the tick says which one it takes, and how much.
            //: A leftover's tick: its kind, its shortened path, its size
            return Corvalen::tr("Include %1, %2, %3")
                .arg(localized(leftover.kind), spokenName(Format::shortPath(leftover.path, home_)),
                     bytes(leftover.size));
        case SpokenDetailRole:
            return spokenName(Format::shortPath(leftover.path, home_));
        default:
            return {};
    }
}

QHash<int, QByteArray> UninstallLeftoverModel::roleNames() const {
    return {{PathRole, "path"},
            {TitleRole, "title"},
            {DetailRole, "detail"},
            {SizeTextRole, "sizeText"},
            {BadgeRole, "badge"},
            {BadgeTextRole, "badgeText"},
            {CheckedRole, "checked"},
            {AccessibleNameRole, "accessibleName"},
            {SpokenDetailRole, "spokenDetail"}};
}

// Rows, home folder and ticks are replaced inside one reset, so a view never reads new rows with
// the ticks of the old ones. Earlier ticks are dropped, not merged.
void UninstallLeftoverModel::reset(std::vector<AppLeftover> leftovers, std::string home,
                                   std::set<std::string> chosen) {
    beginResetModel();
    leftovers_ = std::move(leftovers);
    home_ = std::move(home);
    chosen_ = std::move(chosen);
    endResetModel();
}

// Ticks are kept by path, not by row. A row outside the list or a tick that already has the wanted
// state changes nothing and sends no signal; otherwise only the checked role is announced, as the
// row's other texts do not depend on it.
void UninstallLeftoverModel::setChecked(int row, bool checked) {
    if (row < 0 || row >= rowCount()) return;
    const std::string& path = leftovers_[static_cast<size_t>(row)].path;
    if (chosen_.contains(path) == checked) return;
    if (checked)
        chosen_.insert(path);
    else
        chosen_.erase(path);
    emit dataChanged(index(row), index(row), {CheckedRole});
}

// ---------------------------------------------------------------------------------------------------------
// The sheet

UninstallSheet::UninstallSheet(AppModel* model, InstalledApp app, Seams seams, QObject* parent)
    : QObject(parent),
      model_(model),
      app_(std::move(app)),
      seams_(std::move(seams)),
      list_(new UninstallLeftoverModel(this)),
      confirmation_(new TrashConfirmation(
          this, [this] { return confirmTitle(); }, [this] { return moveConfirmed(); })) {
    // The question names the number of ticked items, so it has to be worded again when a tick
    // changes while it is on screen.
    connect(this, &UninstallSheet::totalChanged, confirmation_, &TrashConfirmation::retitle);
    confirmation_->setNames([this] { return movingNames(); });
    // The sizes are 0 until measured. companionsMeasured_ tells such a 0 from a measured one.
    for (const std::string& companion : app_.companions) companions_.emplace_back(companion, 0);
    // Each seam the caller left empty gets the real work as its default. This has to come before
    // the first runInPool() below, because the jobs copy the seams.
    if (!seams_.leftovers) {
        seams_.leftovers = [](const InstalledApp& app, const std::string& home,
                              const std::vector<InstalledApp>& others) {
            return AppUninstaller::leftovers(app, home, others);
        };
    }
    if (!seams_.isRunning) {
        seams_.isRunning = [](const InstalledApp& app) {
            return !AppProcesses::instances(app, ::getuid()).empty();
        };
    }
    if (!seams_.measure)
        seams_.measure = [](const std::string& path) { return AppUninstaller::treeSize(path); };
    if (!seams_.quit) {
        seams_.quit = [](const InstalledApp& app) {
            for (pid_t pid : AppProcesses::instances(app, ::getuid())) AppProcesses::terminate(pid, app);
        };
    }
    // Without a model there is no trash to follow and no sizes to wait for; the other methods then
    // fall back to the app's own figures and an empty home folder.
    if (model_) {
        confirmation_->setTrash(model_->trash());
        connect(model_->tools(), &ToolsStore::appSizesChanged, this, &UninstallSheet::totalChanged);
        connect(model_->trash(), &TrashCoordinator::isTrashingChanged, this, &UninstallSheet::buttonsChanged);
    }

    // The job gets copies of the seam and the app, as it runs on another thread and must not read
    // the sheet's members. The later jobs follow the same rule.
    runInPool(
        QThreadPool::globalInstance(), this, [check = seams_.isRunning, app = app_] { return check(app); },
        [this](bool running) { setRunning(running); });
    if (!companions_.empty()) {
        runInPool(
            QThreadPool::globalInstance(), this,
            [measure = seams_.measure, items = companions_]() mutable {
                // Works on the job's own copy, hence `mutable`. A negative measurement counts as
                // 0, so it cannot make the app look larger in appSize().
                for (auto& [path, size] : items) size = std::max<int64_t>(measure(path), 0);
                return items;
            },
            [this](const std::vector<std::pair<std::string, int64_t>>& measured) {
                // Sizes and flag change together before the signal, so a row never shows the 0 it
                // started with.
                companions_ = measured;
                companionsMeasured_ = true;
                emit totalChanged();
            });
    }
    // Taken here, before the job starts, because the job must not touch the store. An app list
    // that is not loaded is passed on as an empty one.
    std::string home = model_ ? model_->tools()->appsHome() : std::string();
    std::vector<InstalledApp> others =
        model_ ? model_->tools()->apps().value_or(std::vector<InstalledApp>{}) : std::vector<InstalledApp>{};
    runInPool(
        QThreadPool::globalInstance(), this,
        [search = seams_.leftovers, app = app_, home = std::move(home), others = std::move(others)] {
            return search(app, home, others);
        },
        [this](const std::vector<AppLeftover>& leftovers) { applyLeftovers(leftovers); });
}

UninstallSheet::~UninstallSheet() = default;

QString UninstallSheet::title() const {
    return Corvalen::tr("Remove %1").arg(utf8Text(app_.name));
}

QString UninstallSheet::subtitle() const {
    return UninstallRules::subtitle(app_, model_ ? model_->now() : 0);
}

QString UninstallSheet::appName() const {
    return utf8Text(app_.name);
}

QString UninstallSheet::appTitle() const {
    return UninstallRules::appTitle(app_);
}

QString UninstallSheet::appDetail() const {
    return utf8Text(Format::shortPath(app_.path, model_ ? model_->home() : std::string()));
}

QString UninstallSheet::spokenAppTitle() const {
    return UninstallRules::appTitle(app_, true);
}

QString UninstallSheet::spokenAppDetail() const {
    return spokenName(Format::shortPath(app_.path, model_ ? model_->home() : std::string()));
}

QString UninstallSheet::iconSource() const {
    return AppIconProvider::source(utf8Text(app_.path), utf8Text(app_.icon.value_or(std::string())));
}

int64_t UninstallSheet::appSize() const {
    // An app is measured with the files installed beside it; they have rows of their own.
    int64_t size = model_ ? UninstallRules::appSize(app_, model_->tools()->appSizes()) : app_.size;
    // Takes the companions out of the measured size so that they are not counted twice: 100 with a
    // companion of 30 leaves 70. Before they are measured this subtracts 0. Should they come to
    // more than the app, the result stops at 0 below.
    for (const auto& companion : companions_) size = subtractingSaturated(size, companion.second);
    return std::max<int64_t>(size, 0);
}

// Adds back the companions that appSize() took out, then the ticked leftovers: 70 + 30, and 20
// ticked, make 120. Companions have no tick, so they are part of every total.
int64_t UninstallSheet::total() const {
    int64_t size = appSize();
    for (const auto& companion : companions_) size = addingSaturated(size, companion.second);
    return UninstallRules::total(size, leftovers_, chosen());
}

QVariantList UninstallSheet::companions() const {
    const std::string home = model_ ? model_->home() : std::string();
    QVariantList rows;
    for (const auto& [path, size] : companions_) {
        const size_t slash = path.find_last_of('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        rows.append(QVariantMap{
            {QStringLiteral("path"), utf8Text(path)},
            {QStringLiteral("title"), utf8Text(name)},
            {QStringLiteral("detail"), utf8Text(Format::shortPath(path, home))},
            {QStringLiteral("sizeText"), companionsMeasured_ ? bytes(size) : QString()},
            {QStringLiteral("spokenTitle"), spokenName(name)},
            {QStringLiteral("spokenDetail"), spokenName(Format::shortPath(path, home))},
        });
    }
    return rows;
}

// Lists the app, its companions and the ticked leftovers, in that order. The test for leftovers is
// the one moveConfirmed() uses, so the names agree with what would be moved at that moment.
QStringList UninstallSheet::movingNames() const {
    const std::string home = model_ ? model_->home() : std::string();
    QStringList names{spokenName(Format::shortPath(app_.path, home))};
    for (const auto& companion : companions_) names << spokenName(Format::shortPath(companion.first, home));
    // value_or() gives a copy that the loop keeps alive while it runs; before the search has
    // answered, that copy is empty.
    for (const AppLeftover& leftover : leftovers_.value_or(std::vector<AppLeftover>{}))
        if (chosen().contains(leftover.path)) names << spokenName(Format::shortPath(leftover.path, home));
    return names;
}

QString UninstallSheet::appSizeText() const {
    return bytes(appSize());
}

QString UninstallSheet::totalText() const {
    return bytes(total());
}

QString UninstallSheet::totalSpoken() const {
    return Corvalen::tr("%1 to move to the Trash").arg(totalText());
}

QString UninstallSheet::warningText() const {
    return Corvalen::tr("%1 is open. Quit it first, so it doesn't write its files again.").arg(appName());
}

QString UninstallSheet::quitText() const {
    return Corvalen::tr("Quit %1").arg(appName());
}

// Worked out at each read and not stored, so whatever changes the search, the running state or the
// trashing has to send buttonsChanged().
UninstallRules::Buttons UninstallSheet::buttons() const {
    return UninstallRules::buttons(searching(), running_, model_ && model_->trash()->isTrashing());
}

// The app is named in the text and not counted: one companion and two ticked leftovers make 3
// items.
QString UninstallSheet::confirmTitle() const {
    return UninstallRules::confirmTitle(app_, static_cast<int64_t>(companions_.size() + chosen().size()));
}

QString UninstallSheet::confirmMessage() const {
    return UninstallRules::confirmMessage(app_);
}

void UninstallSheet::applyLeftovers(std::vector<AppLeftover> leftovers) {
    // Read before the list is moved away below. The row model gets a copy, the sheet keeps the
    // original, and the signals follow only when both hold the same leftovers; sent earlier, they
    // would make the total be read without them.
    std::set<std::string> chosen = UninstallRules::defaultChoice(leftovers);
    list_->reset(leftovers, model_ ? model_->home() : std::string(), std::move(chosen));
    leftovers_ = std::move(leftovers);
    emit leftoversChanged();
    emit totalChanged();
    emit buttonsChanged();
}

// One call changes one tick at most, so a different count means that a tick really changed. An
// ignored row or a repeated state leaves the total unannounced.
void UninstallSheet::setChecked(int row, bool checked) {
    const size_t before = chosen().size();
    list_->setChecked(row, checked);
    if (chosen().size() != before) emit totalChanged();
}

void UninstallSheet::reveal() {
    if (model_) model_->revealPath(app_.path);
}

// Sending the request does not mean the app has quit, so the sheet keeps showing it as running
// until one of the polls finds it gone.
void UninstallSheet::quit() {
    runInPool(
        QThreadPool::globalInstance(), this, [quit = seams_.quit, app = app_] { quit(app); },
        [this] { poll(seams_.pollCount); });
}

// Each check is timed only after the previous one has answered, so the checks of one chain never
// overlap, however slow they are. A count of 3 gives three checks at most, fewer if the app is
// gone earlier. When the count runs out, the app stays marked as running.
void UninstallSheet::poll(int remaining) {
    if (remaining <= 0) return;
    QTimer::singleShot(seams_.pollInterval, this, [this, remaining] {
        runInPool(
            QThreadPool::globalInstance(), this,
            [check = seams_.isRunning, app = app_] { return check(app); },
            [this, remaining](bool running) {
                ++checks_;
                setRunning(running);
                if (running) poll(remaining - 1);
            });
    });
}

void UninstallSheet::askToMove() {
    // Asked again here and not left to the button, since the state may have changed since the view
    // last read it.
    if (!buttons().moveEnabled || closed_) return;
    confirmation_->ask();
}

// Returns false on every path: when it returns, the move has not begun. The check runs in the
// pool, and its answer dismisses the confirmation and starts the move. Until then moving_ turns
// away a second confirmation.
bool UninstallSheet::moveConfirmed() {
    if (moving_ || closed_) return false;
    moving_ = true;
    runInPool(
        QThreadPool::globalInstance(), this, [check = seams_.isRunning, app = app_] { return check(app); },
        [this](bool running) {
            // Reset before the early returns below, so that after a refused move the user can quit
            // the app and confirm again.
            moving_ = false;
            confirmation_->cancel();
            if (running) {
                // Started again since the sheet looked: it must quit first.
                setRunning(true);
                return;
            }
            // Tested a second time because the sheet may have been closed while the check was
            // under way; nothing is moved then.
            if (!model_ || closed_) return;
            // Collected from the ticks as they are now, not as they were when the question was
            // asked. The local name hides the method, hence `this->` in the loop.
            std::vector<AppLeftover> chosen;
            for (const AppLeftover& leftover : leftovers_.value_or(std::vector<AppLeftover>{}))
                if (this->chosen().contains(leftover.path)) chosen.push_back(leftover);
            // Handed over before close(), so the move is already with the model when closed()
            // reaches its listeners.
            model_->uninstall(app_, chosen);
            close();
        });
    return false;
}

void UninstallSheet::close() {
    if (closed_) return;
    // Set before the confirmation is cancelled and the signal sent, so a call that comes back in
    // from either returns at once and closed() is sent only once.
    closed_ = true;
    confirmation_->cancel();
    emit closed();
}

// The polls report the same state again and again; only a real change is announced. The buttons
// depend on it, so they are announced with it.
void UninstallSheet::setRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    emit runningChanged();
    emit buttonsChanged();
}

}  // namespace corvalen

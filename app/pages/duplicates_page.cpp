/*
 * Lets the user search for identical files, shows the sets found and moves extra copies to the
 * Trash after a confirmation. The rules decide and word things from plain values, the set model
 * feeds the list, and the page ties both to the tools store. Store signals lead to rebuild(),
 * which refills shown_ and the model together, or to changed() when just derived properties
 * differ. Folder checks, link names and the same-file test run in thread pools. A removal passes
 * from ask() through that test and the dialog to moveConfirmed(), which hides the leaving paths
 * through moving_ until the Trash has answered.
 */
#include "pages/duplicates_page.h"

#include <sys/stat.h>

#include <QLocale>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <filesystem>

#include "app_model.h"
#include "notify/format.h"
#include "support/paths.h"
#include "support/preferences.h"
#include "support/run_in_pool.h"
#include "support/saturating.h"
#include "support/shown_key.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "tools/duplicate_finder.h"
#include "tools/link_names.h"
#include "views/clone_copy.h"
#include "views/file_paths.h"
#include "views/relative_date.h"

namespace corvalen {

namespace DuplicatePageRules {

namespace {

// These texts carry two kinds of placeholder: countText() takes the number for %lld, and the
// caller then fills %1 with arg(). A translation has to keep both.
const char* const kIntroFolder =
    QT_TRANSLATE_N_NOOP("Corvalen",
                        "Lists every file of %lld MB or more in %1 — hidden files, apps and libraries are "
                        "left out — and compares "
                        "those with the same size. Files it has seen before aren't read again.");
const char* const kEmptyFolder =
    QT_TRANSLATE_N_NOOP("Corvalen", "No file of %lld MB or more in %1 is stored twice.");
const char* const kSummaryTitle = QT_TRANSLATE_N_NOOP("Corvalen", "%lld sets of identical files");
const char* const kSummaryFolder = QT_TRANSLATE_N_NOOP("Corvalen", "in %1 · %lld MB+");
const char* const kMinimumTitle = QT_TRANSLATE_N_NOOP("Corvalen", "%lld MB");
const char* const kConfirmTitle = QT_TRANSLATE_N_NOOP("Corvalen", "Move %lld extra copies to the Trash?");
const char* const kCount = QT_TRANSLATE_N_NOOP("Corvalen", "%lld × %1");
const char* const kOtherNames = QT_TRANSLATE_N_NOOP("Corvalen", "Its other names: %1 and %lld more");
const char* const kFound = QT_TRANSLATE_N_NOOP("Corvalen", "%lld sets of identical files; %1 could be freed");

}  // namespace

const char* rawValue(State state) {
    switch (state) {
        case State::progress:
            return "progress";
        case State::intro:
            return "intro";
        case State::notSearched:
            return "notSearched";
        case State::empty:
            return "empty";
        case State::results:
            return "results";
    }
    return "intro";
}

// The order ranks the cases: a running search covers an older result, and a result from another
// scope counts as not searched even when it has sets to show.
State state(bool searching, bool hasResult, bool resultOfChosenScope, size_t shownSets) {
    if (searching) return State::progress;
    if (!hasResult) return State::intro;
    if (!resultOfChosenScope) return State::notSearched;
    if (shownSets == 0) return State::empty;
    return State::results;
}

// A stored value outside the range is pulled to the nearest limit for searching and for the texts;
// the preference itself stays as it was.
int64_t searchMinimumMB(int64_t stored) {
    return std::clamp(stored, kLeastMinimumMB, kMostMinimumMB);
}

int64_t searchMinimum(int64_t stored) {
    return searchMinimumMB(stored) * kMegabyte;
}

// Compares the stored value unclamped, so one that is not among the offered options selects
// nothing; the page's minimumSegment() passes that on as 0.
std::optional<int64_t> minimumSegment(int64_t stored) {
    for (int64_t option : kMinimumOptions)
        if (option == stored) return option;
    return std::nullopt;
}

// A result with no cards still yields a figure; only a missing result yields none.
std::optional<QString> headerValue(bool hasResult, const std::vector<Card>& cards) {
    if (!hasResult) return std::nullopt;
    return bytes(DuplicateKeepers::toFree(cards));
}

QString foundText(const std::vector<Card>& cards) {
    if (cards.empty()) return Corvalen::tr("No duplicates");
    return corvalen::countText(kFound, static_cast<qint64>(cards.size()))
        .arg(bytes(DuplicateKeepers::toFree(cards)));
}

// The phase is read from the fields: a listedFiles value means files are still being listed, a
// total of 0 means the bytes to hash are not known yet, and after that the hashed bytes are shown
// against the total.
QString progressText(const DuplicateProgress& progress) {
    if (progress.listedFiles)
        return Corvalen::tr("Listing files · %1")
            .arg(QLocale().toString(static_cast<qlonglong>(*progress.listedFiles)));
    if (progress.totalBytes == 0) return Corvalen::tr("Comparing sizes and samples…");
    return Corvalen::tr("Checking contents · %1 of %2")
        .arg(bytes(progress.hashedBytes), bytes(progress.totalBytes));
}

bool progressIndeterminate(const DuplicateProgress& progress) {
    return progress.listedFiles.has_value();
}

double progressFraction(const DuplicateProgress& progress) {
    // The order of the arguments matters: for a NaN the comparison inside std::max is false and
    // the first one, 0.0, comes back. A negative fraction becomes 0 as well.
    return std::max(0.0, progress.fraction());
}

// The match is on the exact name alone, so a folder called Music gets its symbol wherever it lies.
const char* folderSymbol(const QString& name) {
    static constexpr std::pair<const char*, const char*> kSymbols[] = {{"Downloads", "arrow.down.circle"},
                                                                       {"Documents", "doc"},
                                                                       {"Desktop", "menubar.dock.rectangle"},
                                                                       {"Movies", "film"},
                                                                       {"Pictures", "photo"},
                                                                       {"Music", "music.note"}};
    for (const auto& [folder, symbol] : kSymbols)
        if (name == QLatin1String(folder)) return symbol;
    return "folder";
}

// Dividing by kMegabyte undoes searchMinimum(), so a folder's scope shows the megabytes it was
// searched with. Big files have a fixed minimum and ignore the scope's own field.
int64_t scopeMB(const ToolsStore::DuplicateScope& scope) {
    return (scope.isFolder() ? scope.minimum : DuplicateSearch::kReportMinimum) / kMegabyte;
}

// Clamps the minimum just as find() does. The result's scope is compared with this one, so without
// the clamp an out-of-range preference would never match and its result would stay "not searched".
ToolsStore::DuplicateScope chosenScope(const std::optional<std::string>& folder, int64_t minimumMB) {
    if (!folder) return ToolsStore::DuplicateScope::largeFiles();
    return ToolsStore::DuplicateScope::inFolder(*folder, searchMinimum(minimumMB));
}

QString menuLabel(const std::optional<std::string>& folder) {
    return folder ? lastPathComponent(*folder) : Corvalen::tr("Big files from the scan");
}

const char* menuSymbol(const std::optional<std::string>& folder) {
    return folder ? folderSymbol(lastPathComponent(*folder)) : "internaldrive";
}

QString menuTooltip(const std::optional<std::string>& folder, const std::string& home) {
    if (!folder) return Corvalen::tr("Your largest files (100 MB+) from the last scan");
    return Corvalen::tr("Looking in %1").arg(QString::fromStdString(Format::shortPath(*folder, home)));
}

QString introText(const std::optional<std::string>& folder, int64_t minimumMB) {
    if (!folder)
        return Corvalen::tr(
            "Compares your largest files from the last scan (app data, caches and system files "
            "are left out). It reads only a few MB per file, so it's quick and light.");
    return corvalen::countText(kIntroFolder, searchMinimumMB(minimumMB)).arg(lastPathComponent(*folder));
}

QString introTitle(State state) {
    return state == State::notSearched ? Corvalen::tr("Not searched yet")
                                       : Corvalen::tr("Find identical files");
}

// Works from the scope of the result, whose minimum is already clamped and in bytes, whereas
// introText() starts from the stored megabytes.
QString emptyText(const ToolsStore::DuplicateScope& scope) {
    if (!scope.isFolder()) return Corvalen::tr("None of your big files are stored twice.");
    return corvalen::countText(kEmptyFolder, scopeMB(scope)).arg(lastPathComponent(scope.folder));
}

QString summaryTitle(size_t sets) {
    return corvalen::countText(kSummaryTitle, static_cast<qint64>(sets));
}

QString summaryDetail(const ToolsStore::DuplicateScope& scope) {
    if (!scope.isFolder()) return Corvalen::tr("among big files (100 MB+)");
    return corvalen::countText(kSummaryFolder, scopeMB(scope)).arg(lastPathComponent(scope.folder));
}

QString minimumTitle(int64_t mb) {
    return corvalen::countText(kMinimumTitle, mb);
}

bool isClone(int64_t privateSize, int64_t size) {
    return sharesStorage(privateSize, size);
}

// Takes out extras that are the keeper itself under another name, because moving such a path frees
// nothing or takes the kept file away. With keeper A and extras B and C, where B is the same file
// as A, only C is left.
std::vector<Removal> withoutSelf(
    std::vector<Removal> removals,
    const std::function<bool(const std::string&, const std::string&)>& sameFile) {
    for (Removal& removal : removals)
        std::erase_if(removal.extras,
                      [&](const auto& extra) { return sameFile(removal.keeper, extra.first); });
    // ask() opens the dialog when this list is not empty, so a removal that has lost all its
    // extras must not stay in it.
    std::erase_if(removals, [](const Removal& removal) { return removal.extras.empty(); });
    return removals;
}

bool sameFileOnDisk(const std::string& first, const std::string& second) {
    // c_str() would end at the embedded NUL, and stat would then answer for a different, shorter
    // path.
    if (first.find('\0') != std::string::npos || second.find('\0') != std::string::npos) return false;
    struct stat a {
    }, b{};
    // stat follows symbolic links, so a path through a linked folder resolves to the same file as
    // the direct one. If either path cannot be read, the answer is false and the extra stays in
    // the removal.
    if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) return false;
    // Inode numbers are unique only within one device, so both have to match.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString confirmTitle(const std::vector<Removal>& removals) {
    // Counts copies, not sets: two sets with 2 and 1 extras ask about 3 copies.
    qint64 count = 0;
    for (const Removal& removal : removals) count += static_cast<qint64>(removal.extras.size());
    return corvalen::countText(kConfirmTitle, count);
}

QStringList confirmNames(const std::vector<Removal>& removals, const std::string& home) {
    QStringList names;
    for (const Removal& removal : removals)
        for (const auto& extra : removal.extras) names << spokenName(Format::shortPath(extra.first, home));
    return names;
}

QString countText(const DuplicateGroup& set) {
    // The count includes the kept copy, so three files of 200 MB read as 3 × 200 MB. The qualifier
    // is needed because this function's own name hides the outer countText().
    return corvalen::countText(kCount, static_cast<qint64>(set.files.size())).arg(bytes(set.size));
}

QString keeperText(const std::string& keeper, const std::string& home) {
    return Corvalen::tr("keeps %1").arg(spokenName(Format::shortPath(keeper, home)));
}

QString freeText(const DuplicateGroup& set, const std::string& keeper) {
    return Corvalen::tr("%1 to free").arg(bytes(toFree(set, keeper)));
}

// No names after a complete search means the other name lies outside the home folder; after an
// incomplete one nothing can be claimed, so the text is empty. Three names show the first and "2
// more".
QString otherNameText(const std::vector<std::string>& names, bool complete, const std::string& home) {
    if (names.empty())
        return complete ? Corvalen::tr("Its other name is outside your home folder.") : QString();
    const QString first = QString::fromStdString(Format::shortPath(names.front(), home));
    if (names.size() == 1) return Corvalen::tr("Its other name: %1").arg(first);
    return corvalen::countText(kOtherNames, static_cast<qint64>(names.size() - 1)).arg(first);
}

QString modifiedText(int64_t modified, double now) {
    return Corvalen::tr("modified %1").arg(RelativeDate::text(static_cast<double>(modified), now));
}

}  // namespace DuplicatePageRules

namespace rules = DuplicatePageRules;

// ---------------------------------------------------------------------------------------------------------
// Sets

int DuplicateSetModel::rowCount(const QModelIndex& parent) const {
    // Items have no children; returning the count for a valid parent would make the list look like
    // an endless tree.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant DuplicateSetModel::data(const QModelIndex& index, int role) const {
    // Rejects an invalid or foreign index before it is used to read the vector below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case HashRole:
            return QString::fromStdString(row.set.hash);
        case TitleRole:
            // A set is titled by its first file, and the check keeps front() from being called on
            // an empty list.
            return row.set.files.empty() ? QString() : lastPathComponent(row.set.files.front().path);
        case SpokenTitleRole:
            return row.set.files.empty() ? QString() : spokenLastComponent(row.set.files.front().path);
        case CountRole:
            return rules::countText(row.set);
        case VerifiedRole:
            return row.set.verified;
        case FreeRole:
            return rules::freeText(row.set, row.keeper);
        case CopiesRole:
            return copies(row);
        case KeeperRole:
            return rules::keeperText(row.keeper, home_);
        default:
            return {};
    }
}

QHash<int, QByteArray> DuplicateSetModel::roleNames() const {
    return {{HashRole, "hash"},
            {TitleRole, "title"},
            {CountRole, "countText"},
            {VerifiedRole, "verified"},
            {FreeRole, "freeText"},
            {CopiesRole, "copies"},
            {SpokenTitleRole, "spokenTitle"},
            {KeeperRole, "keeperText"}};
}

// Builds the maps afresh whenever the role is read, so a change of keeper or link text needs no
// stored copy updated, just a dataChanged for CopiesRole.
QVariantList DuplicateSetModel::copies(const Row& row) const {
    QVariantList list;
    for (const DuplicateGroup::File& file : row.set.files) {
        list.append(QVariantMap{
            {QStringLiteral("path"), QString::fromStdString(file.path)},
            // What the page hands back to name this copy: its bytes, even where the shown path has U+FFFD.
            {QStringLiteral("key"), viewKey(file.path)},
            {QStringLiteral("shortPath"), QString::fromStdString(Format::shortPath(file.path, home_))},
            {QStringLiteral("spokenPath"), spokenName(Format::shortPath(file.path, home_))},
            {QStringLiteral("modified"), rules::modifiedText(file.modified, now_)},
            {QStringLiteral("kept"), file.path == row.keeper},
            // A hard link frees nothing either, but it is one file under two names, not a clone.
            {QStringLiteral("linked"), file.linked},
            {QStringLiteral("otherName"),
             file.linked && otherNames_.contains(file.path) ? otherNames_.at(file.path) : QString()},
            {QStringLiteral("clone"), !file.linked && rules::isClone(file.privateSize, row.set.size)},
            // Why the Trash could never take it ("" when it can): it stays, and is not counted as space.
            {QStringLiteral("unmovable"), file.unmovable ? kitText(*file.unmovable) : QString()},
        });
    }
    return list;
}

// Leaves otherNames_ alone: findOtherNames() asks about a path only once, so texts cleared here
// would not come back.
void DuplicateSetModel::reset(std::vector<Row> rows, std::string home, double now) {
    beginResetModel();
    rows_ = std::move(rows);
    home_ = std::move(home);
    now_ = now;
    endResetModel();
}

// Rows that already have this keeper are skipped, so followKeepers() can call it for all sets and
// the views redraw just those that changed. The keeper decides the kept mark, the space to free
// and the keeper text, hence the three roles.
void DuplicateSetModel::setKeeper(const std::string& hash, const std::string& keeper) {
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].set.hash != hash || rows_[i].keeper == keeper) continue;
        rows_[i].keeper = keeper;
        const QModelIndex changed = index(static_cast<int>(i));
        emit dataChanged(changed, changed, {CopiesRole, FreeRole, KeeperRole});
    }
}

void DuplicateSetModel::setOtherNames(const std::map<std::string, QString>& texts) {
    // New texts are merged in, so answers from earlier searches stay available to copies().
    for (const auto& [path, text] : texts) otherNames_[path] = text;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const auto& files = rows_[i].set.files;
        // copies() shows the text for linked files alone, so a row without a linked file among the
        // new texts has nothing to redraw.
        if (std::none_of(files.begin(), files.end(), [&](const DuplicateGroup::File& file) {
                return file.linked && texts.contains(file.path);
            }))
            continue;
        const QModelIndex changed = index(static_cast<int>(i));
        emit dataChanged(changed, changed, {CopiesRole});
    }
}

// ---------------------------------------------------------------------------------------------------------
// Page

DuplicatesPage::DuplicatesPage(QObject* parent)
    : ModelPage(parent),
      sets_(new DuplicateSetModel(this)),
      confirmation_(new TrashConfirmation(
          this, [this] { return rules::confirmTitle(confirm_); }, [this] { return moveConfirmed(); })) {
    // With one thread each, the tasks of a pool run one after another. The search for link names
    // has its own pool, so a long one does not hold up the folder check or the test before the
    // dialog.
    checks_.setMaxThreadCount(1);
    names_.setMaxThreadCount(1);
    confirmation_->setNames(
        [this] { return rules::confirmNames(confirm_, model() ? model()->home() : std::string()); });
    // Closing the dialog drops the removals it asked about, so a cancelled question leaves nothing
    // behind to be moved.
    connect(confirmation_, &TrashConfirmation::confirmingChanged, this, [this] {
        if (!confirmation_->confirming()) confirm_.clear();
    });
}

DuplicatesPage::~DuplicatesPage() {
    // Cancelled before the waits, which would otherwise last until the search for names had run to
    // its end. Once both pools are idle, no task still runs while the members are destroyed.
    namesCancel_->cancel();
    names_.waitForDone();
    checks_.waitForDone();
}

void DuplicatesPage::attach(AppModel* model) {
    if (model) {
        ToolsStore* tools = model->tools();
        watch(tools, &ToolsStore::duplicateGroupsChanged, this, &DuplicatesPage::rebuild);
        watch(tools, &ToolsStore::duplicateProgressChanged, this, &DuplicatesPage::changed);
        watch(tools, &ToolsStore::duplicateScopeChanged, this, &DuplicatesPage::changed);
        watch(tools, &ToolsStore::duplicateListTruncatedChanged, this, &DuplicatesPage::changed);
        watch(tools, &ToolsStore::duplicatesFound, this, &DuplicatesPage::tellFound);
        watch(tools, &ToolsStore::duplicateKeepersChanged, this, &DuplicatesPage::followKeepers);
        watch(model, &AppModel::hiddenChanged, this, &DuplicatesPage::rebuild);

        Preferences preferences;
        folder_ = preferences.text(QString::fromLatin1(rules::kFolderKey)).value_or(QString());
        minimumMB_ =
            preferences.integer(QString::fromLatin1(rules::kMinimumKey)).value_or(rules::kDefaultMinimumMB);
        // The stored text is not used as a folder directly: folderPath_ is set by this check, and
        // a find() that comes before its first answer is put off.
        checkFolders();
    }
    confirmation_->setTrash(model ? model->trash() : nullptr);
    emit scopeChanged();
    rebuild();
}

const HiddenPaths& DuplicatesPage::hidden() const {
    // Returned by reference, so the case without a model needs an object that outlives the call.
    static const HiddenPaths none;
    return model() ? model()->hidden() : none;
}

// Uses the model's cards unless copies are on their way to the Trash; then it makes the cards
// itself with those paths counted as removed, so keepers and sizes are worked out without them.
std::vector<DuplicatePageRules::Card> DuplicatesPage::shownCards() const {
    if (!model()) return {};
    // The sets and keepers the sidebar counts.
    if (moving_.empty() || !model()->tools()->duplicateGroups()) return model()->duplicateCards();
    // A copy, so the paths on their way are added for this page's list and the model's own hidden
    // paths stay unchanged.
    HiddenPaths hiddenPaths = hidden();
    hiddenPaths.removed.insert(moving_.begin(), moving_.end());
    return DuplicateKeepers::cards(*model()->tools()->duplicateGroups(), keepChoices(), hiddenPaths);
}

void DuplicatesPage::rebuild() {
    std::vector<DuplicateSetModel::Row> rows = shownCards();
    shown_.clear();
    shown_.reserve(rows.size());
    // Taken before the rows are moved into the model below. shown_ holds the same sets in the same
    // order, and the page's lookups by hash and its removals read it.
    for (const rules::Card& card : rows) shown_.push_back(card.set);
    sets_->reset(std::move(rows), model() ? model()->home() : std::string(),
                 model() && model()->clock() ? model()->clock()->now() : 0);
    // Comes after the reset because it reads shown_ and its answer is written into the rows just
    // set.
    findOtherNames();
    changed();
}

// pageChanged goes out each time, since progress and texts can differ within one state, while
// stateSwitched goes out only when the state is no longer the one last reported.
void DuplicatesPage::changed() {
    emit pageChanged();
    const rules::State now = state();
    if (now == shownState_) return;
    // Stored before the signal, so a handler that leads back here does not report the same switch
    // again.
    shownState_ = now;
    emit stateSwitched();
}

// Announces just the search this page started, whose number find() recorded; a search started
// elsewhere ends silently here. The text counts the rows as last rebuilt, so the store's groups
// signal has to come first.
void DuplicatesPage::tellFound(quint64 search) {
    if (model() && search == askedSearch_) model()->announce(rules::foundText(sets_->rows()));
}

void DuplicatesPage::findOtherNames() {
    if (!model()) return;
    std::vector<std::string> paths;
    for (const DuplicateGroup& set : shown_)
        for (const DuplicateGroup::File& file : set.files)
            if (file.linked && namesAsked_.insert(file.path).second) paths.push_back(file.path);
    if (paths.empty()) return;
    // The work part captures values and the cancel handle but not the page, because it runs on
    // another thread; the second function brings the answer back to the page.
    runInPool(
        &names_, this,
        [paths = std::move(paths), home = model()->home(), cancel = namesCancel_] {
            return LinkNames::otherNames(paths, home, *cancel);
        },
        [this](const LinkNames::Found& found) {
            const std::string home = model() ? model()->home() : std::string();
            std::map<std::string, QString> texts;
            for (const auto& [path, names] : found.names)
                texts[path] = rules::otherNameText(names, found.complete, home);
            sets_->setOtherNames(texts);
        });
}

void DuplicatesPage::checkFolders() {
    if (!model()) return;
    // Numbers the checks so that a late answer can be told from the current one. If folder A is
    // check 1 and B is check 2, A's answer arrives with folderCheck_ at 2 and is dropped.
    const uint64_t check = ++folderCheck_;
    struct Answer {
        std::optional<std::string> folder;
        std::vector<std::string> suggested;
    };
    runInPool(
        &checks_, this,
        [folder = folder_.toStdString(), home = model()->home()] {
            Answer answer;
            // With an error_code, is_directory() returns false instead of throwing, so a folder
            // that cannot be examined counts as absent.
            std::error_code error;
            // Only an existing folder named by a whole path counts; the stored text is left as it is.
            if (folder.starts_with('/') && folder.find('\0') == std::string::npos &&
                std::filesystem::is_directory(folder, error))
                answer.folder = folder;
            answer.suggested = DuplicateFinder::suggestedFolders(home);
            return answer;
        },
        [this, check](const Answer& answer) {
            if (check != folderCheck_) return;
            // Empty when the stored folder does not pass the check; the page then falls back to
            // the big files of the scan.
            folderPath_ = answer.folder;
            suggested_ = answer.suggested;
            scopeReady_ = true;
            emit scopeChanged();
            changed();
            // Runs the search that find() put off. The flag is cleared first so it runs once, and
            // scopeReady_ is already set, or find() would just put it off again.
            if (findWhenReady_) {
                findWhenReady_ = false;
                find();
            }
        });
}

DuplicatePageRules::State DuplicatesPage::state() const {
    const bool hasResult = model() && model()->tools()->duplicateGroups().has_value();
    // Counts the sets shown, not those the store found, so the page turns empty when the last set
    // is hidden or moved.
    return rules::state(searching(), hasResult, resultOfChosenScope(), shown_.size());
}

bool DuplicatesPage::resultOfChosenScope() const {
    // Until the first folder check has answered there is no chosen scope to compare with. Counting
    // the result as matching keeps the page from showing "not searched" for that short time.
    if (!model() || !scopeReady_) return true;
    return model()->tools()->duplicateGroupsScope() == rules::chosenScope(folderPath_, minimumMB_);
}

bool DuplicatesPage::searching() const {
    return model() && model()->tools()->duplicateProgress().has_value();
}

QString DuplicatesPage::headerValue() const {
    // The caption uses this same condition; figure and caption have to appear and vanish together.
    const bool shown = model() && model()->tools()->duplicateGroups().has_value() && resultOfChosenScope();
    return rules::headerValue(shown, sets_->rows()).value_or(QString());
}

QString DuplicatesPage::headerCaption() const {
    const bool shown = model() && model()->tools()->duplicateGroups().has_value() && resultOfChosenScope();
    return shown ? Corvalen::tr("could be freed") : QString();
}

QString DuplicatesPage::progressText() const {
    if (!model() || !model()->tools()->duplicateProgress()) return {};
    return rules::progressText(*model()->tools()->duplicateProgress());
}

bool DuplicatesPage::progressIndeterminate() const {
    return model() && model()->tools()->duplicateProgress() &&
           rules::progressIndeterminate(*model()->tools()->duplicateProgress());
}

double DuplicatesPage::progressFraction() const {
    if (!model() || !model()->tools()->duplicateProgress()) return 0;
    return rules::progressFraction(*model()->tools()->duplicateProgress());
}

QString DuplicatesPage::emptyText() const {
    return model() ? rules::emptyText(model()->tools()->duplicateGroupsScope()) : QString();
}

QString DuplicatesPage::summaryTitle() const {
    return rules::summaryTitle(shown_.size());
}

QString DuplicatesPage::summaryDetail() const {
    return model() ? rules::summaryDetail(model()->tools()->duplicateGroupsScope()) : QString();
}

bool DuplicatesPage::truncated() const {
    return model() && model()->tools()->duplicateListTruncated();
}

QString DuplicatesPage::menuTooltip() const {
    return rules::menuTooltip(folderPath_, model() ? model()->home() : std::string());
}

QVariantList DuplicatesPage::suggestedFolders() const {
    QVariantList list;
    for (const std::string& path : suggested_) {
        const QString title = lastPathComponent(path);
        // Without a chosen folder the optional is empty and equals no path, so no entry is marked
        // as current.
        list.append(QVariantMap{{QStringLiteral("path"), QString::fromStdString(path)},
                                {QStringLiteral("title"), title},
                                {QStringLiteral("symbol"), QString::fromLatin1(rules::folderSymbol(title))},
                                {QStringLiteral("current"), folderPath_ == path}});
    }
    return list;
}

bool DuplicatesPage::otherFolderChosen() const {
    // False for the big files, which have no folder, and for a folder the suggestions already
    // list.
    return folderPath_ && std::find(suggested_.begin(), suggested_.end(), *folderPath_) == suggested_.end();
}

QVariantList DuplicatesPage::minimumOptions() const {
    QVariantList list;
    for (int64_t option : rules::kMinimumOptions)
        list.append(QVariantMap{{QStringLiteral("key"), static_cast<int>(option)},
                                {QStringLiteral("title"), rules::minimumTitle(option)}});
    return list;
}

int DuplicatesPage::minimumSegment() const {
    return static_cast<int>(rules::minimumSegment(minimumMB_).value_or(0));
}

void DuplicatesPage::find() {
    if (!model()) return;
    if (!scopeReady_) {
        findWhenReady_ = true;
        return;
    }
    model()->findDuplicates(folderPath_, rules::searchMinimum(minimumMB_));
    // Read after the start, when the number belongs to the running search. If none is running, the
    // earlier number stays.
    if (model()->tools()->isSearchingDuplicates()) askedSearch_ = model()->tools()->duplicateSearchNumber();
}

void DuplicatesPage::stop() {
    if (model()) model()->tools()->stopDuplicates();
}

// Saves the text as given and leaves judging it to checkFolders(), so one that is not an absolute
// path of an existing folder ends as no folder.
void DuplicatesPage::chooseFolder(const QString& folder) {
    Preferences().setValue(QString::fromLatin1(rules::kFolderKey), folder);
    folder_ = folder;
    checkFolders();
}

// Starts no search. A folder's result now belongs to another minimum, so changed() moves the page
// to "not searched"; the big-file scope does not contain the minimum, so its result stays on
// screen.
void DuplicatesPage::chooseMinimum(int mb) {
    Preferences().setValue(QString::fromLatin1(rules::kMinimumKey), mb);
    if (minimumMB_ == mb) return;
    minimumMB_ = mb;
    emit scopeChanged();
    changed();
}

void DuplicatesPage::pickFolder() {
    if (!model() || !model()->services().folderPicker) return;
    FolderPicker::Request request{Corvalen::tr("Search Here"),
                                  Corvalen::tr("Choose a folder to look for identical files in."),
                                  QString::fromStdString(folderPath_ ? *folderPath_ : model()->home())};
    // The picker may answer after the page is gone; the QPointer is null then and the answer is
    // dropped. An answer without a folder changes nothing.
    QPointer<DuplicatesPage> self(this);
    model()->services().folderPicker->choose(this, request, [self](std::optional<QString> folder) {
        if (self && folder) self->chooseFolder(*folder);
    });
}

// The page passes back the key that copies() made, which keyedPath() turns into a path again. If
// no file of the set has that path, the text is matched against the set's files by keyShownAs()
// instead.
void DuplicatesPage::keepCopy(const QString& hash, const QString& path) {
    const std::string key = hash.toStdString();
    std::string chosen = keyedPath(path);
    for (const DuplicateGroup& set : shown_) {
        if (set.hash != key) continue;
        const auto named = [&](const DuplicateGroup::File& file) { return file.path == chosen; };
        if (std::none_of(set.files.begin(), set.files.end(), named))
            chosen = keyShownAs(path, set.files, [](const DuplicateGroup::File& file) -> const std::string& {
                return file.path;
            });
    }
    // The choice goes to the store alone; the rows follow in followKeepers() when the store
    // reports the change.
    if (model()) model()->tools()->setDuplicateKeeper(key, chosen);
}

const std::map<std::string, std::string>& DuplicatesPage::keepChoices() const {
    static const std::map<std::string, std::string> none;
    return model() ? model()->tools()->duplicateKeepers() : none;
}

// Changes the rows in place instead of resetting the model, so views keep their position and their
// delegates.
void DuplicatesPage::followKeepers() {
    const HiddenPaths& hiddenPaths = hidden();
    for (const DuplicateGroup& set : shown_)
        sets_->setKeeper(set.hash, rules::keeper(set, keepChoices(), hiddenPaths));
    // The header counts what each set frees with its keeper.
    emit pageChanged();
}

// Finds the keeper with the same rule and arguments as followKeepers(), so the copy a row shows as
// kept is the one left out of the extras.
DuplicatePageRules::Removal DuplicatesPage::removalOf(const DuplicateGroup& set) const {
    rules::Removal removal;
    removal.keeper = rules::keeper(set, keepChoices(), hidden());
    removal.extras = rules::extras(set, removal.keeper);
    return removal;
}

void DuplicatesPage::removeExtras(const QString& hash) {
    const std::string key = hash.toStdString();
    // If the set has left the list since the button was drawn, nothing matches and nothing
    // happens.
    for (const DuplicateGroup& set : shown_)
        if (set.hash == key) return ask({removalOf(set)});
}

void DuplicatesPage::removeAll() {
    std::vector<rules::Removal> removals;
    removals.reserve(shown_.size());
    for (const DuplicateGroup& set : shown_) removals.push_back(removalOf(set));
    ask(std::move(removals));
}

void DuplicatesPage::ask(std::vector<DuplicatePageRules::Removal> removals) {
    // preparing_ covers the time until the disk check answers, and confirming() the time the
    // dialog is open. Together they allow one question at a time, so confirm_ cannot change under
    // an open dialog.
    if (preparing_ || confirmation_->confirming() || removals.empty()) return;
    preparing_ = true;
    emit preparingChanged();
    // A kept copy and an extra may be one file under two names (a hard link, a linked folder): asked of the
    // disk, so off the GUI thread, before the dialog offers anything.
    runInPool(
        &checks_, this,
        [removals = std::move(removals)] { return rules::withoutSelf(removals, rules::sameFileOnDisk); },
        [this](const std::vector<rules::Removal>& checked) {
            preparing_ = false;
            // Has to be set before the dialog is asked for, because its title and names are built
            // from confirm_. If the check leaves no extras, no dialog opens.
            confirm_ = checked;
            if (!confirm_.empty()) confirmation_->ask();
            emit preparingChanged();
        });
}

bool DuplicatesPage::moveConfirmed() {
    if (!confirmation_->canMove()) return false;
    std::vector<TrashCoordinator::DuplicateMove> moves;
    moves.reserve(confirm_.size());
    std::vector<std::string> going;
    for (const rules::Removal& removal : confirm_) {
        // The keeper travels with its extras, so the receiver knows which copy has to remain for
        // each group of moves.
        moves.push_back({removal.keeper, removal.extras});
        for (const auto& extra : removal.extras) going.push_back(extra.first);
    }
    confirm_.clear();
    // Marked before the move starts, so even an answer that comes at once finds the paths to take
    // out again.
    moving_.insert(going.begin(), going.end());
    QPointer<DuplicatesPage> self(this);
    model()->trashDuplicates(std::move(moves), [self, going](const TrashOutcome&) {
        if (!self) return;
        // Runs whatever the outcome: a copy that could not be moved is shown again if it is still
        // listed. Just this move's paths are taken out, so those of another move under way stay
        // hidden.
        for (const std::string& path : going)
            if (const auto at = self->moving_.find(path); at != self->moving_.end()) self->moving_.erase(at);
        self->rebuild();
    });
    // Takes the leaving copies off the list now instead of waiting for the Trash to answer.
    rebuild();
    return true;
}

void DuplicatesPage::preview(const QString& path) {
    const std::string copy = keyedPath(path);
    // The list can be older than the disk, so a copy that has gone since is ignored here and in
    // reveal().
    if (model() && isOnDisk(copy)) model()->quickLookPath(copy);
}

void DuplicatesPage::reveal(const QString& path) {
    const std::string copy = keyedPath(path);
    if (model() && isOnDisk(copy)) model()->revealPath(copy);
}

}  // namespace corvalen

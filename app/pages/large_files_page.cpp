/*
 * Keeps the state of the Large Files page: the visible files, the filter, the selection, the
 * current row and the files waiting for confirmation. takeSource reads the files from the app
 * model, and rebuild filters and sorts them into new rows, finds the current row again and signals
 * the change. A changed filter or sort is stored, signalled and followed by a rebuild, while a
 * changed selection only updates marks on the existing rows. The selection holds paths, not row
 * numbers, so it outlives a rebuild. A move passes through askToMove, the confirmation and then
 * moveConfirmed, in that order.
 */
#include "pages/large_files_page.h"

#include <QUrl>

#include <algorithm>

#include "app_model.h"
#include "notify/format.h"
#include "support/paths.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "views/file_icons.h"
#include "views/relative_date.h"

namespace corvalen {

namespace {

// These names are the page's outward form of the keys: sortKey returns them and sortBy takes them.
QString keyName(LargeFileKey key) {
    switch (key) {
        case LargeFileKey::path:
            return QStringLiteral("path");
        case LargeFileKey::modified:
            return QStringLiteral("modified");
        case LargeFileKey::size:
            return QStringLiteral("size");
    }
    return {};
}

std::optional<LargeFileKey> keyFromName(const QString& name) {
    // The lookup goes through keyName, so each name is written once; a new key has to be added to
    // this list too, or sortBy would ignore it.
    for (LargeFileKey key : {LargeFileKey::path, LargeFileKey::modified, LargeFileKey::size})
        if (keyName(key) == name) return key;
    return std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Rows

LargeFileRows::LargeFileRows(QObject* parent) : QAbstractListModel(parent) {}

int LargeFileRows::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant LargeFileRows::data(const QModelIndex& index, int role) const {
    // rows_ is indexed without a further check below, so an index out of range, of another model
    // or with a parent has to end here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return row.name;
        case PathRole:
            return row.path;
        case FolderRole:
            return row.folder;
        case KindRole:
            return row.kind;
        case ModifiedRole:
            return row.modified;
        case SizeRole:
            return row.size;
        case IconRole:
            return row.icon;
        case SelectedRole:
            return row.selected;
        case RefusalRole:
            return row.refusal;
        case SpokenNameRole:
            return row.spokenName;
        case SpokenFolderRole:
            return row.spokenFolder;
        default:
            return {};
    }
}

QHash<int, QByteArray> LargeFileRows::roleNames() const {
    // This replaces the base class's names instead of adding to them, so only the roles listed
    // here can be used by name.
    return {
        {PathRole, "path"},
        {NameRole, "name"},
        {FolderRole, "folder"},
        {KindRole, "kind"},
        {ModifiedRole, "modified"},
        {SizeRole, "size"},
        {IconRole, "icon"},
        {SelectedRole, "selected"},
        {RefusalRole, "refusal"},
        {SpokenNameRole, "spokenName"},
        {SpokenFolderRole, "spokenFolder"},
    };
}

void LargeFileRows::setRows(std::vector<LargeFile> files, const std::set<std::string>& selection,
                            const std::string& home, double now) {
    // The whole model is reset instead of being changed row by row; indexes held by a view end
    // here, which is why the page finds its current row again by path.
    beginResetModel();
    // files_ and rows_ run in parallel: row i shows file i. setSelection relies on it, as does the
    // page when it reads files() by row number.
    files_ = std::move(files);
    rows_.clear();
    rows_.reserve(files_.size());
    for (const LargeFile& file : files_) {
        Row row;
        row.path = QString::fromStdString(file.path);
        row.name = largeFileName(file.path);
        row.folder = largeFileFolder(file.path, home);
        row.spokenName = spokenLastComponent(file.path);
        row.spokenFolder = spokenName(Format::shortPath(parentPath(file.path), home));
        row.kind = kindLabel(largeFileKind(file.path));
        // The date text is made once, against this `now`, and does not age until the rows are set
        // again.
        row.modified = RelativeDate::text(static_cast<double>(file.modified), now);
        row.size = bytes(file.size);
        row.icon = FileIconProvider::source(fileExtension(row.path));
        // New rows start with their selection mark, so no setSelection call is needed after a
        // reset.
        row.selected = selection.contains(file.path);
        row.refusal = largeFileRefusal(file.path, home).value_or(QString());
        rows_.push_back(std::move(row));
    }
    endResetModel();
}

void LargeFileRows::setSelection(const std::set<std::string>& selection) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        const bool selected = selection.contains(files_[i].path);
        // Only rows whose mark changes are announced, and only for that role: going from one
        // selected row to another signals two rows, not the whole table.
        if (rows_[i].selected == selected) continue;
        rows_[i].selected = selected;
        const QModelIndex at = index(static_cast<int>(i));
        emit dataChanged(at, at, {SelectedRole});
    }
}

int LargeFileRows::indexOf(const std::string& path) const {
    for (std::size_t i = 0; i < files_.size(); ++i)
        if (files_[i].path == path) return static_cast<int>(i);
    // Callers read -1 as "not among the rows", which may mean filtered out or gone.
    return -1;
}

// ---------------------------------------------------------------------------------------------------------
// The page

LargeFilesPage::LargeFilesPage(QObject* parent)
    : ModelPage(parent),
      rows_(new LargeFileRows(this)),
      confirmation_(new TrashConfirmation(
          this, [this] { return largeFilesConfirmTitle(confirming_); }, [this] { return moveConfirmed(); })) {
    // However the confirmation ends, its files are forgotten. After a move the list is already
    // empty, so setConfirming returns without a second signal.
    connect(confirmation_, &TrashConfirmation::confirmingChanged, this, [this] {
        if (!confirmation_->confirming()) setConfirming({});
    });
}

LargeFilesPage::~LargeFilesPage() = default;

void LargeFilesPage::attach(AppModel* model) {
    if (model) {
        watch(model, &AppModel::cleanupChanged, [this] { takeSource(false); });
    }
    confirmation_->setTrash(model ? model->trash() : nullptr);
    // Forced, because another model can bring the same files with a different home or time, and
    // the rows' texts depend on both.
    takeSource(true);
}

void LargeFilesPage::takeSource(bool force) {
    std::vector<LargeFile> visible;
    if (model()) visible = visibleLargeFiles(model()->largeFiles(), model()->hidden());
    // cleanupChanged may come without any change to these files; stopping here spares the view a
    // reset of the table.
    if (!force && visible == visible_) return;
    visible_ = std::move(visible);
    // Taken from the files before any filter, so typing a search or choosing an age changes
    // neither the menu's kinds nor their totals.
    std::vector<KindTotal> kinds = largeFileKinds(visible_);
    if (kinds != kinds_) {
        kinds_ = std::move(kinds);
        emit kindsChanged();
    }
    rebuild();
}

void LargeFilesPage::rebuild() {
    // Read before setRows, while currentRow_ still refers to the old rows.
    const std::string current = pathAt(currentRow_);
    // The current file gone from the files (moved away) rather than filtered out: the row that takes its
    // place becomes current — the next one that stays, else the one before — so the focus stays where the
    // keyboard was, not back at the top.
    std::vector<std::string> successors;
    if (!current.empty() && std::none_of(visible_.begin(), visible_.end(),
                                         [&](const LargeFile& f) { return f.path == current; })) {
        // With rows A, B, C, D and B current, the successors are C, D, A; if B and C are both
        // gone, D becomes current. The paths are copied because `old` refers to the list that
        // setRows replaces.
        const auto& old = rows_->files();
        for (std::size_t i = static_cast<std::size_t>(currentRow_) + 1; i < old.size(); ++i)
            successors.push_back(old[i].path);
        // The decrement in the test makes the loop start one row above and end after row 0,
        // without the unsigned index running below zero: from row 2 it visits 1, then 0.
        for (std::size_t i = static_cast<std::size_t>(currentRow_); i-- > 0;)
            successors.push_back(old[i].path);
    }
    const double now = model() ? model()->now() : 0;
    const std::string home = model() ? model()->home() : std::string();
    rows_->setRows(largeFileRows(visible_, filter_, now), selection_, home, now);
    int row = rows_->indexOf(current);
    // A current file that was only filtered out has no successors, so the row stays -1 and none is
    // current.
    for (std::size_t i = 0; row < 0 && i < successors.size(); ++i) row = rows_->indexOf(successors[i]);
    setCurrentRow(row);
    emit rowsChanged();
    // The picked files are those of the selection among the new rows.
    emit selectionChanged();
}

void LargeFilesPage::setSearch(const QString& search) {
    if (search == filter_.search) return;
    filter_.search = search;
    emit searchChanged();
    rebuild();
}

void LargeFilesPage::setMinAgeDays(int days) {
    // A number of days that the Age control does not offer is ignored, and the filter stays as it
    // was.
    if (!isAgeChoice(days) || days == filter_.minAgeDays) return;
    filter_.minAgeDays = days;
    emit minAgeDaysChanged();
    rebuild();
}

void LargeFilesPage::setKind(std::optional<FileKind> kind) {
    if (kind == filter_.kind) return;
    filter_.kind = kind;
    emit kindChanged();
    rebuild();
}

void LargeFilesPage::setKindValue(int raw) {
    // Any negative number means all kinds; a number from 0 up that names no kind changes nothing.
    if (raw < 0) {
        setKind(std::nullopt);
    } else if (std::optional<FileKind> kind = fileKindFromRaw(raw)) {
        setKind(kind);
    }
}

void LargeFilesPage::setSort(LargeFileSort sort) {
    if (sort == filter_.sort) return;
    filter_.sort = std::move(sort);
    emit sortChanged();
    rebuild();
}

QString LargeFilesPage::sortKey() const {
    // Only the first step is shown as the sorted column; the steps behind it just break ties.
    return filter_.sort.empty() ? QString() : keyName(filter_.sort.front().key);
}

bool LargeFilesPage::sortReverse() const {
    return !filter_.sort.empty() && filter_.sort.front().reverse;
}

QVariantList LargeFilesPage::ageChoices() {
    QVariantList choices;
    for (const AgeChoice& choice : kAgeChoices)
        choices.push_back(QVariantMap{{QStringLiteral("days"), choice.days},
                                      {QStringLiteral("label"), Corvalen::tr(choice.label)}});
    return choices;
}

QVariantList LargeFilesPage::kinds() const {
    QVariantList kinds;
    // The number given as "kind" is the enum's value, the form setKindValue takes.
    for (const KindTotal& kind : kinds_)
        kinds.push_back(QVariantMap{{QStringLiteral("kind"), static_cast<int>(kind.kind)},
                                    {QStringLiteral("text"), kindMenuText(kind)}});
    return kinds;
}

QString LargeFilesPage::kindTitle() const {
    return filter_.kind ? kindLabel(*filter_.kind) : Corvalen::tr("All kinds");
}

QString LargeFilesPage::emptyTitle() const {
    if (rowCount() > 0) return {};
    // Two reasons for an empty table: no large file at all, or files that the filters leave out.
    // emptyDetail makes the same distinction.
    return visible_.empty() ? Corvalen::tr("No large files") : Corvalen::tr("No matching files");
}

QString LargeFilesPage::emptyDetail() const {
    if (rowCount() > 0) return {};
    return visible_.empty() ? Corvalen::tr("The last scan found no files over 100 MB that are still there.")
                            : Corvalen::tr("No large file matches this kind, age and search.");
}

// --- Selection ---

void LargeFilesPage::setSelection(std::set<std::string> selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    // The rows are marked before the signal, so a listener that reads them sees the new selection.
    rows_->setSelection(selection_);
    emit selectionChanged();
}

QString LargeFilesPage::selectionText() const {
    return largeFilesSelectionText(figuresOf(picked()));
}

int LargeFilesPage::movableCount() const {
    return static_cast<int>(movableFiles(picked(), home()).size());
}

QString LargeFilesPage::barRefusal() const {
    return selectionBar(picked(), home()).refusal;
}

std::string LargeFilesPage::home() const {
    return model() ? model()->home() : std::string();
}

QString LargeFilesPage::singlePicked() const {
    // The home can be left out because only `single` is read, and that does not depend on it.
    const SelectionBar bar = selectionBar(picked());
    return bar.single ? viewKey(*bar.single) : QString();
}

std::string LargeFilesPage::pathAt(int row) const {
    const auto& files = rows_->files();
    // Also covers -1, the value for no current row: callers take an empty path as "no such row".
    if (row < 0 || row >= static_cast<int>(files.size())) return {};
    return files[static_cast<std::size_t>(row)].path;
}

void LargeFilesPage::setCurrentRow(int row) {
    if (row == currentRow_) return;
    currentRow_ = row;
    emit currentRowChanged();
}

// A plain click selects just the row, Control adds or removes it, and Shift selects from the
// anchor to the row. With the anchor at row 2, a Shift-click on 5 selects 2 to 5, and another on 1
// then selects 1 to 2, because a range leaves the anchor in place.
void LargeFilesPage::clickRow(int row, int modifiers) {
    const std::string path = pathAt(row);
    if (path.empty()) return;
    const bool toggle = modifiers & Qt::ControlModifier;
    // An anchor that is filtered out or gone cannot start a range; the click then counts as one
    // without Shift and sets a new anchor.
    const bool range = (modifiers & Qt::ShiftModifier) && anchor_ && rows_->indexOf(*anchor_) >= 0;
    // With Control the old selection is the start, including paths that have no row now; otherwise
    // those are dropped with the rest.
    std::set<std::string> selection = toggle ? selection_ : std::set<std::string>();
    if (range) {
        const int from = rows_->indexOf(*anchor_);
        for (int i = std::min(from, row); i <= std::max(from, row); ++i) selection.insert(pathAt(i));
    } else if (toggle && selection.contains(path)) {
        selection.erase(path);
        // The anchor moves to the row even though it was just deselected, so a following range
        // starts there.
        anchor_ = path;
    } else {
        selection.insert(path);
        anchor_ = path;
    }
    setCurrentRow(row);
    setSelection(std::move(selection));
}

void LargeFilesPage::moveCurrent(int step, bool extend) {
    const int count = rowCount();
    if (count == 0) return;
    // Without a current row, a step down starts at the first row and a step up at the last.
    // Otherwise the ends hold: in 10 rows, a step of 5 from row 8 stops at 9.
    const int row =
        currentRow_ < 0 ? (step > 0 ? 0 : count - 1) : std::clamp(currentRow_ + step, 0, count - 1);
    // Passing Shift keeps the anchor, so repeated steps grow or shrink one range; without it the
    // selection follows the current row.
    clickRow(row, extend ? static_cast<int>(Qt::ShiftModifier) : 0);
}

// Gives the table a current row without touching the selection: the first selected row from the
// top, else row 0. One that is already set is kept.
void LargeFilesPage::enterTable() {
    if (currentRow_ >= 0 || rowCount() == 0) return;
    for (int row = 0; row < rowCount(); ++row) {
        if (selection_.contains(pathAt(row))) {
            setCurrentRow(row);
            return;
        }
    }
    setCurrentRow(0);
}

std::vector<LargeFile> LargeFilesPage::keyed() const {
    std::vector<LargeFile> files = picked();
    // With nothing picked among the rows, the current row stands in, so the keyboard can preview
    // or move a file that is not selected.
    if (files.empty() && currentRow_ >= 0 && currentRow_ < rowCount())
        files.push_back(rows_->files()[static_cast<std::size_t>(currentRow_)]);
    return files;
}

void LargeFilesPage::selectAll() {
    // Starts from the present selection, so selected files that a filter hides stay selected.
    std::set<std::string> selection = selection_;
    for (const LargeFile& file : rows_->files()) selection.insert(file.path);
    setSelection(std::move(selection));
}

void LargeFilesPage::clearSelection() {
    setSelection({});
}

// --- Menu ---

void LargeFilesPage::openMenu(int row) {
    const std::string path = pathAt(row);
    if (path.empty()) return;
    // The menu is a snapshot: askToMoveMenu acts on the files found here, even if the selection
    // changes while the menu is open.
    menu_ = largeFileMenu(rows_->files(), menuTarget(path, selection_), home());
    emit menuChanged();
}

QString LargeFilesPage::menuSingle() const {
    return menu_.single ? viewKey(*menu_.single) : QString();
}

bool LargeFilesPage::menuSingleOnDisk() const {
    return menu_.single && isOnDisk(*menu_.single);
}

// --- Moving ---

void LargeFilesPage::askToMoveSelection() {
    askToMove(keyed());
}

void LargeFilesPage::askToMoveMenu() {
    askToMove(menu_.picked);
}

void LargeFilesPage::askToMove(std::vector<LargeFile> files) {
    // What the Trash guard would refuse is never offered: it would only end in "Nothing was moved".
    files = movableFiles(files, home());
    // Nothing is asked when no file may move or the confirmation cannot move now; the files of an
    // earlier question stay untouched.
    if (files.empty() || !confirmation_->canMove()) return;
    // Set before ask, because the confirmation's title is worked out from confirming_.
    setConfirming(std::move(files));
    confirmation_->ask();
}

void LargeFilesPage::setConfirming(std::vector<LargeFile> files) {
    if (files == confirming_) return;
    confirming_ = std::move(files);
    emit confirmMessageChanged();
}

bool LargeFilesPage::moveConfirmed() {
    // While another move runs the confirmation stays up, its button disabled, rather than lose this one.
    if (!confirmation_->canMove()) return false;
    std::vector<LargeFile> files = std::move(confirming_);
    // A vector that was moved from has no promised content, so it is emptied explicitly.
    confirming_.clear();
    model()->trash()->trashFiles(files);
    // Only the files handed over leave the selection; others that were picked but may not move
    // stay selected.
    std::set<std::string> selection = selection_;
    for (const LargeFile& file : files) selection.erase(file.path);
    setSelection(std::move(selection));
    // confirming_ was emptied directly and not through setConfirming, so the change of the message
    // has to be signalled here.
    emit confirmMessageChanged();
    return true;
}

// --- Single files ---

bool LargeFilesPage::togglePreview() {
    if (!model()) return false;
    // A Quick Look URL that is not empty counts as a shown preview. At most one of the two
    // branches below then runs.
    const SpaceAction action = spaceAction(keyed(), !model()->quickLookURL().isEmpty());
    if (action.closes) model()->setQuickLookURL(QUrl());
    if (action.opens) model()->setQuickLookURL(QUrl::fromLocalFile(QString::fromStdString(*action.opens)));
    // False lets the key go on to others; true holds also when the file was no longer on disk and
    // nothing opened.
    return action.handled;
}

void LargeFilesPage::preview(const QString& path) {
    const std::string file = keyedPath(path);
    // The file may have gone since the scan, so the disk is asked before a preview opens.
    if (model() && isOnDisk(file)) model()->quickLookPath(file);
}

void LargeFilesPage::reveal(const QString& path) {
    if (model()) model()->revealPath(keyedPath(path));
}

void LargeFilesPage::showOnMap(const QString& path) {
    if (model()) model()->showOnMap(keyedPath(path));
}

void LargeFilesPage::copyPath(const QString& path) {
    if (model()) model()->copyPath(keyedPath(path));
}

void LargeFilesPage::activate(int row) {
    const std::string path = pathAt(row);
    if (!path.empty() && model()) model()->revealPath(path);
}

void LargeFilesPage::sortBy(const QString& key) {
    // An unknown name is ignored. A click turns the first step or replaces it, so setSort sees a
    // different sort and rebuilds: from the default, "size" gives smallest first.
    if (std::optional<LargeFileKey> which = keyFromName(key)) setSort(sortAfterClick(filter_.sort, *which));
}

}  // namespace corvalen

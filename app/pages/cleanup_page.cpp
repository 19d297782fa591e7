/*
 * Turns the app model's cleanup digest, filters and selection into a list of rows, chips, summary
 * figures and an action bar. Model signals arrive at takeDigest, rebuild or updateBar: the first
 * makes new shared sources, the second filters and groups them and hands the result to the rows,
 * the third recomputes the selection figures. Selection, category and safety choices are written
 * to the model and come back through its signals, while sort, search and the Kept view live here
 * and rebuild directly. Groups and visible items are pointers into suggestions_ or kept_, so such
 * a pointer must not outlive its source.
 */
#include "pages/cleanup_page.h"

#include <QPointer>

#include <algorithm>
#include <set>

#include "analysis/de_nested_total.h"
#include "app_model.h"
#include "support/engine_texts.h"
#include "support/saturating.h"
#include "support/shown_key.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// Only marked for translation here; the text is looked up with the count when keptTitle runs. The
// literal must stay inside the macro, or the translation tools will not pick it up.
const char* const kKeptTitle = QT_TRANSLATE_N_NOOP("Corvalen", "Kept (%lld)");

}  // namespace

// Both lambdas read the page's state when they are called, not now, so the title follows the
// latest figures_. That member is declared after confirmation_ and is not constructed yet at this
// point: the title must not be asked for during construction.
CleanupPage::CleanupPage(QObject* parent)
    : ModelPage(parent),
      rows_(new CleanupRows(this)),
      chips_(new CleanupChips(this)),
      confirmation_(new TrashConfirmation(
          this, [this] { return confirmTitle(figures_); },
          [this] {
              // The button is disabled meanwhile; a confirm that still arrives is not queued behind the
              // running move.
              if (model() && confirmation_->canMove()) model()->trashSelection();
              return true;
          })) {
    // "What moves: …" under the title, as every other question before a move says it.
    confirmation_->setNames([this] {
        // Only what can move is named: five selected items of which two are not trashable give
        // three names.
        QStringList names;
        if (model())
            for (const CleanupItem& item : model()->selectedItems())
                if (item.trashable) names << spokenTitle(item);
        return names;
    });
    filter_.sort = storedCleanupSort();
    // Neither source pointer is ever null, so source() can dereference them before a model is
    // attached. Here both share one empty source.
    suggestions_ = std::make_shared<const CleanupSource>();
    kept_ = suggestions_;
}

CleanupPage::~CleanupPage() = default;

// Ties each model signal to the smallest refresh it needs, then loads once by hand, because
// signals only report later changes. A null model makes no connections and leaves an empty list
// with zero figures.
void CleanupPage::attach(AppModel* model) {
    if (model) {
        auto* trash = model->trash();
        watch(model, &AppModel::cleanupChanged, this, &CleanupPage::takeDigest);
        watch(model, &AppModel::cleanupSafetyChanged, this, &CleanupPage::rebuild);
        watch(model, &AppModel::cleanupCategoryChanged, this, &CleanupPage::rebuild);
        // Ticks change in place here; a rebuild would reset the whole list model for each tick.
        watch(model, &AppModel::selectionChanged, [this] {
            rows_->selectionChanged();
            updateBar();
        });
        watch(model, &AppModel::selectedItemsChanged, this, &CleanupPage::updateBar);
        watch(trash, &TrashCoordinator::batchesChanged, this, &CleanupPage::rebuild);
        watch(trash, &TrashCoordinator::undoingChanged, rows_, &CleanupRows::undoingChanged);
        // The rows point into the model's sets: they let go of them before the model goes.
        watch(model, &QObject::destroyed, [this] {
            // The context goes first: reset works out every row's state through it, and would
            // otherwise read the selection of a model that is being destroyed. An empty context
            // reads as nothing selected.
            rows_->setContext({});
            suggestions_ = kept_ = std::make_shared<const CleanupSource>();
            rows_->reset({suggestions_, {}, {}, showKept_});
        });
    }
    confirmation_->setTrash(model ? model->trash() : nullptr);
    updateContext();
    takeDigest();
}

// Hands over addresses of the model's live sets, so the rows see a changed selection without a new
// context. The time, by contrast, is a snapshot. Without a model the context stays at its
// defaults.
void CleanupPage::updateContext() {
    CleanupRows::Context context;
    if (model()) {
        context.home = model()->home();
        context.now = model()->clock()->now();
        context.selection = &model()->selection();
        context.keep = &model()->keep();
        context.recommended = &model()->cleanup().recommendedPaths;
        // The callback may outlive the coordinator; QPointer then turns null and the answer is
        // simply "not undoing".
        context.undoing = [trash = QPointer<TrashCoordinator>(model()->trash())](const std::string& batch) {
            return trash && trash->isUndoing(batch);
        };
    }
    rows_->setContext(std::move(context));
}

// Builds new sources instead of altering the old ones, since the listed rows still point into the
// old items until rebuild replaces them.
void CleanupPage::takeDigest() {
    if (model()) {
        suggestions_ = std::make_shared<const CleanupSource>(model()->cleanup().items);
        kept_ = std::make_shared<const CleanupSource>(model()->cleanup().keptItems);
    } else {
        suggestions_ = kept_ = std::make_shared<const CleanupSource>();
    }
    rebuild();
    updateBar();
}

const CleanupSource& CleanupPage::source() const {
    return showKept_ ? *kept_ : *suggestions_;
}

// filter_ carries only the sort and the search; safety and category belong to the model and are
// merged into a local copy, so no stale duplicate of them is kept here.
std::vector<const CleanupItem*> CleanupPage::visible() const {
    CleanupFilter filter = filter_;
    if (model()) {
        filter.safety = model()->cleanupSafety();
        filter.category = model()->cleanupCategory();
    }
    return source().visible(filter);
}

std::vector<CleanupGroup> CleanupPage::groups() const {
    return cleanupGroups(visible());
}

void CleanupPage::rebuild() {
    // The clock moves on between lists: dates read as of now.
    updateContext();
    CleanupRows::Content content;
    // The source travels with the groups because their items point into it.
    content.source = showKept_ ? kept_ : suggestions_;
    content.showKept = showKept_;
    content.groups = groups();
    if (model() && !showKept_)
        content.history = historyRows(model()->trash()->batches(), model()->clock()->now());
    rows_->reset(std::move(content));
    // Chip totals come from the whole source, not the filtered list, so choosing one chip does not
    // change the figures on the others.
    chips_->reset(source().chipTotals(),
                  model() ? model()->cleanupCategory() : std::optional<CleanupCategory>());
    // Clean All Safe's title says whether the list shows all it takes.
    emit summaryChanged();
}

// figures_ is replaced before anyone is told: the bar's properties and the confirmation's title
// both read it.
void CleanupPage::updateBar() {
    figures_ = model() ? selectionFigures(model()->selectedItems()) : SelectionFigures{};
    emit barChanged();
    confirmation_->retitle();
}

// ---------------------------------------------------------------------------------------------------------
// View state

void CleanupPage::setSort(CleanupSort sort) {
    // Stored on every choice, so it is the one the next launch starts with.
    storeCleanupSort(sort);
    if (sort == filter_.sort) return;
    filter_.sort = sort;
    rebuild();
    emit sortChanged();
}

QString CleanupPage::sortText() const {
    return utf8Text(rawValue(filter_.sort));
}

void CleanupPage::setSortText(const QString& raw) {
    if (std::optional<CleanupSort> sort = fromRaw<CleanupSort>(raw.toStdString())) setSort(*sort);
}

// The options are the same raw texts that setSortText parses, so a picked option can be written
// back unchanged.
QStringList CleanupPage::sortOptions() {
    QStringList options;
    for (CleanupSort sort : allCases<CleanupSort>()) options.append(utf8Text(rawValue(sort)));
    return options;
}

// An unchanged text costs no rebuild. The signal comes last, so its listeners already find the new
// list.
void CleanupPage::setSearch(const QString& search) {
    if (search == filter_.search) return;
    filter_.search = search;
    rebuild();
    emit searchChanged();
}

void CleanupPage::setShowKept(bool shown) {
    if (shown == showKept_) return;
    showKept_ = shown;
    rebuild();
    emit showKeptChanged();
}

void CleanupPage::setSummaryWidth(double width) {
    if (width == summaryWidth_) return;
    summaryWidth_ = width;
    emit summaryWidthChanged();
}

// ---------------------------------------------------------------------------------------------------------
// Figures and texts

QString CleanupPage::keptTitle() const {
    return countText(kKeptTitle, model() ? static_cast<qint64>(model()->cleanup().keptItems.size()) : 0);
}

QString CleanupPage::figureText() const {
    if (!model()) return bytes(0);
    // The figure covers Safe and Review together: 3 GB and 2 GB read as 5 GB.
    return bytes(addingSaturated(model()->cleanup().safeTotal, model()->cleanup().reviewTotal));
}

QString CleanupPage::figureSpoken() const {
    return Corvalen::tr("You can free up to %1").arg(figureText());
}

bool CleanupPage::legendShown() const {
    // The namespace is needed: inside the class the bare name finds this member, which takes no
    // argument.
    return corvalen::legendShown(summaryWidth_);
}

QString CleanupPage::legendSafeText() const {
    return corvalen::legendSafeText(model() ? model()->cleanup().safeTotal : 0);
}

QString CleanupPage::legendReviewText() const {
    return corvalen::legendReviewText(model() ? model()->cleanup().reviewTotal : 0);
}

bool CleanupPage::cleanAllSafeShown() const {
    // Asks the suggestions themselves, so neither a filter nor the Kept view hides the button.
    return !safeList(suggestions_->items()).empty();
}

QString CleanupPage::cleanAllSafeTitle() const {
    const std::vector<const CleanupItem*> safe = safeList(suggestions_->items());
    // Every Safe item goes, whatever the list shows; the title counts them while some are out of sight.
    const std::vector<const CleanupItem*> shown = visible();
    const std::set<const CleanupItem*> seen(shown.begin(), shown.end());
    // Compares addresses, which works because visible() points into suggestions_ outside the Kept
    // view. With five Safe items and a search hiding two, allShown is false.
    const bool allShown = !showKept_ && std::all_of(safe.begin(), safe.end(), [&](const CleanupItem* item) {
        return seen.contains(item);
    });
    return corvalen::cleanAllSafeTitle(deNestedTotal(std::span<const CleanupItem* const>(safe)),
                                       static_cast<int64_t>(safe.size()), allShown);
}

bool CleanupPage::barShown() const {
    return model() && !model()->selection().empty();
}

// ---------------------------------------------------------------------------------------------------------
// Actions

const CleanupItem* CleanupPage::find(const QString& key) const {
    // Looks through both lists whichever is showing, suggestions first, so a path in both yields
    // the suggestion. The key is the view's text and is mapped back to a real path before the
    // lookup; no match gives null.
    std::vector<const CleanupItem*> shown;
    for (const auto* list : {&suggestions_->items(), &kept_->items()})
        for (const CleanupItem& item : *list) shown.push_back(&item);
    const std::string path =
        keyShownAs(key, shown, [](const CleanupItem* item) -> const std::string& { return item->path; });
    for (const CleanupItem* item : shown)
        if (item->path == path) return item;
    return nullptr;
}

void CleanupPage::toggle(const QString& path) {
    if (!model() || showKept_) return;
    model()->toggle(path);
}

void CleanupPage::toggleCollapsed(const QString& category) {
    if (const std::optional<CleanupCategory> c = fromRaw<CleanupCategory>(category.toStdString()))
        rows_->setCollapsed(*c, !rows_->isCollapsed(*c));
}

void CleanupPage::toggleExpanded(const QString& path) {
    const CleanupItem* item = find(path);
    // With no listed item, the key's own text serves, so the open state can still be flipped.
    const std::string key = item ? item->path : path.toStdString();
    rows_->setExpanded(key, !rows_->isExpanded(key));
}

void CleanupPage::chooseChip(const QString& key) {
    if (!model()) return;
    const std::optional<CleanupCategory> category = fromRaw<CleanupCategory>(key.toStdString());
    // Choosing the active chip again lifts the filter, as does a key that names no category. The
    // list follows through cleanupCategoryChanged.
    if (!category || model()->cleanupCategory() == category) {
        model()->setCleanupCategory(std::nullopt);
        return;
    }
    model()->setCleanupCategory(category);
}

void CleanupPage::chooseSafety(const QString& raw) {
    // Text that names no safety parses to no value, which lifts the filter.
    if (model()) model()->setCleanupSafety(fromRaw<Safety>(raw.toStdString()));
}

// Works on the group as filtered, collapsed or not. With two of three paths selected, the first
// call selects all three and the next deselects them; other groups' paths stay as they are.
void CleanupPage::selectAll(const QString& category) {
    const std::optional<CleanupCategory> c = fromRaw<CleanupCategory>(category.toStdString());
    if (!model() || !c || showKept_) return;
    const std::vector<std::string> paths = rows_->groupPaths(*c);
    // Edited as a copy and set once, so the model gets one change rather than one per path.
    std::set<std::string> selection = model()->selection();
    const bool all = std::all_of(paths.begin(), paths.end(),
                                 [&](const std::string& path) { return selection.contains(path); });
    for (const std::string& path : paths) {
        if (all) {
            selection.erase(path);
        } else {
            selection.insert(path);
        }
    }
    model()->setSelection(std::move(selection));
}

void CleanupPage::cleanAllSafe() {
    if (!model() || !confirmation_->canMove()) return;
    // Replaces the selection rather than adding to it, so review items ticked earlier do not move
    // along. It must precede the question, because the confirmed move takes whatever is selected.
    model()->setSelection(pathsOf(safeList(suggestions_->items())));
    confirmation_->ask();
}

void CleanupPage::askToMove() {
    if (!confirmation_->canMove() || figures_.trashableCount == 0) return;
    confirmation_->ask();
}

void CleanupPage::clearSelection() {
    if (model()) model()->clearSelection();
}

void CleanupPage::copyCommands() {
    copyText(commandsText(figures_));
}

void CleanupPage::copyText(const QString& text) {
    if (model()) model()->copy(text);
}

void CleanupPage::perform(const QString& action, const QString& path) {
    if (!model()) return;
    const CleanupItem* item = find(path);
    if (!item) return;
    // By the item's own bytes: the view's text may stand for another name.
    if (action == QLatin1String("quickLook")) {
        // The list can be older than the disk, so the file is checked again before it is opened or
        // shown.
        if (isOnDisk(item->path)) model()->quickLookPath(item->path);
    } else if (action == QLatin1String("reveal")) {
        if (isOnDisk(item->path)) model()->revealPath(item->path);
    } else if (action == QLatin1String("copyCommand")) {
        if (item->command) copyText(QString::fromStdString(*item->command));
    } else if (action == QLatin1String("showOnMap")) {
        if (isOnDisk(item->path)) model()->showOnMap(item->path);
    } else if (action == QLatin1String("keep")) {
        const bool kept = !model()->isKeptPath(item->path);
        // Worded before the Keep list changes: that change may bring a new digest, which replaces
        // the source that item points into.
        const QString notice = keepNotice(spokenTitle(*item), kept);
        // The item leaves the list (or comes back) at once: nothing else says it happened.
        model()->setKeptPath(item->path, kept);
        model()->announce(notice);
    }
}

}  // namespace corvalen

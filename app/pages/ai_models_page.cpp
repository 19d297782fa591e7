/*
 * Presents the inventory of AI models on disk as three lists: a chip per source, the models
 * themselves, and the files stored more than once. rebuild copies the inventory from the AppModel
 * into onDisk_, and the header texts and lists are derived from that copy, so they agree with each
 * other until the next rebuild. toggleSource changes source_, which narrows only the model list;
 * chips and duplicates go on covering the whole inventory. Removal passes through ask, which keeps
 * the chosen model in confirm_ while TrashConfirmation is open. The functions in ModelPageRules do
 * the calculations and keep no state.
 */
#include "pages/ai_models_page.h"

#include <algorithm>
#include <cmath>

#include "app_model.h"
#include "support/raw_values.h"
#include "support/saturating.h"
#include "support/shown_key.h"
#include "support/size_text.h"
#include "support/spoken_name.h"
#include "support/texts.h"
#include "views/clone_copy.h"
#include "views/relative_date.h"

namespace corvalen {

namespace {

// Sets the order of the chips. A source left out here would get no chip, though its models would
// still be listed.
constexpr AIModel::Source kSources[] = {AIModel::Source::ollama, AIModel::Source::lmStudio,
                                        AIModel::Source::huggingFace};

// The title is also the key: toggleSource turns it back into a source with fromRaw, so it must
// stay the raw value and not be translated.
QString sourceTitle(AIModel::Source source) {
    return utf8Text(rawValue(source));
}

// An absent text becomes an empty string, so the view gets a string in either case.
QString optionalText(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

}  // namespace

ModelSourceLook modelSourceLook(AIModel::Source source) {
    switch (source) {
        case AIModel::Source::ollama:
            return {"hare", "indigo"};
        case AIModel::Source::lmStudio:
            return {"cpu", "purple"};
        case AIModel::Source::huggingFace:
            return {"face.smiling", "orange"};
    }
    // Reached only by a value outside the enumerators.
    return {"brain", "gray"};
}

// ---------------------------------------------------------------------------------------------------------
// Rules

namespace ModelPageRules {

// Counts over the whole inventory, hidden models included, so a chip's number can exceed the rows
// shown for it. With three Ollama models, none from LM Studio and one from Hugging Face, the
// result is two chips with counts 3 and 1.
std::vector<Chip> chips(const ModelInventory& inventory) {
    std::vector<Chip> result;
    for (AIModel::Source source : kSources) {
        Chip chip{source, 0, 0};
        for (const AIModel& model : inventory.models)
            if (model.source == source) ++chip.count;
        // The size is asked of the inventory and not added up from the models here.
        chip.size = ModelInventory::heldOnce(inventory.models, source);
        if (chip.count > 0) result.push_back(chip);
    }
    return result;
}

// Both filters apply, and no source means all sources. The inventory's order is kept, which scale
// relies on, and the models are copied, so the list does not point into the inventory.
std::vector<AIModel> visibleModels(const ModelInventory& inventory,
                                   const std::optional<AIModel::Source>& source, const HiddenPaths& hidden) {
    std::vector<AIModel> result;
    for (const AIModel& model : inventory.models) {
        if (source && model.source != *source) continue;
        if (hidden.contains(model.path)) continue;
        result.push_back(model);
    }
    return result;
}

// Takes the first model as the largest, so the bars depend on the inventory being ordered by size,
// largest first. The floor of 1 covers an empty list and a first model of size 0, keeping the
// divisor in fraction positive.
int64_t scale(const std::vector<AIModel>& visible) {
    if (visible.empty()) return 1;
    return std::max<int64_t>(1, visible.front().size);
}

// Stays within 0 to 1 for any input. Size 3 on scale 12 gives 0.25, a negative size gives 0, and
// size 20 on scale 12 is cut to 1.
double fraction(int64_t size, int64_t scale) {
    const double share =
        static_cast<double>(std::max<int64_t>(0, size)) / static_cast<double>(std::max<int64_t>(1, scale));
    return std::min(1.0, share);
}

// Keeps a bar at least 3 wide so that tiny models remain visible: 200 available at 0.25 gives 50,
// while 0.001 would give 0.2 and becomes 3. Infinite or NaN input, as well as a width of zero or
// less, also ends at 3.
double barWidth(double available, double fraction) {
    if (!std::isfinite(available) || available <= 0 || !std::isfinite(fraction)) return 3;
    return std::max(3.0, available * std::clamp(fraction, 0.0, 1.0));
}

bool sharesStorage(int64_t privateSize, int64_t fileSize) {
    // The qualifier is needed: a plain sharesStorage would find this function itself and recurse
    // without end.
    return corvalen::sharesStorage(privateSize, fileSize);
}

// The pointers lead into inventory.models, so the table must not outlive the inventory or survive
// a change to that vector. When an id occurs twice, the first model keeps it.
std::map<std::string, const AIModel*> modelsById(const ModelInventory& inventory) {
    std::map<std::string, const AIModel*> table;
    for (const AIModel& model : inventory.models) table.try_emplace(model.id(), &model);
    return table;
}

// The action strings are what AIModelsPage::runMenu compares against, so both must change
// together. A model with a command of its own offers just that command, with no way to move its
// files from here.
std::vector<MenuEntry> menu(const AIModel& model) {
    if (const std::optional<std::string> command = model.command())
        return {
            {QStringLiteral("copyCommand"), Corvalen::tr("Copy “%1”").arg(QString::fromStdString(*command))}};
    return {
        {QStringLiteral("reveal"), Corvalen::tr("Reveal in Finder")},
        {QStringLiteral("showOnMap"), Corvalen::tr("Show on Disk Map")},
        {QStringLiteral("separator"), QString()},
        {QStringLiteral("trash"), Corvalen::tr("Move to Trash…"), true},
    };
}

QString lastUsedText(const std::optional<int64_t>& lastUsed, const QDateTime& now) {
    // An unknown date gives an empty string; a known one is in seconds since the epoch.
    if (!lastUsed) return {};
    return Corvalen::tr("used %1").arg(RelativeDate::text(QDateTime::fromSecsSinceEpoch(*lastUsed), now));
}

QString confirmTitle(const std::optional<AIModel>& model) {
    // Both values go into one arg call, which replaces them in a single pass. With two chained
    // calls, a model name containing "%2" would have the size put into it. Without a model the
    // placeholders become empty.
    return Corvalen::tr("Move %1 (%2) to the Trash?")
        .arg(model ? QString::fromStdString(model->name) : QString(), model ? bytes(model->size) : QString());
}

}  // namespace ModelPageRules

// ---------------------------------------------------------------------------------------------------------
// Chips

int ModelChipModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(chips_.size());
}

QVariant ModelChipModel::data(const QModelIndex& index, int role) const {
    // Returns an empty QVariant for an index out of range or with a parent, so the subscript below
    // stays inside chips_.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const ModelPageRules::Chip& chip = chips_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case TitleRole:
        case SourceRole:
            return sourceTitle(chip.source);
        case SymbolRole:
            return QString::fromLatin1(modelSourceLook(chip.source).symbol);
        case TintRole:
            return QString::fromLatin1(modelSourceLook(chip.source).color);
        case DetailRole:
            // countText deals with the number and leaves %1 in the text, which arg then fills with
            // the size.
            return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld · %1"), chip.count).arg(bytes(chip.size));
        case SelectedRole:
            // An empty selected_ equals no source, so without a filter no chip is marked.
            return selected_ == chip.source;
        default:
            return {};
    }
}

QHash<int, QByteArray> ModelChipModel::roleNames() const {
    return {{SourceRole, "source"}, {TitleRole, "title"},   {SymbolRole, "symbol"},
            {TintRole, "tint"},     {DetailRole, "detail"}, {SelectedRole, "selected"}};
}

void ModelChipModel::reset(std::vector<ModelPageRules::Chip> chips,
                           const std::optional<AIModel::Source>& selected) {
    // Hiding a path triggers a rebuild with the same chips. Skipping the model reset then spares
    // the view from recreating its delegates, and only the selection is brought up to date.
    if (chips == chips_) {
        select(selected);
        return;
    }
    beginResetModel();
    chips_ = std::move(chips);
    selected_ = selected;
    endResetModel();
}

void ModelChipModel::select(const std::optional<AIModel::Source>& selected) {
    if (selected == selected_) return;
    selected_ = selected;
    // Without chips, rowCount() - 1 would be -1 and give no valid index. The whole range is
    // announced because the old chip loses its mark as the new one gains it.
    if (!chips_.empty()) emit dataChanged(index(0), index(rowCount() - 1), {SelectedRole});
}

// ---------------------------------------------------------------------------------------------------------
// The model list

int ModelListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(models_.size());
}

QVariant ModelListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const AIModel& model = models_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case NameRole:
            return QString::fromStdString(model.name);
        case IdRole:
            return QString::fromStdString(model.id());
        case SourceTitleRole:
            return sourceTitle(model.source);
        case SymbolRole:
            return QString::fromLatin1(modelSourceLook(model.source).symbol);
        case TintRole:
            return QString::fromLatin1(modelSourceLook(model.source).color);
        case ParametersRole:
            return optionalText(model.parameters);
        case QuantizationRole:
            return optionalText(model.quantization);
        case FormatRole:
            return QString::fromStdString(model.format);
        case LastUsedRole:
            return ModelPageRules::lastUsedText(model.lastUsed, now_);
        case SizeTextRole:
            // A model whose files others hold too promises only what removing it frees.
            if (model.sharedWith.empty()) return bytes(model.size);
            // An empty result means there is no sharing text to show, and the row falls back to
            // the plain freeable size.
            if (QString shared = sharedText(model.freeable, model.sharedWith); !shared.isEmpty())
                return shared;
            return bytes(model.freeable);
        case FractionRole:
            // Uses the full size even where the text speaks of the freeable part, because scale_
            // is a full size as well.
            return ModelPageRules::fraction(model.size, scale_);
        case MenuRole: {
            // QML cannot read the C++ struct, so each entry is turned into a map with the keys
            // action, text and destructive.
            QVariantList entries;
            for (const ModelPageRules::MenuEntry& entry : ModelPageRules::menu(model)) {
                entries.append(QVariantMap{{QStringLiteral("action"), entry.action},
                                           {QStringLiteral("text"), entry.text},
                                           {QStringLiteral("destructive"), entry.destructive}});
            }
            return entries;
        }
        case SpokenNameRole:
            return spokenName(model.name);
        default:
            return {};
    }
}

QHash<int, QByteArray> ModelListModel::roleNames() const {
    return {{IdRole, "modelId"},
            {NameRole, "name"},
            {SourceTitleRole, "sourceTitle"},
            {SymbolRole, "symbol"},
            {TintRole, "tint"},
            {ParametersRole, "parameters"},
            {QuantizationRole, "quantization"},
            {FormatRole, "format"},
            {LastUsedRole, "lastUsed"},
            {SizeTextRole, "sizeText"},
            {FractionRole, "fraction"},
            {MenuRole, "menu"},
            {SpokenNameRole, "spokenName"}};
}

void ModelListModel::reset(std::vector<AIModel> models, const QDateTime& now) {
    beginResetModel();
    models_ = std::move(models);
    // Must read models_, not the parameter, which has been moved from by now.
    scale_ = ModelPageRules::scale(models_);
    // Held with the rows, so all "used" texts are measured from one moment and do not move on
    // until the next reset.
    now_ = now;
    endResetModel();
}

// ---------------------------------------------------------------------------------------------------------
// Duplicates

int ModelDuplicateModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ModelDuplicateModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case LineRole:
            return row.line;
        case CopiesRole:
            return row.copies;
        default:
            return {};
    }
}

QHash<int, QByteArray> ModelDuplicateModel::roleNames() const {
    return {{LineRole, "line"}, {CopiesRole, "copies"}};
}

// Builds the rows completely before the reset begins. They hold copied values, so the id table and
// its pointers into the inventory can go when this returns.
void ModelDuplicateModel::reset(const ModelInventory& inventory) {
    const std::map<std::string, const AIModel*> byId = ModelPageRules::modelsById(inventory);
    std::vector<Row> rows;
    for (const ModelDuplicate& duplicate : inventory.duplicates) {
        Row row;
        // The number of places is the number of copies: a file with three copies reads "in 3
        // places". arg then fills the size of one file and the wasted total in one pass.
        row.line = countText(QT_TRANSLATE_N_NOOP("Corvalen", "%1 file in %lld places · %2 could be freed"),
                             static_cast<qint64>(duplicate.copies.size()))
                       .arg(bytes(duplicate.fileSize), bytes(duplicate.wasted));
        for (const ModelDuplicate::Copy& copy : duplicate.copies) {
            const auto found = byId.find(copy.modelID);
            const AIModel* model = found == byId.end() ? nullptr : found->second;
            QVariantMap entry;
            entry.insert(QStringLiteral("path"), QString::fromStdString(copy.path));
            entry.insert(QStringLiteral("modelId"), QString::fromStdString(copy.modelID));
            entry.insert(QStringLiteral("found"), model != nullptr);
            // Judged per copy, so one group can hold clones next to full copies.
            entry.insert(QStringLiteral("clone"),
                         ModelPageRules::sharesStorage(copy.privateSize, duplicate.fileSize));
            if (model) {
                entry.insert(QStringLiteral("name"), QString::fromStdString(model->name));
                entry.insert(QStringLiteral("spokenName"), spokenName(model->name));
                entry.insert(QStringLiteral("sourceTitle"), sourceTitle(model->source));
                entry.insert(QStringLiteral("symbol"),
                             QString::fromLatin1(modelSourceLook(model->source).symbol));
                entry.insert(QStringLiteral("tint"),
                             QString::fromLatin1(modelSourceLook(model->source).color));
                // Follows the same split as the row menu: a model with a command offers that
                // command, the others offer removal.
                const bool command = model->command().has_value();
                entry.insert(QStringLiteral("button"),
                             command ? QStringLiteral("copyCommand") : QStringLiteral("remove"));
                entry.insert(QStringLiteral("buttonText"),
                             command ? Corvalen::tr("Copy command") : Corvalen::tr("Remove this copy…"));
            } else {
                // No model has this id, so the id itself stands in for the name. The empty button
                // key leaves the entry without an action, as there is no model to act on.
                entry.insert(QStringLiteral("name"), QString::fromStdString(copy.modelID));
                entry.insert(QStringLiteral("spokenName"), spokenName(copy.modelID));
                entry.insert(QStringLiteral("sourceTitle"), QString());
                entry.insert(QStringLiteral("symbol"), QStringLiteral("doc"));
                entry.insert(QStringLiteral("tint"), QString());
                entry.insert(QStringLiteral("button"), QString());
                entry.insert(QStringLiteral("buttonText"), QString());
            }
            row.copies.append(entry);
        }
        rows.push_back(std::move(row));
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

// ---------------------------------------------------------------------------------------------------------
// The page

AIModelsPage::AIModelsPage(QObject* parent)
    : ModelPage(parent),
      chips_(new ModelChipModel(this)),
      list_(new ModelListModel(this)),
      duplicates_(new ModelDuplicateModel(this)),
      confirmation_(new TrashConfirmation(
          this, [this] { return ModelPageRules::confirmTitle(confirm_); },
          [this] {
              // Needs confirm_ to be set, so it has to run before confirming turns false and the
              // slot below empties it. The path and size come from the model as it was when the
              // question was asked.
              if (model())
                  model()->trash()->trash({{confirm_->path, confirm_->size}},
                                          TrashService::Origin::suggestion);
              return true;
          })) {
    // Drops the chosen model once the question is closed, whether it was answered or cancelled.
    connect(confirmation_, &TrashConfirmation::confirmingChanged, this, [this] {
        if (!confirmation_->confirming()) confirm_.reset();
    });
}

void AIModelsPage::attach(AppModel* model) {
    if (model) {
        watch(model->tools(), &ToolsStore::modelInventoryChanged, this, &AIModelsPage::rebuild);
        watch(model, &AppModel::hiddenChanged, this, &AIModelsPage::rebuild);
        // A new report's date: the store loads the inventory again for it.
        watch(model->scanner(), &ScanController::reportChanged, [this] { requestTool(Route::aiModels); });
    }
    // A null model takes the trash away from the confirmation too.
    confirmation_->setTrash(model ? model->trash() : nullptr);
    // Also runs without a model; rebuild then empties the lists and announces the change.
    rebuild();
}

// Null means that no inventory is loaded, which differs from a loaded one without models. The
// pointer is good only until rebuild assigns onDisk_ again.
const ModelInventory* AIModelsPage::inventory() const {
    return onDisk_ ? &*onDisk_ : nullptr;
}

bool AIModelsPage::hasInventory() const {
    return inventory() != nullptr;
}

// False before loading as well, so the view can tell "nothing found" from "not known yet" with the
// help of hasInventory.
bool AIModelsPage::isEmpty() const {
    return inventory() && inventory()->models.empty();
}

bool AIModelsPage::hasDuplicates() const {
    return inventory() && !inventory()->duplicates.empty();
}

QString AIModelsPage::headerValue() const {
    return inventory() ? bytes(inventory()->total()) : QString();
}

QString AIModelsPage::headerCaption() const {
    if (!inventory()) return {};
    return countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld models"),
                     static_cast<qint64>(inventory()->models.size()));
}

QString AIModelsPage::wastedTitle() const {
    return Corvalen::tr("%1 stored more than once").arg(bytes(inventory() ? inventory()->wasted() : 0));
}

QString AIModelsPage::sourceText() const {
    return source_ ? sourceTitle(*source_) : QString();
}

void AIModelsPage::rebuild() {
    // Comes first, because inventory() and everything derived from it read this copy.
    onDisk_ = model() ? model()->modelsOnDisk() : std::nullopt;
    if (const ModelInventory* current = inventory()) {
        chips_->reset(ModelPageRules::chips(*current), source_);
        duplicates_->reset(*current);
    } else {
        chips_->reset({}, source_);
        duplicates_->reset(ModelInventory{});
        // Before the first load, and after the store forgot the inventory for a new report.
        requestTool(Route::aiModels);
    }
    rebuildList();
    // Emitted last, so bindings that read the page again find the header values and all three
    // lists up to date.
    emit inventoryChanged();
}

void AIModelsPage::rebuildList() {
    const ModelInventory* current = inventory();
    if (!current) {
        list_->reset({}, QDateTime());
        return;
    }
    // The clock counts in seconds with fractions, and rounding keeps the nearest millisecond:
    // 12.3456 becomes 12346. Using the services' clock lets the dates follow whatever clock the
    // app was given.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>(std::llround(model()->services().clock->now() * 1000)));
    // model() goes unchecked because onDisk_ is filled only when a model is set.
    list_->reset(ModelPageRules::visibleModels(*current, source_, model()->hidden()), now);
}

void AIModelsPage::refresh() {
    if (model()) model()->loadTool(Route::aiModels, true);
}

void AIModelsPage::toggleSource(const QString& title) {
    const std::optional<AIModel::Source> source = fromRaw<AIModel::Source>(title.toStdString());
    if (!source) return;
    // Choosing the active source again clears the filter, and choosing another replaces it. With
    // Ollama active, a second click on Ollama shows all models, while a click on LM Studio
    // switches to that.
    source_ = source_ == source ? std::nullopt : source;
    // Chips and duplicates do not depend on the filter, so a new selection and a new list are
    // enough, without a full rebuild.
    chips_->select(source_);
    rebuildList();
    emit sourceChanged();
}

void AIModelsPage::runMenu(int row, const QString& action) {
    // The row comes from the view and counts positions in the filtered list, not in the inventory,
    // so it is checked against the list as it stands now.
    if (!model() || row < 0 || row >= static_cast<int>(list_->models().size())) return;
    const AIModel& chosen = list_->models()[static_cast<size_t>(row)];
    if (action == QLatin1String("copyCommand")) {
        if (const std::optional<std::string> command = chosen.command())
            model()->copy(QString::fromStdString(*command));
    } else if (action == QLatin1String("reveal")) {
        // By the model's own bytes: its shown path may stand for another file.
        model()->revealPath(chosen.path);
    } else if (action == QLatin1String("showOnMap")) {
        model()->showOnMap(chosen.path);
    } else if (action == QLatin1String("trash")) {
        // Ollama models are removed with their own command, never moved.
        if (!chosen.command()) ask(chosen);
    }
}

// The id table is local, but the pointer returned leads into onDisk_, so it stays valid after the
// return and until the next rebuild. Null covers both a missing inventory and an unknown id.
const AIModel* AIModelsPage::modelOf(const QString& modelId) const {
    const ModelInventory* current = inventory();
    if (!current) return nullptr;
    const auto byId = ModelPageRules::modelsById(*current);
    // A name that is not UTF-8 reaches the view, and its id, with U+FFFD.
    const auto found = byId.find(
        keyShownAs(modelId, byId, [](const auto& entry) -> const std::string& { return entry.first; }));
    return found == byId.end() ? nullptr : found->second;
}

void AIModelsPage::copyCommandOf(const QString& modelId) {
    const AIModel* found = modelOf(modelId);
    if (!found) return;
    if (const std::optional<std::string> command = found->command())
        model()->copy(QString::fromStdString(*command));
}

void AIModelsPage::askToRemove(const QString& modelId) {
    const AIModel* found = modelOf(modelId);
    // Repeats the rule of the buttons, so a call from QML with another id cannot ask to move a
    // model that has its own command.
    if (!found || found->command()) return;
    ask(*found);
}

// Takes the model by value because callers pass references into list_ or onDisk_, and a rebuild
// may replace those while the question is open. confirm_ is set before the question opens, since
// the title and the trash callback read it.
void AIModelsPage::ask(AIModel model) {
    confirm_ = std::move(model);
    confirmation_->ask();
}

// Makes the rule callable on the page object, as QML cannot reach a free function.
double AIModelsPage::barWidth(double available, double fraction) const {
    return ModelPageRules::barWidth(available, fraction);
}

}  // namespace corvalen

/*
 * Turns the store's system parts into card rows, bar segments and a header figure. The rules in
 * SystemDataRules decide size, colour and action from the parts alone; the page adds the texts and
 * keeps its own copy. attach() ties store and scanner to the page, and each change of the parts or
 * the scheme ends in rebuild(), which splits the parts in two lists, fills both row models and
 * then notifies. The bar and runAction() read that split copy, while the header reads the store's
 * parts directly.
 */
#include "pages/system_data_page.h"

#include <QVariantMap>

#include "app_model.h"
#include "pages/overview_rows.h"
#include "support/raw_values.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The strings are what the rows carry in their `action` role, so the view's comparisons depend on
// their spelling. `none` leaves the switch and gives an empty string.
QString actionRaw(SystemDataRules::ActionKind kind) {
    using Kind = SystemDataRules::ActionKind;
    switch (kind) {
        case Kind::command:
            return QStringLiteral("command");
        case Kind::cleanup:
            return QStringLiteral("cleanup");
        case Kind::map:
            return QStringLiteral("map");
        case Kind::hint:
            return QStringLiteral("hint");
        case Kind::automatic:
            return QStringLiteral("automatic");
        case Kind::none:
            break;
    }
    return {};
}

struct ActionLook {
    QString text;
    QString symbol;
};

// Text and symbol come from the same kind that actionRaw() names, so a card's look and its
// behaviour cannot disagree. A command goes through utf8Text() unchanged, since it has to be
// copied letter for letter; hints are phrases and go through kitText().
ActionLook actionLook(const SystemDataPart& part) {
    using Kind = SystemDataRules::ActionKind;
    switch (SystemDataRules::actionKind(part)) {
        case Kind::command:
            return {utf8Text(part.action.text), {}};
        case Kind::cleanup:
            return {Corvalen::tr("Review in Cleanup"), utf8Text(symbol(part.action.category))};
        case Kind::map:
            return {kitText(part.action.text), QStringLiteral("chart.pie")};
        case Kind::hint:
            return {kitText(part.action.text), QStringLiteral("hand.point.right")};
        case Kind::automatic:
            return {kitText(SystemDataPart::kFreesItself), QStringLiteral("checkmark.circle")};
        case Kind::none:
            break;
    }
    return {};
}

// A note the engine gave as a pattern is translated; any other is shown as it stands.
QString noteText(const SystemDataPart& part) {
    if (!part.note) return {};
    return part.notePhrase.pattern.empty() ? utf8Text(*part.note) : kitText(part.notePhrase);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Rules

namespace SystemDataRules {

bool isSized(const SystemDataPart& part) {
    return !part.apart && part.size && *part.size >= 1;
}

std::vector<NamedColor> colors(const std::vector<SystemDataPart>& parts) {
    std::vector<NamedColor> result;
    result.reserve(parts.size());
    // Moves on for sized parts only, so a grey part uses up no colour: sizes 5, unknown and 7 give
    // blue, grey and purple. The twelfth sized part has index 11, and 11 % 11 starts again at
    // blue.
    size_t sized = 0;
    for (const SystemDataPart& part : parts)
        result.push_back(isSized(part) ? kPalette[sized++ % kPalette.size()] : NamedColor::gray);
    return result;
}

// An unknown size adds 0, so the figure is what is known so far and not an estimate.
int64_t knownTotal(const std::vector<SystemDataPart>& parts) {
    return saturatedSum(parts,
                        [](const SystemDataPart& part) { return part.apart ? 0 : part.size.value_or(0); });
}

int64_t barTotal(const std::vector<SystemDataPart>& parts) {
    return saturatedSum(parts, [](const SystemDataPart& part) { return isSized(part) ? *part.size : 0; });
}

// The engine has one kind for manual steps. The id "appdata" alone turns such a step into the
// button to the Disk Map; if that id changes, the part falls back to a plain hint and runAction()
// does nothing for it.
ActionKind actionKind(const SystemDataPart& part) {
    using Kind = SystemDataPart::Action::Kind;
    switch (part.action.kind) {
        case Kind::command:
            return ActionKind::command;
        case Kind::cleanup:
            return ActionKind::cleanup;
        case Kind::manual:
            return part.id == "appdata" ? ActionKind::map : ActionKind::hint;
        case Kind::automatic:
            return ActionKind::automatic;
        case Kind::none:
            break;
    }
    return ActionKind::none;
}

}  // namespace SystemDataRules

// ---------------------------------------------------------------------------------------------------------
// Page

namespace {

// Matched by position with the values that rowsOf() lists in rebuild(): a role added or moved here
// needs the same change there.
const QList<QByteArray> kPartRoles = {"partId", "title", "detail", "symbol",     "sizeText",
                                      "note",   "tint",  "action", "actionText", "actionSymbol"};

}  // namespace

// Both models are made once and owned by the page. Later changes only replace their rows, which is
// what lets the properties be CONSTANT.
SystemDataPage::SystemDataPage(QObject* parent)
    : ModelPage(parent),
      rows_(new OverviewRows(kPartRoles, this)),
      apartRows_(new OverviewRows(kPartRoles, this)) {}

void SystemDataPage::attach(AppModel* model) {
    if (model) {
        watch(model->tools(), &ToolsStore::systemPartsChanged, this, &SystemDataPage::rebuild);
        // A new report's date (or the first report): the store computes the parts again for it.
        watch(model->scanner(), &ScanController::reportChanged, [this] { requestTool(Route::systemData); });
    }
    // Runs without a model as well: current() is then empty, and rows left from an earlier model
    // are cleared.
    rebuild();
}

void SystemDataPage::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit darkChanged();
    // The rows hold finished shades, not colour names, so a change of scheme has to build them
    // again.
    rebuild();
}

OverviewRows* SystemDataPage::parts() const {
    return rows_;
}

// Returns a reference, so the case without a model needs an object that outlives the call; the
// static empty value is that object.
const std::optional<std::vector<SystemDataPart>>& SystemDataPage::current() const {
    static const std::optional<std::vector<SystemDataPart>> none;
    return model() ? model()->tools()->systemParts() : none;
}

bool SystemDataPage::hasParts() const {
    return current().has_value();
}

// Empty while the parts are unknown; a loaded but empty list still gives the text for 0 bytes.
QString SystemDataPage::headerValue() const {
    return current() ? bytes(SystemDataRules::knownTotal(*current())) : QString();
}

QString SystemDataPage::headerCaption() const {
    // The parts and their remainder make up the Overview's bucket of that name.
    return current() ? kitText("System & shared") : QString();
}

QVariantList SystemDataPage::segments() const {
    QVariantList list;
    // Worked out over the whole list before unsized parts are skipped, so index i gives the same
    // colour here as on the part's card.
    const std::vector<NamedColor> colors = SystemDataRules::colors(shown_);
    for (size_t i = 0; i < shown_.size(); ++i) {
        const SystemDataPart& part = shown_[i];
        if (!SystemDataRules::isSized(part)) continue;
        list.append(QVariantMap{{QStringLiteral("id"), utf8Text(part.id)},
                                {QStringLiteral("label"), kitText(part.title)},
                                {QStringLiteral("size"), static_cast<double>(*part.size)},
                                {QStringLiteral("color"), shade(colors[i], dark_)}});
    }
    return list;
}

double SystemDataPage::barTotal() const {
    return static_cast<double>(SystemDataRules::barTotal(shown_));
}

// Starts from empty lists each time, so without parts in the store both models end up without
// rows.
void SystemDataPage::rebuild() {
    shown_.clear();
    apart_.clear();
    if (current()) {
        for (const SystemDataPart& part : *current()) (part.apart ? apart_ : shown_).push_back(part);
    } else {
        // Before the first load, and after the store forgot the parts for a new report.
        requestTool(Route::systemData);
    }
    // Used for both lists. Parts apart are never sized, so their rows all come out grey without a
    // case of their own.
    const auto rowsOf = [this](const std::vector<SystemDataPart>& parts) {
        const std::vector<NamedColor> colors = SystemDataRules::colors(parts);
        std::vector<QVariantList> rows;
        rows.reserve(parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            const SystemDataPart& part = parts[i];
            const ActionLook action = actionLook(part);
            rows.push_back({utf8Text(part.id), kitText(part.title), kitText(part.detail),
                            utf8Text(part.symbol), part.size ? bytes(*part.size) : QString(), noteText(part),
                            shade(colors[i], dark_), actionRaw(SystemDataRules::actionKind(part)),
                            action.text, action.symbol});
        }
        return rows;
    };
    rows_->setRows(rowsOf(shown_));
    apartRows_->setRows(rowsOf(apart_));
    // Sent after the copies and both models are filled, so a handler that reads the page back sees
    // one consistent state. The bar needs both signals: its whole is notified by the first, its
    // segments by the second.
    emit partsChanged();
    emit segmentsChanged();
}

// Passes true where the queued request of ToolLoad passes false, to look again although parts are
// there. Nothing is cleared here.
void SystemDataPage::refresh() {
    if (model()) model()->loadTool(Route::systemData, true);
}

// `row` counts in the list of used-space parts, the order of the main cards; the cards of the
// parts apart have no action here. A row outside the list is ignored.
void SystemDataPage::runAction(int row) {
    if (!model() || row < 0 || row >= static_cast<int>(shown_.size())) return;
    const SystemDataPart& part = shown_[static_cast<size_t>(row)];
    switch (SystemDataRules::actionKind(part)) {
        case SystemDataRules::ActionKind::cleanup:
            model()->openCleanup(std::nullopt, part.action.category);
            break;
        case SystemDataRules::ActionKind::map:
            model()->showOnMap(model()->home() + "/Library");
            break;
        default:
            break;
    }
}

}  // namespace corvalen

/*
 * Gives each Route its texts and groups routes into fixed lists. Titles and symbols come from
 * kRows, indexed by the case's numeric value, while the raw text form comes from the RawValues
 * table through the free functions rawValue() and fromRaw(). A new case needs an entry in both
 * tables.
 */
#include "route.h"

#include <QCoreApplication>

#include "support/symbols.h"

namespace corvalen {

namespace {

// A row's position is its key: inserting or moving one without the same change to the cases shifts
// the titles and symbols after it.
struct Row {
    const char* title;   // English, the main table's key
    const char* symbol;  // the symbol's name
};

// In case order.
constexpr std::array<Row, Route::kCount> kRows = {{
    {QT_TRANSLATE_NOOP("Corvalen", "Overview"), "gauge.with.dots.needle.67percent"},
    {QT_TRANSLATE_NOOP("Corvalen", "Cleanup"), "sparkles"},
    {QT_TRANSLATE_NOOP("Corvalen", "Disk Map"), "chart.pie"},
    {QT_TRANSLATE_NOOP("Corvalen", "Large Files"), "doc.text.magnifyingglass"},
    {QT_TRANSLATE_NOOP("Corvalen", "History"), "clock.arrow.circlepath"},
    {QT_TRANSLATE_NOOP("Corvalen", "AI Models"), "brain"},
    {QT_TRANSLATE_NOOP("Corvalen", "Projects"), "folder.badge.gearshape"},
    {QT_TRANSLATE_NOOP("Corvalen", "Duplicates"), "doc.on.doc"},
    {QT_TRANSLATE_NOOP("Corvalen", "Apps"), "xmark.app"},
    {QT_TRANSLATE_NOOP("Corvalen", "Docker"), "shippingbox"},
    {QT_TRANSLATE_NOOP("Corvalen", "System Data"), "gearshape.2"},
    {QT_TRANSLATE_NOOP("Corvalen", "AI Agents"), "terminal"},
    {QT_TRANSLATE_NOOP("Corvalen", "Help"), "questionmark.circle"},
    {QT_TRANSLATE_NOOP("Corvalen", "What's New"), "megaphone"},
    {QT_TRANSLATE_NOOP("Corvalen", "Profile"), "person.crop.circle"},
}};

// The value must be below kCount. Value 2 gives "Disk Map" with "chart.pie".
const Row& row(Route route) {
    return kRows[static_cast<size_t>(route.value())];
}

}  // namespace

std::string_view Route::rawValue() const {
    // The qualification is needed: inside the class, the member of the same name hides the free
    // function.
    return corvalen::rawValue(value_);
}

QString Route::id() const {
    const std::string_view raw = rawValue();
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

std::optional<Route> Route::fromRaw(std::string_view text) {
    // Text that matches no case gives an empty optional rather than a default route.
    if (auto value = corvalen::fromRaw<Case>(text)) return Route(*value);
    return std::nullopt;
}

QString Route::title() const {
    // Looked up on each call, so a translator installed later takes effect the next time.
    return QCoreApplication::translate("Corvalen", row(*this).title);
}

const char* Route::englishTitle() const {
    return row(*this).title;
}

QString Route::symbol() const {
    return QString::fromLatin1(row(*this).symbol);
}

QString Route::glyph() const {
    return symbolGlyph(QString::fromLatin1(row(*this).symbol));
}

const std::array<Route, Route::kCount>& Route::allCases() {
    static constexpr std::array<Route, kCount> cases = [] {
        // Filled at compile time, in the order of the RawValues table.
        std::array<Route, kCount> result{};
        for (size_t i = 0; i < kCount; ++i) result[i] = Route(RawValues<Case>::table[i].first);
        return result;
    }();
    return cases;
}

const std::array<Route, 5>& Route::main() {
    static constexpr std::array<Route, 5> routes = {overview, cleanup, map, largeFiles, history};
    return routes;
}

const std::array<Route, 7>& Route::tools() {
    // Help, What's New and Profile have no place here or in main().
    static constexpr std::array<Route, 7> routes = {aiModels, projects,   duplicates, apps,
                                                    docker,   systemData, agents};
    return routes;
}

}  // namespace corvalen

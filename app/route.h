// The pages of the main window, in the sidebar's order: each with its identifier (the raw value), its title
// and its symbol. The menu commands, help links and the tools store name pages by Route; the sidebar lists
// them through RouteListModel. A plain value; any thread (titles are looked up in the loaded tables).
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "support/raw_values.h"

namespace corvalen {

class Route final {
    Q_GADGET
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString glyph READ glyph CONSTANT)

  public:
    // The cases' names are their raw values.
    enum Case {
        overview,
        cleanup,
        map,
        largeFiles,
        history,
        aiModels,
        projects,
        duplicates,
        apps,
        docker,
        systemData,
        agents,
        help,
        whatsNew,
        profile,
    };
    Q_ENUM(Case)

    static constexpr size_t kCount = 15;

    constexpr Route() = default;
    constexpr Route(Case value) : value_(value) {}  // NOLINT: a case is a route

    constexpr Case value() const { return value_; }

    // The raw value, which is also the identifier ("largeFiles").
    std::string_view rawValue() const;
    QString id() const;
    // The route of exactly this raw value (case-sensitive); nothing for any other text.
    static std::optional<Route> fromRaw(std::string_view text);

    // The page title through the main table, for the loaded language.
    QString title() const;
    // The English title, the table's key.
    const char* englishTitle() const;
    // The symbol's name (not localised), and its glyph in the icon font (support/symbols.h).
    QString symbol() const;
    QString glyph() const;

    // Every route in sidebar order; the sidebar's first section; its "Tools" section. Help, What's New and
    // Profile belong to neither section.
    static const std::array<Route, kCount>& allCases();
    static const std::array<Route, 5>& main();
    static const std::array<Route, 7>& tools();

    constexpr bool operator==(const Route&) const = default;

  private:
    Case value_ = overview;
};

inline size_t qHash(Route route, size_t seed = 0) noexcept {
    return ::qHash(static_cast<int>(route.value()), seed);
}

template <>
struct RawValues<Route::Case> {
    static constexpr std::array<std::pair<Route::Case, std::string_view>, Route::kCount> table = {{
        {Route::overview, "overview"},
        {Route::cleanup, "cleanup"},
        {Route::map, "map"},
        {Route::largeFiles, "largeFiles"},
        {Route::history, "history"},
        {Route::aiModels, "aiModels"},
        {Route::projects, "projects"},
        {Route::duplicates, "duplicates"},
        {Route::apps, "apps"},
        {Route::docker, "docker"},
        {Route::systemData, "systemData"},
        {Route::agents, "agents"},
        {Route::help, "help"},
        {Route::whatsNew, "whatsNew"},
        {Route::profile, "profile"},
    }};
};

}  // namespace corvalen

template <>
struct std::hash<corvalen::Route> {
    size_t operator()(corvalen::Route route) const noexcept {
        return std::hash<int>()(static_cast<int>(route.value()));
    }
};

Q_DECLARE_METATYPE(corvalen::Route)

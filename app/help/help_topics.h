// The ids of the help topics other parts of the application open, and what a link in a help article does.
// The topic ids are the keys by which menus, pages and links open a topic (the Help page shows the first
// topic for an id it does not know); HelpAction is the link's action, handed to the app model's perform()
// (Settings excepted, which the article opens itself). Plain values; any thread.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "route.h"
#include "support/raw_values.h"

namespace corvalen {

namespace HelpTopics {

// The ids other parts of the application open. The topics themselves, in the manual's order, are
// HelpTopic::all() (help/help_topic.h).
inline constexpr std::string_view kWelcome = "welcome";
inline constexpr std::string_view kFirstScan = "first-scan";
inline constexpr std::string_view kOverview = "overview";
inline constexpr std::string_view kCareful = "careful";
inline constexpr std::string_view kShortcuts = "shortcuts";
inline constexpr std::string_view kWhatIsSafe = "what-is-safe";
inline constexpr std::string_view kPrivacy = "privacy";

}  // namespace HelpTopics

class HelpAction final {
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString route READ routeId CONSTANT)
    Q_PROPERTY(QString topic READ topic CONSTANT)

  public:
    // The cases' names are their raw values, but for `topicLink` ("topic").
    enum Kind { scan, fullDiskAccess, settings, loginItems, notifications, openDataFolder, go, topicLink };
    Q_ENUM(Kind)

    HelpAction() = default;
    // The actions without a payload; `go` and `topicLink` are made with the functions below.
    static HelpAction of(Kind kind);
    static HelpAction goTo(Route route);
    static HelpAction showTopic(QString id);
    // From the texts of a link: the kind's raw value and, for "go", a route's raw value, for "topic", a
    // topic id. Nothing for an unknown kind, a "go" to an unknown route, or a "topic" without an id.
    static std::optional<HelpAction> fromRaw(std::string_view kind, std::string_view argument = {});
    static std::optional<HelpAction> fromRaw(const QString& kind, const QString& argument = {});

    Kind kind() const { return kind_; }
    // The page of a `go`; overview otherwise.
    Route route() const { return route_; }
    QString routeId() const { return kind_ == go ? route_.id() : QString(); }
    // The topic id of a `topicLink`; empty otherwise.
    const QString& topic() const { return topic_; }

    bool operator==(const HelpAction&) const = default;

  private:
    Kind kind_ = scan;
    Route route_;
    QString topic_;
};

template <>
struct RawValues<HelpAction::Kind> {
    static constexpr std::array<std::pair<HelpAction::Kind, std::string_view>, 8> table = {{
        {HelpAction::scan, "scan"},
        {HelpAction::fullDiskAccess, "fullDiskAccess"},
        {HelpAction::settings, "settings"},
        {HelpAction::loginItems, "loginItems"},
        {HelpAction::notifications, "notifications"},
        {HelpAction::openDataFolder, "openDataFolder"},
        {HelpAction::go, "go"},
        {HelpAction::topicLink, "topic"},
    }};
};

}  // namespace corvalen

Q_DECLARE_METATYPE(corvalen::HelpAction)

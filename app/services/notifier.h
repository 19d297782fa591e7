// The one place that turns an engine Notification into a desktop notification. Title and body go through
// the "Kit" table; the notification carries the action "review" ("Review cleanup") besides the click on
// it, and its kind as the hint "x-corvalen-kind". A newer notification of a kind replaces the older one of
// that kind: the server's id is remembered per kind in a small file in the runtime folder, together with
// the server run it belongs to, so that an id is never reused with another server run (where it could name
// another program's notification).
//
// The notification carries the application's icon by its theme name when an icon theme of the desktop
// holds it (an installed Corvalen); otherwise, as when Corvalen runs where it was built, by the path of a
// copy of the icon built into the application, kept beside the memory file.
//
// Posting blocks on the session bus: call it off the GUI thread. One Notifier per thread.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "notify/notification.h"
#include "platform/notification_bus.h"

namespace corvalen {

class Notifier {
  public:
    static constexpr const char* kAppName = "Corvalen";
    // The icon and desktop entry installed with the application.
    static constexpr const char* kDesktopEntry = "com.morvex.Corvalen";
    static constexpr const char* kKindHint = "x-corvalen-kind";
    static constexpr const char* kReviewAction = "review";
    static constexpr const char* kDefaultAction = "default";
    // The icon inside the application, and where an icon theme holds the installed one.
    static constexpr const char* kIconResource = ":/corvalen/resources/com.morvex.Corvalen.svg";
    static constexpr const char* kThemeIcon = "icons/hicolor/scalable/apps/com.morvex.Corvalen.svg";

    // `memoryFile`: where the ids per kind are kept; standardMemoryFile() by default.
    explicit Notifier(std::shared_ptr<NotificationBus> bus, QString memoryFile = standardMemoryFile());

    // $XDG_RUNTIME_DIR/Corvalen/notifications.ini: it lives as long as the login session, as the ids do.
    static QString standardMemoryFile();

    // Permission: true when a notification server is on the session bus.
    bool isAllowed() const;

    // Posts the notification, replacing the one of the same kind still shown from this server run. Returns
    // the server's id, or nothing when the server refused or is not there; reports no error.
    std::optional<uint> post(const Notification& notification) const;

    // The request post() sends for `notification` when the server still shows `replacesId` of its kind.
    static NotificationBus::Request request(const Notification& notification, uint replacesId,
                                            const QString& appIcon = QString::fromLatin1(kDesktopEntry));

    // The icon a notification names: the theme name, or a "file://" address of the icon's copy (written
    // when it is missing or out of date). The theme name also when no copy can be written. Reads and may
    // write files.
    QString appIcon() const;

    // Whether an action key of ours means "show the cleanup": a click on the notification or its action.
    static bool opensCleanup(const QString& actionKey);

    // Whether `id` is a notification of ours that the running server still knows: the newest of its kind
    // posted by any Corvalen process in this server run. Ids are only unique per server, and a server
    // tells every listener about every notification's actions.
    bool posted(uint id) const;

  private:
    std::shared_ptr<NotificationBus> bus_;
    QString memoryFile_;
};

}  // namespace corvalen

// The settings the window, the tray extra and the look follow, mirrored from the stored preferences: read
// once as this is made, then each assignment is stored on the settings writer and notified when the value
// changed. Whether What's New was read in this version is kept the same way. GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "support/preferences.h"

namespace corvalen {

class WindowSettings final : public QObject {
    Q_OBJECT
  public:
    // `applyAppearance`: applies an appearance to the whole application, on every assignment. Reading the
    // first values applies nothing (the application applies the stored one at launch).
    explicit WindowSettings(std::function<void(Preferences::Appearance)> applyAppearance,
                            QObject* parent = nullptr);

    bool showMenuBar() const { return showMenuBar_; }
    void setShowMenuBar(bool shown);
    bool menuBarShowsFree() const { return menuBarShowsFree_; }
    void setMenuBarShowsFree(bool shows);
    bool hideDockWhenClosed() const { return hideDockWhenClosed_; }
    void setHideDockWhenClosed(bool hides);

    Preferences::Appearance appearance() const { return appearance_; }
    // Stored and applied on every assignment, equal or not.
    void setAppearance(Preferences::Appearance appearance);
    // The raw value ("system", "light", "dark"); any other text reads as "system".
    QString appearanceText() const;
    void setAppearanceText(const QString& raw);

    // Whether What's New of this version was not opened yet.
    bool whatsNewUnread() const { return whatsNewUnread_; }
    void markWhatsNewSeen();

  signals:
    void showMenuBarChanged();
    void menuBarShowsFreeChanged();
    void hideDockWhenClosedChanged();
    void appearanceChanged();
    void whatsNewUnreadChanged();

  private:
    std::function<void(Preferences::Appearance)> applyAppearance_;
    bool showMenuBar_ = true;
    bool menuBarShowsFree_ = true;
    bool hideDockWhenClosed_ = false;
    Preferences::Appearance appearance_ = Preferences::Appearance::system;
    bool whatsNewUnread_ = false;
};

}  // namespace corvalen

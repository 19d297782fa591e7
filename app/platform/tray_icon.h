// The menu-bar extra on Linux: an icon in the desktop's system tray (StatusNotifierItem where a watcher
// runs, else the X11 tray). A click asks for the extra's panel; the free-space text goes into the tooltip.
//
// A tray may come after Corvalen (an autostarted application often starts before the panel), or go: the
// tray's watcher on the session bus and the X11 tray selection are followed, `available()` says what is
// there now, and the icon that was asked for is made as soon as a tray appears and dropped when it goes.
// Qt decides once per process whether the bus has a tray, on its first question, so it is asked only once
// the watcher is known to be there. GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;

namespace corvalen {

class TrayIcon final : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* kIconResource = ":/corvalen/resources/menubar-icon.svg";

    // Starts following the desktop's tray; until the first answer there is none.
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop shows tray icons now.
    bool available() const { return available_; }

    // Asks for the icon in the tray or takes it out; with no tray it comes when one appears.
    void setShown(bool shown);
    // Whether the icon is in the tray.
    bool isShown() const;
    // The free space as a size ("63.9 GB"), or empty for none; the tooltip reads "63.9 GB free".
    void setFreeText(const QString& text);
    QString toolTip() const;

    // The icon's context menu, for desktops that deliver only the menu and not the click.
    QMenu* menu() const { return menu_.get(); }

  signals:
    void clicked();
    // The context menu's "Open Corvalen", "Scan Now" and "Quit Corvalen".
    void openRequested();
    void scanRequested();
    void quitRequested();
    // A tray appeared or went; the icon was made or dropped with it.
    void availableChanged();

  private slots:
    // Asks the bus whether a tray's watcher with a host is there; the answer comes later.
    void askBus();
    // Takes the newest answers: availability, and the icon made or dropped to match.
    void update();

  private:
    void makeMenu();
    bool x11TrayThere() const;

    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QDBusServiceWatcher* busWatch_ = nullptr;
    QString freeText_;
    bool wanted_ = false;
    bool busTray_ = false;
    bool available_ = false;
    // Answers of older questions to the bus are dropped.
    quint64 busQuestion_ = 0;
};

}  // namespace corvalen

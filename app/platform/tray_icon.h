// The menu-bar extra on Linux: an icon in the desktop's system tray (StatusNotifierItem where a watcher
// runs, else the X11 tray). A click asks for the extra's panel; the free-space text goes into the tooltip.
// Where the desktop has no tray the icon is never made and `available()` is false. GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace corvalen {

class TrayIcon final : public QObject {
    Q_OBJECT
  public:
    static constexpr const char* kIconResource = ":/corvalen/resources/menubar-icon.svg";

    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop shows tray icons (asked again each time).
    static bool available();

    // Puts the icon into the tray or takes it out; nothing when there is no tray.
    void setShown(bool shown);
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

  private:
    void makeMenu();

    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QString freeText_;
};

}  // namespace corvalen

// The QML singleton `Shell`: what the main window needs of the process around it. Whether the starting
// arguments skip the launch splash, the menu bar's items and shortcuts, whether a text input holds the
// focus (Ctrl+Z then belongs to it), and the tray extra's requests. One instance serves the process. GUI
// thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

namespace corvalen {

class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Started with "--snapshots" or "--route": no splash, and the launch gate counts as passed.
    Q_PROPERTY(bool skipLaunch READ skipLaunch CONSTANT)
    // The sidebar's first section and its "Tools" section (RouteListModel).
    Q_PROPERTY(QObject* mainRoutes READ mainRoutes CONSTANT)
    Q_PROPERTY(QObject* toolRoutes READ toolRoutes CONSTANT)
    // Whether the tray extra's icon is in the desktop's tray.
    Q_PROPERTY(bool trayShown READ trayShown NOTIFY trayShownChanged)
    // Whether the desktop has a tray now (it may appear after Corvalen started).
    Q_PROPERTY(bool trayAvailable READ trayAvailable NOTIFY trayAvailableChanged)

  public:
    static constexpr const char* kSnapshots = "--snapshots";
    static constexpr const char* kRoute = "--route";

    static Shell* instance();
    static Shell* create(QQmlEngine*, QJSEngine*);

    // Whether one argument after the program name is exactly "--snapshots" or "--route". Raw arguments,
    // before Qt takes out its own; nothing after them is read.
    static bool skipsLaunch(int argc, char** argv);
    bool skipLaunch() const { return skipLaunch_; }
    // Set once by the process entry, before the window is made.
    void setSkipLaunch(bool skip) { skipLaunch_ = skip; }

    QObject* mainRoutes() const { return mainRoutes_; }
    QObject* toolRoutes() const { return toolRoutes_; }

    bool trayShown() const { return trayShown_; }
    void setTrayShown(bool shown);
    bool trayAvailable() const { return trayAvailable_; }
    void setTrayAvailable(bool available);

    // The items of "file", "edit", "view" or "help" (see menu_commands.h).
    Q_INVOKABLE QVariantList menu(const QString& name) const;
    // The title of "file", "edit", "view" or "help" with its mnemonic ("&File"); empty for another name.
    Q_INVOKABLE QString menuTitle(const QString& name) const;
    // Whether `item` is inside an open menu (opening the Edit menu takes the focus from the text field its
    // commands act on).
    Q_INVOKABLE bool isInMenu(QObject* item) const;
    // The shortcut and title of one command by its identifier; empty for an unknown one.
    Q_INVOKABLE QString shortcut(const QString& id) const;
    Q_INVOKABLE QString title(const QString& id) const;
    // The title of a command's menu item with its mnemonic ("&Scan Now"), `title` being the item's current
    // title; and what a title with a mnemonic reads ("Scan Now"), the item's accessible name.
    Q_INVOKABLE QString menuText(const QString& id, const QString& title) const;
    Q_INVOKABLE QString withoutMnemonic(const QString& text) const;
    // The title as styled text with its mnemonic's letter underlined ("&File" → "<u>F</u>ile").
    Q_INVOKABLE QString mnemonicMarkup(const QString& text) const;
    // The key of a title's mnemonic ("&Scan Now" → "S"); empty without one.
    Q_INVOKABLE QString mnemonicLetter(const QString& text) const;
    // The route identifier of a page command ("route.history" → "history"); empty for others.
    Q_INVOKABLE QString routeOf(const QString& id) const;
    // A route's title and symbol name by its identifier; empty for an unknown one.
    Q_INVOKABLE QString routeTitle(const QString& id) const;
    Q_INVOKABLE QString routeSymbol(const QString& id) const;
    // The sidebar row `step` rows after the one of `id` (before it for a negative step), held at the first
    // and the last row: the arrow keys' move through the sidebar. From a route without a row (Your
    // Profile), a step forward lands on the first row and a step back on the last.
    Q_INVOKABLE QString sidebarStep(const QString& id, int step) const;
    // The page file of a route; the overview's for an unknown one. Every route has its own page file, so
    // a page built later changes nothing here.
    Q_INVOKABLE QUrl pageSource(const QString& id) const;
    // Every page file, in the order of the routes.
    Q_INVOKABLE QList<QUrl> pageSources() const;
    // Whether `item` takes typed text (a text field or a text area).
    Q_INVOKABLE bool isTextInput(QObject* item) const;
    // The search field of a page (a SearchField, visible and enabled) below `root`, first in the item tree;
    // null when it has none shown. Ctrl+F and F1 give it the focus.
    Q_INVOKABLE QQuickItem* searchFieldIn(QQuickItem* root) const;
    // Where the mouse pointer is, in screen coordinates: the tray panel opens there.
    Q_INVOKABLE QPoint cursorPosition() const;
    // Shows the user's Trash folder in the file manager.
    Q_INVOKABLE void openTrashFolder() { emit trashFolderRequested(); }
    // The main window came on screen (each time it is made).
    Q_INVOKABLE void mainWindowShown(QObject* window) { emit mainWindowAppeared(window); }
    // The "About Corvalen" credits.
    Q_INVOKABLE QString aboutCredits() const;
    // Hides every popup open in `window` before this returns, without its closing animation. Qt 6.4 closes
    // a popup still up when its window is destroyed through the dimmer's animation, which the engine may
    // have destroyed already (a crash at quit): a window that closes or goes is cleared of them first.
    Q_INVOKABLE void dismissPopups(QObject* window) const;
    // Before `engine` goes (the application quits): the popups of every window it shows are dismissed, and
    // the windows it made besides its root objects (Settings, the tray's panel) destroyed while it is whole.
    static void closeWindows(QQmlEngine& engine);
    // "Check for Updates…", or "Update to Corvalen 2.1…" once a newer version is known.
    Q_INVOKABLE QString updateTitle(const QString& available) const;

  signals:
    void trayShownChanged();
    void trayAvailableChanged();
    // The tray icon was clicked: show or hide the extra's panel.
    void panelRequested();
    void mainWindowAppeared(QObject* window);
    void trashFolderRequested();

  private:
    Shell();

    QObject* mainRoutes_;
    QObject* toolRoutes_;
    bool skipLaunch_ = false;
    bool trayShown_ = false;
    bool trayAvailable_ = false;
};

}  // namespace corvalen

/*
 * Answers the questions QML asks with plain strings: a menu name, command identifier or route
 * identifier is first resolved to its C++ value, then asked for the text, symbol or page wanted.
 * Lookups that fail give an empty result, except that pageSource falls back to the overview and
 * sidebarStep to an end of the list. The other part walks Qt's object and item trees to find
 * search fields, menus and open popups. It tests class names as strings, because those Qt Quick
 * classes have no public headers. closeWindows relies on dismissPopups before it deletes a window.
 */
#include "shell.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "menu_commands.h"
#include "route_list_model.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The string_view only borrows the bytes, so the QByteArray must stay a named local until fromRaw
// has returned.
std::optional<Route> routeOfId(const QString& id) {
    const QByteArray raw = id.toLatin1();
    return Route::fromRaw(std::string_view(raw.constData(), static_cast<size_t>(raw.size())));
}

// The page file of each route, in case order.
constexpr std::array<const char*, Route::kCount> kPages = {
    "OverviewView",   "CleanupView",  "MapView",        "LargeFilesView", "HistoryView",
    "AIModelsView",   "ProjectsView", "DuplicatesView", "AppsView",       "DockerView",
    "SystemDataView", "AgentsView",   "HelpView",       "WhatsNewView",   "ProfileView",
};

}  // namespace

Shell::Shell()
    : mainRoutes_(new RouteListModel(Route::main(), this)),
      toolRoutes_(new RouteListModel(Route::tools(), this)) {}

Shell* Shell::instance() {
    // Made on the first call and never deleted, so pointers to it stay good through the shutdown
    // of the application and its engines.
    static Shell* shell = new Shell;
    return shell;
}

Shell* Shell::create(QQmlEngine*, QJSEngine*) {
    Shell* shell = instance();
    // Without this the engine could take ownership of the object and delete the instance that C++
    // code still uses.
    QQmlEngine::setObjectOwnership(shell, QQmlEngine::CppOwnership);
    return shell;
}

bool Shell::skipsLaunch(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!argv[i]) continue;
        if (std::strcmp(argv[i], kSnapshots) == 0 || std::strcmp(argv[i], kRoute) == 0) return true;
    }
    return false;
}

void Shell::setTrayAvailable(bool available) {
    if (available == trayAvailable_) return;
    trayAvailable_ = available;
    emit trayAvailableChanged();
}

void Shell::setTrayShown(bool shown) {
    if (shown == trayShown_) return;
    trayShown_ = shown;
    emit trayShownChanged();
}

namespace {

// Matches exactly and with case, so "File" names no menu.
std::optional<MenuCommand::Menu> menuNamed(const QString& name) {
    using Menu = MenuCommand::Menu;
    if (name == QLatin1String("file")) return Menu::file;
    if (name == QLatin1String("edit")) return Menu::edit;
    if (name == QLatin1String("view")) return Menu::view;
    if (name == QLatin1String("help")) return Menu::help;
    return std::nullopt;
}

}  // namespace

QVariantList Shell::menu(const QString& name) const {
    const std::optional<MenuCommand::Menu> menu = menuNamed(name);
    return menu ? menuItems(*menu) : QVariantList();
}

QString Shell::menuTitle(const QString& name) const {
    const std::optional<MenuCommand::Menu> menu = menuNamed(name);
    // The namespace must be written out: inside the class the plain name finds the member, which
    // hides the free function.
    return menu ? corvalen::menuTitle(*menu) : QString();
}

QString Shell::shortcut(const QString& id) const {
    const MenuCommand* command = menuCommand(id);
    return command ? command->shortcut() : QString();
}

QString Shell::title(const QString& id) const {
    const MenuCommand* command = menuCommand(id);
    return command ? command->displayTitle() : QString();
}

QString Shell::menuText(const QString& id, const QString& title) const {
    return mnemonicTitle(id, title);
}

QString Shell::withoutMnemonic(const QString& text) const {
    // Without the qualifier this would call the member itself and recurse without end; the same
    // holds for the two methods below.
    return corvalen::withoutMnemonic(text);
}

QString Shell::mnemonicMarkup(const QString& text) const {
    return corvalen::mnemonicMarkup(text);
}

QString Shell::mnemonicLetter(const QString& text) const {
    return corvalen::mnemonicLetter(text);
}

// Empty in two cases: no command has this identifier, or the command has one but leads to no
// route.
QString Shell::routeOf(const QString& id) const {
    const MenuCommand* command = menuCommand(id);
    if (!command) return {};
    const std::optional<Route> route = command->route();
    return route ? route->id() : QString();
}

QString Shell::routeTitle(const QString& id) const {
    const std::optional<Route> route = routeOfId(id);
    return route ? route->title() : QString();
}

QString Shell::routeSymbol(const QString& id) const {
    const std::optional<Route> route = routeOfId(id);
    return route ? route->symbol() : QString();
}

QString Shell::sidebarStep(const QString& id, int step) const {
    // Every route has a row, in case order, but Your Profile.
    std::vector<Route> rows;
    for (Route route : Route::allCases()) {
        if (route != Route::profile) rows.push_back(route);
    }
    const auto count = static_cast<long long>(rows.size());
    long long at = -1;
    for (long long row = 0; row < count; ++row) {
        if (rows[static_cast<size_t>(row)].id() == id) at = row;
    }
    // Starts just outside the list so that the step lands on an end. With 14 rows, a step of 1
    // gives -1 + 1 = 0, and a step of -1 gives 14 - 1 = 13. A step of 0 gives 14, which the clamp
    // below holds at 13.
    if (at < 0) at = step > 0 ? -1 : count;
    return rows[static_cast<size_t>(std::clamp<long long>(at + step, 0, count - 1))].id();
}

QUrl Shell::pageSource(const QString& id) const {
    const Route route = routeOfId(id).value_or(Route::overview);
    // The route's value serves as the index, so kPages has to keep the order of the route values;
    // swapping two names would open the wrong pages.
    return pageSources().at(static_cast<qsizetype>(route.value()));
}

// Turns each name into a resource address, such as "MapView" into
// "qrc:/qt/qml/Corvalen/qml/pages/MapView.qml". The array's size is Route::kCount, so surplus
// names do not compile, while missing ones would leave null entries at the end.
QList<QUrl> Shell::pageSources() const {
    QList<QUrl> sources;
    for (const char* page : kPages)
        sources.append(
            QUrl(QStringLiteral("qrc:/qt/qml/Corvalen/qml/pages/%1.qml").arg(QLatin1String(page))));
    return sources;
}

bool Shell::isTextInput(QObject* item) const {
    // inherits also accepts derived classes, which covers the TextField and TextArea controls.
    return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

QQuickItem* Shell::searchFieldIn(QQuickItem* root) const {
    // A hidden or disabled item ends the search for its whole subtree, so a field on a page that
    // is not shown is never returned.
    if (!root || !root->isVisible() || !root->isEnabled()) return nullptr;
    // An item that lacks the property yields an invalid QVariant, which reads as false.
    if (root->property("pageSearch").toBool()) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* field = searchFieldIn(child)) return field;
    }
    return nullptr;
}

bool Shell::isInMenu(QObject* item) const {
    // A popup's items are child objects of the popup.
    for (auto* it = qobject_cast<QQuickItem*>(item); it; it = it->parentItem()) {
        // The menu is no QQuickItem and so never turns up in the parentItem chain; it shows only
        // as the object parent of an item on the way up.
        if (it->parent() && it->parent()->inherits("QQuickMenu")) return true;
    }
    return false;
}

void Shell::dismissPopups(QObject* window) const {
    if (!window) return;
    for (QObject* object : window->findChildren<QObject*>()) {
        if (!object->inherits("QQuickPopup") || !object->property("visible").toBool()) continue;
        // Without an exit transition the popup is hidden, and its dimmer let go, at once.
        const QVariant exit = object->property("exit");
        // Cleared only for this close and put back afterwards, so the popup's later closings
        // animate as before.
        object->setProperty("exit", QVariant());
        QMetaObject::invokeMethod(object, "close");
        object->setProperty("exit", exit);
    }
}

void Shell::closeWindows(QQmlEngine& engine) {
    QObjectList roots;
    // A plain QQmlEngine has no list of root objects; roots then stays empty and all of its
    // windows are deleted below.
    if (auto* application = qobject_cast<QQmlApplicationEngine*>(&engine)) roots = application->rootObjects();
    // Deleting one window can destroy others in the list; the guarded pointers turn null then and
    // the loop skips them.
    QList<QPointer<QWindow>> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (qmlEngine(window) == &engine) windows.append(window);
    for (const QPointer<QWindow>& window : windows) {
        if (!window) continue;
        instance()->dismissPopups(window);
        // Left to the engine, such a window is destroyed in no set order with the objects it uses.
        if (!roots.contains(window.data())) delete window.data();
    }
}

QPoint Shell::cursorPosition() const {
    return QCursor::pos();
}

QString Shell::aboutCredits() const {
    return Corvalen::tr(
        "See what fills your Mac — and safely get it back.\nBuilt for developers and AI users. Nothing "
        "leaves "
        "your Mac.");
}

QString Shell::updateTitle(const QString& available) const {
    if (available.isEmpty()) return Corvalen::tr("Check for Updates…");
    // The version is filled in after translation, so a translated text can place %1 where its
    // grammar needs it.
    return Corvalen::tr("Update to Corvalen %1…").arg(available);
}

}  // namespace corvalen

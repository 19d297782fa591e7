// Every page as a screen reader meets it, in the real window over the page fixture with the tool pages
// loaded. Each route is opened through its sidebar row's press action (Your Profile through the profile
// card's, the map's blocks and city through the mode picker's), then the window's accessibility tree is
// walked, as assistive technology walks it: a control that takes the focus or a click must have a name, a
// press or toggle action that something answers, when it can be ticked its checked state, and the disabled
// state when it is drawn disabled; no two controls share a name (and description) that would not tell them
// apart; every text a sighted user reads in the detail area is read too (as static text or a heading named
// with what it shows, or in the name of the control or row that stands for it); nothing of another page
// may be exposed; and Tab, from the sidebar, must reach the page's main controls, each in sight when it
// gets there. The same for the Settings window, the tray's panel and each menu of the menu bar while it is
// open (no name keeps a mnemonic's "&"); and the outcome of a move and of its Undo are told as they show.
// A screen reader follows the user: a change of page puts the focus into the page, a confirmed move leaves
// it on a control that stays, and every figure reads with what it counts.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeySequence>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>

#include "menu_commands.h"
#include "pages/ai_models_home.h"
#include "pages/apps_home.h"
#include "pages/apps_page.h"
#include "pages/duplicates_home.h"
#include "pages/duplicates_page.h"
#include "pages/system_data_report.h"
#include "platform/syscalls.h"
#include "route.h"
#include "services/trash_coordinator.h"
#include "shell.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/product.h"
#include "support/raw_values.h"
#include "support/settings_writer.h"
#include "tools/system_data_scanner.h"
#include "views/accessible_item.h"
#include "views/theme.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace accessibility_window_test {

// As when a screen reader runs: Qt's controls make their accessible names, roles and states only while
// the platform's accessibility is on. Before the window is made.
bool turnAccessibilityOn() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = integration ? integration->accessibility() : nullptr;
    if (!accessibility) return false;
    accessibility->setActive(true);
    return QAccessible::isActive();
}

// How many receivers a signal of `object` has, QML handlers included.
struct ReceiverCount : QObject {
    static int of(const QObject* object, const char* signal) {
        return (object->*(&ReceiverCount::receivers))(signal);
    }
};

// The `Accessible` object Qt asks for an item's actions (a control may carry a second one of QML's).
QObject* accessibleAttached(QObject* object) {
    static const QMetaObject* type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!object || !type) return nullptr;
    return qmlAttachedPropertiesObject(object, qmlAttachedPropertiesFunction(nullptr, type), false);
}

bool exposed(QAccessibleInterface* face) {
    return face && face->isValid() && !face->state().invisible;
}

// Every exposed interface below `root`, root first; an invisible one hides what it holds.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit,
          int depth = 0) {
    if (!exposed(root) || depth > 100) return;
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) walk(root->child(i), visit, depth + 1);
}

QAccessibleInterface* findFace(QObject* window, const std::function<bool(QAccessibleInterface*)>& match) {
    QAccessibleInterface* found = nullptr;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        if (!found && match(face)) found = face;
    });
    return found;
}

// The nearest item with a name, for the messages.
QString placeOf(QObject* object) {
    for (auto* item = qobject_cast<QQuickItem*>(object); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) return item->objectName();
    }
    return object ? object->objectName() : QString();
}

// Where the focus is, for the messages: the item's kind, and the nearest name at or above it.
QString focusedPlace(QQuickWindow* window) {
    QQuickItem* item = window->activeFocusItem();
    if (!item) return QStringLiteral("nothing");
    return QStringLiteral("%1 (%2%3)")
        .arg(placeOf(item), QString::fromLatin1(item->metaObject()->className()),
             item->objectName().isEmpty() ? QStringLiteral(", unnamed") : QString());
}

QString describe(QAccessibleInterface* face) {
    QObject* object = face->object();
    return QStringLiteral("%1 '%2' at %3 (%4)")
        .arg(int(face->role()))
        .arg(face->text(QAccessible::Name), placeOf(object),
             object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("-"));
}

// The page an item belongs to ("page.cleanup"), empty outside the pages.
QString pageOf(QObject* object) {
    for (auto* item = qobject_cast<QQuickItem*>(object); item; item = item->parentItem()) {
        if (item->objectName().startsWith(QLatin1String("page."))) return item->objectName();
    }
    return {};
}

bool doAction(QAccessibleInterface* face, const QString& action) {
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action)) return false;
    actions->doAction(action);
    return true;
}

// What a screen reader's action on `face` reaches: a handler of the `Accessible` object's signal (the
// QML's own, or the one every button gets, views/accessible_actions.h).
bool answered(QAccessibleInterface* face, const QString& action) {
    QObject* attached = accessibleAttached(face->object());
    if (!attached) return false;
    if (action == QAccessibleActionInterface::pressAction())
        return ReceiverCount::of(attached, SIGNAL(pressAction())) > 0;
    if (action == QAccessibleActionInterface::toggleAction())
        return ReceiverCount::of(attached, SIGNAL(toggleAction())) > 0;
    return true;
}

// What is wrong with the controls of `window` as assistive technology meets them; `page` is the object
// name of the page shown ("page.cleanup"), empty for a window without pages.
QStringList problemsOf(QQuickWindow* window, const QString& page) {
    // As assistive technology does: it meets the controls first, and acts on them afterwards.
    walk(QAccessible::queryAccessibleInterface(window), [](QAccessibleInterface*) {});
    QCoreApplication::processEvents();
    QStringList problems;
    // Hidden controls are not in the tree at all, not even marked invisible (rows scrolled away are).
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            auto* item = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
            if (!item || !child->isValid() || item->isVisible()) continue;
            QAccessibleActionInterface* actions = child->actionInterface();
            if (child->state().focusable || (actions && !actions->actionNames().isEmpty()))
                problems << QStringLiteral("hidden but exposed: %1").arg(describe(child));
        }
    });
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        QObject* object = face->object();
        const QString shownIn = pageOf(object);
        if (!shownIn.isEmpty() && shownIn != page)
            problems << QStringLiteral("exposed from %1: %2").arg(shownIn, describe(face));

        const QAccessible::State state = face->state();
        QAccessibleActionInterface* actions = face->actionInterface();
        const QStringList names = actions ? actions->actionNames() : QStringList();
        const bool clicks = names.contains(QAccessibleActionInterface::pressAction()) ||
                            names.contains(QAccessibleActionInterface::toggleAction());
        // A window, a dialog, a panel or a list is entered by name ("panel" alone says nothing).
        const QAccessible::Role role = face->role();
        if ((role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::Pane ||
             role == QAccessible::List || role == QAccessible::Heading || role == QAccessible::PopupMenu ||
             role == QAccessible::MenuBar) &&
            face->text(QAccessible::Name).trimmed().isEmpty())
            problems << QStringLiteral("no name: %1").arg(describe(face));
        // A client runs the first action as the element's default: a click, not a focus.
        if (clicks && names.first() == QAccessibleActionInterface::setFocusAction())
            problems << QStringLiteral("first action %1: %2").arg(names.first(), describe(face));
        // A header of a column that sorts nothing is its title, not a greyed button.
        if (role == QAccessible::ColumnHeader && state.disabled)
            problems << QStringLiteral("a column header read as disabled: %1").arg(describe(face));
        // Scroll bars speak their orientation; nobody names them.
        if (role == QAccessible::ScrollBar) return;
        // A mnemonic's marker is for the eye ("&File" reads "File"); "&&" and "A & B" are what they say.
        static const QRegularExpression marker(QStringLiteral("(^|[^&])&[^&\\s]"));
        if (face->text(QAccessible::Name).contains(marker))
            problems << QStringLiteral("a mnemonic in the name: %1").arg(describe(face));
        if ((state.focusable || clicks) && face->text(QAccessible::Name).trimmed().isEmpty())
            problems << QStringLiteral("no name: %1").arg(describe(face));
        for (const QString& action :
             {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}) {
            if (names.contains(action) && !answered(face, action))
                problems << QStringLiteral("%1 does nothing: %2").arg(action, describe(face));
        }
        const bool tickable =
            face->role() == QAccessible::CheckBox || face->role() == QAccessible::RadioButton ||
            (object && object->inherits("QQuickAbstractButton") && object->property("checkable").toBool());
        if (tickable && !state.checkable)
            problems << QStringLiteral("no checked state: %1").arg(describe(face));
        if (tickable && object && object->inherits("QQuickAbstractButton") &&
            bool(state.checked) != object->property("checked").toBool())
            problems << QStringLiteral("checked state differs from the control's: %1").arg(describe(face));
        // What a screen reader says of a control drawn greyed: disabled (over the bus, not enabled).
        auto* item = qobject_cast<QQuickItem*>(object);
        if (item && (state.focusable || clicks) && bool(state.disabled) == item->isEnabled())
            problems << QStringLiteral("%1 but read as %2: %3")
                            .arg(item->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                                 state.disabled ? QStringLiteral("disabled") : QStringLiteral("enabled"),
                                 describe(face));
    });

    // Controls of one kind in one named place (a list, a group, a dialog) that read alike, which a screen
    // reader cannot tell apart. (Qt makes static text focusable; it is read, not used.)
    std::map<QString, QStringList> controls;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        QAccessibleActionInterface* actions = face->actionInterface();
        const QStringList names = actions ? actions->actionNames() : QStringList();
        const bool clicks = names.contains(QAccessibleActionInterface::pressAction()) ||
                            names.contains(QAccessibleActionInterface::toggleAction());
        const QAccessible::Role role = face->role();
        if (role == QAccessible::ScrollBar || role == QAccessible::StaticText ||
            role == QAccessible::Heading || !(face->state().focusable || clicks))
            return;
        const QString name = face->text(QAccessible::Name).trimmed();
        if (name.isEmpty()) return;
        const QString description = face->text(QAccessible::Description).trimmed();
        QString place;
        for (QAccessibleInterface* at = face->parent(); at && place.isEmpty(); at = at->parent()) {
            if (at->role() == QAccessible::Window || at->role() == QAccessible::Application) break;
            place = at->text(QAccessible::Name).trimmed();
        }
        controls[QStringLiteral("%1 '%2'%3%4")
                     .arg(int(role))
                     .arg(name, description.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(description),
                          place.isEmpty() ? QString() : QStringLiteral(" in '%1'").arg(place))]
            << placeOf(face->object());
    });
    for (const auto& [name, places] : controls) {
        if (places.size() > 1)
            problems << QStringLiteral("%1 controls read %2: at %3")
                            .arg(places.size())
                            .arg(name, places.join(QLatin1String(", ")));
    }
    return problems;
}

// Whether `item` is drawn: shown, not faded out, and not wholly cut off by a clipping item it lies in (a
// scrolled view) or the window.
bool inSight(QQuickItem* item) {
    if (!item->isVisible() || !item->window()) return false;
    QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (qFuzzyIsNull(at->opacity())) return false;
        if (at != item && at->clip()) box &= at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
    }
    box &= QRectF(QPointF(0, 0), item->window()->size());
    return box.width() > 0 && box.height() > 0;
}

// The texts a sighted user reads in `area` that a screen reader does not: each shown text (not a symbol,
// nor one the QML keeps out) must be in the tree named with what it shows (static text, a heading, a link),
// or be inside an element that stands for it (a control, a row, a figure read as one) whose name or
// description holds it.
QStringList unreadTexts(QQuickWindow* window, QQuickItem* area) {
    std::map<QObject*, QAccessibleInterface*> faces;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        if (face->object()) faces[face->object()] = face;
    });
    const QString symbols = Theme::instance()->symbolFamily();
    QStringList problems;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || qFuzzyIsNull(item->opacity())) return;
        for (QQuickItem* child : item->childItems()) visit(child);
        if (!item->inherits("QQuickText")) return;
        const QString shown = AccessibleItem::shownText(item).trimmed();
        if (shown.isEmpty() || item->property("font").value<QFont>().family() == symbols) return;
        // A sign of its own ("−", "+", "→") is a symbol too: the control it is on says what it does.
        if (std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetterOrNumber(); })) return;
        // Kept out on purpose (a rank that the order of the list says).
        if (QObject* attached = accessibleAttached(item); attached && attached->property("ignored").toBool())
            return;
        for (QQuickItem* at = item; at; at = at->parentItem()) {
            const auto found = faces.find(at);
            if (found == faces.end()) continue;
            QAccessibleInterface* face = found->second;
            const QAccessible::Role role = face->role();
            if (at == item) {
                // Its name, or a name that puts what it is about before it ("Low space: below 12%").
                if (face->text(QAccessible::Name).contains(shown)) return;
                problems << QStringLiteral("'%1' read as %2 '%3' at %4")
                                .arg(shown)
                                .arg(int(role))
                                .arg(face->text(QAccessible::Name), placeOf(item));
                return;
            }
            if (!AccessibleItem::speaksForContent(role)) continue;
            if (face->text(QAccessible::Name).contains(shown) ||
                face->text(QAccessible::Description).contains(shown))
                return;
            problems << QStringLiteral("'%1' not read by %2").arg(shown, describe(face));
            return;
        }
        problems << QStringLiteral("'%1' not read, at %2").arg(shown, placeOf(item));
    };
    visit(area);
    return problems;
}

// A figure without what it counts ("1.33 GB", "52", "62 %", "+2 GB"; not a version): a screen reader reads
// it alone.
bool bareFigure(const QString& text) {
    static const QRegularExpression figure(QStringLiteral(
        "^[+\\-−]?\\d[\\d.,\\s\\x{202F}\\x{00A0}]*(%|B|bytes?|KB|MB|GB|TB|PB)$|^[+\\-−]?\\d+$"));
    return figure.match(text.trimmed()).hasMatch();
}

// Texts read twice below `root`: a text that the element after it reads again at its start. With
// `figures`, also the elements a screen reader reads as a figure alone: a text, or a control's or a row's
// description.
QStringList figuresWithoutMeaning(QQuickWindow* window, QQuickItem* root, bool figures = true) {
    QStringList problems;
    QList<QAccessibleInterface*> read;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* face) {
        auto* item = qobject_cast<QQuickItem*>(face->object());
        if (!item || !(item == root || root->isAncestorOf(item))) return;
        const QAccessible::Role role = face->role();
        const bool text = role == QAccessible::StaticText || role == QAccessible::Heading;
        if (figures && text && bareFigure(face->text(QAccessible::Name)))
            problems << QStringLiteral("a figure alone: %1").arg(describe(face));
        if (figures && bareFigure(face->text(QAccessible::Description)))
            problems << QStringLiteral("a figure alone as the description of %1: '%2'")
                            .arg(describe(face), face->text(QAccessible::Description));
        if (text && !face->text(QAccessible::Name).trimmed().isEmpty()) read << face;
    });
    for (int i = 1; i < read.size(); ++i) {
        const QString before = read[i - 1]->text(QAccessible::Name).trimmed();
        if (read[i]->text(QAccessible::Name).startsWith(before + QLatin1Char(' ')))
            problems << QStringLiteral("read twice: '%1', then %2").arg(before, describe(read[i]));
    }
    return problems;
}

// Where Tab goes, from the item that has the focus, once round: the name of each control it stops at (or of
// what holds it); `outOfSight` gains those that are not in sight once there.
QStringList tabStops(QQuickWindow* window, QStringList* outOfSight) {
    QStringList stops;
    QQuickItem* start = window->activeFocusItem();
    QList<QQuickItem*> visited{start};
    // A window that opens with the focus on a control starts its chain there.
    if (start && start->activeFocusOnTab() && start != window->contentItem()) stops << placeOf(start);
    for (int i = 0; i < 300; ++i) {
        if (QGuiApplication::focusWindow() != window) {
            window->requestActivate();
            if (!QTest::qWaitForWindowActive(window, kTryTimeout)) break;
        }
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focus = window->activeFocusItem();
        if (!focus || visited.contains(focus)) break;
        visited << focus;
        stops << placeOf(focus);
        // The view scrolls to it once the focus has moved, and a header lays its row out again as its
        // figures settle: on a busy machine either can take seconds.
        if (!QTest::qWaitFor([&] { return inSight(focus); }, kTryTimeout)) {
            // Where it stands, for a failure seen only on a busy machine.
            const QRectF box = focus->mapRectToScene(QRectF(0, 0, focus->width(), focus->height()));
            *outOfSight << QStringLiteral("%1 (at %2,%3, %4 x %5, in a window %6 x %7)")
                               .arg(placeOf(focus))
                               .arg(box.x())
                               .arg(box.y())
                               .arg(box.width())
                               .arg(box.height())
                               .arg(window->width())
                               .arg(window->height());
        }
    }
    return stops;
}

// An object name, or one that starts with `pattern` without its trailing "*".
bool matches(const QString& name, const QString& pattern) {
    return pattern.endsWith(QLatin1Char('*')) ? name.startsWith(pattern.chopped(1)) : name == pattern;
}

// Checks the window's controls and its Tab order; fails the test with every problem found. `reach`: object
// names Tab must stop at; `ticks`: accessible names, or "@" and object names, of controls that must be
// check boxes (toggle or radio buttons).
void check(QQuickWindow* window, const QString& page, const QStringList& reach, const QStringList& ticks) {
    QStringList problems = problemsOf(window, page);
    // The texts of the detail area (its title bar and the page), or of a whole window without pages.
    QQuickItem* root =
        window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    if (page.isEmpty()) {
        problems << unreadTexts(window, root) << figuresWithoutMeaning(window, root);
    } else {
        for (const QString& area : {QStringLiteral("toolbar"), page}) {
            if (QQuickItem* item = WindowFixture::visibleItemBelow(root, area))
                problems << unreadTexts(window, item) << figuresWithoutMeaning(window, item, false);
            else
                problems << QStringLiteral("no %1 shown").arg(area);
        }
        // The sidebar's badges.
        if (QQuickItem* sidebar = WindowFixture::visibleItemBelow(root, QStringLiteral("sidebar")))
            problems << figuresWithoutMeaning(window, sidebar);
    }

    for (const QString& tick : ticks) {
        const bool byObject = tick.startsWith(QLatin1Char('@'));
        QAccessibleInterface* face = findFace(window, [&](QAccessibleInterface* candidate) {
            return byObject ? candidate->object() && matches(candidate->object()->objectName(), tick.mid(1))
                            : candidate->text(QAccessible::Name) == tick;
        });
        if (!face)
            problems << QStringLiteral("no control %1").arg(tick);
        else if (!face->state().checkable)
            problems << QStringLiteral("not a check box: %1").arg(describe(face));
    }

    QStringList outOfSight;
    const QStringList stops = tabStops(window, &outOfSight);
    for (const QString& stop : outOfSight)
        problems << QStringLiteral("Tab stops out of sight at %1").arg(stop);
    // The sidebar's pages are one stop, the first (Tab starts from it).
    for (const QString& stop : stops) {
        if (stop.startsWith(QLatin1String("row.")))
            problems << QStringLiteral("Tab stops at %1 again").arg(stop);
    }
    for (const QString& name : reach) {
        if (std::none_of(stops.begin(), stops.end(),
                         [&](const QString& stop) { return matches(stop, name); }))
            problems << QStringLiteral("Tab does not reach %1").arg(name);
    }
    if (!problems.isEmpty()) {
        qWarning().noquote() << "Tab stops:" << stops.join(QLatin1String(", "));
        QFAIL(qPrintable(QLatin1String("\n  ") + problems.join(QLatin1String("\n  "))));
    }
}

// The sidebar's list of pages, as assistive technology finds it.
QAccessibleInterface* pageRow(PageFixture& f, const QString& route) {
    const QString title = Route::fromRaw(route.toStdString())->title();
    return findFace(f.window, [&](QAccessibleInterface* face) {
        QAccessibleInterface* parent = face->parent();
        return face->role() == QAccessible::ListItem && face->text(QAccessible::Name) == title && parent &&
               parent->role() == QAccessible::List && parent->object() &&
               parent->object()->objectName() == QLatin1String("pageList");
    });
}

QAccessibleInterface* namedObject(QObject* window, const QString& name) {
    return findFace(window, [&](QAccessibleInterface* face) {
        return face->object() && face->object()->objectName() == name;
    });
}

PageFixture::Options loadedScene() {
    PageFixture::Options options;
    options.home = [](PageFixture& f) {
        addCopies(f);
        apps_home::addTessel(f.home);
    };
    return options;
}

// The tool pages' inventories: two AI models, the fixture's AppImage and one removed app's leftovers, a
// running Docker, the system's parts, and a folder of copies for Duplicates.
void loadTools(PageFixture& f) {
    ModelInventory models;
    const std::string folder = f.path(".lmstudio/models/lmstudio-community/Qwen2.5-7B-GGUF");
    writeFile(folder + "/qwen.gguf", "weights");
    models.models = {aiModel("llama3:8b", AIModel::Source::ollama, "ollama://llama3:8b", 4'700'000'000),
                     aiModel("Qwen2.5-7B-GGUF", AIModel::Source::lmStudio, folder, 4'400'000'000)};
    f.toolsSeams.aiModels = [models](const std::string&) { return models; };

    apps_home::readHomeOnly(f.toolsSeams, f.tmp / "system");
    const std::string gone = f.path(".config/com.oldvendor.notes");
    writeFileOfSize(gone + "/settings.json", 40'000);
    f.toolsSeams.orphans = [gone](const std::string&, const std::vector<InstalledApp>&, int, double) {
        return std::vector<OrphanGroup>{apps_home::group(
            "com.oldvendor.notes", {apps_home::leftover(gone, LeftoverKind::preferences, 40'000)},
            PageFixture::kNow - 30 * PageFixture::kDay)};
    };

    DockerReport docker;
    docker.cli = "/usr/bin/docker";
    docker.running = true;
    docker.usage = {{"Images", 3, 1, 2'000'000'000, 500'000'000}};
    f.toolsSeams.docker = [docker](const std::string&) { return docker; };

    f.toolsSeams.systemParts = [report = systemDataReport(f.home)](const ScanReport&,
                                                                   const LinuxSystemData::Figures&) {
        return SystemDataScanner::parts(report, 2, 2'000'000'000);
    };

    Preferences().setValue(QStringLiteral("duplicates.folder"), f.qpath(kCopiesFolder));
    Preferences().setValue(QStringLiteral("duplicates.minimumMB"), 1);
}

// What assistive technology is told a window shows anew: the role and name of each element shown, in order.
struct Told {
    QAccessible::Role role;
    QString name;
};
std::vector<Told> told;
// The objects assistive technology was told have taken the focus, in order.
QList<QPointer<QObject>> focusTold;
// The changes of a checked state told, in order: the object, and whether it was checked then.
QList<QPair<QPointer<QObject>, bool>> checkedTold;
QAccessible::UpdateHandler passOn = nullptr;

void hear(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ObjectShow) {
        if (QAccessibleInterface* face = event->accessibleInterface())
            told.push_back({face->role(), face->text(QAccessible::Name)});
    }
    if (event->type() == QAccessible::Focus) focusTold << event->object();
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) {
        QAccessibleInterface* face = event->accessibleInterface();
        checkedTold << qMakePair(QPointer<QObject>(event->object()), face && face->state().checked);
    }
    if (passOn) passOn(event);
}

// Hears what the window tells assistive technology while it lives.
struct Hearing {
    Hearing() {
        told.clear();
        focusTold.clear();
        checkedTold.clear();
        passOn = QAccessible::installUpdateHandler(hear);
    }
    ~Hearing() { QAccessible::installUpdateHandler(passOn); }
    Hearing(const Hearing&) = delete;
    Hearing& operator=(const Hearing&) = delete;
};

// What is wrong with the focus of `window` as a screen reader meets it: none when a shown control or text
// inside `area` has it, with a name, focused, and assistive technology was told so.
QString focusProblem(QQuickWindow* window, QQuickItem* area) {
    QQuickItem* item = window->activeFocusItem();
    if (!item) return QStringLiteral("nothing has the focus");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    if (!face || !face->isValid())
        return QStringLiteral("the focus is on %1, unknown to a reader").arg(placeOf(item));
    if (!area || !(item == area || area->isAncestorOf(item)))
        return QStringLiteral("the focus is outside %1: %2")
            .arg(area ? area->objectName() : QString(), describe(face));
    if (!inSight(item) || face->state().invisible)
        return QStringLiteral("the focus is out of sight: %1").arg(describe(face));
    if (!face->state().focused) return QStringLiteral("not read as focused: %1").arg(describe(face));
    // A reader takes an object its parent does not list as gone, and says nothing of it.
    for (QAccessibleInterface* child = face; QAccessibleInterface* parent = child->parent(); child = parent)
        if (parent->indexOfChild(child) < 0)
            return QStringLiteral("not among its parent's children: %1 in %2")
                .arg(describe(child), describe(parent));
    if (face->text(QAccessible::Name).trimmed().isEmpty())
        return QStringLiteral("no name: %1").arg(describe(face));
    if (focusTold.isEmpty() || focusTold.last() != item)
        return QStringLiteral("not told it has the focus: %1").arg(describe(face));
    return {};
}

// Whether a notification was told whose name starts with `start`.
bool notified(const QString& start) {
    return std::any_of(told.begin(), told.end(), [&](const Told& heard) {
        return heard.role == QAccessible::Notification && heard.name.startsWith(start);
    });
}

class AccessibilityWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> f;

    // Cleanup shown with only the npm cache's suggestion: its tick, once made.
    QQuickItem* npmTick() {
        if (!f->showPage(QStringLiteral("cleanup")) || !take(QStringLiteral("search:npm"))) return nullptr;
        const QString name = QStringLiteral("cleanup.check:") + f->qpath(PageFixture::kNpmCache);
        (void)QTest::qWaitFor([&] { return f->visibleItem(name) != nullptr; }, kTryTimeout);
        return f->visibleItem(name);
    }

    // The page of `route` shown through its sidebar row's action, `steps` taken on it, and a frame drawn.
    bool openPage(const QString& route, const QStringList& steps) {
        if (!doAction(pageRow(*f, route), QAccessibleActionInterface::pressAction()) ||
            !QTest::qWaitFor([&] { return f->model->routeId() == route; }, kTryTimeout) ||
            !f->showPage(route)) {
            qWarning("the page %s was not shown (now on %s)", qPrintable(route),
                     qPrintable(f->model->routeId()));
            return false;
        }
        for (const QString& step : steps) {
            if (!take(step)) {
                qWarning("step %s not taken", qPrintable(step));
                return false;
            }
        }
        PageFixture::waitForFrame(f->window);
        return true;
    }

    // The tick a reader knows by `name` checked through its action (press, else toggle), as a reader does.
    bool tickChecked(const QString& name) {
        const auto box = [&] {
            return findFace(
                f->window, [&](QAccessibleInterface* face) { return face->text(QAccessible::Name) == name; });
        };
        if (!QTest::qWaitFor([&] { return box() != nullptr; }, kTryTimeout)) return false;
        QCoreApplication::processEvents();
        if (!box()->state().checked && !doAction(box(), QAccessibleActionInterface::pressAction()) &&
            !doAction(box(), QAccessibleActionInterface::toggleAction()))
            return false;
        return QTest::qWaitFor([&] { return box() && box()->state().checked; }, kTryTimeout);
    }

    // Cleanup's list made anew, as a journal read makes it after a move or an Undo, with the suggestion
    // `path` still in it: its category's chip chosen, or chosen no more.
    bool remakeCleanupRows(const QString& path) {
        auto* page = f->find<QObject>(QStringLiteral("cleanup.state"));
        for (const CleanupItem& item : f->model->cleanup().items)
            if (page && QString::fromStdString(item.path) == path)
                return QMetaObject::invokeMethod(
                    page, "chooseChip",
                    Q_ARG(QString, QString::fromStdString(std::string(rawValue(item.category)))));
        return false;
    }

    bool take(const QString& step) {
        const QString kind = step.section(QLatin1Char(':'), 0, 0);
        const QString what = step.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("press")) {
            // Met first, acted on afterwards, as assistive technology does.
            namedObject(f->window, what);
            QCoreApplication::processEvents();
            QAccessibleInterface* face = namedObject(f->window, what);
            const bool checked = face && face->state().checked;
            if (!doAction(face, QAccessibleActionInterface::pressAction())) return false;
            // A choice pressed is the one checked afterwards.
            return !face->state().checkable || checked ||
                   QTest::qWaitFor([&] { return namedObject(f->window, what)->state().checked; },
                                   kTryTimeout);
        }
        if (kind == QLatin1String("search")) {
            // Ctrl+F finds the page's search field.
            f->key(Qt::Key_F, Qt::ControlModifier);
            auto* field = qobject_cast<QQuickItem*>(f->window->activeFocusItem());
            if (!field || !field->property("pageSearch").toBool()) return false;
            for (QChar c : what) QTest::keyClick(f->window, c.toLatin1());
            return QTest::qWaitFor([&] { return field->property("text").toString() == what; }, kTryTimeout);
        }
        if (kind == QLatin1String("shown"))
            return QTest::qWaitFor([&] { return f->visibleItem(what) != nullptr; }, kTryTimeout);
        const QString holder = what.section(QLatin1Char('.'), 0, 0);
        QObject* object = holder == f->window->objectName() ? f->window : f->find<QObject>(holder);
        const QByteArray member = what.section(QLatin1Char('.'), 1).toLatin1();
        if (!object) return false;
        if (kind == QLatin1String("call")) return QMetaObject::invokeMethod(object, member.constData());
        if (kind == QLatin1String("wait"))
            return QTest::qWaitFor([&] { return object->property(member.constData()).toBool(); },
                                   kTryTimeout);
        if (kind == QLatin1String("rows")) {
            return QTest::qWaitFor(
                [&] {
                    auto* model = qvariant_cast<QAbstractItemModel*>(object->property(member.constData()));
                    return model && model->rowCount() > 0;
                },
                kTryTimeout);
        }
        return false;
    }

  private slots:
    void initTestCase() {
        QVERIFY(turnAccessibilityOn());
        f = std::make_unique<PageFixture>(loadedScene());
        loadTools(*f);
        const std::string notes = f->tmp / "release-notes";
        writeFile(notes + "/99.0.0.html", "<h2>Later</h2><ul><li>not yet</li></ul>");
        writeFile(notes + "/" + Product::version() + ".html",
                  "<h2>This one</h2><p>An <b>intro</b>.</p><ul><li><code>corvalen</code></li></ul>");
        writeFile(notes + "/0.0.1.html", "<h2>First</h2><ul><li>old</li></ul>");
        f->releaseNotes = QString::fromStdString(notes);
        QVERIFY(f->open());
        QVERIFY(f->showPage(QStringLiteral("overview")));
    }
    void cleanupTestCase() { f.reset(); }

    void everyPage_data() {
        QTest::addColumn<QString>("route");
        // What brings the page into the state to check, in order: "press:NAME" (the accessible press of
        // the control named so), "search:TEXT" (typed into the field Ctrl+F finds), "call:OBJECT.METHOD",
        // "wait:OBJECT.PROPERTY" (true), "rows:OBJECT.MODEL" (a list with rows), "shown:NAME" (an item in
        // sight).
        QTest::addColumn<QStringList>("steps");
        // Tab from the sidebar reaches these (object names of the controls or of what holds them).
        QTest::addColumn<QStringList>("reach");
        // Controls that must be check boxes (or toggle, radio buttons), by their accessible names.
        QTest::addColumn<QStringList>("ticks");
        const QStringList none;
        QTest::newRow("overview") << "overview" << none
                                  << QStringList{"scanNow",           "profileCard",   "toolbarScan",
                                                 "seeAllSuggestions", "overviewTile0", "reviewAllInCleanup"}
                                  << QStringList{"@system", "@light", "@dark"};
        QTest::newRow("cleanup") << "cleanup" << QStringList{"search:npm"}
                                 << QStringList{"cleanup.search", "cleanup.sort", "segment:", "cleanup.kept",
                                                "cleanup.check:*"}
                                 << QStringList{"Select npm cache", "@cleanup.kept", "@segment:safe",
                                                "@cleanup.chip:*"};
        QTest::newRow("map") << "map" << QStringList{"shown:mapRings"}
                             << QStringList{"mapChip.0", "mapMode.rings", "mapChildRows"}
                             << QStringList{"@mapMode.rings", "@mapMode.blocks", "@mapMode.city"};
        QTest::newRow("map blocks") << "map" << QStringList{"press:mapMode.blocks", "shown:mapBlocks"}
                                    << QStringList{"mapMode.blocks", "mapChildRows"} << none;
        QTest::newRow("map city") << "map" << QStringList{"press:mapMode.city", "shown:mapCity"}
                                  << QStringList{"mapMode.city", "mapCity", "mapChildRows"} << none;
        QTest::newRow("largeFiles") << "largeFiles" << QStringList{"search:ubuntu"}
                                    << QStringList{"largeFiles.kind", "segment:0", "largeFiles.search",
                                                   "largeFiles.sort:size", "largeFiles.table"}
                                    << QStringList{"@segment:365", "ubuntu-24.04.2-desktop-amd64.iso"};
        QTest::newRow("history") << "history" << none << QStringList{"range.All", "history.showAll"}
                                 << QStringList{"@range.All"};
        QTest::newRow("aiModels") << "aiModels" << QStringList{"wait:aiModelsPage.hasInventory"}
                                  << QStringList{"refresh", "chip.Ollama", "actions"}
                                  << QStringList{"@chip.Ollama"};
        QTest::newRow("projects") << "projects" << QStringList{"wait:projectsPage.hasInventory"}
                                  << QStringList{"staleAfter", "staleOnly", "clean"}
                                  << QStringList{"@staleOnly"};
        QTest::newRow("duplicates") << "duplicates"
                                    << QStringList{"wait:duplicatesPage.scopeReady",
                                                   "call:duplicatesPage.find", "rows:duplicatesPage.sets"}
                                    << QStringList{"duplicates.scope", "duplicates.removeAll", "removeExtras",
                                                   "keep"}
                                    << QStringList{"@keep", "@segment:5"};
        QTest::newRow("apps") << "apps" << QStringList{"wait:appsPage.hasApps", "search:tessel"}
                              << QStringList{"segment:installed", "appSearch", "appSort", "appButton"}
                              << QStringList{"@segment:installed"};
        QTest::newRow("apps leftovers")
            << "apps"
            << QStringList{"wait:appsPage.hasApps", "press:segment:leftovers", "wait:appsPage.hasOrphans"}
            << QStringList{"selectAll", "groupTick"} << QStringList{"@groupTick"};
        QTest::newRow("docker") << "docker" << QStringList{"wait:dockerPage.hasReport"}
                                << QStringList{"refresh", "copy"} << none;
        QTest::newRow("systemData") << "systemData" << QStringList{"wait:systemDataPage.hasParts"}
                                    << QStringList{"refresh", "actionButton"} << none;
        QTest::newRow("agents") << "agents" << none << QStringList{"copySetup", "prompts"} << none;
        QTest::newRow("help") << "help" << QStringList{"search:trash"}
                              << QStringList{"helpSearch", "topic.*", "developerDetails"}
                              << QStringList{"@developerDetails"};
        QTest::newRow("whatsNew") << "whatsNew" << none << QStringList{"toolbarScan"} << none;
        QTest::newRow("profile") << "profile" << none
                                 << QStringList{"choosePhoto", "firstName.field", "segment:system",
                                                "languagePicker", "openSettings"}
                                 << QStringList{"@segment:dark"};
    }
    void everyPage() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, reach);
        QFETCH(QStringList, ticks);

        if (route == QLatin1String("profile")) {
            QVERIFY(doAction(namedObject(f->window, QStringLiteral("profileCard")),
                             QAccessibleActionInterface::pressAction()));
        } else {
            QAccessibleInterface* row = pageRow(*f, route);
            QVERIFY2(row, qPrintable(route));
            QVERIFY(doAction(row, QAccessibleActionInterface::pressAction()));
        }
        QTRY_COMPARE(f->model->routeId(), route);
        QVERIFY(f->showPage(route));
        for (const QString& step : steps) QVERIFY2(take(step), qPrintable(step));
        PageFixture::waitForFrame(f->window);

        // Tab starts at the sidebar's list.
        QQuickItem* list = f->visibleItem(QStringLiteral("pageList"));
        QVERIFY(list);
        list->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(list->hasActiveFocus());
        check(f->window, QStringLiteral("page.") + route, reach, ticks);

        if (route == QLatin1String("largeFiles")) {
            // The header of a column that sorts nothing is its title: neither a button nor greyed.
            QAccessibleInterface* kind = namedObject(f->window, QStringLiteral("largeFiles.column:kind"));
            QVERIFY(kind);
            QCOMPARE(kind->role(), QAccessible::ColumnHeader);
            QCOMPARE(kind->text(QAccessible::Name), QStringLiteral("Kind"));
            QVERIFY(!kind->state().disabled);
            QVERIFY(!kind->actionInterface() || kind->actionInterface()->actionNames().isEmpty());
        }
    }

    // The confirmation before a move to the Trash, on each page that moves what is ticked: the tick is
    // checked through its action, the move button opens a named dialog whose controls pass the same checks,
    // and its Cancel, pressed through its action, closes it with nothing moved.
    void theTrashConfirmations_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("steps");
        // The control ticked first, by its accessible name (or "@" and its object name); empty for none.
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("stays");
        // The move button is there, greyed, while nothing is ticked.
        QTest::addColumn<bool>("greyedFirst");
        QTest::newRow("cleanup") << "cleanup" << QStringList{} << "Select npm cache"
                                 << "cleanup.move" << PageFixture::kNpmCache << false;
        QTest::newRow("largeFiles") << "largeFiles" << QStringList{} << "ubuntu-24.04.2-desktop-amd64.iso"
                                    << "largeFiles.move"
                                    << "" << false;
        QTest::newRow("apps leftovers")
            << "apps" << QStringList{"wait:appsPage.hasOrphans", "press:segment:leftovers"} << "@groupTick"
            << "moveLeftovers"
            << ".config/com.oldvendor.notes" << true;
        QTest::newRow("duplicates") << "duplicates" << QStringList{"rows:duplicatesPage.sets"} << ""
                                    << "removeExtras"
                                    << "" << false;
    }
    void theTrashConfirmations() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, tick);
        QFETCH(QString, move);
        QFETCH(QString, stays);
        QFETCH(bool, greyedFirst);

        QVERIFY(openPage(route, steps));

        auto named = [&](const QString& name) {
            return name.startsWith(QLatin1Char('@'))
                       ? findFace(f->window,
                                  [&](QAccessibleInterface* face) {
                                      return face->object() &&
                                             matches(face->object()->objectName(), name.mid(1));
                                  })
                       : findFace(f->window, [&](QAccessibleInterface* face) {
                             return face->text(QAccessible::Name) == name;
                         });
        };
        const auto toggled = [&](QAccessibleInterface* box) {
            // A row that is ticked by selecting it toggles.
            return doAction(box, QAccessibleActionInterface::pressAction()) ||
                   doAction(box, QAccessibleActionInterface::toggleAction());
        };
        const auto dialogShown = [&] {
            return findFace(f->window,
                            [](QAccessibleInterface* face) { return face->role() == QAccessible::Dialog; });
        };
        if (greyedFirst) {
            QAccessibleInterface* box = named(tick);
            QVERIFY2(box, qPrintable(tick));
            if (box->state().checked) {
                QVERIFY(toggled(box));
                QTRY_VERIFY(!named(tick)->state().checked);
            }
            // Greyed, it reads as disabled, and a screen reader's press on it does nothing.
            QAccessibleInterface* greyed = nullptr;
            QTRY_VERIFY2((greyed = namedObject(f->window, move)), qPrintable(move));
            QVERIFY(!qobject_cast<QQuickItem*>(greyed->object())->isEnabled());
            QVERIFY(greyed->state().disabled);
            QVERIFY(doAction(greyed, QAccessibleActionInterface::pressAction()));
            QCoreApplication::processEvents();
            QVERIFY(!dialogShown());
        }
        if (!tick.isEmpty()) {
            QAccessibleInterface* box = named(tick);
            QVERIFY2(box, qPrintable(tick));
            QVERIFY(box->state().checkable);
            if (!box->state().checked) {
                QVERIFY(toggled(box));
                QTRY_VERIFY(named(tick)->state().checked);
            }
        }
        // A bar that slides in while anything is ticked holds it on some pages.
        QAccessibleInterface* button = nullptr;
        QTRY_VERIFY2((button = namedObject(f->window, move)), qPrintable(move));
        QVERIFY(!button->text(QAccessible::Name).trimmed().isEmpty());
        // Now usable, and read so.
        QTRY_VERIFY(qobject_cast<QQuickItem*>(button->object())->isEnabled());
        QVERIFY(!button->state().disabled);
        QVERIFY(doAction(button, QAccessibleActionInterface::pressAction()));

        QAccessibleInterface* dialog = nullptr;
        QTRY_VERIFY((dialog = dialogShown()));
        QVERIFY(!dialog->text(QAccessible::Name).trimmed().isEmpty());
        QAccessibleInterface* cancel = nullptr;
        bool accept = false;
        walk(dialog, [&](QAccessibleInterface* face) {
            if (face->role() != QAccessible::Button) return;
            if (face->text(QAccessible::Name) == QLatin1String("Cancel")) cancel = face;
            if (face->text(QAccessible::Name) == QLatin1String("Move to Trash")) accept = true;
        });
        QVERIFY(cancel && accept);
        // Its heading and what it says are read too.
        QStringList problems = problemsOf(f->window, QStringLiteral("page.") + route);
        problems << unreadTexts(f->window, qobject_cast<QQuickItem*>(dialog->object()));
        if (!problems.isEmpty())
            QFAIL(qPrintable(QLatin1String("\n  ") + problems.join(QLatin1String("\n  "))));

        QObject* popup = dialog->object();
        QVERIFY(doAction(cancel, QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(!popup->property("visible").toBool());
        if (!stays.isEmpty()) QVERIFY(QFileInfo::exists(f->qpath(stays.toStdString())));
    }

    // Every dialog and sheet takes the focus as it opens: onto its default button, told as focused (a reader
    // enters the dialog and reads its title and question); Tab and Shift+Tab stay inside while it is open;
    // and as it closes (Escape) the focus goes back to the control it was opened from.
    void aDialogTakesTheFocusAndGivesItBack_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("steps");
        // The tick checked first, by its accessible name; empty for none.
        QTest::addColumn<QString>("tick");
        // The control pressed (with the focus on it), by its object name; or, with the focus on the page's
        // heading, "call:OBJECT.METHOD" called or "menu:MENU:COMMAND" chosen from the keyboard (the menu's
        // mnemonic, Down to the command's item, Return).
        QTest::addColumn<QString>("opener");
        // The dialog's object name, and the button that takes the focus.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::newRow("cleanup") << "cleanup" << QStringList{"search:npm"} << "Select npm cache"
                                 << "cleanup.move"
                                 << ""
                                 << "acceptButton";
        QTest::newRow("largeFiles") << "largeFiles" << QStringList{} << "ubuntu-24.04.2-desktop-amd64.iso"
                                    << "largeFiles.move"
                                    << "largeFiles.confirm"
                                    << "acceptButton";
        QTest::newRow("duplicates") << "duplicates"
                                    << QStringList{"wait:duplicatesPage.scopeReady",
                                                   "call:duplicatesPage.find", "rows:duplicatesPage.sets"}
                                    << ""
                                    << "removeExtras"
                                    << ""
                                    << "acceptButton";
        QTest::newRow("apps sheet") << "apps"
                                    << QStringList{"wait:appsPage.hasApps", "press:segment:installed",
                                                   "search:tessel"}
                                    << ""
                                    << "appButton"
                                    << "uninstallSheet"
                                    << "*";
        // Opened over the sheet: closed, the focus goes back to the sheet's button, not to the sheet itself.
        QTest::newRow("the uninstall sheet's confirmation")
            << "apps"
            << QStringList{"wait:appsPage.hasApps", "press:segment:installed", "search:tessel",
                           "press:appButton", "wait:uninstallSheet.opened"}
            << ""
            << "moveApp"
            << "confirmUninstall"
            << "acceptButton";
        QTest::newRow("about") << "overview" << QStringList{} << ""
                               << "call:main.showAbout"
                               << "about"
                               << "acceptButton";
        QTest::newRow("about from the Help menu") << "cleanup" << QStringList{} << ""
                                                  << "menu:help:command.about"
                                                  << "about"
                                                  << "acceptButton";
    }
    void aDialogTakesTheFocusAndGivesItBack() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, tick);
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        QFETCH(QString, button);

        QVERIFY(openPage(route, steps));
        if (!tick.isEmpty()) QVERIFY2(tickChecked(tick), qPrintable(tick));
        QQuickItem* from = nullptr;
        const bool fromHeading =
            opener.startsWith(QLatin1String("call:")) || opener.startsWith(QLatin1String("menu:"));
        if (fromHeading) {
            // The page's heading (a sidebar row's text bears the same object name).
            QTRY_VERIFY(
                (from =
                     f->find<QObject>(QStringLiteral("toolbar"))->property("heading").value<QQuickItem*>()));
            from->forceActiveFocus(Qt::OtherFocusReason);
        } else {
            QAccessibleInterface* asking = nullptr;
            QTRY_VERIFY((asking = namedObject(f->window, opener)) && !asking->state().disabled);
            from = qobject_cast<QQuickItem*>(asking->object());
            from->forceActiveFocus(Qt::TabFocusReason);
        }
        QVERIFY(from->hasActiveFocus());
        Hearing hearing;
        if (opener.startsWith(QLatin1String("call:"))) {
            QVERIFY(take(opener));
        } else if (opener.startsWith(QLatin1String("menu:"))) {
            auto* menu = f->find<QObject>(QStringLiteral("menu.") + opener.section(QLatin1Char(':'), 1, 1));
            QVERIFY(menu);
            f->key(Qt::Key_H, Qt::AltModifier);
            QTRY_VERIFY(menu->property("opened").toBool());
            const QString command = opener.section(QLatin1Char(':'), 2);
            const auto onCommand = [&] {
                QQuickItem* item = f->window->activeFocusItem();
                auto* action = item ? item->property("action").value<QObject*>() : nullptr;
                return action && action->objectName() == command;
            };
            for (int step = 0; step < 20 && !onCommand(); ++step) f->key(Qt::Key_Down);
            QVERIFY2(onCommand(), qPrintable(focusedPlace(f->window)));
            f->key(Qt::Key_Return);
        } else {
            f->key(Qt::Key_Space);
        }

        // The dialog shown, and its item (the popup's, which holds its controls).
        QAccessibleInterface* face = nullptr;
        QTRY_VERIFY((face = findFace(f->window, [&](QAccessibleInterface* face) {
                         // The popup's item stands for it; the popup holds the name.
                         QObject* item = face->object();
                         return face->role() == QAccessible::Dialog && item &&
                                (dialog.isEmpty() || item->objectName() == dialog ||
                                 (item->parent() && item->parent()->objectName() == dialog));
                     })));
        auto* popup = qobject_cast<QQuickItem*>(face->object());
        QVERIFY(popup);
        QVERIFY(!face->text(QAccessible::Name).trimmed().isEmpty());
        QString problem;
        QTRY_VERIFY2((problem = focusProblem(f->window, popup)).isEmpty() &&
                         QAccessible::queryAccessibleInterface(f->window->activeFocusItem())->role() ==
                             QAccessible::Button &&
                         matches(f->window->activeFocusItem()->objectName(), button),
                     qPrintable(problem + QLatin1String(" at ") + focusedPlace(f->window)));
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ShiftModifier, Qt::ShiftModifier}) {
            f->key(modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
            QVERIFY2(popup->isAncestorOf(f->window->activeFocusItem()),
                     qPrintable(QLatin1String("Tab left the dialog for ") + focusedPlace(f->window)));
        }
        f->key(Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        QTRY_VERIFY2(f->window->activeFocusItem() == from && focusTold.last() == from,
                     qPrintable(focusedPlace(f->window)));
        // The dialog it was opened from closes too, for what follows.
        for (QQuickItem* at = from; at; at = at->parentItem()) {
            if (!at->inherits("QQuickPopupItem")) continue;
            f->key(Qt::Key_Escape);
            QTRY_VERIFY(!at->isVisible());
            break;
        }
    }

    // Each announcement is told shown once, also one that comes after an announcement the page forgot in
    // the turn it was made (a scan started from the manual, which changes the page at once).
    void anAnnouncementIsToldOnceAfterOneForgottenAtOnce() {
        auto* toast = f->find<QObject>(QStringLiteral("toast"));
        QVERIFY(toast);
        const auto say = [toast](const QString& words) {
            QVERIFY(QMetaObject::invokeMethod(toast, "announce", Q_ARG(QVariant, words)));
        };
        const auto heard = [](const QString& words) {
            return std::count_if(told.begin(), told.end(), [&](const auto& one) {
                return one.role == QAccessible::Notification && one.name == words;
            });
        };
        Hearing hearing;
        say(QStringLiteral("Forgotten at once."));
        QVERIFY(QMetaObject::invokeMethod(toast, "forgetAnnouncement"));
        PageFixture::waitForFrame(f->window);
        for (const QString& words : {QStringLiteral("The second."), QStringLiteral("The third.")}) {
            say(words);
            QTRY_COMPARE(heard(words), 1);
            // Nothing told twice once all has settled.
            PageFixture::waitForFrame(f->window);
            QCOMPARE(heard(words), 1);
        }
        QVERIFY(QMetaObject::invokeMethod(toast, "forgetAnnouncement"));
    }

    // A control of a dialog names the parents it has when the dialog is shown also while it is closed, and
    // before it has ever been opened (Qt Quick puts a popup in its window on its first opening only): a
    // screen reader that meets the control then (a text of it changed) keeps what it was told, and took the
    // control for gone, saying nothing, when the focus landed on it.
    void aClosedDialogsControlsNameTheParentsTheyHaveWhenShown_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::newRow("apps sheet") << "apps" << QStringList{"wait:appsPage.hasApps"} << "uninstallSheet"
                                    << "cancelSheet";
        QTest::newRow("its confirmation")
            << "apps" << QStringList{"wait:appsPage.hasApps"} << "confirmUninstall"
            << "acceptButton";
        QTest::newRow("leftovers' confirmation")
            << "apps" << QStringList{"wait:appsPage.hasApps"} << "confirmLeftovers"
            << "rejectButton";
    }
    void aClosedDialogsControlsNameTheParentsTheyHaveWhenShown() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, dialog);
        QFETCH(QString, control);

        QVERIFY(openPage(route, steps));
        QObject* popup = f->find<QObject>(dialog);
        QVERIFY(popup);
        auto* item = popup->findChild<QQuickItem*>(control);
        QVERIFY(item);
        // The objects from the control up to the application, as the control's interface names them.
        const auto parents = [item] {
            QStringList names;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
            for (int depth = 0; face && depth < 40; ++depth, face = face->parent())
                names << QString::fromLatin1(face->object() ? face->object()->metaObject()->className()
                                                            : "none") +
                             QLatin1Char(' ') + face->text(QAccessible::Name);
            return names;
        };
        QVERIFY(!item->isVisible());
        const QStringList neverOpened = parents();
        QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        // Once what was out of the tree while hidden is back in it.
        QStringList shown;
        QTRY_VERIFY2(item->isVisible() && (shown = parents()).size() >= 3 &&
                         shown.at(1).startsWith(QLatin1String("QQuickPopupItem")),
                     qPrintable(shown.join(QLatin1String(" < "))));
        QVERIFY(QMetaObject::invokeMethod(popup, "close"));
        QTRY_VERIFY(!popup->property("visible").toBool());
        QCOMPARE(neverOpened, shown);
        QCOMPARE(parents(), shown);
    }

    // The Uninstall sheet over Apps, opened by an app row's press: named after the app, its controls and
    // texts read as the page's are; Cancel closes it.
    void theUninstallSheet() {
        QVERIFY(doAction(pageRow(*f, QStringLiteral("apps")), QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), QStringLiteral("apps"));
        QVERIFY(f->showPage(QStringLiteral("apps")));
        for (const QString& step :
             {QStringLiteral("wait:appsPage.hasApps"), QStringLiteral("press:segment:installed"),
              QStringLiteral("search:tessel"), QStringLiteral("press:appButton"),
              QStringLiteral("wait:uninstallSheet.opened")})
            QVERIFY2(take(step), qPrintable(step));
        // The sheet is checked once it has found what the app left behind: until then its ticks are not
        // there and its search's line shows. What the search's end hid leaves the tree by a queued call.
        auto* page = f->find<QObject>(QStringLiteral("appsPage"));
        QVERIFY(page);
        QTRY_VERIFY(page->property("sheet").value<UninstallSheet*>() &&
                    !page->property("sheet").value<UninstallSheet*>()->searching());
        bool ran = false;
        QMetaObject::invokeMethod(
            f->window, [&ran] { ran = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(ran);
        QAccessibleInterface* dialog = nullptr;
        QTRY_VERIFY((dialog = findFace(f->window, [](QAccessibleInterface* face) {
                         return face->role() == QAccessible::Dialog;
                     })));
        QVERIFY2(dialog->text(QAccessible::Name).contains(QLatin1String("Tessel")),
                 qPrintable(dialog->text(QAccessible::Name)));
        QStringList problems = problemsOf(f->window, QStringLiteral("page.apps"));
        problems << unreadTexts(f->window, qobject_cast<QQuickItem*>(dialog->object()))
                 << figuresWithoutMeaning(f->window, f->visibleItem(QStringLiteral("sheetTotal")));
        if (!problems.isEmpty())
            QFAIL(qPrintable(QLatin1String("\n  ") + problems.join(QLatin1String("\n  "))));
        QVERIFY(doAction(namedObject(f->window, QStringLiteral("cancelSheet")),
                         QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(!f->find<QObject>(QStringLiteral("uninstallSheet"))->property("visible").toBool());
    }

    // The menu bar's titles and every item of each menu, as assistive technology meets them while the menu
    // is open; an item's press does what its click does (Help's What's New opens its page).
    void theMenus() {
        QVERIFY(f->showPage(QStringLiteral("overview")));
        for (const QString& menu : {QStringLiteral("file"), QStringLiteral("edit"), QStringLiteral("view"),
                                    QStringLiteral("help")}) {
            QAccessibleInterface* title = namedObject(f->window, QStringLiteral("menuTitle.menu.") + menu);
            QVERIFY2(title, qPrintable(menu));
            QCOMPARE(title->text(QAccessible::Name), withoutMnemonic(Shell::instance()->menuTitle(menu)));
            QVERIFY(doAction(title, QAccessibleActionInterface::pressAction()));
            auto* popup = f->find<QObject>(QStringLiteral("menu.") + menu);
            QVERIFY(popup);
            QTRY_VERIFY(popup->property("opened").toBool());

            QStringList problems = problemsOf(f->window, QStringLiteral("page.overview"));
            int items = 0;
            walk(QAccessible::queryAccessibleInterface(f->window), [&](QAccessibleInterface* face) {
                if (face->role() == QAccessible::MenuItem && face->object() &&
                    face->object()->property("menu").value<QObject*>() == popup)
                    ++items;
            });
            if (items == 0) problems << QStringLiteral("no item of %1 exposed").arg(menu);
            if (!problems.isEmpty())
                QFAIL(qPrintable(QLatin1String("\n  ") + problems.join(QLatin1String("\n  "))));
            QMetaObject::invokeMethod(popup, "dismiss");
            QTRY_VERIFY(!popup->property("visible").toBool());
        }

        QVERIFY(doAction(namedObject(f->window, QStringLiteral("menuTitle.menu.help")),
                         QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(f->find<QObject>(QStringLiteral("menu.help"))->property("opened").toBool());
        // Its items are exposed once the menu has shown them.
        QAccessibleInterface* whatsNew = nullptr;
        QTRY_VERIFY((whatsNew = findFace(f->window, [](QAccessibleInterface* face) {
                         QObject* action =
                             face->object() ? face->object()->property("action").value<QObject*>() : nullptr;
                         return face->role() == QAccessible::MenuItem && action &&
                                action->objectName() == QLatin1String("command.route.whatsNew");
                     })));
        QCOMPARE(whatsNew->text(QAccessible::Name),
                 Shell::instance()->routeTitle(QStringLiteral("whatsNew")));
        QVERIFY(doAction(whatsNew, QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), QStringLiteral("whatsNew"));
        QTRY_VERIFY(!f->find<QObject>(QStringLiteral("menu.help"))->property("visible").toBool());

        // A row's menu, named as the button that opens it.
        QVERIFY(doAction(pageRow(*f, QStringLiteral("aiModels")), QAccessibleActionInterface::pressAction()));
        QVERIFY(f->showPage(QStringLiteral("aiModels")));
        QVERIFY(take(QStringLiteral("wait:aiModelsPage.hasInventory")));
        QAccessibleInterface* actions = nullptr;
        QTRY_VERIFY((actions = namedObject(f->window, QStringLiteral("actions"))));
        QCoreApplication::processEvents();
        QVERIFY(doAction(actions, QAccessibleActionInterface::pressAction()));
        QAccessibleInterface* rowMenu = nullptr;
        QTRY_VERIFY((rowMenu = findFace(f->window, [](QAccessibleInterface* face) {
                         return face->role() == QAccessible::PopupMenu;
                     })));
        QCOMPARE(rowMenu->text(QAccessible::Name), actions->text(QAccessible::Name));
        QStringList problems = problemsOf(f->window, QStringLiteral("page.aiModels"));
        if (!problems.isEmpty())
            QFAIL(qPrintable(QLatin1String("\n  ") + problems.join(QLatin1String("\n  "))));
        QTest::keyClick(f->window, Qt::Key_Escape);
        QTRY_VERIFY(!findFace(
            f->window, [](QAccessibleInterface* face) { return face->role() == QAccessible::PopupMenu; }));
    }

    // A control drawn greyed reads as disabled (over the bus: neither enabled nor sensitive), and a screen
    // reader's press on it does nothing: the Edit menu's items with no text field to act on, and Settings'
    // age picker while Zadiridur is off.
    void disabledControlsReadDisabledAndDoNothing() {
        QVERIFY(f->showPage(QStringLiteral("overview")));
        // No text field to cut from or paste into.
        f->visibleItem(QStringLiteral("pageList"))->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(doAction(namedObject(f->window, QStringLiteral("menuTitle.menu.edit")),
                         QAccessibleActionInterface::pressAction()));
        auto* popup = f->find<QObject>(QStringLiteral("menu.edit"));
        QTRY_VERIFY(popup->property("opened").toBool());
        // Met first (while closed they were kept out), then acted on.
        QTRY_VERIFY(findFace(
            f->window, [](QAccessibleInterface* face) { return face->role() == QAccessible::MenuItem; }));
        QStringList greyed;
        walk(QAccessible::queryAccessibleInterface(f->window), [&](QAccessibleInterface* face) {
            QObject* action = face->object() ? face->object()->property("action").value<QObject*>() : nullptr;
            if (face->role() != QAccessible::MenuItem || !action || action->property("enabled").toBool())
                return;
            greyed << action->objectName();
            QVERIFY2(face->state().disabled, qPrintable(describe(face)));
            QSignalSpy triggered(action, SIGNAL(triggered(QObject*)));
            doAction(face, QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
            QVERIFY2(triggered.isEmpty(), qPrintable(describe(face)));
        });
        for (const char* command : {"cut", "copy", "paste", "selectAll"})
            QVERIFY2(greyed.contains(QStringLiteral("command.") + QLatin1String(command)), command);
        QVERIFY(popup->property("opened").toBool());
        QMetaObject::invokeMethod(popup, "dismiss");
        QTRY_VERIFY(!popup->property("visible").toBool());

        QQuickWindow* settings = f->openSettings();
        QVERIFY(settings);
        QQuickItem* autopilot =
            WindowFixture::visibleItemBelow(settings->contentItem(), QStringLiteral("autopilotToggle"));
        QVERIFY(autopilot && !autopilot->property("checked").toBool());
        QAccessibleInterface* age = namedObject(settings, QStringLiteral("agePicker"));
        QVERIFY(age);
        QVERIFY(age->state().disabled);
        // Whatever a screen reader offers on it.
        const QStringList actions =
            age->actionInterface() ? age->actionInterface()->actionNames() : QStringList();
        QVERIFY(!actions.isEmpty());
        for (const QString& action : actions) QVERIFY(doAction(age, action));
        QCoreApplication::processEvents();
        auto* picker = qobject_cast<QQuickItem*>(age->object());
        QVERIFY(!picker->property("popup").value<QObject*>()->property("visible").toBool());
        settings->close();
    }

    // A move to the Trash and its Undo, done through the actions alone, are told as they happen: the
    // outcome's toast as it shows, and what the Undo put back, which no toast shows. Twice: the second
    // Undo says the same while the first one's words are still up.
    void theOutcomeAndItsUndoAreTold() {
        const QString cache = f->qpath(PageFixture::kNpmCache);
        passOn = QAccessible::installUpdateHandler(hear);
        auto restore = qScopeGuard([] { QAccessible::installUpdateHandler(passOn); });

        QVERIFY(doAction(pageRow(*f, QStringLiteral("cleanup")), QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), QStringLiteral("cleanup"));
        QVERIFY(f->showPage(QStringLiteral("cleanup")));
        QVERIFY(take(QStringLiteral("search:npm")));
        for (int round = 1; round <= 2; ++round) {
            const auto tick = [&] {
                return findFace(f->window, [](QAccessibleInterface* face) {
                    return face->text(QAccessible::Name) == QLatin1String("Select npm cache");
                });
            };
            QTRY_VERIFY(tick());
            // Met first, acted on afterwards, as assistive technology does (the row is made anew after the
            // Undo).
            QCoreApplication::processEvents();
            if (!tick()->state().checked) {
                QVERIFY(doAction(tick(), QAccessibleActionInterface::pressAction()) ||
                        doAction(tick(), QAccessibleActionInterface::toggleAction()));
            }
            QTRY_VERIFY(tick() && tick()->state().checked);
            QAccessibleInterface* move = nullptr;
            // What stands in the way, for a failure seen only on a busy machine.
            const auto state = [&] {
                return QStringLiteral("round %1: move %2, selection [%3], %4 selected, trashing %5")
                    .arg(round)
                    .arg(move ? (move->state().disabled ? QStringLiteral("disabled")
                                                        : QStringLiteral("enabled"))
                              : QStringLiteral("not found"))
                    .arg(f->model->selectionList().join(u','))
                    .arg(f->model->selectedCount())
                    .arg(f->model->trash()->isTrashing())
                    .toUtf8();
            };
            QTRY_VERIFY2(
                (move = namedObject(f->window, QStringLiteral("cleanup.move"))) && !move->state().disabled,
                state().constData());
            QVERIFY(doAction(move, QAccessibleActionInterface::pressAction()));
            QAccessibleInterface* accept = nullptr;
            QTRY_VERIFY((accept = findFace(f->window, [](QAccessibleInterface* face) {
                             return face->role() == QAccessible::Button &&
                                    face->text(QAccessible::Name) == QLatin1String("Move to Trash");
                         })));
            told.clear();
            QVERIFY(doAction(accept, QAccessibleActionInterface::pressAction()));
            QTRY_VERIFY(!QFileInfo::exists(cache));
            QTRY_VERIFY2(notified(QStringLiteral("Moved 1 item")), "the outcome was not told");

            QAccessibleInterface* undo = nullptr;
            QTRY_VERIFY((undo = findFace(f->window, [](QAccessibleInterface* face) {
                             return face->role() == QAccessible::Button && face->object() &&
                                    face->object()->objectName() == QLatin1String("undo");
                         })));
            told.clear();
            QVERIFY(doAction(undo, QAccessibleActionInterface::pressAction()));
            QTRY_VERIFY(QFileInfo::exists(cache));
            QTRY_VERIFY2(notified(QStringLiteral("Put back _cacache from the Trash.")),
                         qPrintable(QStringLiteral("the Undo of round %1 was not told").arg(round)));
        }

        // Told, the words leave the tree: they were about the page left, and pages later a reader that
        // walks the window would meet them again.
        QVERIFY(doAction(pageRow(*f, QStringLiteral("history")), QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), QStringLiteral("history"));
        QVERIFY(f->showPage(QStringLiteral("history")));
        // At once, not only once their own time has run out.
        QVERIFY2(!findFace(f->window,
                           [](QAccessibleInterface* face) {
                               return face->role() == QAccessible::Notification &&
                                      face->text(QAccessible::Name).startsWith(QLatin1String("Put back"));
                           }),
                 "the Undo's words are still in the tree");
    }

    // The toast's Undo, when the journal cannot be changed (a full data folder), puts nothing back and says
    // so as it ends: the toast shows why, naming the data folder, instead of the move's outcome, which
    // would otherwise stand over the notice until its wait ran out, and a screen reader is told it. Once the
    // folder can be written, Undo (Ctrl+Z) puts it back.
    void anUndoThatCannotChangeTheJournalIsShownAndTold() {
        QVERIFY(f->showPage(QStringLiteral("cleanup")));
        const std::string file = f->path("Documents/undo-journal-full.txt");
        writeFile(file, "data");
        TrashCoordinator* trash = f->model->trash();
        trash->trash({{file, 4}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(trash->lastOutcome() && !trash->isTrashing() && !exists(file));
        const std::string batch = trash->lastOutcome()->batch;
        auto* toast = f->find<QObject>(QStringLiteral("toast"));
        auto* toastState = toast ? toast->property("state").value<QObject*>() : nullptr;
        QVERIFY(toastState);
        QAccessibleInterface* undo = nullptr;
        QTRY_VERIFY((undo = findFace(f->window, [](QAccessibleInterface* face) {
                         return face->role() == QAccessible::Button && face->object() &&
                                face->object()->objectName() == QLatin1String("undo");
                     })));
        QCoreApplication::processEvents();
        // A notice of another part's success, up before (AI Agents' says so): the error reads as one.
        f->model->setNoticeIsSuccess(true);
        f->model->setNoticeValue(QStringLiteral("Done."));
        Hearing hearing;
        // The rewrite of the journal finds no room.
        static std::atomic<int> journalFd = -1;
        platform::Syscalls calls = platform::realSyscalls();
        calls.open = [](const char* path, int flags, mode_t mode) {
            const int fd = ::open(path, flags, mode);
            if (std::string_view(path).find("trash-journal.json.tmp-") != std::string_view::npos)
                journalFd = fd;
            return fd;
        };
        calls.write = [](int fd, const void* bytes, size_t count) -> ssize_t {
            if (fd == journalFd) return errno = ENOSPC, -1;
            return ::write(fd, bytes, count);
        };
        {
            platform::ScopedSyscalls scoped(calls);
            QVERIFY(doAction(undo, QAccessibleActionInterface::pressAction()));
            QTRY_VERIFY(f->model->notice() && !trash->isUndoing(batch));
        }
        QVERIFY(!exists(file));
        const QString error = *f->model->notice();
        QVERIFY2(error.startsWith(QLatin1String("Nothing was put back")), qPrintable(error));
        QVERIFY(!f->model->noticeIsSuccess());
        // Shown once the toast has settled on it, not only once the outcome's wait has run out.
        for (int turn = 0; turn < 2; ++turn) {
            bool ran = false;
            QMetaObject::invokeMethod(
                f->window, [&ran] { ran = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(ran);
        }
        QCOMPARE(toastState->property("kind").toString(), QStringLiteral("notice"));
        QCOMPARE(toastState->property("title").toString(), error);
        QVERIFY(!toastState->property("success").toBool());
        QTRY_VERIFY2(notified(error), "the error was not told");

        QVERIFY(trash->canUndoLast());
        f->key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(exists(file));
        f->model->setNoticeValue(QVariant());
        std::filesystem::remove(file);
    }

    // A list made anew (after a move, an Undo, a journal read) holds new rows: a reader acts on a row in
    // the turn it met it, and the row's box takes the press, or the toggle, as a click: the page hears of
    // it, and the box still shows what the page holds.
    void aRowMetAndActedOnAtOnceTakesTheAction_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    }
    void aRowMetAndActedOnAtOnceTakesTheAction() {
        QFETCH(QString, action);
        const QString cache = f->qpath(PageFixture::kNpmCache);
        QPointer<QQuickItem> before = npmTick();
        QVERIFY(before);
        QAccessibleInterface* held = QAccessible::queryAccessibleInterface(before);
        QVERIFY(!f->model->isSelected(cache));
        QVERIFY(remakeCleanupRows(cache));
        auto back = qScopeGuard([&] {
            f->model->clearSelection();
            remakeCleanupRows(cache);
        });
        QQuickItem* box = f->visibleItem(QStringLiteral("cleanup.check:") + cache);
        QVERIFY(box && box != before);
        // The row the list let go of (deleted later), which a reader may still hold, does nothing.
        QVERIFY(before && held->actionInterface());
        held->actionInterface()->doAction(action);
        QVERIFY2(!f->model->isSelected(cache), "a row no longer shown was acted on");

        // Met and acted on with no turn of the event loop between.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face && face->actionInterface() && face->actionInterface()->actionNames().contains(action));
        face->actionInterface()->doAction(action);
        QVERIFY2(f->model->isSelected(cache), "the page did not hear of it");
        QTRY_VERIFY(face->state().checked);
        // The box still follows the page.
        f->model->clearSelection();
        QTRY_VERIFY(!face->state().checked);
    }

    // The focus on a row outlives the list being made anew: it goes to the row made in its place, not to
    // the list (which a reader reads as nothing). Also when the list is made anew again in the turn after
    // the focus fell (a move's outcome, then the journal read after it): the row it was put back on goes
    // too.
    void theFocusOnARowOutlivesTheListMadeAnew_data() {
        QTest::addColumn<int>("times");
        QTest::newRow("once") << 1;
        QTest::newRow("twice, one after the other") << 2;
    }
    void theFocusOnARowOutlivesTheListMadeAnew() {
        QFETCH(int, times);
        const QString cache = f->qpath(PageFixture::kNpmCache);
        QQuickItem* box = npmTick();
        QVERIFY(box);
        box->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(box->hasActiveFocus());
        // The page's keeper has seen where the focus is.
        PageFixture::waitForFrame(f->window);
        Hearing hearing;

        int made = 0;
        auto back = qScopeGuard([&] {
            if (made % 2) remakeCleanupRows(cache);
        });
        // The second time is queued when the focus first falls: after the keeper's own check, which was
        // queued first. (Nothing of it outlives the test: `scope` takes it along.)
        QObject scope;
        QMetaObject::Connection again;
        if (times > 1)
            again = connect(f->window, &QQuickWindow::activeFocusItemChanged, &scope, [&] {
                disconnect(again);
                QMetaObject::invokeMethod(
                    &scope, [&] { made += remakeCleanupRows(cache) ? 1 : 0; }, Qt::QueuedConnection);
            });
        QVERIFY(remakeCleanupRows(cache));
        ++made;
        QTRY_COMPARE(made, times);
        QString problem;
        QTRY_VERIFY2(
            (problem = focusProblem(f->window, f->visibleItem(QStringLiteral("cleanup.list")))).isEmpty() &&
                f->window->activeFocusItem() != f->visibleItem(QStringLiteral("cleanup.list")),
            qPrintable(problem + QLatin1String(" at ") + focusedPlace(f->window)));
    }

    void theSettingsWindow() {
        QQuickWindow* settings = f->openSettings();
        QVERIFY(settings);
        check(
            settings, QString(),
            {"schedulePicker", "autopilotToggle", "languagePicker", "notificationsToggle", "deleteScanData"},
            {"@autopilotToggle", "@notificationsToggle"});
        settings->close();
    }

    void theTrayPanel() {
        QQuickWindow* panel = f->openTrayPanel();
        QVERIFY(panel);
        check(panel, QString(),
              {"menuBarOpenWindow", "menuBarTrend", "menuBarRecommendation0", "menuBarJump.map",
               "menuBarScanNow", "menuBarCleanSafe", "menuBarQuit"},
              {});
        panel->close();
    }

    // A change of page puts the focus into the page, so that a screen reader says where the user is: on the
    // page's heading, or on the control the page gives it (Large Files' table). Whatever had it before goes
    // with the page left. While the keys move through the sidebar's pages, the row of the page shown keeps
    // it.
    void aPageChangeTakesTheFocusIntoThePage_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("route");
        // The object name of what has the focus afterwards ("title": the page's heading).
        QTest::addColumn<QString>("focused");
        QTest::newRow("Ctrl+2") << "Ctrl+2"
                                << "cleanup"
                                << "title";
        QTest::newRow("Ctrl+4") << "Ctrl+4"
                                << "largeFiles"
                                << "largeFiles.table";
        QTest::newRow("Ctrl+Alt+3") << "Ctrl+Alt+3"
                                    << "duplicates"
                                    << "title";
        QTest::newRow("the sidebar row's press") << "row"
                                                 << "history"
                                                 << "title";
        QTest::newRow("the View menu") << "menu"
                                       << "aiModels"
                                       << "title";
        QTest::newRow("Down in the sidebar") << "Down"
                                             << "map"
                                             << "row.map";
    }
    void aPageChangeTakesTheFocusIntoThePage() {
        QFETCH(QString, how);
        QFETCH(QString, route);
        QFETCH(QString, focused);
        const bool browsing = how == QLatin1String("Down");
        QVERIFY(f->showPage(browsing ? QStringLiteral("cleanup") : QStringLiteral("overview")));
        // From the list of pages, or from a control of the page shown, which goes with it.
        QQuickItem* from = f->visibleItem(browsing ? QStringLiteral("pageList") : QStringLiteral("scanNow"));
        QVERIFY(from);
        from->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(from->hasActiveFocus());
        Hearing hearing;

        if (how == QLatin1String("row")) {
            QVERIFY(doAction(pageRow(*f, route), QAccessibleActionInterface::pressAction()));
        } else if (how == QLatin1String("menu")) {
            QVERIFY(doAction(namedObject(f->window, QStringLiteral("menuTitle.menu.view")),
                             QAccessibleActionInterface::pressAction()));
            QTRY_VERIFY(f->find<QObject>(QStringLiteral("menu.view"))->property("opened").toBool());
            QAccessibleInterface* item = nullptr;
            QTRY_VERIFY((item = findFace(f->window, [&](QAccessibleInterface* face) {
                             QObject* action = face->object()
                                                   ? face->object()->property("action").value<QObject*>()
                                                   : nullptr;
                             return face->role() == QAccessible::MenuItem && action &&
                                    action->objectName() == QStringLiteral("command.route.") + route;
                         })));
            QVERIFY(doAction(item, QAccessibleActionInterface::pressAction()));
        } else {
            const QKeyCombination keys = QKeySequence::fromString(how)[0];
            f->key(keys.key(), keys.keyboardModifiers());
        }
        QTRY_COMPARE(f->model->routeId(), route);
        QVERIFY(f->showPage(route));
        QQuickItem* area = f->visibleItem(QStringLiteral("detail"));
        if (browsing) area = f->visibleItem(QStringLiteral("pageList"));
        QString problem;
        QTRY_VERIFY2((problem = focusProblem(f->window, area)).isEmpty() &&
                         placeOf(f->window->activeFocusItem()) == focused,
                     qPrintable(problem + QLatin1String(" at ") + focusedPlace(f->window)));
        if (focused == QLatin1String("title")) {
            // The page's heading, named after the page.
            QAccessibleInterface* heading =
                QAccessible::queryAccessibleInterface(f->window->activeFocusItem());
            QCOMPARE(heading->role(), QAccessible::Heading);
            QCOMPARE(heading->text(QAccessible::Name), Route::fromRaw(route.toStdString())->title());
        }
    }

    // Page changes in a row from their shortcuts are each told as a change of focus onto another object than
    // the one before (a reader says nothing when the object it was on is only renamed); Tab from the page's
    // heading goes on into the detail area and Shift+Tab back to the sidebar.
    void pageChangesInARowAreEachToldAndTabGoesOnFromTheHeading() {
        QVERIFY(f->showPage(QStringLiteral("overview")));
        QQuickItem* sidebar = f->find<QQuickItem>(QStringLiteral("sidebar"));
        QQuickItem* detail = f->find<QQuickItem>(QStringLiteral("detail"));
        QVERIFY(sidebar && detail);
        QObject* before = nullptr;
        const std::vector<std::pair<QString, QKeyCombination>> changes = {
            {QStringLiteral("cleanup"), Qt::ControlModifier | Qt::Key_2},
            {QStringLiteral("map"), Qt::ControlModifier | Qt::Key_3},
            {QStringLiteral("history"), Qt::ControlModifier | Qt::Key_5},
            {QStringLiteral("overview"), Qt::ControlModifier | Qt::Key_1}};
        for (const auto& [route, keys] : changes) {
            Hearing hearing;
            f->key(keys.key(), keys.keyboardModifiers());
            QTRY_COMPARE(f->model->routeId(), route);
            QVERIFY(f->showPage(route));
            QString problem;
            QTRY_VERIFY2((problem = focusProblem(f->window, detail)).isEmpty(),
                         qPrintable(route + QLatin1String(": ") + problem));
            QVERIFY2(focusTold.last() != before,
                     qPrintable(route + QLatin1String(": told on the same object")));
            before = focusTold.last();
        }
        // On the Overview's heading now.
        QCOMPARE(f->window->activeFocusItem()->objectName(), QStringLiteral("title"));
        QQuickItem* heading = f->window->activeFocusItem();
        f->key(Qt::Key_Tab);
        QVERIFY2(
            detail->isAncestorOf(f->window->activeFocusItem()) && f->window->activeFocusItem() != heading,
            qPrintable(focusedPlace(f->window)));
        heading->forceActiveFocus(Qt::OtherFocusReason);
        f->key(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(sidebar->isAncestorOf(f->window->activeFocusItem()), qPrintable(focusedPlace(f->window)));
    }

    // What's New reads its structure: its title and each release's title as headings, each point of a
    // release as text, with what it says.
    void whatsNewReadsHeadingsAndText() {
        QVERIFY(doAction(pageRow(*f, QStringLiteral("whatsNew")), QAccessibleActionInterface::pressAction()));
        QVERIFY(f->showPage(QStringLiteral("whatsNew")));
        QTRY_VERIFY(f->visibleItem(QStringLiteral("release.0.0.1")));
        PageFixture::waitForFrame(f->window);
        const auto read = [&](QAccessible::Role role, const QString& name) {
            return findFace(f->window, [&](QAccessibleInterface* face) {
                return face->role() == role && face->text(QAccessible::Name) == name;
            });
        };
        QStringList missing;
        for (const QString& heading : {QStringLiteral("What's New"), QStringLiteral("Later"),
                                       QStringLiteral("This one"), QStringLiteral("First")})
            if (!read(QAccessible::Heading, heading)) missing << QStringLiteral("heading ") + heading;
        for (const QString& text : {QStringLiteral("not yet"), QStringLiteral("corvalen"),
                                    QStringLiteral("An intro."), QStringLiteral("old")})
            if (!read(QAccessible::StaticText, text)) missing << QStringLiteral("text ") + text;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
    }

    // Space on a copy's "Keep this copy" makes it the keeper and leaves the focus on that copy's toggle, told
    // as focused and now checked: the set's rows stay with the choice, so the focus stays where it was
    // told, and never goes to the control below where it stood (the next set's "Remove extras").
    void aKeeperChosenFromTheKeyboardKeepsTheFocus() {
        QVERIFY(
            doAction(pageRow(*f, QStringLiteral("duplicates")), QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), QStringLiteral("duplicates"));
        QVERIFY(f->showPage(QStringLiteral("duplicates")));
        for (const QString& step :
             {QStringLiteral("wait:duplicatesPage.scopeReady"), QStringLiteral("call:duplicatesPage.find"),
              QStringLiteral("rows:duplicatesPage.sets")})
            QVERIFY2(take(step), qPrintable(step));
        PageFixture::waitForFrame(f->window);
        const auto keeps = [&](bool checked) {
            QList<QQuickItem*> found;
            walk(QAccessible::queryAccessibleInterface(f->window), [&](QAccessibleInterface* face) {
                auto* item = qobject_cast<QQuickItem*>(face->object());
                if (item && item->objectName() == QLatin1String("keep") && face->state().checked == checked)
                    found << item;
            });
            return found;
        };
        const QString prefix = QStringLiteral("duplicates.copy:");
        const auto pathOf = [&](QQuickItem* keep) {
            return keep->parentItem()->objectName().mid(prefix.size());
        };
        QTRY_VERIFY(!keeps(false).isEmpty() && !keeps(true).isEmpty());
        QQuickItem* first = keeps(false).first();
        const QString path = pathOf(first);
        auto* page = f->find<QObject>(QStringLiteral("duplicatesPage"));
        const QString hash = first->parentItem()->property("hash").toString();
        // The keeper it had, chosen again afterwards.
        QString before;
        for (QQuickItem* kept : keeps(true))
            if (kept->parentItem()->property("hash").toString() == hash) before = pathOf(kept);
        QVERIFY(!before.isEmpty());
        auto back = qScopeGuard([&] {
            QMetaObject::invokeMethod(page, "keepCopy", Q_ARG(QString, hash), Q_ARG(QString, before));
        });
        Hearing hearing;
        first->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(first->hasActiveFocus());
        PageFixture::waitForFrame(f->window);
        f->key(Qt::Key_Space);

        const auto onTheChosenCopy = [&] {
            auto* item = f->window->activeFocusItem();
            QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
            return face && item->objectName() == QLatin1String("keep") && pathOf(item) == path &&
                   face->state().checked;
        };
        QString problem;
        QTRY_VERIFY2((problem = focusProblem(f->window, f->visibleItem(QStringLiteral("page.duplicates"))))
                             .isEmpty() &&
                         onTheChosenCopy(),
                     qPrintable(problem + QLatin1String(" at ") + focusedPlace(f->window)));
        // And stays there once the page has settled.
        PageFixture::waitForFrame(f->window);
        QCoreApplication::processEvents();
        QVERIFY2(onTheChosenCopy(), qPrintable(focusedPlace(f->window)));
        for (const QPointer<QObject>& heard : focusTold)
            QVERIFY2(!heard || heard->objectName() != QLatin1String("removeExtras"),
                     "the focus passed over a set's Remove extras");
    }

    // A choice the page holds (a segment, a mode, a range), made with Space: its control is told checked
    // once, never first checked, unchecked back and checked again as the page takes the choice.
    void aChoiceIsToldOnceInItsNewState_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("steps");
        // The start of the object names of the choices; the first one not chosen is pressed.
        QTest::addColumn<QString>("choices");
        QTest::newRow("apps segment") << "apps" << QStringList{"wait:appsPage.hasApps"} << "segment:";
        QTest::newRow("map mode") << "map" << QStringList{"shown:mapMode.blocks"} << "mapMode.";
        QTest::newRow("history range") << "history" << QStringList{"shown:range.All"} << "range.";
    }
    void aChoiceIsToldOnceInItsNewState() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, choices);
        QVERIFY(openPage(route, steps));
        QQuickItem* choice = nullptr;
        QTRY_VERIFY((choice = [&]() -> QQuickItem* {
            QAccessibleInterface* found = findFace(f->window, [&](QAccessibleInterface* face) {
                return face->object() && face->object()->objectName().startsWith(choices) &&
                       face->state().checkable && !face->state().checked && !face->state().disabled;
            });
            return found ? qobject_cast<QQuickItem*>(found->object()) : nullptr;
        }()));
        choice->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(choice->hasActiveFocus());
        Hearing hearing;
        f->key(Qt::Key_Space);
        QTRY_VERIFY(QAccessible::queryAccessibleInterface(choice)->state().checked);
        // What the press left for later has run.
        for (int turn = 0; turn < 2; ++turn) {
            bool ran = false;
            QMetaObject::invokeMethod(
                f->window, [&ran] { ran = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(ran);
        }
        QList<bool> states;
        for (const auto& [object, checked] : checkedTold)
            if (object == choice) states << checked;
        QCOMPARE(states, QList<bool>{true});
        QVERIFY(QAccessible::queryAccessibleInterface(choice)->state().checked);
    }

    // Up and Down on a closed box change its choice, told as it changes with what the box is for (a reader
    // says nothing of a choice changed under the focus); Up takes it back.
    void aClosedBoxTellsTheChoiceItsArrowsMake_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("box");
        QTest::newRow("projects' stale after")
            << "projects" << QStringList{"wait:projectsPage.hasInventory", "shown:staleAfter"}
            << "staleAfter";
        QTest::newRow("apps' sort") << "apps"
                                    << QStringList{"wait:appsPage.hasApps", "press:segment:installed",
                                                   "shown:appSort"}
                                    << "appSort";
    }
    void aClosedBoxTellsTheChoiceItsArrowsMake() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, box);
        QVERIFY(openPage(route, steps));
        QQuickItem* item = f->visibleItem(box);
        QVERIFY(item);
        item->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(item->hasActiveFocus());
        const QString label = QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
        const int was = item->property("currentIndex").toInt();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            Hearing hearing;
            const QString before = item->property("displayText").toString();
            f->key(key);
            QTRY_VERIFY(item->property("displayText").toString() != before);
            QVERIFY(!item->property("popup").value<QObject*>()->property("visible").toBool());
            const QString words = label + QStringLiteral(": ") + item->property("displayText").toString();
            QTRY_VERIFY2(notified(words), qPrintable(words));
        }
        QCOMPARE(item->property("currentIndex").toInt(), was);
    }

    // The language is stored only once heard: the arrows on the closed box open its list (each option is
    // told as they reach it) and store nothing; Return on an option stores it and the question to reopen
    // names it; Escape closes the question with the language heard kept for the next start.
    void theLanguageIsHeardBeforeItIsStored() {
        // Your Profile through the profile card's action.
        QVERIFY(doAction(namedObject(f->window, QStringLiteral("profileCard")),
                         QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), QStringLiteral("profile"));
        QVERIFY(f->showPage(QStringLiteral("profile")));
        QVERIFY(take(QStringLiteral("shown:languagePicker")));
        const Preferences::Language stored = Preferences().language();
        auto restore = qScopeGuard([&] {
            Preferences().setLanguage(stored);
            flushSettings();
        });
        QQuickItem* box = f->visibleItem(QStringLiteral("languagePicker"));
        QVERIFY(box);
        auto* list = box->property("popup").value<QObject*>();
        QVERIFY(list);
        box->forceActiveFocus(Qt::TabFocusReason);
        const int was = box->property("currentIndex").toInt();
        f->key(Qt::Key_Down);
        QTRY_VERIFY(list->property("opened").toBool());
        QCOMPARE(box->property("currentIndex").toInt(), was);
        flushSettings();
        QCOMPARE(Preferences().language(), stored);

        const int next = (was + 1) % box->property("count").toInt();
        f->key(Qt::Key_Down);
        QTRY_COMPARE(box->property("highlightedIndex").toInt(), next);
        const QString name = box->property("model").toStringList().value(next);
        QVERIFY(!name.isEmpty());
        f->key(Qt::Key_Return);
        QQuickItem* message = nullptr;
        QTRY_VERIFY((message = f->visibleItem(QStringLiteral("message"))));
        const QString words = message->property("text").toString();
        QVERIFY2(next == 0 ? words.contains(QLatin1String("system")) : words.contains(name),
                 qPrintable(words));
        flushSettings();
        QCOMPARE(static_cast<int>(Preferences().language()),
                 static_cast<int>(allCases<Preferences::Language>()[static_cast<size_t>(next)]));
        f->key(Qt::Key_Escape);
        QTRY_VERIFY(!message->isVisible());
        QTRY_VERIFY(box->hasActiveFocus());
        flushSettings();
        QCOMPARE(static_cast<int>(Preferences().language()),
                 static_cast<int>(allCases<Preferences::Language>()[static_cast<size_t>(next)]));
    }

    // A confirmed move leaves the focus on a control that stays, shown, named and told as focused: the
    // control it was asked from (the bottom bar's move, a row's menu, a set's button) goes with what moved.
    void aConfirmedMoveLeavesTheFocusOnAControl_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("steps");
        // The tick checked first, by its accessible name; empty for none.
        QTest::addColumn<QString>("tick");
        // What asks: "@" and an object name, or an accessible name and description ("Actions|Qwen…").
        QTest::addColumn<QString>("asks");
        // The item of the menu it opens that asks, by the start of its name; empty for none.
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("cleanup") << "cleanup" << QStringList{"search:npm"} << "Select npm cache"
                                 << "@cleanup.move"
                                 << "";
        QTest::newRow("largeFiles") << "largeFiles" << QStringList{} << "ubuntu-24.04.2-desktop-amd64.iso"
                                    << "@largeFiles.move"
                                    << "";
        QTest::newRow("aiModels") << "aiModels" << QStringList{"wait:aiModelsPage.hasInventory"} << ""
                                  << "Actions|Qwen2.5-7B-GGUF"
                                  << "Move to Trash";
        QTest::newRow("duplicates") << "duplicates"
                                    << QStringList{"wait:duplicatesPage.scopeReady",
                                                   "call:duplicatesPage.find", "rows:duplicatesPage.sets"}
                                    << ""
                                    << "@removeExtras"
                                    << "";
    }
    void aConfirmedMoveLeavesTheFocusOnAControl() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, tick);
        QFETCH(QString, asks);
        QFETCH(QString, menuItem);

        QVERIFY(openPage(route, steps));
        if (!tick.isEmpty()) QVERIFY2(tickChecked(tick), qPrintable(tick));
        QAccessibleInterface* asking = nullptr;
        QTRY_VERIFY((asking = findFace(
                         f->window,
                         [&](QAccessibleInterface* face) {
                             if (asks.startsWith(QLatin1Char('@')))
                                 return face->object() && face->object()->objectName() == asks.mid(1);
                             return face->text(QAccessible::Name) == asks.section(QLatin1Char('|'), 0, 0) &&
                                    face->text(QAccessible::Description) == asks.section(QLatin1Char('|'), 1);
                         })) &&
                    !asking->state().disabled);
        // The keyboard is on it, as when Space presses it.
        auto* askingItem = qobject_cast<QQuickItem*>(asking->object());
        askingItem->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(askingItem->hasActiveFocus());
        Hearing hearing;
        QVERIFY(doAction(asking, QAccessibleActionInterface::pressAction()));
        if (!menuItem.isEmpty()) {
            QAccessibleInterface* item = nullptr;
            QTRY_VERIFY((item = findFace(f->window, [&](QAccessibleInterface* face) {
                             return face->role() == QAccessible::MenuItem &&
                                    face->text(QAccessible::Name).startsWith(menuItem);
                         })));
            QCoreApplication::processEvents();
            QVERIFY(doAction(item, QAccessibleActionInterface::pressAction()));
        }
        QAccessibleInterface* accept = nullptr;
        QTRY_VERIFY((accept = findFace(f->window,
                                       [](QAccessibleInterface* face) {
                                           QAccessibleInterface* dialog = face->parent();
                                           while (dialog && dialog->role() != QAccessible::Dialog)
                                               dialog = dialog->parent();
                                           return dialog && face->role() == QAccessible::Button &&
                                                  face->text(QAccessible::Name) ==
                                                      QLatin1String("Move to Trash");
                                       })) &&
                    !accept->state().disabled);
        TrashCoordinator* trash = f->model->trash();
        const int removed = trash->removedCount();
        QCoreApplication::processEvents();
        QVERIFY(doAction(accept, QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(trash->removedCount() > removed && !trash->isTrashing());
        // Back as it was afterwards, for what follows.
        auto putBack = qScopeGuard([&] {
            trash->undoLast();
            (void)QTest::qWaitFor([&] { return trash->removedCount() == removed && !trash->isTrashing(); },
                                  kTryTimeout);
        });

        QQuickItem* page = f->visibleItem(QStringLiteral("page.") + route);
        QVERIFY(page);
        // A control, a row or the list: what a reader can act on, not a text.
        const auto onAControl = [&] {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f->window->activeFocusItem());
            return face && face->role() != QAccessible::StaticText && face->role() != QAccessible::Heading;
        };
        QString problem;
        QTRY_VERIFY2((problem = focusProblem(f->window, page)).isEmpty() && onAControl(),
                     qPrintable(problem + QLatin1String(" at ") + focusedPlace(f->window)));
    }
};

CORVALEN_APP_TEST(AccessibilityWindowTest)

// The welcome before the first scan, as a screen reader meets it: its title and its three steps are
// headings, and what it says is read.
class AccessibilityWelcomeWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theWelcomeReadsHeadings() {
        QVERIFY(turnAccessibilityOn());
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        QQuickItem* welcome = nullptr;
        QTRY_VERIFY((welcome = f.visibleItem(QStringLiteral("welcome"))));
        QTRY_COMPARE(f.find<QObject>(QStringLiteral("content"))->property("opacity").toDouble(), 1.0);
        QStringList headings;
        walk(QAccessible::queryAccessibleInterface(f.window), [&](QAccessibleInterface* face) {
            if (face->role() == QAccessible::Heading) headings << face->text(QAccessible::Name);
        });
        QVERIFY2(headings.size() == 4 &&
                     headings.first().startsWith(QLatin1String("Find out what's filling your")) &&
                     headings.mid(1) == (QStringList{QStringLiteral("1. Scan"), QStringLiteral("2. Review"),
                                                     QStringLiteral("3. Clean")}),
                 qPrintable(headings.join(QLatin1String(", "))));
        const QStringList problems = problemsOf(f.window, QString()) + unreadTexts(f.window, welcome);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // It starts with the focus on its Scan button.
        QTRY_VERIFY2(
            f.window->activeFocusItem() && f.window->activeFocusItem()->objectName() == QLatin1String("scan"),
            qPrintable(focusedPlace(f.window)));
    }
};

CORVALEN_APP_TEST(AccessibilityWelcomeWindowTest)

// A start with a saved report, as a screen reader meets it: the focus lands where the page shown begins,
// its shortcut takes the focus there again, and a menu with nothing to choose holds the focus while open.
class AccessibilityStartWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // The focus on the shown page's heading (its start) or inside the page, and told so.
    QString startProblem() const {
        auto* toolbar = f->find<QObject>(QStringLiteral("toolbar"));
        auto* heading = toolbar ? toolbar->property("heading").value<QQuickItem*>() : nullptr;
        QQuickItem* focused = f->window->activeFocusItem();
        if (heading && focused == heading && !focusTold.isEmpty() && focusTold.last() == heading &&
            heading->property("text").toString() == QLatin1String("Overview"))
            return {};
        return focusProblem(f->window, f->visibleItem(QStringLiteral("page.overview")));
    }

  private slots:
    void initTestCase() { QVERIFY(turnAccessibilityOn()); }
    void init() {
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->saveReport());
    }
    void cleanup() { f.reset(); }

    void theStartPutsTheFocusOnThePage() {
        Hearing hearing;
        QVERIFY(f->open());
        f->finishSplash();
        QTRY_COMPARE(f->find<QObject>(QStringLiteral("content"))->property("opacity").toDouble(), 1.0);
        QString problem;
        QTRY_VERIFY2((problem = startProblem()).isEmpty(),
                     qPrintable(problem + QLatin1String(" at ") + focusedPlace(f->window)));

        // From the sidebar, the shortcut of the page shown takes the focus back into it.
        QQuickItem* pages = f->visibleItem(QStringLiteral("pageList"));
        QVERIFY(pages);
        pages->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(pages->hasActiveFocus());
        f->key(Qt::Key_1, Qt::ControlModifier);
        QTRY_VERIFY2((problem = startProblem()).isEmpty(),
                     qPrintable(problem + QLatin1String(" at ") + focusedPlace(f->window)));
    }

    // The Edit menu with no text field to act on, nothing picked and nothing to undo.
    void aMenuWithNothingToChooseHoldsTheFocus() {
        QVERIFY(f->open());
        f->finishSplash();
        QTRY_COMPARE(f->find<QObject>(QStringLiteral("content"))->property("opacity").toDouble(), 1.0);
        QQuickItem* pages = f->visibleItem(QStringLiteral("pageList"));
        QVERIFY(pages);
        pages->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(PageFixture::waitForFrame(f->window));
        for (const char* id : {"undo", "cut", "copy", "paste", "delete", "selectAll"})
            QVERIFY2(!f->commandEnabled(QLatin1String(id)), id);
        auto* menu = f->find<QObject>(QStringLiteral("menu.edit"));
        QVERIFY(menu);
        Hearing hearing;
        // F10 opens the first menu, Right the next one.
        auto* file = f->find<QObject>(QStringLiteral("menu.file"));
        QVERIFY(file);
        f->key(Qt::Key_F10);
        QTRY_VERIFY(file->property("opened").toBool());
        f->key(Qt::Key_Right);
        QTRY_VERIFY(menu->property("opened").toBool());
        auto* content = menu->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        QQuickItem* popup = content;
        while (popup && !popup->inherits("QQuickPopupItem")) popup = popup->parentItem();
        QVERIFY(popup);
        const auto inMenu = [&] {
            QQuickItem* focused = f->window->activeFocusItem();
            return focused && (focused == popup || popup->isAncestorOf(focused)) && !focusTold.isEmpty() &&
                   focusTold.last() == focused;
        };
        QTRY_VERIFY2(inMenu(), qPrintable(focusedPlace(f->window)));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f->window->activeFocusItem());
        QVERIFY(face && face->text(QAccessible::Name).contains(QLatin1String("Edit")));
        f->key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QTRY_VERIFY(pages->hasActiveFocus());
    }
};

CORVALEN_APP_TEST(AccessibilityStartWindowTest)
}  // namespace accessibility_window_test

#include "accessibility_window_test.moc"

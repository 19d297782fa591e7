// Every page as a screen reader meets it, in the real window over the page fixture with the tool pages
// loaded. Each route is opened through its sidebar row's press action (Your Profile through the profile
// card's, the map's blocks and city through the mode picker's), then the window's accessibility tree is
// walked, as assistive technology walks it: a control that takes the focus or a click must have a name, a
// press or toggle action that something answers, and, when it can be ticked, its checked state; nothing of
// another page may be exposed; and Tab, from the sidebar, must reach the page's main controls. The same for
// the Settings window, the tray's panel and each menu of the menu bar while it is open (no name keeps a
// mnemonic's "&").
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QFileInfo>
#include <QQuickItem>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>

#include "menu_commands.h"
#include "pages/ai_models_home.h"
#include "pages/apps_home.h"
#include "pages/apps_page.h"
#include "pages/duplicates_home.h"
#include "pages/duplicates_page.h"
#include "pages/system_data_report.h"
#include "route.h"
#include "shell.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "tools/system_data_scanner.h"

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
        // Scroll bars speak their orientation; nobody names them.
        if (face->role() == QAccessible::ScrollBar) return;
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
    });
    return problems;
}

// Where Tab goes, from the item that has the focus, once round: the name of each control it stops at (or of
// what holds it).
QStringList tabStops(QQuickWindow* window) {
    QStringList stops;
    QList<QQuickItem*> visited{window->activeFocusItem()};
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

    const QStringList stops = tabStops(window);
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

class AccessibilityWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PageFixture> f;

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
        QObject* object = f->find<QObject>(what.section(QLatin1Char('.'), 0, 0));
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
                                 << QStringList{"cleanup.search", "cleanup.sort", "segment:safe",
                                                "cleanup.kept", "cleanup.check:*"}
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
                              << QStringList{"segment:leftovers", "appSearch", "appSort", "appButton"}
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
                              << QStringList{"helpSearch", "helpTopics", "developerDetails"}
                              << QStringList{"@developerDetails"};
        QTest::newRow("whatsNew") << "whatsNew" << none << QStringList{"toolbarScan"} << none;
        QTest::newRow("profile") << "profile" << none
                                 << QStringList{"choosePhoto", "firstName.field", "segment:dark",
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
        QTest::newRow("cleanup") << "cleanup" << QStringList{} << "Select npm cache"
                                 << "cleanup.move" << PageFixture::kNpmCache;
        QTest::newRow("largeFiles") << "largeFiles" << QStringList{} << "ubuntu-24.04.2-desktop-amd64.iso"
                                    << "largeFiles.move"
                                    << "";
        QTest::newRow("apps leftovers")
            << "apps" << QStringList{"wait:appsPage.hasOrphans", "press:segment:leftovers"} << "@groupTick"
            << "moveLeftovers"
            << ".config/com.oldvendor.notes";
        QTest::newRow("duplicates") << "duplicates" << QStringList{"rows:duplicatesPage.sets"} << ""
                                    << "removeExtras"
                                    << "";
    }
    void theTrashConfirmations() {
        QFETCH(QString, route);
        QFETCH(QStringList, steps);
        QFETCH(QString, tick);
        QFETCH(QString, move);
        QFETCH(QString, stays);

        QVERIFY(doAction(pageRow(*f, route), QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), route);
        QVERIFY(f->showPage(route));
        for (const QString& step : steps) QVERIFY2(take(step), qPrintable(step));
        PageFixture::waitForFrame(f->window);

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
        if (!tick.isEmpty()) {
            QAccessibleInterface* box = named(tick);
            QVERIFY2(box, qPrintable(tick));
            QVERIFY(box->state().checkable);
            if (!box->state().checked) {
                // A row that is ticked by selecting it toggles.
                QVERIFY(doAction(box, QAccessibleActionInterface::pressAction()) ||
                        doAction(box, QAccessibleActionInterface::toggleAction()));
                QTRY_VERIFY(named(tick)->state().checked);
            }
        }
        // A bar that slides in while anything is ticked holds it on some pages.
        QAccessibleInterface* button = nullptr;
        QTRY_VERIFY2((button = namedObject(f->window, move)), qPrintable(move));
        QVERIFY(!button->text(QAccessible::Name).trimmed().isEmpty());
        QVERIFY(!button->state().disabled);
        QVERIFY(doAction(button, QAccessibleActionInterface::pressAction()));

        QAccessibleInterface* dialog = nullptr;
        QTRY_VERIFY((dialog = findFace(f->window, [](QAccessibleInterface* face) {
                         return face->role() == QAccessible::Dialog;
                     })));
        QVERIFY(!dialog->text(QAccessible::Name).trimmed().isEmpty());
        QAccessibleInterface* cancel = nullptr;
        bool accept = false;
        walk(dialog, [&](QAccessibleInterface* face) {
            if (face->role() != QAccessible::Button) return;
            if (face->text(QAccessible::Name) == QLatin1String("Cancel")) cancel = face;
            if (face->text(QAccessible::Name) == QLatin1String("Move to Trash")) accept = true;
        });
        QVERIFY(cancel && accept);
        const QStringList problems = problemsOf(f->window, QStringLiteral("page.") + route);
        if (!problems.isEmpty())
            QFAIL(qPrintable(QLatin1String("\n  ") + problems.join(QLatin1String("\n  "))));

        QObject* popup = dialog->object();
        QVERIFY(doAction(cancel, QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(!popup->property("visible").toBool());
        if (!stays.isEmpty()) QVERIFY(QFileInfo::exists(f->qpath(stays.toStdString())));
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
        QAccessibleInterface* whatsNew = findFace(f->window, [](QAccessibleInterface* face) {
            QObject* action = face->object() ? face->object()->property("action").value<QObject*>() : nullptr;
            return face->role() == QAccessible::MenuItem && action &&
                   action->objectName() == QLatin1String("command.route.whatsNew");
        });
        QVERIFY(whatsNew);
        QCOMPARE(whatsNew->text(QAccessible::Name),
                 Shell::instance()->routeTitle(QStringLiteral("whatsNew")));
        QVERIFY(doAction(whatsNew, QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(f->model->routeId(), QStringLiteral("whatsNew"));
        QTRY_VERIFY(!f->find<QObject>(QStringLiteral("menu.help"))->property("visible").toBool());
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
};

CORVALEN_APP_TEST(AccessibilityWindowTest)
}  // namespace accessibility_window_test

#include "accessibility_window_test.moc"

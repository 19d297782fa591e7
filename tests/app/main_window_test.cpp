// The real main window driven by keys (Qt Test key events): the splash and the launch gate, the first-run
// welcome, the page shortcuts, Scan Now, the Edit menu's Undo and the text field's own Ctrl+Z, the scan's
// banner and toolbar progress, the "Scan problem" alert, the preview, the Settings window during the
// splash and when a page asks for it, the tray's panel, the palette of windows made in the dark scheme, and
// the delegate's notification clicks and quit rule. Also: no frames while idle, the update check's
// dialogs, the profile photo on the card, the keyboard (focus, Return and Escape in dialogs, mnemonics,
// F10, Tab) and the sidebar that scrolls when its rows do not fit.
#include <QDBusPendingCallWatcher>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QQmlComponent>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <atomic>
#include <thread>

#include "app_delegate.h"
#include "services/notifier.h"
#include "shell.h"

#include <QStyleHints>
#include "pages/sidebar_status.h"
#include "support/answers.h"
#include "support/app_test.h"
#include "support/error.h"
#include "support/frames.h"
#include "support/window_fixture.h"
#include "support/window_system.h"
#include "views/theme.h"
#include "views/undo_command.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace main_window_test {

QString route(const WindowFixture& f) {
    return f.model->routeId();
}

// The shown top-level window of that object name, or none.
QWindow* shownWindow(const QString& name) {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

// The window colour of the palette of a control, a popup or a window.
QColor paletteWindow(QObject* object) {
    QObject* palette = object ? qvariant_cast<QObject*>(object->property("palette")) : nullptr;
    return palette ? palette->property("window").value<QColor>() : QColor();
}

// The visible popup (dialog, menu) of that object name.
bool popupShown(const WindowFixture& f, const char* name) {
    QObject* popup = f.find<QObject>(QString::fromLatin1(name));
    return popup && popup->property("visible").toBool();
}

// Whether `item` lies inside the visible part of the scroll view `view`.
bool inSight(QQuickItem* item, QQuickItem* view) {
    const QRectF box = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
    return box.top() >= -0.5 && box.bottom() <= view->height() + 0.5;
}

void click(const WindowFixture& f, QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Key events as Qt's accessibility bridge delivers them while a keyboard listener is on the AT-SPI bus:
// each key press and release from the system is held back while the listeners are asked, and a copy of it
// (no longer spontaneous, without its timestamp) is posted to its target once they answer that they left
// it alone. Here they answer when `answer` is called. Installed last, so it sees the events first.
class ListeningReader : public QObject {
  public:
    ListeningReader() { QCoreApplication::instance()->installEventFilter(this); }
    ~ListeningReader() override {
        for (const Held& held : held_) delete held.event;
    }
    int held() const { return int(held_.size()); }
    void answer() {
        for (const Held& held : std::exchange(held_, {})) {
            if (held.target)
                QCoreApplication::postEvent(held.target, held.event);
            else
                delete held.event;
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.push_back(
            {watched, new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                    key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                    key->isAutoRepeat(), key->count())});
        return true;
    }

  private:
    struct Held {
        QPointer<QObject> target;
        QKeyEvent* event;
    };
    std::vector<Held> held_;
};

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theSplashHoldsBackEveryCommandButAbout() {
        WindowFixture f;
        f.holdSplash = true;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        QCOMPARE(f.window->color(), QColor::fromRgbF(0.04f, 0.06f, 0.14f));
        QVERIFY(f.found("launchGate").property("active").toBool());

        for (const char* id : {"scanNow", "profile", "undo", "help", "shortcuts", "whatIsSafe", "privacy",
                               "route.overview", "route.history", "route.aiModels", "route.agents"}) {
            QVERIFY2(f.command(QString::fromLatin1(id)), id);
            QVERIFY2(!f.commandEnabled(QString::fromLatin1(id)), id);
        }
        QVERIFY(f.commandEnabled("about"));
        QVERIFY(f.commandEnabled("settings"));
        // The update item follows only whether a check can start, splash or not.
        QVERIFY(f.command("checkForUpdates"));
        QCOMPARE(f.commandEnabled("checkForUpdates"), f.model->updates()->canCheck());

        QSignalSpy scanning(f.model->scanner(), &ScanController::isScanningChanged);
        f.key(Qt::Key_R, Qt::ControlModifier);
        f.key(Qt::Key_2, Qt::ControlModifier);
        f.key(Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
        f.key(Qt::Key_F1);
        // Keys other than Return leave the splash alone. Each key is handled within its press: a scan or
        // another page would have started by now.
        f.key(Qt::Key_Space);
        f.key(Qt::Key_Escape);
        QCOMPARE(scanning.count(), 0);
        QCOMPARE(route(f), QStringLiteral("overview"));
        QVERIFY(!f.model->launched());

        // Return ends it; the commands work at once, and the window's colour is its own again.
        f.key(Qt::Key_Return);
        QVERIFY(f.model->launched());
        QTRY_VERIFY(!f.found("launchGate").property("active").toBool());
        QVERIFY(f.window->color() != QColor::fromRgbF(0.04f, 0.06f, 0.14f));
        QVERIFY(f.commandEnabled("scanNow"));
        // The shortcuts take their enabled state from a binding; on a loaded machine the first press may
        // come before the window has processed it, so press until it lands (choosing a page is idempotent).
        QTRY_VERIFY([&] {
            f.key(Qt::Key_2, Qt::ControlModifier);
            return route(f) == QStringLiteral("cleanup");
        }());
    }

    void aClickEndsTheSplashAndItsTimersFinishAgainHarmlessly() {
        WindowFixture f;
        f.holdSplash = true;
        QVERIFY(f.open());
        QSignalSpy launched(f.model.get(), &AppModel::launchedChanged);
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, QPoint(f.window->width() / 2, 300));
        QVERIFY(f.model->launched());
        QCOMPARE(launched.count(), 1);
        // Without a click the splash ends by itself about three seconds after it loads, never sooner
        // (a busy machine only makes it later).
        WindowFixture g;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(g.open());
        QTRY_VERIFY(g.model->launched());
        QVERIFY2(clock.elapsed() >= 2800, qPrintable(QString::number(clock.elapsed())));
    }

    void theFirstRunWelcomeUntilAReportExists() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        QTRY_VERIFY(f.visibleItem("welcome"));
        QVERIFY(f.visibleItem("notScanned"));
        QVERIFY(!f.visibleItem("health"));
        // No footer, no toolbar button, no badges before the first scan.
        QCOMPARE(f.found<QQuickItem>("footer").height(), 0.0);
        QVERIFY(!f.visibleItem("toolbarScan"));
        QVERIFY(f.model->badges().isEmpty());
        // Every page but Help, What's New and Profile waits for the first scan.
        f.model->setRouteId("largeFiles");
        QTRY_VERIFY(f.visibleItem("welcome"));
        f.model->setRouteId("help");
        QTRY_VERIFY(f.visibleItem("page.help"));
        QVERIFY(!f.visibleItem("welcome"));

        // The first scan's report replaces the welcome by the page.
        f.model->setRouteId("overview");
        QTRY_VERIFY(f.visibleItem("welcome"));
        f.key(Qt::Key_R, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(f.model->scanner()->hasReport(), 30'000);
        QTRY_VERIFY(f.visibleItem("page.overview"));
        QVERIFY(f.visibleItem("health"));
        QTRY_VERIFY(f.found<QQuickItem>("footer").height() > 0);
        QTRY_VERIFY(f.visibleItem("toolbarScan"));
    }

    void pageShortcuts() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        // At the window's first size every page's row is in sight, What's New's dot included.
        QCOMPARE(f.window->size(), QSize(1240, 820));
        auto* pages = f.find<QQuickItem>("pages");
        QVERIFY(pages);
        QTRY_VERIFY(pages->height() > 0);
        // Once the layout has settled.
        QTRY_VERIFY(pages->property("contentHeight").toDouble() <= pages->height());
        const QStringList main{"overview", "cleanup", "map", "largeFiles", "history"};
        const QStringList tools{"aiModels", "projects",   "duplicates", "apps",
                                "docker",   "systemData", "agents"};
        for (qsizetype i = main.size() - 1; i >= 0; --i) {
            f.key(static_cast<Qt::Key>(Qt::Key_1 + i), Qt::ControlModifier);
            QCOMPARE(route(f), main[i]);
            QTRY_VERIFY(f.visibleItem("page." + main[i]));
        }
        for (qsizetype i = 0; i < tools.size(); ++i) {
            f.key(static_cast<Qt::Key>(Qt::Key_1 + i), Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(route(f), tools[i]);
            QTRY_VERIFY(f.visibleItem("page." + tools[i]));
        }
        f.key(Qt::Key_F1);
        QCOMPARE(route(f), QStringLiteral("help"));
        f.key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(route(f), QStringLiteral("profile"));
        // The sidebar's highlight follows the route.
        QTRY_VERIFY(f.visibleItem("page.profile"));
        f.model->setRouteId("history");
        auto* row = f.visibleItem("row.history");
        QVERIFY(row);
        QVERIFY(row->property("current").toBool());
    }

    void theScannedLineFollowsTheClockWhileShown() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        auto* status = f.window->findChild<SidebarStatus*>();
        QVERIFY(status);
        QTRY_VERIFY(f.visibleItem("scanned"));
        QCOMPARE(f.visibleItem("scanned")->property("text").toString(),
                 QStringLiteral("Scanned 2 hours ago"));
        QTRY_VERIFY(status->isRefreshing());
        status->setRefreshInterval(20);
        f.clock->set(f.clock->now() + 3600);
        QTRY_COMPARE(f.visibleItem("scanned")->property("text").toString(),
                     QStringLiteral("Scanned 3 hours ago"));
        // A hidden window reads nothing until it is shown again, and then at once.
        f.window->hide();
        QTRY_VERIFY(!status->isRefreshing());
        f.clock->set(f.clock->now() + 3600);
        f.window->show();
        QTRY_VERIFY(status->isRefreshing());
        QTRY_COMPARE(f.visibleItem("scanned")->property("text").toString(),
                     QStringLiteral("Scanned 4 hours ago"));
    }

    void scanNowAndItsProgress() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        HeldScan held;
        QVERIFY(f.open(held.seams()));
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        QVERIFY(f.commandEnabled("scanNow"));
        f.key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(f.model->scanner()->isScanning());
        QVERIFY(!f.commandEnabled("scanNow"));
        // Over an existing report: the banner above the page, progress in the toolbar and the sidebar.
        QTRY_VERIFY(f.model->scanner()->progress().has_value());
        QTRY_VERIFY(f.found<QQuickItem>("bannerHost").height() > 20);
        QVERIFY(f.visibleItem("toolbarProgress"));
        QVERIFY(f.visibleItem("scanProgress"));
        QVERIFY(!f.visibleItem("scanNow"));
        // The figure steps up to the held progress at the view's own pace.
        QTRY_COMPARE(f.visibleItem("percent")->property("text").toString(), QStringLiteral("Scanning 39%"));
        // Help carries no banner, the toolbar still shows the scan.
        f.key(Qt::Key_F1);
        QTRY_COMPARE(f.found<QQuickItem>("bannerHost").height(), 0.0);
        QVERIFY(f.visibleItem("toolbarProgress"));
        *held.release = true;
        QTRY_VERIFY_WITH_TIMEOUT(!f.model->scanner()->isScanning(), 30'000);
        QVERIFY(f.commandEnabled("scanNow"));
        QVERIFY(f.visibleItem("scanNow"));
    }

    void undoTakesBackTheLastMoveButNotTheTyping() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        QObject* undo = f.command("undo");
        QCOMPARE(undo->property("text").toString(), QStringLiteral("Undo"));
        QVERIFY(!undo->property("enabled").toBool());

        const std::string notes = f.home + "/Documents/notes.txt";
        const std::string index = f.home + "/code/site/package.json";
        f.model->trash()->trash({{notes, 5000}, {index, 100}}, TrashService::Origin::userChoice);
        QTRY_COMPARE(undo->property("text").toString(), QStringLiteral("Undo Move to Trash (2 items)"));
        QVERIFY(undo->property("enabled").toBool());
        QVERIFY(!exists(notes));

        // A text field with the focus keeps Ctrl+Z for its typing.
        QQmlComponent component(f.engine.get());
        component.setData("import QtQuick.Controls\nTextField { objectName: \"field\"; width: 200 }", QUrl());
        auto* field = qobject_cast<QQuickItem*>(component.create());
        QVERIFY(field);
        field->setParentItem(f.window->contentItem());
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        // (Nothing typed yet: Undo is the window's.)
        QVERIFY(undo->property("enabled").toBool());
        for (Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) f.key(key);
        QCOMPARE(field->property("text").toString(), QStringLiteral("abc"));
        QVERIFY(!undo->property("enabled").toBool());
        QSignalSpy undoing(f.model->trash(), &TrashCoordinator::undoingChanged);
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->property("text").toString(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(undoing.count(), 0);
        QVERIFY(!exists(notes));

        // With nothing of its own left to undo, Ctrl+Z there puts the files back: both, once the Undo has
        // ended (they come back one by one).
        QTRY_VERIFY(undo->property("enabled").toBool());
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(undoing.count(), 2);
        QVERIFY(exists(notes));
        QVERIFY(exists(index));
        QCOMPARE(field->property("text").toString(), QString());
        QTRY_COMPARE(undo->property("text").toString(), QStringLiteral("Undo"));
        QVERIFY(!undo->property("enabled").toBool());

        // Outside a field Ctrl+Z undoes the last move within the key press.
        f.model->trash()->trash({{notes, 5000}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(undo->property("enabled").toBool());
        field->setFocus(false);
        f.window->contentItem()->forceActiveFocus();
        f.key(Qt::Key_Z, Qt::ControlModifier);
        // Started within the key press; the key's release handles events, so a quick Undo may have ended.
        QVERIFY(undoing.count() >= 3);
        QTRY_COMPARE(undoing.count(), 4);
        QVERIFY(exists(notes));
        delete field;
    }

    void oneCtrlZWhileAReaderListensPutsBackOneMove_data() {
        QTest::addColumn<bool>("inField");
        QTest::newRow("in an empty text field") << true;
        QTest::newRow("outside any field") << false;
    }
    // Two moves, one Ctrl+Z while a reader listens: only the last move comes back, once, whether the focus
    // is in a text field with nothing to undo or not; the first stays for the next Ctrl+Z.
    void oneCtrlZWhileAReaderListensPutsBackOneMove() {
        QFETCH(bool, inField);
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        QObject* undo = f.command("undo");
        const std::string notes = f.home + "/Documents/notes.txt";
        const std::string index = f.home + "/code/site/package.json";
        TrashCoordinator* trash = f.model->trash();
        trash->trash({{notes, 5000}}, TrashService::Origin::userChoice);
        QTRY_COMPARE(trash->batchCount(), 1);
        // The second move a minute later, so that it is the last one.
        f.clock->set(f.clock->now() + 60);
        trash->trash({{index, 100}}, TrashService::Origin::userChoice);
        QTRY_COMPARE(trash->batchCount(), 2);
        QTRY_VERIFY(!trash->isTrashing() && !trash->refreshing());
        QVERIFY(!exists(notes) && !exists(index));
        QVERIFY(undo->property("enabled").toBool());

        QQmlComponent component(f.engine.get());
        component.setData("import QtQuick.Controls\nTextField { width: 200 }", QUrl());
        std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY(field);
        field->setParentItem(f.window->contentItem());
        if (inField)
            field->forceActiveFocus();
        else
            f.window->contentItem()->forceActiveFocus();
        QTRY_COMPARE(field->hasActiveFocus(), inField);

        QSignalSpy undoing(trash, &TrashCoordinator::undoingChanged);
        {
            ListeningReader reader;
            f.key(Qt::Key_Z, Qt::ControlModifier);
            // Outside a field the window's shortcut takes the key at once; the reader answers once that
            // Undo is over.
            if (!inField) QTRY_VERIFY(exists(index) && !trash->isUndoingAny());
            reader.answer();
            // Whatever the copies set going has begun once a call queued behind the calls their delivery
            // queued has run.
            bool behind = false;
            QMetaObject::invokeMethod(
                qApp,
                [&behind] {
                    QMetaObject::invokeMethod(
                        qApp, [&behind] { behind = true; }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
            QTRY_VERIFY(behind);
            QTRY_VERIFY(exists(index));
            QTRY_VERIFY(!trash->isUndoingAny());
        }
        QCOMPARE(undoing.count(), 2);
        QVERIFY(exists(index));
        QVERIFY(!exists(notes));
        QCOMPARE(field->property("text").toString(), QString());
        // The first move is still the next Ctrl+Z's.
        QTRY_VERIFY(undo->property("enabled").toBool());
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QTRY_VERIFY(exists(notes));
        QTRY_COMPARE(undoing.count(), 4);
    }

    void theScanProblemAlert() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        ScanController::Seams seams;
        seams.run = [](ScanPipeline&, CancelToken&, double,
                       const ScanPipeline::ProgressHandler&) -> PipelineResult {
            throw Error("The disk could not be read.", 5);
        };
        QVERIFY(f.open(seams));
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        // Dismissed by Return or by Escape alike.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            f.key(Qt::Key_R, Qt::ControlModifier);
            QTRY_VERIFY(f.model->scanner()->hasScanError());
            auto* alert = f.find<QObject>("scanProblem");
            QVERIFY(alert);
            QTRY_VERIFY(alert->property("visible").toBool());
            QCOMPARE(alert->property("title").toString(), QStringLiteral("Scan problem"));
            QQuickItem* message = f.visibleItem("message");
            QVERIFY(message);
            QVERIFY(message->property("text").toString().contains("The disk could not be read."));
            // With its symbol and its title in bold.
            QVERIFY(f.visibleItem("dialogSymbol"));
            QQuickItem* title = f.visibleItem("dialogTitle");
            QVERIFY(title);
            QCOMPARE(title->property("font").value<QFont>().weight(), QFont::Bold);
            // Dismissing it clears the error, so it is not shown twice.
            f.key(key);
            QTRY_VERIFY(!alert->property("visible").toBool());
            QVERIFY(!f.model->scanner()->hasScanError());
            QTRY_VERIFY(!f.model->scanner()->isScanning());
        }
    }

    void thePreviewStandsInForQuickLook() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        f.finishSplash();
        const QString notes = QString::fromStdString(f.home + "/Documents/notes.txt");
        f.model->setQuickLookURL(QUrl::fromLocalFile(notes));
        auto* preview = f.find<QObject>("preview");
        QVERIFY(preview);
        QTRY_VERIFY(preview->property("visible").toBool());
        QCOMPARE(preview->property("title").toString(), QStringLiteral("notes.txt"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!preview->property("visible").toBool());
        QVERIFY(f.model->quickLookURL().isEmpty());
    }

    void settingsWaitForTheSplash() {
        WindowFixture f;
        f.holdSplash = true;
        QVERIFY(f.open());
        f.key(Qt::Key_Comma, Qt::ControlModifier);
        QWindow* settings = nullptr;
        QTRY_VERIFY((settings = shownWindow("settings")));
        QVERIFY(settings->findChild<QObject*>("starting"));
        f.finishSplash();
        QTRY_VERIFY(settings->findChild<QObject*>("settingsForm"));
        // The Loader deletes the page it replaces later, not at once.
        QTRY_VERIFY(!settings->findChild<QObject*>("starting"));
        settings->close();
    }

    void theTrashNoteShowsTheTrash() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        // The link asks the shell; the delegate opens the folder, wired as the application wires it.
        TempDir runtime;
        AppDelegate delegate(f.notifications, QString::fromStdString(runtime / "notifications.ini"),
                             f.desktop);
        delegate.setModel(f.model.get());
        QObject::connect(Shell::instance(), &Shell::trashFolderRequested, &delegate,
                         &AppDelegate::openTrashFolder);
        QVERIFY(!f.visibleItem("trashNote"));
        f.model->trash()->trash({{f.home + "/Documents/notes.txt", 5000}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(f.visibleItem("trashNote"));
        // It counts the moves since the scan, and says so: a rescan ends it while the items stay in the
        // Trash.
        QCOMPARE(f.window->findChild<SidebarStatus*>()->trashNote(),
                 QStringLiteral("5.00 KB moved to the Trash since the scan"));
        // The toast of the move has the room for its texts, also in the smallest window.
        f.window->resize(980, 640);
        // The X server answers the resize later; the layout (and where the link is) follows its answer.
        QTRY_COMPARE(f.window->size(), QSize(980, 640));
        auto* toast = f.find<QQuickItem>("toast");
        QVERIFY(toast);
        for (const char* name : {"title", "subtitle"}) {
            auto* text = toast->findChild<QQuickItem*>(QString::fromLatin1(name));
            QVERIFY2(text, name);
            QTRY_VERIFY2(!text->property("text").toString().isEmpty(), name);
            QTRY_VERIFY2(!text->property("truncated").toBool(), name);
        }
        auto* link = f.visibleItem("emptyTrash");
        QVERIFY(link);
        // Well apart from the clicks before it, so that this one is not taken as their double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        // The splash's fading cover takes every click until it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(f.find<QQuickItem>("launchGate")->opacity() == 0, 30'000);
        const QPointF centre = link->mapToScene(QPointF(link->width() / 2, link->height() / 2));
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        const QString trashFolder = QString::fromStdString(f.model->trash()->service().trashFolder());
        QTRY_COMPARE(f.desktop->trashes.size(), size_t(1));
        QCOMPARE(f.desktop->trashes.front(), trashFolder);
        QTRY_COMPARE(*f.desktop->answered, 1);
        QVERIFY(!f.model->notice());

        // Nothing could be opened: the toast says so, and where the Trash is (the move's outcome, which
        // the toast would show first, is dismissed).
        f.model->trash()->clearLastOutcome();
        f.desktop->trashOpens = false;
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        QTest::mouseClick(f.window, Qt::LeftButton, Qt::NoModifier,
                          link->mapToScene(QPointF(link->width() / 2, link->height() / 2)).toPoint());
        QTRY_COMPARE(f.desktop->trashes.size(), size_t(2));
        QTRY_VERIFY(f.model->notice());
        QVERIFY(!f.model->noticeIsSuccess());
        // (The fixture's Trash lies beside the home folder, so its path is not shortened.)
        QCOMPARE(*f.model->notice(),
                 QStringLiteral("Couldn't open the Trash. Open %1 in your file manager.").arg(trashFolder));
        QTRY_COMPARE(toast->findChild<QQuickItem*>(QStringLiteral("title"))->property("text").toString(),
                     *f.model->notice());
        QVERIFY(f.desktop->folders.empty());

        // From the toast of a move, whose outcome would stand over the notice until it went: the failure
        // shows at once, in its place.
        f.model->setNotice(std::nullopt);
        f.model->trash()->trash({{f.home + "/code/site/package.json", 100}},
                                TrashService::Origin::userChoice);
        QTRY_VERIFY(f.model->trash()->lastOutcome());
        QQuickItem* open = nullptr;
        QTRY_VERIFY((open = WindowFixture::visibleItemBelow(toast, QStringLiteral("openTrash"))) != nullptr);
        QMetaObject::invokeMethod(open, "clicked");
        QTRY_COMPARE(f.desktop->trashes.size(), size_t(3));
        QTRY_VERIFY(f.model->notice());
        QVERIFY(!f.model->trash()->lastOutcome());
        QTRY_COMPARE(toast->findChild<QQuickItem*>(QStringLiteral("title"))->property("text").toString(),
                     *f.model->notice());
    }

    void windowsTakeTheApplicationsPalette() {
        // Made while the dark scheme is on, the window's dialogs, menus and buttons are dark too.
        Theme* theme = Theme::instance();
        const QString before = theme->appearance();
        theme->setAppearance(QStringLiteral("dark"));
        const QColor dark = QGuiApplication::palette().color(QPalette::Window);
        {
            WindowFixture f;
            QVERIFY(f.open());
            QCOMPARE(paletteWindow(f.window), dark);
            QCOMPARE(paletteWindow(f.find<QObject>("scanProblem")), dark);
            QCOMPARE(paletteWindow(f.find<QObject>("menu.file")), dark);
            f.key(Qt::Key_Comma, Qt::ControlModifier);
            QWindow* settings = nullptr;
            QTRY_VERIFY((settings = shownWindow("settings")));
            QCOMPARE(paletteWindow(settings), dark);
            settings->close();
        }
        theme->setAppearance(before);
    }

    void theTrayIconShowsAndHidesItsPanel() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        QVERIFY(!shownWindow("trayPanel"));
        emit Shell::instance()->panelRequested();
        QWindow* panel = nullptr;
        QTRY_VERIFY((panel = shownWindow("trayPanel")));
        QVERIFY(panel->findChild<QObject*>("menuBarView"));
        emit Shell::instance()->panelRequested();
        QTRY_VERIFY(!panel->isVisible());
        // Also with the main window closed: the tray is what keeps the application reachable then.
        f.window->close();
        emit Shell::instance()->panelRequested();
        QTRY_VERIFY(panel->isVisible());
        panel->close();
    }

    void settingsAskedForFromAPageComeToTheFront() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        // Wired as the application wires them.
        TempDir runtime;
        AppDelegate delegate(f.notifications, QString::fromStdString(runtime / "notifications.ini"),
                             f.desktop);
        delegate.setModel(f.model.get());
        delegate.setMainWindow(f.window);
        QPointer<QObject> window(f.window);
        f.model->setSettingsOpener([window] {
            if (window) QMetaObject::invokeMethod(window, "openSettings");
        });
        // Settings opened once and left behind the main window.
        f.key(Qt::Key_Comma, Qt::ControlModifier);
        QWindow* settings = nullptr;
        QTRY_VERIFY((settings = shownWindow("settings")));
        QTRY_VERIFY(settings->isActive());
        f.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(f.window, kTryTimeout));

        f.model->perform(QStringLiteral("settings"), QString());
        QTRY_VERIFY(settings->isActive());
        // Nothing else asked for the main window to come forward meanwhile.
        syncWindowSystem();
        QVERIFY(settings->isActive());
        settings->close();
    }

    void aNotificationOfOursOpensCleanup() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        TempDir runtime;
        const QString memory = QString::fromStdString(runtime / "notifications.ini");
        AppDelegate delegate(f.notifications, memory, f.desktop);
        delegate.setModel(f.model.get());
        const std::optional<uint> id =
            Notifier(f.notifications, memory).post({Notification::Kind::reclaimable, "Title", "Body"});
        QVERIFY(id);
        QSignalSpy opened(&delegate, &AppDelegate::openedFromNotification);
        QSignalSpy handled(&delegate, &AppDelegate::notificationActionHandled);
        // Someone else's notification, or a dismissal (never looked up), changes nothing.
        emit f.notifications->actionInvoked(*id + 100, QStringLiteral("default"));
        emit f.notifications->actionInvoked(*id, QStringLiteral("other"));
        QTRY_COMPARE(handled.count(), 1);
        QCOMPARE(opened.count(), 0);
        QCOMPARE(route(f), QStringLiteral("overview"));
        emit f.notifications->actionInvoked(*id, QStringLiteral("review"));
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(route(f), QStringLiteral("cleanup"));
        f.model->setRouteId("history");
        emit f.notifications->actionInvoked(*id, QStringLiteral("default"));
        QTRY_COMPARE(opened.count(), 2);
        QCOMPARE(route(f), QStringLiteral("cleanup"));
    }

    // Nothing moves in a window left alone, so it draws nothing: no animation runs unseen, and a text field
    // with the focus stops blinking its cursor a while after the last key, as the desktop's fields do.
    void anIdleWindowDrawsNoFrames_data() {
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("rescan");
        QTest::addColumn<bool>("typing");
        QTest::addRow("the welcome") << false << false << false;
        QTest::addRow("a report") << true << false << false;
        QTest::addRow("after a rescan") << true << true << false;
        QTest::addRow("Help's search focused") << true << false << true;
    }
    void anIdleWindowDrawsNoFrames() {
        QFETCH(bool, report);
        QFETCH(bool, rescan);
        QFETCH(bool, typing);
        WindowFixture f;
        if (report) QVERIFY(f.saveReport());
        QVERIFY(f.open());
        if (report) QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        if (rescan) {
            f.model->scanner()->scan();
            QTRY_VERIFY_WITH_TIMEOUT(!f.model->scanner()->isScanning(), 30'000);
            QTRY_COMPARE(f.find<QQuickItem>("bannerHost")->height(), 0.0);
            // What the scan's end sets going: the journal's read and the tools' inventories read again, and
            // the 3D city's warm-up, held back while the scan drew its progress, which draws once the window
            // stands still (on a busy machine that came after two quiet seconds, and drew in the count).
            QVERIFY(waitForAnswers({f.model.get(), f.model->scanner(), f.model->trash(), f.model->tools()}));
            QTRY_VERIFY_WITH_TIMEOUT(warmedUp(f.window), kTryTimeout);
        }
        if (typing) {
            // F1 opens Help with its search taking the typing.
            // Once the window's content has faded in.
            QTRY_COMPARE(f.find<QObject>("content")->property("opacity").toDouble(), 1.0);
            f.key(Qt::Key_F1);
            QTRY_VERIFY(f.window->activeFocusItem() &&
                        Shell::instance()->isTextInput(f.window->activeFocusItem()));
            f.key(Qt::Key_T);
            QTRY_COMPARE(f.window->activeFocusItem()->property("text").toString(), QStringLiteral("t"));
        }
        // The splash's cross-fade, the springs and late loads (history, icons) settle first.
        QStringList dirtied;
        const int frames = framesOnceSettled(f.window, &dirtied);
        QVERIFY2(frames <= 1, qPrintable(QStringLiteral("%1 frames in two idle seconds; dirtied: %2")
                                             .arg(frames)
                                             .arg(dirtied.join(QStringLiteral("; ")))));
        // The field still has the focus, its cursor shown.
        if (typing) QVERIFY(Shell::instance()->isTextInput(f.window->activeFocusItem()));
    }

    void updateChecksEndInADialog() {
        WindowFixture f;
        f.updateFeed = std::make_shared<FakeUpdateFeed>();
        QVERIFY(f.open());
        f.finishSplash();
        UpdateController* updates = f.model->updates();
        QVERIFY(updates->hasController());
        QTRY_VERIFY(f.visibleItem("updateRow"));
        const auto later = [&f] { f.clock->set(f.clock->now() + 61); };

        // A newer release: Return opens its page.
        f.updateFeed->offer("9.9", "999999");
        updates->checkNow();
        QTRY_VERIFY(popupShown(f, "updateOffer"));
        QCOMPARE(f.find<QObject>("updateOffer")->property("title").toString(),
                 UpdateController::offerTitle(QStringLiteral("9.9")));
        f.key(Qt::Key_Return);
        QTRY_VERIFY(!popupShown(f, "updateOffer"));
        QCOMPARE(f.desktop->opened.size(), size_t(1));
        QCOMPARE(f.desktop->opened.front(), QUrl(QStringLiteral("https://example.org/releases/9.9")));
        QCOMPARE(updates->availableText(), QStringLiteral("9.9"));
        // Escape leaves it for later: still known, nothing opened.
        updates->checkNow();
        QTRY_VERIFY(popupShown(f, "updateOffer"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!popupShown(f, "updateOffer"));
        QCOMPARE(f.desktop->opened.size(), size_t(1));
        QCOMPARE(updates->availableText(), QStringLiteral("9.9"));
        // Skip This Version forgets it.
        updates->checkNow();
        QTRY_VERIFY(popupShown(f, "updateOffer"));
        QQuickItem* skip = f.visibleItem("alternativeButton");
        QVERIFY(skip);
        click(f, skip);
        QTRY_VERIFY(!popupShown(f, "updateOffer"));
        QCOMPARE(updates->availableText(), QString());

        // A failed check says why.
        later();
        f.updateFeed->fail(QStringLiteral("the network is unreachable"));
        updates->checkNow();
        QTRY_VERIFY(popupShown(f, "updateFailed"));
        QQuickItem* message = f.visibleItem("message");
        QVERIFY(message);
        QVERIFY(message->property("text").toString().contains("the network is unreachable"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!popupShown(f, "updateFailed"));

        // Nothing newer: "You're up to date!", closed by Return.
        later();
        f.updateFeed->offer("0.1", "0");
        updates->checkNow();
        QTRY_VERIFY(popupShown(f, "upToDate"));
        QCOMPARE(f.find<QObject>("upToDate")->property("title").toString(),
                 QStringLiteral("You're up to date!"));
        QVERIFY(f.visibleItem("message")->property("text").toString().endsWith(
            QLatin1String(" is currently the newest version available.")));
        f.key(Qt::Key_Return);
        QTRY_VERIFY(!popupShown(f, "upToDate"));
    }

    void withoutAFeedNoUpdateControlShows() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        QVERIFY(!f.model->updates()->hasController());
        QTRY_VERIFY(f.visibleItem("profileCard"));
        QVERIFY(!f.visibleItem("updateRow"));
        QVERIFY(!f.commandEnabled("checkForUpdates"));
        auto* card = f.visibleItem("profileCard");
        QMetaObject::invokeMethod(card->findChild<QObject*>("menu"), "open");
        QTRY_VERIFY(f.visibleItem("settings"));
        QVERIFY(!f.visibleItem("update"));
        f.key(Qt::Key_Escape);
        // With a feed, the row and the card's entry are there.
        WindowFixture g;
        g.updateFeed = std::make_shared<FakeUpdateFeed>();
        QVERIFY(g.open());
        g.finishSplash();
        QTRY_VERIFY(g.visibleItem("updateRow"));
        QTRY_VERIFY(g.visibleItem("profileCard"));
        QMetaObject::invokeMethod(g.visibleItem("profileCard")->findChild<QObject*>("menu"), "open");
        QTRY_VERIFY(g.visibleItem("update"));
    }

    void theProfilePhotoReachesTheCard() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        QQuickItem* card = nullptr;
        QTRY_VERIFY((card = f.visibleItem("profileCard")));
        auto* photo = card->findChild<QQuickItem*>("photo");
        QVERIFY(photo);
        QVERIFY(!photo->property("ready").toBool());
        QImage red(96, 64, QImage::Format_RGB32);
        red.fill(QColor(220, 20, 20));
        f.model->profile()->setPhoto(red);
        QTRY_VERIFY(photo->property("ready").toBool());
        QTRY_VERIFY([&] {
            const QPoint centre =
                photo->mapToScene(QPointF(photo->width() / 2, photo->height() / 2)).toPoint();
            const QColor pixel = f.window->grabWindow().pixelColor(centre * f.window->devicePixelRatio());
            return pixel.red() > 180 && pixel.green() < 80 && pixel.blue() < 80;
        }());
        // Taken away, the initials come back.
        f.model->profile()->setPhoto(QImage());
        QTRY_VERIFY(!photo->property("ready").toBool());
    }

    void aboutAndSettingsAnswerTheirKeys() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        // About.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QMetaObject::invokeMethod(f.command("about"), "trigger");
            QTRY_VERIFY(popupShown(f, "about"));
            f.key(key);
            QTRY_VERIFY(!popupShown(f, "about"));
        }
        // Settings: Escape and Ctrl+W close it, Ctrl+Q quits from it.
        QObject::disconnect(f.engine.get(), &QQmlEngine::quit, nullptr, nullptr);
        QSignalSpy quit(f.engine.get(), &QQmlEngine::quit);
        const std::pair<Qt::Key, Qt::KeyboardModifiers> closers[] = {{Qt::Key_Escape, Qt::NoModifier},
                                                                     {Qt::Key_W, Qt::ControlModifier}};
        for (const auto& [key, modifiers] : closers) {
            f.key(Qt::Key_Comma, Qt::ControlModifier);
            QWindow* settings = nullptr;
            QTRY_VERIFY((settings = shownWindow("settings")));
            QVERIFY(QTest::qWaitForWindowActive(settings, kTryTimeout));
            QTest::keyClick(settings, key, modifiers);
            QTRY_VERIFY(!settings->isVisible());
            QVERIFY(f.window->isVisible());
        }
        f.key(Qt::Key_Comma, Qt::ControlModifier);
        QWindow* settings = nullptr;
        QTRY_VERIFY((settings = shownWindow("settings")));
        QVERIFY(QTest::qWaitForWindowActive(settings, kTryTimeout));
        QTest::keyClick(settings, Qt::Key_Q, Qt::ControlModifier);
        QTRY_COMPARE(quit.count(), 1);
        settings->close();
    }

    void theMenusFromTheKeyboard() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        QCOMPARE(Shell::instance()->menuTitle("edit"), QStringLiteral("&Edit"));
        // Each title shows its letter underlined, as Help's page of keys says: ink from the baseline down
        // within the first letter (none of the titles' letters reaches below it).
        for (const char* menu : {"file", "edit", "view", "help"}) {
            auto* title = f.find<QQuickItem>(QStringLiteral("menuTitle.menu.") + QLatin1String(menu));
            QVERIFY2(title, menu);
            auto* label = title->property("contentItem").value<QQuickItem*>();
            QVERIFY2(label, menu);
            QSharedPointer<QQuickItemGrabResult> grab = label->grabToImage();
            QVERIFY(grab);
            QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
            QVERIFY(ready.wait(kTryTimeout));
            const QImage image = grab->image();
            const qreal scale = image.height() / label->height();
            const QFontMetricsF metrics(label->property("font").value<QFont>());
            const QString letter =
                Shell::instance()->withoutMnemonic(Shell::instance()->menuTitle(menu)).left(1);
            const int below = int(std::floor(label->baselineOffset() * scale));
            const int bottom =
                std::min(image.height(), int((label->baselineOffset() + metrics.descent()) * scale) + 1);
            const qreal left = label->property("leftPadding").toReal();
            // Ink: far from the colour of the corner, where nothing is drawn.
            const QColor ground = image.pixelColor(0, 0);
            const auto far = [&](const QColor& colour) {
                return std::abs(colour.alpha() - ground.alpha()) + std::abs(colour.red() - ground.red()) +
                           std::abs(colour.green() - ground.green()) +
                           std::abs(colour.blue() - ground.blue()) >
                       160;
            };
            bool ink = false;
            for (int y = below; y < bottom && !ink; ++y)
                for (int x = int(left * scale); x < int((left + metrics.horizontalAdvance(letter)) * scale);
                     ++x)
                    if (far(image.pixelColor(x, y))) ink = true;
            QVERIFY2(ink, menu);
        }
        // Each title's mnemonic opens its menu; Escape closes it.
        const std::pair<Qt::Key, const char*> mnemonics[] = {{Qt::Key_F, "menu.file"},
                                                             {Qt::Key_E, "menu.edit"},
                                                             {Qt::Key_V, "menu.view"},
                                                             {Qt::Key_H, "menu.help"}};
        for (const auto& [key, menu] : mnemonics) {
            f.key(key, Qt::AltModifier);
            QTRY_VERIFY2(popupShown(f, menu), menu);
            f.key(Qt::Key_Escape);
            QTRY_VERIFY2(!popupShown(f, menu), menu);
        }
        // F10 opens the menu bar at its first menu.
        f.key(Qt::Key_F10);
        QTRY_VERIFY(popupShown(f, "menu.file"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!popupShown(f, "menu.file"));
        // After Escape, one click on another title opens its menu.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        click(f, f.find<QQuickItem>("menuTitle.menu.file"));
        QTRY_VERIFY(popupShown(f, "menu.file"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!popupShown(f, "menu.file"));
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        click(f, f.find<QQuickItem>("menuTitle.menu.edit"));
        QTRY_VERIFY(popupShown(f, "menu.edit"));
        f.key(Qt::Key_Escape);
    }

    // An item of an open menu by its mnemonic's letter: Help's What's New opens its page.
    void menuItemsByTheirMnemonics() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();

        f.key(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(popupShown(f, "menu.help"));
        QQuickItem* item = nullptr;
        for (QQuickItem* candidate : f.find<QObject>("menu.help")->findChildren<QQuickItem*>()) {
            QObject* action = candidate->property("action").value<QObject*>();
            if (action && action->objectName() == QLatin1String("command.route.whatsNew")) item = candidate;
        }
        QVERIFY(item);
        const QString text = item->property("text").toString();
        QCOMPARE(Shell::instance()->withoutMnemonic(text), Shell::instance()->routeTitle("whatsNew"));
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(text));
        f.key(Qt::Key(mnemonic[0].key()));
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("whatsNew"));
        QTRY_VERIFY(!popupShown(f, "menu.help"));
    }

    // Ctrl+F gives the page's search field the focus where the page has one; F1 opens Help with its search
    // taking the typing.
    void ctrlFAndF1FindTheSearch() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        auto focusName = [&] {
            QQuickItem* focus = f.window->activeFocusItem();
            return focus ? focus->objectName() : QString();
        };

        f.model->setRouteId(QStringLiteral("cleanup"));
        QTRY_VERIFY(f.visibleItem("cleanup.search"));
        f.key(Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(focusName(), QStringLiteral("cleanup.search"));
        f.key(Qt::Key_N);
        QTRY_COMPARE(f.find<QObject>("cleanup.search")->property("text").toString(), QStringLiteral("n"));

        // A page without a search: the focus stays where it is.
        f.model->setRouteId(QStringLiteral("history"));
        QTRY_VERIFY(f.visibleItem("page.history"));
        // The change of page has put the focus on the page's heading.
        QTRY_COMPARE(focusName(), QStringLiteral("title"));
        QQuickItem* before = f.window->activeFocusItem();
        // The search would take the focus within the key press.
        f.key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f.window->activeFocusItem(), before);

        f.key(Qt::Key_F1);
        QTRY_COMPARE(f.model->routeId(), QStringLiteral("help"));
        QTRY_COMPARE(focusName(), QStringLiteral("helpSearch"));
        f.key(Qt::Key_T);
        QTRY_COMPARE(f.find<QObject>("helpSearch")->property("text").toString(), QStringLiteral("t"));
    }

    // The sidebar is one stop of Tab: the row of the page shown takes the focus, and the arrows (Home, End)
    // choose the next page.
    void theSidebarFromTheKeyboard() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        QQuickItem* list = f.find<QQuickItem>("pageList");
        QVERIFY(list);
        QTRY_VERIFY(f.visibleItem("toolbarScan"));
        for (int i = 0; i < 10 && !list->hasActiveFocus(); ++i) f.key(Qt::Key_Tab);
        QVERIFY(list->hasActiveFocus());
        QCOMPARE(f.window->activeFocusItem()->objectName(), QStringLiteral("row.overview"));

        f.key(Qt::Key_Down);
        QCOMPARE(f.model->routeId(), QStringLiteral("cleanup"));
        QTRY_COMPARE(f.window->activeFocusItem()->objectName(), QStringLiteral("row.cleanup"));
        f.key(Qt::Key_End);
        QCOMPARE(f.model->routeId(), QStringLiteral("whatsNew"));
        f.key(Qt::Key_Up);
        QCOMPARE(f.model->routeId(), QStringLiteral("help"));
        f.key(Qt::Key_Home);
        QCOMPARE(f.model->routeId(), QStringLiteral("overview"));

        // Tab leaves the list at once, and no other row stops it.
        f.key(Qt::Key_Tab);
        QVERIFY(!list->hasActiveFocus());
    }

    // Tab walks the sidebar, then the toolbar, then the page, and shows where it is.
    void tabWalksSidebarToolbarPage() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        QTRY_VERIFY(f.visibleItem("toolbarScan"));
        QQuickItem* sidebar = f.find<QQuickItem>("sidebar");
        QQuickItem* toolbar = f.find<QQuickItem>("toolbar");
        QStringList order;
        QQuickItem* first = nullptr;
        for (int i = 0; i < 40; ++i) {
            f.key(Qt::Key_Tab);
            QQuickItem* focused = f.window->activeFocusItem();
            QVERIFY(focused);
            if (focused == first) break;
            if (!first) first = focused;
            const QString where = sidebar->isAncestorOf(focused)   ? QStringLiteral("sidebar")
                                  : toolbar->isAncestorOf(focused) ? QStringLiteral("toolbar")
                                                                   : QStringLiteral("page");
            if (order.isEmpty() || order.last() != where) order << where;
            // The control with the focus shows its ring.
            bool ring = false;
            for (QQuickItem* item : focused->findChildren<QQuickItem*>()) {
                if (item->inherits("QQuickRectangle") && item->property("shown").toBool() &&
                    item->isVisible())
                    ring = true;
            }
            QVERIFY2(ring, qPrintable(focused->objectName()));
        }
        QCOMPARE(order.mid(0, 2), (QStringList{"sidebar", "toolbar"}));
        QVERIFY(!order.mid(2).contains(QStringLiteral("sidebar")));
    }

    void theSidebarScrollsWhenItsRowsDoNotFit() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        f.model->trash()->trash({{f.home + "/Documents/notes.txt", 5000}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(f.visibleItem("trashNote"));
        f.window->resize(980, 640);
        auto* pages = f.find<QQuickItem>("pages");
        QTRY_COMPARE(f.window->height(), 640);
        QTRY_VERIFY(pages->property("overflows").toBool());
        QVERIFY(pages->height() >= 90);
        // The bar is in sight, and scrolling brings the last rows into view.
        auto* flick = qobject_cast<QQuickItem*>(pages->property("contentItem").value<QObject*>());
        QVERIFY(flick);
        QQuickItem* scrollBar = nullptr;
        for (QQuickItem* child : pages->childItems())
            if (child->inherits("QQuickScrollBar") && child->property("orientation").toInt() == Qt::Vertical)
                scrollBar = child;
        QVERIFY(scrollBar);
        QVERIFY(scrollBar->isVisible());
        QCOMPARE(scrollBar->property("policy").toInt(), 2 /* AlwaysOn */);
        QVERIFY(scrollBar->width() > 0 && scrollBar->opacity() > 0);
        QQuickItem* whatsNew = f.find<QQuickItem>("row.whatsNew");
        QQuickItem* help = f.find<QQuickItem>("row.help");
        QVERIFY(!inSight(whatsNew, pages));
        flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
        QTRY_VERIFY(inSight(whatsNew, pages));
        QVERIFY(inSight(help, pages));
        // At the first size without the note every row fits and no bar shows.
        WindowFixture g;
        QVERIFY(g.saveReport());
        QVERIFY(g.open());
        QTRY_VERIFY(g.model->scanner()->hasReport());
        g.finishSplash();
        QTRY_VERIFY(!g.find<QQuickItem>("pages")->property("overflows").toBool());
    }

    // The row of the page shown stays in sight: when the Trash note takes room under the list, at the least
    // size, and when another page is shown.
    void theSidebarKeepsTheShownPagesRowInSight() {
        WindowFixture f;
        QVERIFY(f.saveReport());
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        f.finishSplash();
        auto* pages = f.find<QQuickItem>("pages");
        f.model->setRouteId(QStringLiteral("whatsNew"));
        QQuickItem* whatsNew = f.find<QQuickItem>("row.whatsNew");
        QTRY_VERIFY(inSight(whatsNew, pages));
        f.model->trash()->trash({{f.home + "/Documents/notes.txt", 5000}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(f.visibleItem("trashNote"));
        QTRY_VERIFY(inSight(whatsNew, pages));
        f.window->resize(980, 640);
        QTRY_COMPARE(f.window->height(), 640);
        QTRY_VERIFY(inSight(whatsNew, pages));
        f.model->setRouteId(QStringLiteral("overview"));
        QTRY_VERIFY(inSight(f.visibleItem("row.overview"), pages));
        f.model->setRouteId(QStringLiteral("help"));
        QTRY_VERIFY(inSight(f.visibleItem("row.help"), pages));
    }

    // The Edit menu's Cut, Copy, Paste and Select All act on the focused text field, also from the open menu.
    void theEditMenuEditsTheFocusedField() {
        WindowFixture f;
        QVERIFY(f.open());
        f.finishSplash();
        for (const char* id : {"cut", "copy", "paste", "selectAll"}) QVERIFY2(!f.commandEnabled(id), id);
        QQmlComponent component(f.engine.get());
        component.setData("import QtQuick.Controls\nTextField { width: 200; text: \"hello\" }", QUrl());
        std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY(field);
        field->setParentItem(f.window->contentItem());
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        QTRY_VERIFY(f.commandEnabled("selectAll"));
        QVERIFY(!f.commandEnabled("copy"));
        // Opening the Edit menu takes the focus; its items still act on the field.
        f.key(Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(popupShown(f, "menu.edit"));
        QVERIFY(f.commandEnabled("selectAll"));
        QMetaObject::invokeMethod(f.command("selectAll"), "trigger");
        QCOMPARE(field->property("selectedText").toString(), QStringLiteral("hello"));
        QTRY_VERIFY(f.commandEnabled("copy"));
        QMetaObject::invokeMethod(f.command("cut"), "trigger");
        QCOMPARE(field->property("text").toString(), QString());
        QMetaObject::invokeMethod(f.command("paste"), "trigger");
        QMetaObject::invokeMethod(f.command("paste"), "trigger");
        QCOMPARE(field->property("text").toString(), QStringLiteral("hellohello"));
        // The field keeps the focus once the menu is gone.
        QTRY_VERIFY(!popupShown(f, "menu.edit"));
        QTRY_VERIFY(field->hasActiveFocus());
    }

    void closingTheLastWindowQuitsUnlessTheTrayKeepsItReachable_data() {
        QTest::addColumn<bool>("showMenuBar");
        QTest::addColumn<bool>("trayShown");
        QTest::addColumn<bool>("quits");
        QTest::addRow("tray extra on, a tray") << true << true << false;
        QTest::addRow("tray extra on, no tray") << true << false << true;
        QTest::addRow("tray extra off") << false << true << true;
        QTest::addRow("neither") << false << false << true;
    }
    void closingTheLastWindowQuitsUnlessTheTrayKeepsItReachable() {
        QFETCH(bool, showMenuBar);
        QFETCH(bool, trayShown);
        QFETCH(bool, quits);
        QCOMPARE(AppDelegate::quitsAfterLastWindow(showMenuBar, trayShown), quits);
    }
    void withoutATrayTheApplicationQuits() {
        WindowFixture f;
        QVERIFY(f.open());
        AppDelegate delegate(f.notifications, QString(), f.desktop);
        delegate.setModel(f.model.get());
        f.model->setShowMenuBar(true);
        // What the bus says about a tray has come in.
        QVERIFY(waitForAnswers<QDBusPendingCallWatcher>({&delegate.tray()}));
        if (delegate.tray().available()) QSKIP("this desktop has a tray");
        QVERIFY(!delegate.tray().isShown());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QVERIFY(!Shell::instance()->trayAvailable());
    }
};

CORVALEN_APP_TEST(MainWindowTest)
}  // namespace main_window_test

#include "main_window_test.moc"

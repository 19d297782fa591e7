// The real application, a process of its own over the page fixture's data, driven through the
// accessibility bus (AT-SPI) the way a screen reader drives it: every page opens from its sidebar row's
// action, the Overview and System Data read what they show, and on Cleanup the npm cache's tick is a check
// box that Space checks, "Move 1 to Trash" and its confirmation move it to the Trash, the outcome is
// announced once, and Undo puts it back and says so once (accessibility_bus.py does the driving). From the
// keyboard, every change of page is heard as a change of focus onto the new page, Tab goes on from the
// page's heading into the page, and a confirmation takes the focus inside it and gives it back as it
// closes. The welcome starts on its Scan button, and a scan is heard as it starts and as it ends, the focus
// then on the Overview.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QtTest>

#include "pages/apps_home.h"
#include "pages/duplicates_home.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/settings_writer.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace accessibility_bus_window_test {

// Ends a process this test started, and waits for it.
struct Started {
    QProcess process;
    ~Started() {
        if (process.state() == QProcess::NotRunning) return;
        process.terminate();
        if (!process.waitForFinished(10'000)) {
            process.kill();
            process.waitForFinished(10'000);
        }
    }
};

// Copies for Duplicates in "Documents/Copies", four sets: the page's usual two, one of three names that are
// not UTF-8 (two of them shown alike), and a small pair last; the page searches that folder from 1 MB.
void addSets(PageFixture& f) {
    addCopies(f);
    const auto copy = [&](const std::string& name, char fill, size_t size, double days) {
        const std::string relative = std::string(kCopiesFolder) + "/" + name;
        writeFile(f.path(relative), std::string(size, fill));
        f.setAge(relative, days);
    };
    copy("r\xe9sum\xe9-big.bin", 'd', 1'300'000, 80);
    copy("x\xff.bin", 'd', 1'300'000, 40);
    copy("x\xfe.bin", 'd', 1'300'000, 20);
    copy("song.flac", 'e', 1'100'000, 70);
    copy("song copy.flac", 'e', 1'100'000, 10);
    Preferences().setValue(QStringLiteral("duplicates.folder"), f.qpath(kCopiesFolder));
    Preferences().setValue(QStringLiteral("duplicates.minimumMB"), 1);
    flushSettings();
}

// Runs accessibility_bus.py with `arguments` against the application over `f`, on an accessibility bus of
// its own, and checks that it succeeds.
void drive(PageFixture& f, const QStringList& arguments, const QProcessEnvironment& extra = {}) {
    const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString script = QFINDTESTDATA("accessibility_bus.py");
    QVERIFY2(QFileInfo::exists(launcher), "at-spi2-core is not installed");
    QVERIFY(!script.isEmpty());

    // The session's accessibility bus, as the desktop starts it. The application and the driver find it
    // through the name the launcher owns on the session bus, which it takes a while after it started.
    const QString busName = QStringLiteral("org.a11y.Bus");
    QDBusConnectionInterface* session = QDBusConnection::sessionBus().interface();
    QVERIFY2(session, "no session bus");
    // The launcher of a test before has let go of the name (the session bus learns it a moment after).
    QTRY_VERIFY_WITH_TIMEOUT(!session->isServiceRegistered(busName).value(), 30'000);
    Started bus;
    bus.process.setProcessChannelMode(QProcess::ForwardedChannels);
    bus.process.start(launcher, {QStringLiteral("--launch-immediately")});
    QVERIFY(bus.process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        session->isServiceRegistered(busName).value() || bus.process.state() == QProcess::NotRunning, 60'000);
    QVERIFY2(bus.process.state() == QProcess::Running, "at-spi-bus-launcher ended");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(f.home));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(f.tmp / "data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), f.settings.user());
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(extra);

    Started app;
    app.process.setProcessEnvironment(environment);
    app.process.setProcessChannelMode(QProcess::ForwardedChannels);
    app.process.start(QStringLiteral(CORVALEN_APP_PATH), {QStringLiteral("--route")});
    QVERIFY(app.process.waitForStarted());

    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.setProcessChannelMode(QProcess::MergedChannels);
    driver.start(python, QStringList{script} + arguments);
    QVERIFY(driver.waitForStarted());
    const bool finished = driver.waitForFinished(5 * 60'000);
    const QString output = QString::fromUtf8(driver.readAll());
    qInfo().noquote() << output;
    QVERIFY2(finished, "the driver did not finish");
    QVERIFY2(driver.exitCode() == 0, qPrintable(output));
}

class AccessibilityBusWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void aScreenReaderReadsThePagesAndMovesATickedSuggestionAndBack() {
        PageFixture f;
        drive(f, {f.qpath(PageFixture::kNpmCache)});
        if (QTest::currentTestFailed()) return;
        QVERIFY(QFileInfo::exists(f.qpath(PageFixture::kNpmCache)));
    }

    // On Duplicates, driven from the keyboard: Space on a copy's "Keep this copy" leaves the focus on it,
    // told as checked; a middle set's extras removed leave it on the set now in its place; names that are not
    // UTF-8 read as the window shows them, each told apart.
    void aScreenReaderKeepsItsPlaceOnDuplicates_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a keeper chosen") << QStringList{QStringLiteral("--keeper-by-keyboard")};
        QTest::newRow("a middle set's extras removed") << QStringList{QStringLiteral("--remove-middle-set")};
        const QString copies = QStringLiteral("~/") + QLatin1String(kCopiesFolder);
        QTest::newRow("names that are not UTF-8") << QStringList{
            QStringLiteral("--names-not-utf8"), copies + QStringLiteral("/r\\xe9sum\\xe9-big.bin"),
            copies + QStringLiteral("/x\\xff.bin"), copies + QStringLiteral("/x\\xfe.bin")};
    }
    void aScreenReaderKeepsItsPlaceOnDuplicates() {
        QFETCH(QStringList, arguments);
        PageFixture::Options options;
        options.home = addSets;
        PageFixture f(options);
        drive(f, arguments);
    }

    // On Duplicates from the keyboard: a search (Find Duplicates, Look again, and one of another scope) is
    // heard as it ends with what it found, and the focus stays on its button; another scope chosen shows it
    // is not searched yet, without the result of the one before. "Remove extras" reads with the copy that
    // stays, its confirmation with the copies that go, and no nameless control takes the focus after it.
    void aScreenReaderHearsWhatDuplicatesFindsAndRemoves_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a search") << QStringList{QStringLiteral("--duplicates-search")};
        QTest::newRow("a removal") << QStringList{QStringLiteral("--duplicates-removal")};
    }
    void aScreenReaderHearsWhatDuplicatesFindsAndRemoves() {
        QFETCH(QStringList, arguments);
        PageFixture::Options options;
        options.home = addSets;
        PageFixture f(options);
        drive(f, arguments);
    }

    // Large Files from Ctrl+4: the row read is the current one, which Delete asks about at once and Down
    // leaves for the next.
    void theRowReadAfterCtrl4IsTheOneDeleteTakes() {
        PageFixture f;
        drive(f, {QStringLiteral("--large-files-after-shortcut")});
        if (QTest::currentTestFailed()) return;
        QVERIFY(QFileInfo::exists(f.qpath(PageFixture::kNpmCache)));
    }

    // Cleanup filtered to one suggestion, moved: the focus is in no text field, and Ctrl+Z undoes the move;
    // in a field with nothing of its own to undo Ctrl+Z undoes the last move too.
    void ctrlZAfterAMoveOnAFilteredCleanupUndoesIt() {
        PageFixture f;
        drive(f, {QStringLiteral("--cleanup-undo-filtered"), QStringLiteral("npm"),
                  f.qpath(PageFixture::kNpmCache)});
        if (QTest::currentTestFailed()) return;
        QVERIFY(QFileInfo::exists(f.qpath(PageFixture::kNpmCache)));
    }

    // On Cleanup, a suggestion ticked with Space and moved from the bar, confirmed: the focus lands on the
    // row now in the moved one's place, not on Recently moved's Undo.
    void aConfirmedMoveOnCleanupLeavesTheFocusOnTheList() {
        PageFixture f;
        drive(f, {QStringLiteral("--cleanup-move-focus")});
    }

    // On Cleanup, a suggestion ticked and the bar's Clear pressed with Space: the bar goes with the button,
    // and the focus lands on a control of the page, from which Tab goes on (not from the sidebar).
    void theFocusStaysInThePageWhenTheBarGoes() {
        PageFixture f;
        drive(f, {QStringLiteral("--cleanup-clear-focus")});
    }

    // Two projects whose names are not UTF-8 and show alike, each with its dependencies (a suggestion on
    // Cleanup, a large file on Large Files): each reads as the window shows it with its odd byte told apart,
    // never as U+FFFD.
    void aScreenReaderTellsNamesShownAlikeApart() {
        PageFixture f(PageFixture::Options::withProjects({"code/two\xFE", "code/two\xFD"}));
        drive(f, {QStringLiteral("--paths-not-utf8"), QStringLiteral("two"), QStringLiteral("two\\xfe"),
                  QStringLiteral("two\\xfd")});
    }

    // Six page changes in a row from their shortcuts are each heard on an object of the new page (not one
    // heading renamed); the arrows in the sidebar are heard on its rows and keep the focus there; Tab goes on
    // from the heading into the page and Shift+Tab back; Cleanup's and Large Files' confirmations take the
    // focus inside, keep Tab inside and give it back.
    void aScreenReaderHearsEveryPageChangeAndEveryConfirmation() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) { apps_home::addTessel(f.home); };
        PageFixture f(options);
        drive(f, {QStringLiteral("--keyboard")});
        if (QTest::currentTestFailed()) return;
        // Nothing was moved: each confirmation was cancelled.
        QVERIFY(QFileInfo::exists(f.qpath(PageFixture::kNpmCache)));
    }

    // Before the first report the welcome has the focus on its Scan button; the scan is heard as it starts
    // and as it ends, each once and in its own words, and the focus then lands on the Overview's heading.
    void aScreenReaderHearsTheFirstScan() {
        PageFixture::Options options;
        options.data = false;
        PageFixture f(options);
        QProcessEnvironment scan;
        scan.insert(QStringLiteral("CORVALEN_TEST_SCAN_ROOT"), QString::fromStdString(f.home));
        drive(f, {QStringLiteral("--first-scan")}, scan);
    }
};

// Settings, Help, menus, the toast, the Disk Map and the uninstall sheet from the keyboard: every choice,
// topic, menu item and row the keys reach is told, and the results a reader that runs behind gets to late.
class AccessibilityBusKeysWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Settings opens on its first control, the schedule's list, read with the state shown beside it (no
    // systemd user session here); each option of an open list is told as the arrows reach it, and a
    // stepper's new value as it changes.
    void aScreenReaderHearsEveryChoiceInSettings() {
        PageFixture f;
        Preferences().setSchedule(Preferences::Schedule::daily);
        flushSettings();
        // A systemctl that finds no user manager.
        const QString bin = QString::fromStdString(f.tmp / "bin");
        QVERIFY(QDir().mkpath(bin));
        writeFile(f.tmp / "bin/systemctl", "#!/bin/sh\necho offline\nexit 1\n");
        QVERIFY(QFile::setPermissions(bin + QStringLiteral("/systemctl"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment path;
        path.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        drive(f,
              {QStringLiteral("--settings"), QStringLiteral("Scheduled scans need a systemd user session")},
              path);
    }

    // Tab onto Help's topics tells the topic shown; Down and Up tell each topic reached, whose article reads.
    void aScreenReaderHearsHelpsTopics() {
        PageFixture f;
        drive(f, {QStringLiteral("--help-topics")});
    }

    // The File menu and a Large Files row's menu open with their first item told.
    void aMenuOpensWithItsFirstItemTold() {
        PageFixture f;
        drive(f, {QStringLiteral("--menus")});
    }

    // F6 reaches the toast's buttons after a move, Escape and Dismiss give the focus back.
    void theToastIsReachedFromTheKeyboard() {
        PageFixture f;
        // The toast stays while the driver, slow on a loaded machine, looks for it and presses F6.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("CORVALEN_TEST_TOAST_SCALE"), QStringLiteral("30"));
        drive(f, {QStringLiteral("--toast"), f.qpath(PageFixture::kNpmCache)}, environment);
        if (QTest::currentTestFailed()) return;
        // Dismissed, not undone.
        QVERIFY(!QFileInfo::exists(f.qpath(PageFixture::kNpmCache)));
    }

    // A result is told after the focus moves that follow it, and still reads its words when read late.
    void aReaderThatRunsBehindHearsEachResult_data() {
        QTest::addColumn<bool>("scan");
        QTest::newRow("a move and its Undo") << false;
        QTest::newRow("the first scan") << true;
    }
    void aReaderThatRunsBehindHearsEachResult() {
        QFETCH(bool, scan);
        PageFixture::Options options;
        options.data = !scan;
        PageFixture f(options);
        QProcessEnvironment environment;
        if (!scan) {
            drive(f, {QStringLiteral("--late-reader"), f.qpath(PageFixture::kNpmCache)});
            return;
        }
        environment.insert(QStringLiteral("CORVALEN_TEST_SCAN_ROOT"), QString::fromStdString(f.home));
        drive(f, {QStringLiteral("--late-scan")}, environment);
    }

    // The Disk Map's list tells its current row, also after Return into a folder and as Down moves on; Tab
    // goes along the path in its order.
    void theDiskMapsRowsAndPathAreTold() {
        PageFixture f;
        drive(f, {QStringLiteral("--disk-map")});
    }

    // The uninstall sheet takes the focus onto Move to Trash each time it opens.
    void theUninstallSheetStartsOnTheSameButton() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) { apps_home::addTessel(f.home); };
        PageFixture f(options);
        drive(f, {QStringLiteral("--sheet-twice")});
    }
};

CORVALEN_APP_TEST(AccessibilityBusWindowTest)
CORVALEN_APP_TEST(AccessibilityBusKeysWindowTest)
}  // namespace accessibility_bus_window_test

#include "accessibility_bus_window_test.moc"

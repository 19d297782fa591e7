// The Settings window on screen: a schedule picked from the keyboard becomes systemd user units through a
// fake systemctl and turns the status row green, a refused one stays red; the window reads its state each
// time it opens; Tab reaches every control, each with a name; an alert that opens as a question closes keeps
// the focus.
#include <QtCore/private/qabstractanimation_p.h>
#include <QAccessible>
#include <QFile>
#include <QtTest/QtTest>

#include "actions/autopilot_settings.h"
#include "fixtures/temp_dir.h"
#include "notify/notification_settings.h"
#include "platform/systemctl.h"
#include "storage/scan_lock.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "support/settings_writer.h"
#include "views/language_choice.h"
#include "views/theme.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace settings_window_test {

// The first visible item of that name, through the item tree (the form is made by a Loader).
QQuickItem* itemBelow(QQuickItem* parent, const QString& name) {
    for (QQuickItem* child : parent->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* found = itemBelow(child, name)) return found;
    }
    return nullptr;
}
QQuickItem* itemIn(QQuickWindow* window, const QString& name) {
    return itemBelow(window->contentItem(), name);
}

// The Settings window over the open main window, shown and made active for the keys; null when it did not
// become active.
QQuickWindow* activeSettings(PageFixture& f) {
    QQuickWindow* settings = f.openSettings();
    if (!settings) return nullptr;
    settings->requestActivate();
    return QTest::qWaitForWindowActive(settings, kTryTimeout) ? settings : nullptr;
}

// The object name of what has the keyboard in `window`, for a failure's message.
QString focusedName(QQuickWindow* window) {
    return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QStringLiteral("nothing");
}

// This thread's animations stand still while it lives (their time no longer moves on), then go on from
// where they stood.
struct HeldAnimations {
    HeldAnimations() {
        QUnifiedTimer::instance()->setSlowdownFactor(0);
        QUnifiedTimer::instance()->setSlowModeEnabled(true);
    }
    ~HeldAnimations() { QUnifiedTimer::instance()->setSlowModeEnabled(false); }
    HeldAnimations(const HeldAnimations&) = delete;
    HeldAnimations& operator=(const HeldAnimations&) = delete;
};

// systemctl on PATH is the fake script, with its state and the unit folder in the fixture's temporary
// folder.
struct ScriptedSystemd {
    QString root;
    ScopedEnv path;

    explicit ScriptedSystemd(PageFixture& f)
        : root(QString::fromStdString(f.tmp / "systemd")), path("PATH", (f.tmp / "systemd/bin").c_str()) {
        makeDirs(f.tmp / "systemd/bin");
        makeDirs(f.tmp / "systemd/state");
        const QString script = root + QStringLiteral("/bin/systemctl");
        const QString source =
            QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../support/fake_systemctl");
        QFile::copy(source, script);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        f.changeServices = [units = unitFolder()](Services& services) {
            services.systemctl = std::make_shared<ProcessSystemctl>();
            services.userUnitFolder = units;
            services.appPath = QCoreApplication::applicationFilePath();
        };
    }
    QString unitFolder() const { return root + QStringLiteral("/config/systemd/user"); }
    bool enabled(const QString& unit) const {
        return QFileInfo(unitFolder() + QStringLiteral("/timers.target.wants/") + unit).isSymLink();
    }
    // One of the fake's switches ("fail-enable", ...).
    void set(const char* name, bool on = true) const {
        const QString file = root + QStringLiteral("/state/") + QLatin1String(name);
        if (on) {
            QFile(file).open(QIODevice::WriteOnly);
        } else {
            QFile::remove(file);
        }
    }
};

class SettingsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void pickingDailyRegistersTheTimer() {
        PageFixture f;
        ScriptedSystemd systemd(f);
        QVERIFY(f.open());
        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        QCOMPARE(settings->width(), 560);
        QVERIFY(!itemIn(settings, "scheduleStatus"));

        QQuickItem* picker = itemIn(settings, "schedulePicker");
        QVERIFY(picker);
        settings->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(settings, kTryTimeout));
        picker->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(settings, Qt::Key_Down);
        QCOMPARE(picker->property("displayText").toString(), QStringLiteral("Every day at 10:00"));

        QTRY_VERIFY(systemd.enabled(QStringLiteral("com.morvex.Corvalen.daily.timer")));
        for (const char* unit : {"com.morvex.Corvalen.daily.timer", "com.morvex.Corvalen.daily.service"})
            QVERIFY2(QFile::exists(systemd.unitFolder() + QLatin1Char('/') + QLatin1String(unit)), unit);
        QTRY_VERIFY(itemIn(settings, "scheduleStatus"));
        QQuickItem* text = itemBelow(itemIn(settings, "scheduleStatus"), QStringLiteral("text"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(),
                 QStringLiteral("Scheduled — runs in the background, even when Corvalen is closed."));
        QCOMPARE(text->property("color").value<QColor>(), Theme::instance()->green());
    }

    // Every status line of the window (Zadiridur without a schedule, no notification service, then the
    // schedule systemd refused), each time Settings opens: the harness fails the test on any warning of the
    // views on the way.
    void everyStatusLineOpensWithoutAWarning() {
        PageFixture f;
        ScriptedSystemd systemd(f);
        systemd.set("fail-enable");
        f.notifications->setAvailable(false);
        Preferences().setAutopilot(AutopilotSettings{true, 30});
        QVERIFY(f.open());
        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        QTRY_VERIFY(itemIn(settings, "autopilotWarning"));
        QTRY_VERIFY(itemIn(settings, "notificationService"));
        QVERIFY(PageFixture::waitForFrame(settings));
        settings->close();
        QTRY_VERIFY(!settings->isVisible());

        f.model->applySchedule(Preferences::Schedule::daily);
        QTRY_COMPARE(f.model->scheduleStateText(), QStringLiteral("failed"));
        settings = f.openSettings();
        QVERIFY(settings);
        QTRY_VERIFY(itemIn(settings, "scheduleStatus"));
        QVERIFY(PageFixture::waitForFrame(settings));
    }

    // Settings is made again each time it opens: a language chosen on Profile and a schedule put in force
    // elsewhere show, not what the window read the first time.
    void aWindowOpenedAgainReadsItsState() {
        PageFixture f;
        ScriptedSystemd systemd(f);
        QVERIFY(f.open());
        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        QQuickItem* language = itemIn(settings, "languagePicker");
        QVERIFY(language);
        QCOMPARE(language->property("displayText").toString(), QStringLiteral("System (Automatic)"));
        QCOMPARE(itemIn(settings, "schedulePicker")->property("displayText").toString(),
                 QStringLiteral("Off"));
        settings->close();
        QTRY_VERIFY(!settings->isVisible());

        LanguageChoice profile;
        profile.choose(Preferences::Language::de);
        flushSettings();
        f.model->applySchedule(Preferences::Schedule::weekly);
        QTRY_COMPARE(f.model->scheduleStateText(), QStringLiteral("active"));

        settings = f.openSettings();
        QVERIFY(settings);
        QTRY_VERIFY(itemIn(settings, "languagePicker"));
        QCOMPARE(itemIn(settings, "languagePicker")->property("displayText").toString(),
                 QStringLiteral("Deutsch"));
        QCOMPARE(itemIn(settings, "schedulePicker")->property("displayText").toString(),
                 QStringLiteral("Every Monday at 10:00"));
        QTRY_VERIFY(itemIn(settings, "scheduleStatus"));
    }

    // A schedule systemd refused stays a failure when Settings is opened again (systemd has no timer of
    // it), and picking it again is another try.
    void aFailedScheduleStaysVisible() {
        PageFixture f;
        ScriptedSystemd systemd(f);
        systemd.set("fail-enable");
        QVERIFY(f.open());
        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        const auto statusText = [&settings]() -> QString {
            QQuickItem* status = itemIn(settings, "scheduleStatus");
            QQuickItem* text = status ? itemBelow(status, QStringLiteral("text")) : nullptr;
            return text ? text->property("text").toString() : QString();
        };
        QQuickItem* picker = itemIn(settings, "schedulePicker");
        QVERIFY(picker);
        QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 1));
        QTRY_COMPARE(statusText(), QStringLiteral("Failed to enable unit: Access denied"));
        settings->close();
        QTRY_VERIFY(!settings->isVisible());

        settings = f.openSettings();
        QVERIFY(settings);
        QCOMPARE(itemIn(settings, "schedulePicker")->property("displayText").toString(),
                 QStringLiteral("Every day at 10:00"));
        QTRY_COMPARE(statusText(),
                     "Scheduled scans won't run: com.morvex.Corvalen.daily.timer is missing from " +
                         systemd.unitFolder() + ".");
        QQuickItem* text = itemBelow(itemIn(settings, "scheduleStatus"), QStringLiteral("text"));
        QCOMPARE(text->property("color").value<QColor>(), Theme::instance()->red());

        systemd.set("fail-enable", false);
        QMetaObject::invokeMethod(itemIn(settings, "schedulePicker"), "activated", Q_ARG(int, 1));
        QTRY_COMPARE(statusText(),
                     QStringLiteral("Scheduled — runs in the background, even when Corvalen is closed."));
        QVERIFY(systemd.enabled(QStringLiteral("com.morvex.Corvalen.daily.timer")));
    }

    // A stepper's button that a step takes to the end of its range turns disabled under the keyboard: the
    // other button takes the focus, so Space goes on working and a screen reader hears where it is. Each
    // button reads the value.
    void aStepperAtTheEndOfItsRangeHandsOverTheKeyboard_data() {
        QTest::addColumn<qint64>("gigabytes");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("value");
        QTest::newRow("raised to the top") << qint64(199) << "raise"
                                           << "lower"
                                           << "Safe cleanup reaches: 200 GB";
        QTest::newRow("lowered to the bottom") << qint64(3) << "lower"
                                               << "raise"
                                               << "Safe cleanup reaches: 2 GB";
    }
    void aStepperAtTheEndOfItsRangeHandsOverTheKeyboard() {
        QFETCH(qint64, gigabytes);
        QFETCH(QString, pressed);
        QFETCH(QString, other);
        QFETCH(QString, value);
        PageFixture f;
        Preferences preferences;
        NotificationSettings notes = preferences.notifications();
        notes.reclaimableBytes = gigabytes * 1'000'000'000;
        preferences.setNotifications(notes);
        flushSettings();
        QVERIFY(f.open());
        QQuickWindow* settings = activeSettings(f);
        QVERIFY(settings);
        QQuickItem* stepper = itemIn(settings, QStringLiteral("reclaimableStepper"));
        QVERIFY(stepper);
        QQuickItem* button = itemBelow(stepper, pressed);
        QQuickItem* then = itemBelow(stepper, other);
        QVERIFY(button && then);
        button->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasActiveFocus());
        QTest::keyClick(settings, Qt::Key_Space);
        QTRY_VERIFY(!button->isEnabled());
        QTRY_VERIFY2(then->hasActiveFocus(), qPrintable(focusedName(settings)));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(then);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Description), value);
    }

    // The question whose answer brings up an alert (Delete Scan Data refused while a scheduled scan holds
    // the scan folder): the alert that opened as the question faded out keeps the focus once the question
    // is gone, rather than losing it behind itself to the button the question was opened from.
    void anAlertOpenedAsTheQuestionClosesKeepsTheFocus() {
        PageFixture f;
        QVERIFY(f.open());
        QQuickWindow* settings = activeSettings(f);
        QVERIFY(settings);
        QQuickItem* button = itemIn(settings, QStringLiteral("deleteScanData"));
        QVERIFY(button);
        QTRY_VERIFY(button->isEnabled());
        button->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasActiveFocus());
        auto* question = settings->findChild<QObject*>(QStringLiteral("deleteConfirm"));
        auto* alert = settings->findChild<QObject*>(QStringLiteral("deleteProblem"));
        QVERIFY(question && alert);
        const auto focusedIn = [&](QObject* dialog, const char* button = "acceptButton") {
            QQuickItem* item = settings->activeFocusItem();
            auto* content = dialog->property("contentItem").value<QQuickItem*>();
            QQuickItem* popup = content ? content->parentItem() : nullptr;
            return item && popup && item->objectName() == QLatin1String(button) && popup->isAncestorOf(item);
        };
        QTest::keyClick(settings, Qt::Key_Space);
        // The question deletes: it opens on Cancel; Tab goes on to Delete Scan Data.
        QTRY_VERIFY(question->property("opened").toBool() && focusedIn(question, "rejectButton"));
        QTest::keyClick(settings, Qt::Key_Tab);
        QTRY_VERIFY(focusedIn(question));

        ScanLock held(f.store);
        {
            // The question fades out only once the alert is up.
            HeldAnimations still;
            QTest::keyClick(settings, Qt::Key_Return);
            QTRY_VERIFY(alert->property("visible").toBool() && focusedIn(alert));
            QVERIFY(question->property("visible").toBool());
        }
        QTRY_VERIFY(!question->property("visible").toBool());
        // What the question queued as it closed has run.
        bool ran = false;
        QMetaObject::invokeMethod(
            settings, [&ran] { ran = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(ran);
        QVERIFY2(focusedIn(alert), qPrintable(focusedName(settings)));
        QTest::keyClick(settings, Qt::Key_Escape);
        QTRY_VERIFY(!alert->property("visible").toBool());
    }

    // "Delete all scan data?" opens on Cancel: Return alone keeps everything. Deleting from its button then
    // says it is done, and so does the copy of the install command (neither shows it otherwise).
    void theDeleteQuestionOpensOnCancelAndDeletingSaysItIsDone() {
        PageFixture f;
        QVERIFY(f.open());
        QQuickWindow* settings = activeSettings(f);
        QVERIFY(settings);
        QQuickItem* button = itemIn(settings, QStringLiteral("deleteScanData"));
        auto* question = settings->findChild<QObject*>(QStringLiteral("deleteConfirm"));
        // Hidden until it tells something.
        auto* note = settings->findChild<QQuickItem*>(QStringLiteral("settingsNote"));
        QVERIFY(button && question && note);
        QTRY_VERIFY(button->isEnabled());
        const auto focused = [&] { return focusedName(settings); };
        // Opened from its button with Space: it opens on Cancel.
        const auto askFromTheButton = [&] {
            button->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(settings, Qt::Key_Space);
            QTRY_VERIFY(question->property("opened").toBool());
            QTRY_COMPARE(focused(), QStringLiteral("rejectButton"));
        };
        const auto noteSays = [&](const QString& words) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(note);
            return note->isVisible() && face && face->role() == QAccessible::Notification &&
                   face->text(QAccessible::Name) == words;
        };

        askFromTheButton();
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(settings, Qt::Key_Return);
        QTRY_VERIFY(!question->property("visible").toBool());
        QVERIFY(f.model->scanner()->report());
        QVERIFY(!noteSays(QStringLiteral("Scan data deleted")));

        askFromTheButton();
        if (QTest::currentTestFailed()) return;
        QTest::keyClick(settings, Qt::Key_Tab);
        QTRY_COMPARE(focused(), QStringLiteral("acceptButton"));
        QTest::keyClick(settings, Qt::Key_Return);
        QTRY_VERIFY(!f.model->scanner()->report());
        QTRY_VERIFY2(noteSays(QStringLiteral("Scan data deleted")),
                     qPrintable(note->property("message").toString()));

        // (Its row shows only where the command is installed: pressed as a reader presses it.)
        auto* copy = settings->findChild<QQuickItem*>(QStringLiteral("copyInstallCommand"));
        QVERIFY(copy);
        QVERIFY(QMetaObject::invokeMethod(copy, "clicked"));
        QTRY_VERIFY(noteSays(QStringLiteral("Copied")));
    }

    // Turning automatic cleaning on with no automatic scan: the warning that appears is told as it does, and
    // the switch reads what it would move now with the warning.
    void theWarningOfAutomaticCleaningIsToldAsItAppears() {
        PageFixture f;
        QVERIFY(f.open());
        QQuickWindow* settings = activeSettings(f);
        QVERIFY(settings);
        QQuickItem* toggle = itemIn(settings, QStringLiteral("autopilotToggle"));
        // Hidden while the switch is off.
        auto* spoken = settings->findChild<QQuickItem*>(QStringLiteral("spokenWarning"));
        auto* warning = settings->findChild<QQuickItem*>(QStringLiteral("autopilotWarning"));
        auto* preview = settings->findChild<QQuickItem*>(QStringLiteral("autopilotPreview"));
        QVERIFY(toggle && spoken && warning && preview);
        QVERIFY(!toggle->property("checked").toBool());
        QVERIFY(!spoken->isVisible());
        toggle->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(settings, Qt::Key_Space);
        QTRY_VERIFY(toggle->property("checked").toBool());
        QTRY_VERIFY(warning->isVisible());
        const QString words = warning->property("text").toString();
        QTRY_VERIFY(spoken->isVisible());
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(spoken);
        QVERIFY(told);
        QCOMPARE(told->role(), QAccessible::Notification);
        QCOMPARE(told->text(QAccessible::Name), words);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(toggle);
        QVERIFY(face);
        const QString description = face->text(QAccessible::Description);
        QVERIFY2(description.startsWith(QStringLiteral("Right now it would move ") +
                                        preview->property("text").toString()),
                 qPrintable(description));
        QVERIFY2(description.endsWith(words), qPrintable(description));
    }

    void tabReachesEveryControlWithAName() {
        PageFixture f;
        QVERIFY(f.open());
        QQuickWindow* settings = activeSettings(f);
        QVERIFY(settings);
        QStringList reached;
        QQuickItem* first = nullptr;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(settings, Qt::Key_Tab);
            QQuickItem* focused = settings->activeFocusItem();
            QVERIFY(focused);
            if (focused == first) break;
            if (!first) first = focused;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(focused->objectName()));
            reached << focused->objectName();
        }
        for (const char* name : {"schedulePicker", "autopilotToggle", "languagePicker", "notificationsToggle",
                                 "deleteScanData", "openHelp"})
            QVERIFY2(reached.contains(QLatin1String(name)), name);
        // The age picker is disabled while Zadiridur is off, and Tab passes it by.
        QVERIFY(!reached.contains(QStringLiteral("agePicker")));
    }
};

CORVALEN_APP_TEST(SettingsWindowTest)
}  // namespace settings_window_test

#include "settings_window_test.moc"

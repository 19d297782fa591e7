// The tray extra's icon: with a tray's watcher on the session bus (a fake one here) the icon registers
// with it; without a tray nothing is made, and a tray that comes later gets the icon then.
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "app_delegate.h"
#include "fixtures/temp_dir.h"
#include "pages/settings_form.h"
#include "platform/tray_icon.h"
#include "shell.h"
#include "support/answers.h"
#include "support/app_test.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace tray_test {

QStringList lines(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class TrayTest : public QObject {
    Q_OBJECT

  private slots:
    // The panel starts after Corvalen: until then there is no tray, no icon and Settings says so; the
    // icon comes with the tray's watcher and goes with it. First in this process, before anything asked Qt
    // about the tray.
    void anIconComesWhenATrayAppears() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the desktop's tray needs a display (its ctest entry starts one)");
        TempDir tmp;
        const std::string record = tmp / "items";
        AppDelegate delegate(nullptr, QString(), nullptr);
        TrayIcon tray;
        tray.setShown(true);
        // The bus's first answer: no watcher.
        QVERIFY(waitForAnswers<QDBusPendingCallWatcher>({&tray, &delegate.tray()}));
        QVERIFY(!tray.available());
        QVERIFY(!tray.isShown());
        QVERIFY(!Shell::instance()->trayAvailable());
        {
            SettingsForm form;
            QVERIFY(!form.trayAvailable());
            QCOMPARE(
                form.trayNote(),
                QStringLiteral("This desktop has no system tray, so Corvalen can't show an icon there."));
        }

        QSignalSpy changes(&tray, &TrayIcon::availableChanged);
        QProcess watcher;
        watcher.start(QStringLiteral(CORVALEN_FAKE_DESKTOP_PATH),
                      {QStringLiteral("--tray-watcher"), QString::fromStdString(record)});
        QVERIFY(watcher.waitForReadyRead(kTryTimeout));
        QTRY_VERIFY_WITH_TIMEOUT(tray.available(), 20'000);
        QVERIFY(tray.isShown());
        QCOMPARE(changes.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(lines(record).size(), 1, 20'000);
        QTRY_VERIFY(Shell::instance()->trayAvailable());
        {
            SettingsForm form;
            QVERIFY(form.trayAvailable());
        }

        // The panel goes: so does the icon.
        watcher.kill();
        watcher.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(!tray.available(), 20'000);
        QVERIFY(!tray.isShown());
        QTRY_VERIFY(!Shell::instance()->trayAvailable());
    }

    void theIconRegistersWithTheTray() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the desktop's tray needs a display (its ctest entry starts one)");
        TempDir tmp;
        const std::string record = tmp / "items";
        QProcess watcher;
        watcher.start(QStringLiteral(CORVALEN_FAKE_DESKTOP_PATH),
                      {QStringLiteral("--tray-watcher"), QString::fromStdString(record)});
        QVERIFY(watcher.waitForReadyRead(kTryTimeout));
        QVERIFY(watcher.readAllStandardOutput().startsWith("ready"));

        TrayIcon tray;
        QTRY_VERIFY_WITH_TIMEOUT(tray.available(), 20'000);
        QVERIFY(!tray.isShown());
        tray.setFreeText(QStringLiteral("120 GB"));
        tray.setShown(true);
        QVERIFY(tray.isShown());
        QCOMPARE(tray.toolTip(), QStringLiteral("120 GB free"));
        QTRY_COMPARE_WITH_TIMEOUT(lines(record).size(), 1, 20'000);
        tray.setFreeText(QString());
        QCOMPARE(tray.toolTip(), QStringLiteral("Corvalen"));
        tray.setShown(false);
        QVERIFY(!tray.isShown());

        watcher.kill();
        watcher.waitForFinished();
    }
};

CORVALEN_APP_TEST(TrayTest)
}  // namespace tray_test

#include "tray_test.moc"

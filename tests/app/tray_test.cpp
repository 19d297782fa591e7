// The tray extra's icon: with a tray's watcher on the session bus (a fake one here) the icon registers
// with it; without a tray nothing is made.
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest/QtTest>

#include "fixtures/temp_dir.h"
#include "platform/tray_icon.h"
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

        // Qt looks for the watcher once per process, on the first question.
        QVERIFY(TrayIcon::available());
        TrayIcon tray;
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

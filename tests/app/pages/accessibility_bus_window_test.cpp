// The real application, a process of its own over the page fixture's data, driven through the
// accessibility bus (AT-SPI) the way a screen reader drives it: every page opens from its sidebar row's
// action, the Overview and System Data read what they show, and on Cleanup the npm cache's tick is a check
// box that Space checks, "Move 1 to Trash" and its confirmation move it to the Trash, the outcome is
// announced, and Undo puts it back and says so (accessibility_bus.py does the driving).
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QtTest>

#include "support/app_test.h"
#include "support/page_fixture.h"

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

class AccessibilityBusWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void aScreenReaderReadsThePagesAndMovesATickedSuggestionAndBack() {
        const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
        const QString python = QStringLiteral("/usr/bin/python3");
        const QString script = QFINDTESTDATA("accessibility_bus.py");
        QVERIFY2(QFileInfo::exists(launcher), "at-spi2-core is not installed");
        QVERIFY(!script.isEmpty());

        PageFixture f;

        // The session's accessibility bus, as the desktop starts it.
        Started bus;
        bus.process.setProcessChannelMode(QProcess::ForwardedChannels);
        bus.process.start(launcher, {QStringLiteral("--launch-immediately")});
        QVERIFY(bus.process.waitForStarted());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(f.home));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(f.tmp / "data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), f.settings.user());
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

        Started app;
        app.process.setProcessEnvironment(environment);
        app.process.setProcessChannelMode(QProcess::ForwardedChannels);
        app.process.start(QStringLiteral(CORVALEN_APP_PATH), {QStringLiteral("--route")});
        QVERIFY(app.process.waitForStarted());

        QProcess driver;
        driver.setProcessEnvironment(environment);
        driver.setProcessChannelMode(QProcess::MergedChannels);
        driver.start(python, {script, f.qpath(PageFixture::kNpmCache)});
        QVERIFY(driver.waitForStarted());
        const bool finished = driver.waitForFinished(5 * 60'000);
        const QString output = QString::fromUtf8(driver.readAll());
        qInfo().noquote() << output;
        QVERIFY2(finished, "the driver did not finish");
        QVERIFY2(driver.exitCode() == 0, qPrintable(output));
        QVERIFY(QFileInfo::exists(f.qpath(PageFixture::kNpmCache)));
    }
};

CORVALEN_APP_TEST(AccessibilityBusWindowTest)
}  // namespace accessibility_bus_window_test

#include "accessibility_bus_window_test.moc"

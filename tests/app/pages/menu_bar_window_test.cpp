// The tray panel on screen, with a tray's watcher on the session bus (the fake one): a click on the icon
// shows the panel, Scan Now scans without showing the main window, a "Jump to" tile brings the main
// window forward on its page, and the tray going away while no window is open brings the window back.
#include <QCoreApplication>
#include <QDBusInterface>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest/QtTest>

#include <algorithm>

#include "app_delegate.h"
#include "pages/menu_bar_panel.h"
#include "platform/tray_icon.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace menu_bar_window_test {

QStringList lines(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QQuickWindow* shownPanel() {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->objectName() == QLatin1String("trayPanel") && window->isVisible())
            return qobject_cast<QQuickWindow*>(window);
    return nullptr;
}

bool click(QQuickWindow* window, const QString& name) {
    QQuickItem* item = WindowFixture::visibleItemBelow(window->contentItem(), name);
    if (!item) return false;
    // Scrolled into view first when it lies in the panel's body.
    if (QQuickItem* body =
            WindowFixture::visibleItemBelow(window->contentItem(), QStringLiteral("menuBarBody"));
        body && body->isAncestorOf(item)) {
        auto* content = body->property("contentItem").value<QQuickItem*>();
        const double bottom = item->mapToItem(content, QPointF(0, item->height())).y();
        body->setProperty("contentY", std::max(0.0, bottom + 14 - body->height()));
    }
    if (!PageFixture::waitForFrame(window)) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

class MenuBarWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theTrayIconOpensThePanel() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the desktop's tray needs a display (its ctest entry starts one)");
        const QString fakeDesktop =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../fake_desktop");
        if (!QFileInfo::exists(fakeDesktop)) QSKIP("the fake desktop is not built");
        HeldScan held;
        PageFixture f;
        const std::string record = f.tmp / "tray-items";
        QProcess watcher;
        watcher.start(fakeDesktop, {QStringLiteral("--tray-watcher"), QString::fromStdString(record)});
        QVERIFY(watcher.waitForReadyRead(kTryTimeout));
        QVERIFY(watcher.readAllStandardOutput().startsWith("ready"));

        QVERIFY(f.open(held.seams()));
        QVERIFY(f.showPage(QStringLiteral("overview")));
        AppDelegate delegate(nullptr, QString::fromStdString(f.tmp / "memory.json"), nullptr);
        QObject::connect(&delegate, &AppDelegate::trayClicked, Shell::instance(), &Shell::panelRequested);
        f.model->setShowMenuBar(true);
        delegate.setModel(f.model.get());
        QTRY_VERIFY(delegate.tray().isShown());
        QTRY_COMPARE_WITH_TIMEOUT(lines(record).size(), 1, 20'000);

        // The click, as the desktop's tray sends it.
        f.window->hide();
        const QString item = lines(record).first();
        const qsizetype slash = item.indexOf(QLatin1Char('/'));
        const QString service = slash < 0 ? item : item.left(slash);
        const QString path = slash < 0 ? QStringLiteral("/StatusNotifierItem") : item.mid(slash);
        QDBusInterface icon(service, path, QStringLiteral("org.kde.StatusNotifierItem"));
        QVERIFY(icon.isValid());
        icon.call(QStringLiteral("Activate"), 10, 10);
        QTRY_VERIFY_WITH_TIMEOUT(shownPanel() != nullptr, 10'000);
        QQuickWindow* panel = shownPanel();
        QVERIFY(PageFixture::waitForFrame(panel));
        QCOMPARE(panel->width(), 380);
        QCOMPARE(panel->height(), 560);

        // Tab reaches the shortcuts below the fold, and the body scrolls to show the one with the focus.
        QQuickItem* body =
            WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarBody"));
        QVERIFY(body);
        QQuickItem* focused = nullptr;
        for (int i = 0;
             i < 20 && !(focused && focused->objectName().startsWith(QLatin1String("menuBarJump."))); ++i) {
            QTest::keyClick(panel, Qt::Key_Tab);
            focused = panel->activeFocusItem();
        }
        QVERIFY(focused && focused->objectName().startsWith(QLatin1String("menuBarJump.")));
        QVERIFY(PageFixture::waitForFrame(panel));
        const QRectF seen = focused->mapRectToItem(body, QRectF(0, 0, focused->width(), focused->height()));
        QVERIFY2(seen.top() >= 0 && seen.bottom() <= body->height(), "the focused shortcut is out of view");

        // Scan Now: the scan runs, the main window stays hidden.
        QVERIFY(click(panel, QStringLiteral("menuBarScanNow")));
        QTRY_VERIFY(f.model->scanner()->isScanning());
        QTRY_VERIFY(WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarProgress")));
        QVERIFY(!f.window->isVisible());
        QVERIFY(click(panel, QStringLiteral("menuBarStop")));
        QTRY_VERIFY(!f.model->scanner()->isScanning());

        // A shortcut: the main window comes back on its page.
        QVERIFY(click(panel, QStringLiteral("menuBarJump.systemData")));
        QTRY_VERIFY(f.window->isVisible());
        QCOMPARE(f.model->routeId(), QStringLiteral("systemData"));

        // The tray goes away (its panel ended) while the window is closed: the window comes back, rather
        // than Corvalen running on with no window and no icon.
        f.window->hide();
        panel->hide();
        const auto noneShown = [] {
            const QWindowList windows = QGuiApplication::topLevelWindows();
            return std::none_of(windows.begin(), windows.end(),
                                [](const QWindow* w) { return w->isVisible(); });
        };
        QTRY_VERIFY(noneShown());
        watcher.kill();
        watcher.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(!delegate.tray().available(), 20'000);
        QTRY_VERIFY(f.window->isVisible());

        delegate.setModel(nullptr);
    }
};

CORVALEN_APP_TEST(MenuBarWindowTest)
}  // namespace menu_bar_window_test

#include "menu_bar_window_test.moc"

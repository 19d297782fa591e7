// Every page in every language at the smallest window, the usual one and a wide one, each page made at that
// size and drawn again once its inventory has come in (a layout with data can go wrong where its empty
// state did not), then the tray panel. The window harness fails the test on a layout that lays itself out
// again while being laid out ("Polish loop detected") or on any other warning of the views.
#include <QQuickItem>
#include <QtTest/QtTest>

#include "apps_home.h"
#include "route.h"
#include "services/tools_store.h"
#include "support/app_test.h"
#include "support/kit_lookups.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "tools/docker_report.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace page_languages_window_test {

// Resizes the window and waits until the new size is laid out and drawn.
bool resizeTo(PageFixture& f, QSize size) {
    f.window->resize(size);
    if (!QTest::qWaitFor([&] { return f.window->size() == size; }, kTryTimeout)) return false;
    return PageFixture::waitForFrame(f.window) && PageFixture::waitForFrame(f.window);
}

class PageLanguagesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPageInEveryLanguageAtThreeSizes_data() {
        translatedLanguageRows();
        QTest::addRow("en") << QStringLiteral("en");
    }
    void everyPageInEveryLanguageAtThreeSizes() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        PageFixture::Options options;
        options.home = [](PageFixture& f) { apps_home::addTessel(f.home); };
        PageFixture f(options);
        apps_home::readHomeOnly(f.toolsSeams, f.tmp / "system");
        f.toolsSeams.docker = [&f](const std::string&) {
            DockerReport report;
            report.cli = "/usr/bin/docker";
            report.disks.push_back({"Docker Desktop", f.path(".docker/desktop/vms/0/data/Docker.raw"),
                                    64'000'000'000, 8'000'000'000, std::nullopt});
            return report;
        };
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        ToolsStore* tools = f.model->tools();
        for (const QSize& size : {QSize(980, 640), QSize(1240, 820), QSize(1600, 1000)}) {
            QVERIFY(resizeTo(f, size));
            for (Route route : Route::allCases()) {
                const QByteArray where =
                    (route.id() + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height())).toUtf8();
                QVERIFY2(f.showPage(route.id()), where.constData());
                QTRY_VERIFY2(
                    !tools->isLoading(route) && !tools->appsLoading() && !tools->isSearchingDuplicates(),
                    where.constData());
                QVERIFY2(PageFixture::waitForFrame(f.window) && PageFixture::waitForFrame(f.window),
                         where.constData());
            }
        }
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        QVERIFY(PageFixture::waitForFrame(panel));
    }
};

}  // namespace page_languages_window_test

using page_languages_window_test::PageLanguagesWindowTest;
CORVALEN_APP_TEST(PageLanguagesWindowTest)

#include "page_languages_window_test.moc"

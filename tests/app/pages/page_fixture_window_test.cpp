// The real window over the page fixture: every route's page is shown and drawn, and so are the Settings
// window and the tray's panel.
#include <QtTest/QtTest>

#include "route.h"
#include "support/app_test.h"
#include "support/page_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace page_fixture_window_test {

class PageFixtureWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPageShowsOverTheFixture() {
        PageFixture f;
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->hasReport());
        for (Route route : Route::allCases()) QVERIFY2(f.showPage(route.id()), qPrintable(route.id()));

        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        settings->close();
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        panel->close();
    }
};

CORVALEN_APP_TEST(PageFixtureWindowTest)
}  // namespace page_fixture_window_test

#include "page_fixture_window_test.moc"

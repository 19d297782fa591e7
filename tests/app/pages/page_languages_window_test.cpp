// Every page in every language at the smallest window, the usual one and a wide one, each page made at that
// size and drawn again once its inventory has come in (a layout with data can go wrong where its empty
// state did not); at the usual size each page is also narrowed and widened in small steps while it is on
// screen, as a user drags the window's edge; then the Settings window and the tray panel. Texts are drawn
// in the font a desktop in that language picks by default, so they wrap where the user's do. The window
// harness fails the test on a layout that lays itself out again while being laid out ("Polish loop
// detected") or on any other warning of the views.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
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

// The application's font while the object lives: the default one of a desktop in `language` where it has
// its own (the Han languages' Noto faces, when this machine has them).
class DesktopFont {
  public:
    explicit DesktopFont(const QString& language) : before_(QGuiApplication::font()) {
        const QString family = language == QLatin1String("ja")        ? QStringLiteral("Noto Sans CJK JP")
                               : language == QLatin1String("zh_Hans") ? QStringLiteral("Noto Sans CJK SC")
                                                                      : QString();
        if (family.isEmpty() || !QFontDatabase::hasFamily(family)) return;
        QFont font = before_;
        font.setFamily(family);
        QGuiApplication::setFont(font);
    }
    ~DesktopFont() { QGuiApplication::setFont(before_); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

  private:
    QFont before_;
};

class PageLanguagesWindowTest : public QObject {
    Q_OBJECT

    static constexpr QSize kUsual{1240, 820};
    // How far either side of the usual width a page is dragged, and in what steps.
    static constexpr int kDrag = 48;
    static constexpr int kDragStep = 16;

  private slots:
    void everyPageInEveryLanguageAtThreeSizes_data() {
        translatedLanguageRows();
        QTest::addRow("en") << QStringLiteral("en");
    }
    void everyPageInEveryLanguageAtThreeSizes() {
        QFETCH(QString, language);
        LanguageTables tables(language);
        QCOMPARE(tables.loaded, language);
        DesktopFont font(language);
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
        for (const QSize& size : {QSize(980, 640), kUsual, QSize(1600, 1000)}) {
            QVERIFY(f.resizeTo(size));
            for (Route route : Route::allCases()) {
                const QByteArray where =
                    (route.id() + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height())).toUtf8();
                QVERIFY2(f.showPage(route.id()), where.constData());
                QTRY_VERIFY2(
                    !tools->isLoading(route) && !tools->appsLoading() && !tools->isSearchingDuplicates(),
                    where.constData());
                QVERIFY2(PageFixture::waitForFrame(f.window) && PageFixture::waitForFrame(f.window),
                         where.constData());
                if (size != kUsual) continue;
                // Texts rewrap and rows change their arrangement at each step, with the data in place.
                for (int width = kUsual.width() - kDrag; width <= kUsual.width() + kDrag; width += kDragStep)
                    QVERIFY2(f.resizeTo(QSize(width, size.height()), 1), where.constData());
                QVERIFY2(f.resizeTo(size), where.constData());
            }
        }
        QQuickWindow* settings = f.openSettings();
        QVERIFY(settings);
        QVERIFY(PageFixture::waitForFrame(settings));
        settings->close();
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        QVERIFY(PageFixture::waitForFrame(panel));
    }
};

}  // namespace page_languages_window_test

using page_languages_window_test::PageLanguagesWindowTest;
CORVALEN_APP_TEST(PageLanguagesWindowTest)

#include "page_languages_window_test.moc"

// Every page whose list can shrink, with a window resize landed in the gap Qt 6.4 leaves when a Repeater
// removes rows: the rows are handed to deleteLater, and a layout that held them keeps them until its next
// polish. Here the deletes run at once and a geometry change is delivered before that polish; rows kept
// in a layout would then be laid out freed, and the window would crash.
#include <qpa/qwindowsysteminterface.h>
#include <QPointer>
#include <QQuickItem>
#include <QtTest/QtTest>

#include <atomic>

#include "ai_models_home.h"
#include "apps_home.h"
#include "duplicates_home.h"
#include "pages/ai_models_page.h"
#include "pages/apps_page.h"
#include "pages/docker_page.h"
#include "pages/duplicates_page.h"
#include "services/trash_coordinator.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "tools/docker_probe.h"
#include "views/trash_confirmation.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace shrinking_lists_window_test {

// Watches the Repeaters of a window; after each one removes rows, in the next turn of the event loop
// (before the window's next polish), runs the deferred deletes and resizes the window at once.
class ResizeInTheGap : public QObject {
    Q_OBJECT

  public:
    explicit ResizeInTheGap(QQuickWindow* window) : window_(window) { watch(); }

    // Watches the Repeaters in the window now; call again once new ones were made.
    void watch() { watchBelow(window_->contentItem()); }
    // How often a resize came after removed rows were deleted.
    int landed() const { return landed_; }

  private slots:
    void rowRemoved(int, QQuickItem* row) {
        removed_.append(row);
        if (!scheduled_) {
            scheduled_ = true;
            QMetaObject::invokeMethod(this, &ResizeInTheGap::land, Qt::QueuedConnection);
        }
    }

  private:
    void watchBelow(QQuickItem* item) {
        if (item->inherits("QQuickRepeater") && !watched_.contains(item)) {
            watched_.append(item);
            connect(item, SIGNAL(itemRemoved(int, QQuickItem*)), this, SLOT(rowRemoved(int, QQuickItem*)));
        }
        for (QQuickItem* child : item->childItems()) watchBelow(child);
    }

    void land() {
        scheduled_ = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bool deleted = false;
        for (const QPointer<QQuickItem>& row : std::as_const(removed_)) deleted = deleted || row.isNull();
        removed_.clear();
        if (!deleted) return;
        ++landed_;
        // Wider, then narrower again: the window keeps about its size however often this comes.
        QRect rect = window_->geometry();
        rect.setWidth(rect.width() + (landed_ % 2 ? 40 : -40));
        // The window system is asked too, so that its answer later changes nothing.
        window_->resize(rect.size());
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(window_,
                                                                                                  rect);
    }

    QQuickWindow* window_;
    QList<QPointer<QQuickItem>> watched_;
    QList<QPointer<QQuickItem>> removed_;
    bool scheduled_ = false;
    int landed_ = 0;
};

class ShrinkingListsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // A source chosen, then a look again that finds one model fewer.
    void aiModels() {
        PageFixture f;
        auto fewer = std::make_shared<std::atomic<bool>>(false);
        f.toolsSeams.aiModels = [fewer](const std::string&) {
            ModelInventory inventory;
            inventory.models = {
                aiModel("llama3:8b", AIModel::Source::ollama, "ollama://llama3:8b", 4'700'000'000),
                aiModel("mistral:7b", AIModel::Source::ollama, "ollama://mistral:7b", 4'100'000'000),
                aiModel("phi-4", AIModel::Source::huggingFace, "/models/phi-4", 1'000'000)};
            if (*fewer) inventory.models.pop_back();
            ModelDuplicate duplicate;
            duplicate.fileSize = 1000;
            duplicate.copies = {{"Ollama:llama3:8b", "/o/blob", 1000},
                                {"Hugging Face:phi-4", "/h/blob", 1000}};
            duplicate.wasted = 1000;
            if (!*fewer) inventory.duplicates = {duplicate};
            return inventory;
        };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("aiModels")));
        auto* page = f.find<AIModelsPage>(QStringLiteral("aiModelsPage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->hasInventory(), 10'000);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("model.Hugging Face:phi-4")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        ResizeInTheGap gap(f.window);

        page->toggleSource(QStringLiteral("Ollama"));
        QTRY_VERIFY(gap.landed() > 0);
        QTRY_VERIFY(!f.visibleItem(QStringLiteral("model.Hugging Face:phi-4")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        page->toggleSource(QStringLiteral("Ollama"));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("model.Hugging Face:phi-4")));
        QVERIFY(PageFixture::waitForFrame(f.window));

        const int before = gap.landed();
        *fewer = true;
        page->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!f.visibleItem(QStringLiteral("model.Hugging Face:phi-4")), 10'000);
        QTRY_VERIFY(gap.landed() > before);
        QTRY_VERIFY(!f.visibleItem(QStringLiteral("duplicates")));
        QVERIFY(PageFixture::waitForFrame(f.window));
    }

    // The extras of one set moved: its card goes.
    void duplicates() {
        PageFixture::Options options;
        options.home = addCopies;
        PageFixture f(options);
        DuplicatesPage* page = openDuplicatesOn(f, f.qpath(kCopiesFolder));
        QVERIFY(page);
        page->find();
        QTRY_VERIFY_WITH_TIMEOUT(page->stateText() == QLatin1String("results"), 20'000);
        QCOMPARE(page->shown().size(), size_t(2));
        QVERIFY(PageFixture::waitForFrame(f.window));
        ResizeInTheGap gap(f.window);

        page->removeExtras(QString::fromStdString(page->shown().front().hash));
        QTRY_VERIFY_WITH_TIMEOUT(page->confirmation()->confirming(), 10'000);
        page->confirmation()->confirm();
        QTRY_COMPARE_WITH_TIMEOUT(page->shown().size(), size_t(1), 10'000);
        QTRY_VERIFY(gap.landed() > 0);
        QVERIFY(PageFixture::waitForFrame(f.window));
    }

    // A folder of the top folders moved, then put back.
    void overview() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        QTRY_VERIFY(f.visibleItem(QStringLiteral("hotspot-1")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        ResizeInTheGap gap(f.window);

        TrashCoordinator* trash = f.model->trash();
        trash->trash({{f.path(".npm"), 0}}, TrashService::Origin::userChoice);
        QTRY_VERIFY_WITH_TIMEOUT(trash->removed().count(f.path(".npm")) && !trash->isTrashing(), 10'000);
        QTRY_VERIFY(gap.landed() > 0);
        QVERIFY(PageFixture::waitForFrame(f.window));

        gap.watch();
        const int before = gap.landed();
        trash->undoLast();
        QTRY_VERIFY_WITH_TIMEOUT(!trash->removed().count(f.path(".npm")) && !trash->isTrashing(), 10'000);
        QTRY_VERIFY(gap.landed() > before);
        QVERIFY(PageFixture::waitForFrame(f.window));
    }

    // The newest batch undone: its row leaves the timeline.
    void history() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("history")));
        TrashCoordinator* trash = f.model->trash();
        QTRY_VERIFY(!trash->batches().empty());
        const std::string batch = trash->batches().front().id;
        QTRY_VERIFY(f.visibleItem(QStringLiteral("history.undo:") + QString::fromStdString(batch)));
        QVERIFY(PageFixture::waitForFrame(f.window));
        ResizeInTheGap gap(f.window);

        trash->undo(batch);
        QTRY_VERIFY_WITH_TIMEOUT(
            !f.visibleItem(QStringLiteral("history.undo:") + QString::fromStdString(batch)), 10'000);
        QTRY_VERIFY(gap.landed() > 0);
        QVERIFY(PageFixture::waitForFrame(f.window));
    }

    // A look again that finds fewer kinds of data and one disk fewer.
    void docker() {
        PageFixture f;
        auto fewer = std::make_shared<std::atomic<bool>>(false);
        const std::string orbStack = f.path(std::string(DockerProbe::orbStackData)) + "/data.img";
        const std::string desktop = f.path(std::string(DockerProbe::dockerDesktopDisk));
        f.toolsSeams.docker = [fewer, orbStack, desktop](const std::string&) {
            DockerReport report;
            report.cli = "/usr/bin/docker";
            report.running = true;
            report.usage = {{"Images", 3, 1, 2'000'000'000, 500'000'000},
                            {"Containers", 2, 1, 300'000'000, 100'000'000},
                            {"Build Cache", 9, 0, 700'000'000, 700'000'000}};
            report.disks = {{"Docker Desktop", desktop, 60'000'000'000, 8'000'000'000, std::nullopt},
                            {"OrbStack", orbStack, 30'000'000'000, 4'000'000'000, std::nullopt}};
            if (*fewer) {
                report.usage.resize(1);
                report.disks.resize(1);
            }
            return report;
        };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("docker")));
        auto* page = f.find<DockerPage>(QStringLiteral("dockerPage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->hasReport(), 10'000);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("usage.Build Cache")));
        QVERIFY(PageFixture::waitForFrame(f.window));
        ResizeInTheGap gap(f.window);

        *fewer = true;
        page->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!f.visibleItem(QStringLiteral("usage.Build Cache")), 10'000);
        QTRY_VERIFY(gap.landed() > 0);
        QVERIFY(PageFixture::waitForFrame(f.window));
    }

    // The uninstall sheet with what an app left behind, closed.
    void uninstallSheet() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) { apps_home::addTessel(f.home); };
        PageFixture f(options);
        apps_home::readHomeOnly(f.toolsSeams, f.tmp / "system");
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("apps")));
        auto* page = f.find<AppsPage>(QStringLiteral("appsPage"));
        QVERIFY(page);
        UninstallSheet::Seams seams;
        seams.isRunning = [](const InstalledApp&) { return false; };
        seams.quit = [](const InstalledApp&) {};
        page->setSheetSeams(seams);
        const QString app = f.qpath(apps_home::kTessel);
        QQuickItem* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = f.visibleItem(QStringLiteral("app:") + app)), 20'000);
        QVERIFY(PageFixture::waitForFrame(f.window));
        // Found again after the frame: the list is made anew as the apps' sizes come in.
        QTRY_VERIFY((row = f.visibleItem(QStringLiteral("app:") + app)));
        QVERIFY(f.click(row));
        QTRY_VERIFY(page->sheet());
        QTRY_VERIFY(!page->sheet()->searching());
        QTRY_VERIFY(f.visibleItem(QStringLiteral("leftover:") + f.qpath(apps_home::kTesselConfig)));
        QVERIFY(PageFixture::waitForFrame(f.window));
        ResizeInTheGap gap(f.window);

        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!page->sheet());
        QTRY_VERIFY(gap.landed() > 0);
        QVERIFY(PageFixture::waitForFrame(f.window));
    }

    // The tray's panel after the top recommendation was moved.
    void trayPanel() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("overview")));
        QQuickWindow* panel = f.openTrayPanel();
        QVERIFY(panel);
        QTRY_VERIFY(
            WindowFixture::visibleItemBelow(panel->contentItem(), QStringLiteral("menuBarRecommendation0")));
        QVERIFY(PageFixture::waitForFrame(panel));
        ResizeInTheGap gap(panel);

        QVERIFY(!f.model->cleanup().recommendations.empty());
        const Recommendation top = f.model->cleanup().recommendations.front();
        std::vector<std::pair<std::string, int64_t>> items;
        for (const std::string& path : top.paths) items.emplace_back(path, 0);
        TrashCoordinator* trash = f.model->trash();
        trash->trash(items, TrashService::Origin::userChoice);
        QTRY_VERIFY_WITH_TIMEOUT(trash->removed().count(top.paths.front()) && !trash->isTrashing(), 10'000);
        QTRY_VERIFY(gap.landed() > 0);
        QVERIFY(PageFixture::waitForFrame(panel));
    }
};

}  // namespace shrinking_lists_window_test

using shrinking_lists_window_test::ShrinkingListsWindowTest;
CORVALEN_APP_TEST(ShrinkingListsWindowTest)

#include "shrinking_lists_window_test.moc"

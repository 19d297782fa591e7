// The AI Models page in the real window: a row's menu holds what its source allows (an Ollama model only
// its removal command, which Copy puts on the clipboard), "Move to Trash…" opens the confirmation naming
// the model, and Escape closes it having moved nothing. One blob under two Ollama tags is counted once by
// this page, Cleanup and the Overview alike.
#include <QPointer>
#include <QQuickItem>
#include <QtTest/QtTest>

#include <sys/stat.h>

#include "ai_models_home.h"
#include "pages/ai_models_page.h"
#include "pages/cleanup_page.h"
#include "pages/cleanup_rows.h"
#include "pages/overview_page.h"
#include "pipeline/scan_pipeline.h"
#include "rules/tool_probe.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/size_text.h"
#include "tool_page_keys.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace ai_models_window_test {

class AIModelsWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void rowMenusAndTheConfirmation() {
        PageFixture f;
        const std::string folder = f.path(".lmstudio/models/lmstudio-community/Qwen2.5-7B-GGUF");
        writeFile(folder + "/qwen.gguf", "weights");
        ModelInventory inventory;
        inventory.models = {
            aiModel("llama3:8b", AIModel::Source::ollama, "ollama://llama3:8b", 4'700'000'000),
            aiModel("Qwen2.5-7B-GGUF", AIModel::Source::lmStudio, folder, 4'400'000'000)};
        f.toolsSeams.aiModels = [inventory](const std::string&) { return inventory; };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("aiModels")));
        QTRY_VERIFY(f.find<AIModelsPage>(QStringLiteral("aiModelsPage")));
        auto* page = f.find<AIModelsPage>(QStringLiteral("aiModelsPage"));
        QTRY_VERIFY_WITH_TIMEOUT(page->hasInventory(), 10'000);

        // The Ollama model's menu: its removal command, copied.
        // Held as a guard: each row has its own menu, gone with it when the list is made anew.
        QPointer<QObject> menu = openMenu(f, QStringLiteral("model.Ollama:llama3:8b"));
        QVERIFY(menu);
        QCOMPARE(menu->property("count").toInt(), 1);
        QQuickItem* copy = itemAt(menu, 0);
        QCOMPARE(copy->property("text").toString(), QStringLiteral("Copy “ollama rm llama3:8b”"));
        QVERIFY(f.click(copy));
        QTRY_COMPARE(f.clipboard->text, std::optional<QString>(QStringLiteral("ollama rm llama3:8b")));

        // LM Studio's: Reveal, Show on Disk Map, a divider, Move to Trash… — which asks first.
        QVERIFY(f.visibleItem(QStringLiteral("model.LM Studio:Qwen2.5-7B-GGUF")));
        QTRY_VERIFY(!menu || !menu->property("visible").toBool());
        menu = openMenu(f, QStringLiteral("model.LM Studio:Qwen2.5-7B-GGUF"));
        QVERIFY(menu);
        QCOMPARE(menu->property("count").toInt(), 4);
        QCOMPARE(itemAt(menu, 0)->property("text").toString(), QStringLiteral("Reveal in Finder"));
        QCOMPARE(itemAt(menu, 1)->property("text").toString(), QStringLiteral("Show on Disk Map"));
        QCOMPARE(itemAt(menu, 3)->property("text").toString(), QStringLiteral("Move to Trash…"));
        QVERIFY(f.click(itemAt(menu, 3)));
        QTRY_VERIFY(page->confirmation()->confirming());
        QObject* dialog = f.find<QObject>(QStringLiteral("confirmTrash"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(),
                 QStringLiteral("Move Qwen2.5-7B-GGUF (4.40 GB) to the Trash?"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!page->confirmation()->confirming());
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(QFile::exists(QString::fromStdString(folder)));
        QCOMPARE(f.model->trash()->removed().count(folder), 0u);
    }

    // Tab reaches the source chips, Space chooses one and again shows all; every control Tab reaches has
    // a name for assistive technology.
    void keyboardAndNames() {
        PageFixture f;
        ModelInventory inventory;
        inventory.models = {
            aiModel("llama3:8b", AIModel::Source::ollama, "ollama://llama3:8b", 4'700'000'000),
            aiModel("phi-4", AIModel::Source::huggingFace, f.path(".cache/phi-4"), 1'000'000)};
        ModelDuplicate duplicate;
        duplicate.fileSize = 1000;
        duplicate.copies = {{"Ollama:llama3:8b", "/o/blob", 1000}, {"Hugging Face:phi-4", "/h/blob", 1000}};
        duplicate.wasted = 1000;
        inventory.duplicates = {duplicate};
        f.toolsSeams.aiModels = [inventory](const std::string&) { return inventory; };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("aiModels")));
        auto* page = f.find<AIModelsPage>(QStringLiteral("aiModelsPage"));
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->hasInventory(), 10'000);
        QVERIFY(PageFixture::waitForFrame(f.window));

        QCOMPARE(tool_page_keys::unnamedControls(f.visibleItem(QStringLiteral("page.aiModels"))),
                 QStringList());
        QVERIFY(tool_page_keys::tabTo(f, QStringLiteral("chip.Hugging Face")));
        f.key(Qt::Key_Space);
        QTRY_COMPARE(page->sourceText(), QStringLiteral("Hugging Face"));
        f.key(Qt::Key_Return);
        QTRY_COMPARE(page->sourceText(), QString());
    }

    // `ollama pull llama3.2` and `ollama pull llama3.2:3b` leave two manifests naming one weight blob. The
    // blob is on the disk once, and every page counts it once, at what it holds on disk: AI Models' total
    // and chip, the sidebar's figure, Cleanup's "You can free up to" and Review, and both of the Overview's
    // "AI models" figures (the storage bar's area and the cleanup category). Each of the two tags says
    // whom it shares the weights with instead of a size it would not free.
    void oneBlobUnderTwoTagsCountsOnceOnEveryPage() {
        WindowFixture f(WindowFixture::EmptyHome{});
        const std::string ollama = f.home + "/.ollama/models";
        const auto blob = [&](char digit) { return ollama + "/blobs/sha256-" + std::string(64, digit); };
        const auto entry = [](char digit, int64_t size) {
            return "{\"digest\":\"sha256:" + std::string(64, digit) + "\",\"size\":" + std::to_string(size) +
                   "}";
        };
        const auto manifest = [&](char config, char weights, int64_t size, char text) {
            return "{\"schemaVersion\":2,\"config\":" + entry(config, 400) + ",\"layers\":[" +
                   entry(weights, size) + "," + entry(text, 1500) + "]}";
        };
        constexpr int64_t MiB = 1024 * 1024;
        writeFileOfSize(blob('1'), 30 * MiB);
        writeFileOfSize(blob('2'), 1500);
        writeFileOfSize(blob('c'), 400);
        writeFileOfSize(blob('9'), 8 * MiB);
        writeFileOfSize(blob('d'), 400);
        writeFileOfSize(blob('3'), 1500);
        const std::string library = ollama + "/manifests/registry.ollama.ai/library/";
        writeFile(library + "llama3.2/latest", manifest('c', '1', 30 * MiB, '2'));
        writeFile(library + "llama3.2/3b", manifest('c', '1', 30 * MiB, '2'));
        // Another model, whose manifest claims more than its blobs hold.
        writeFile(library + "qwen2.5/0.5b", manifest('d', '9', 80 * MiB, '3'));
        const auto allocated = [&](std::initializer_list<char> digits) {
            int64_t sum = 0;
            for (char digit : digits) {
                struct stat st {};
                if (::stat(blob(digit).c_str(), &st) == 0) sum += static_cast<int64_t>(st.st_blocks) * 512;
            }
            return sum;
        };
        const QString once = bytes(allocated({'1', '2', 'c', '9', 'd', '3'}));
        const QString qwen = bytes(allocated({'9', 'd', '3'}));

        // A scan as the app runs it, its developer-tool probe reading the Ollama store.
        ScanPipeline pipeline(f.store, ScanConfiguration(f.home, std::nullopt, f.home),
                              NotificationSettings{}, true, ScanTrigger::scheduled);
        pipeline.probe = [](const std::string& home) {
            ToolSnapshot tools;
            tools.ollama = ToolProbe::ollamaModels(home);
            return tools;
        };
        CancelToken cancel;
        pipeline.run(cancel, f.clock->now() - WindowFixture::kReportAge);
        QVERIFY(f.open());
        QTRY_VERIFY(f.model->scanner()->report());

        // Cleanup: the total, and each tag of the shared blob says so instead of a size.
        f.model->setRouteId(QStringLiteral("cleanup"));
        CleanupPage* cleanup = nullptr;
        QTRY_VERIFY((cleanup = f.find<CleanupPage>(QStringLiteral("cleanup.state"))));
        QTRY_COMPARE(cleanup->figureText(), once);
        QVERIFY2(cleanup->legendReviewText().contains(once), qPrintable(cleanup->legendReviewText()));
        const auto sizeOf = [&](const QString& key) {
            CleanupRows& rows = *cleanup->rows();
            const int row = rows.rowOf(key);
            return row < 0 ? QStringLiteral("(no row)")
                           : rows.data(rows.index(row), CleanupRows::SizeTextRole).toString();
        };
        QCOMPARE(sizeOf(QStringLiteral("ollama://llama3.2:latest")),
                 QStringLiteral("Shared with llama3.2:3b"));
        QCOMPARE(sizeOf(QStringLiteral("ollama://llama3.2:3b")),
                 QStringLiteral("Shared with llama3.2:latest"));
        QCOMPARE(sizeOf(QStringLiteral("ollama://qwen2.5:0.5b")), qwen);

        // AI Models: the total, the source's chip, each tag's row, and the sidebar's figure.
        f.model->setRouteId(QStringLiteral("aiModels"));
        AIModelsPage* models = nullptr;
        QTRY_VERIFY((models = f.find<AIModelsPage>(QStringLiteral("aiModelsPage"))) &&
                    models->hasInventory());
        QCOMPARE(models->headerValue(), once);
        QAbstractListModel* chips = models->chips();
        QCOMPARE(chips->rowCount(), 1);
        QCOMPARE(chips->data(chips->index(0), ModelChipModel::DetailRole).toString(),
                 QStringLiteral("3 · ") + once);
        QAbstractListModel* list = models->models();
        QStringList rows;
        for (int i = 0; i < list->rowCount(); ++i)
            rows << list->data(list->index(i), ModelListModel::NameRole).toString() + QStringLiteral(": ") +
                        list->data(list->index(i), ModelListModel::SizeTextRole).toString();
        QCOMPARE(rows, (QStringList{QStringLiteral("llama3.2:3b: Shared with llama3.2:latest"),
                                    QStringLiteral("llama3.2:latest: Shared with llama3.2:3b"),
                                    QStringLiteral("qwen2.5:0.5b: ") + qwen}));
        QCOMPARE(f.model->badge(Route::aiModels), std::optional<QString>(once));

        // The Overview: the storage bar's area and the cleanup category agree.
        f.model->setRouteId(QStringLiteral("overview"));
        OverviewPage* overview = nullptr;
        QTRY_VERIFY((overview = f.find<OverviewPage>(QStringLiteral("overviewPage"))) &&
                    overview->hasReport());
        QString area;
        for (const QVariant& segment : overview->segments())
            if (segment.toMap().value(QStringLiteral("id")).toString() == QLatin1String("ai"))
                area = bytes(static_cast<qint64>(segment.toMap().value(QStringLiteral("size")).toDouble()));
        QCOMPARE(area, once);
        OverviewRows* categories = overview->categories();
        QString category;
        for (int i = 0; i < categories->count(); ++i)
            if (categories->value(i, QStringLiteral("category")).toString() == QLatin1String("aiModels"))
                category = categories->value(i, QStringLiteral("totalText")).toString();
        QCOMPARE(category, once);
    }

  private:
    static QQuickItem* itemAt(QObject* menu, int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }
    // The menu of the row named `name`, opened by the row's button; null when it did not open. The row is
    // found again after each wait: a late journal read or inventory makes the list anew, and the menu the
    // click opened goes with its row (the button is pressed again on the row made in its place).
    static QObject* openMenu(PageFixture& f, const QString& name) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            QQuickItem* row = nullptr;
            if (!QTest::qWaitFor([&] { return (row = f.visibleItem(name)) != nullptr; }, kTryTimeout))
                return nullptr;
            QQuickItem* button = WindowFixture::visibleItemBelow(row, QStringLiteral("actions"));
            if (!button || !f.click(button) || !(row = f.visibleItem(name))) continue;
            QPointer<QObject> menu;
            for (QObject* child : row->children())
                if (child->objectName() == QLatin1String("menu")) menu = child;
            if (menu &&
                QTest::qWaitFor([&] { return !menu || menu->property("opened").toBool(); }, kTryTimeout) &&
                menu)
                return menu;
        }
        return nullptr;
    }
};

}  // namespace ai_models_window_test

using ai_models_window_test::AIModelsWindowTest;
CORVALEN_APP_TEST(AIModelsWindowTest)

#include "ai_models_window_test.moc"

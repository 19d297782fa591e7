// The AI Models page in the real window: a row's menu holds what its source allows (an Ollama model only
// its removal command, which Copy puts on the clipboard), "Move to Trash…" opens the confirmation naming
// the model, and Escape closes it having moved nothing.
#include <QPointer>
#include <QQuickItem>
#include <QtTest/QtTest>

#include "ai_models_home.h"
#include "pages/ai_models_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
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

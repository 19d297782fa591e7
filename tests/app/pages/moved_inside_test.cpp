// What moved to the Trash from inside things that stayed: the bytes below a folder, each move counted once
// (one inside another moved path, a name that only begins like the folder's, the folder itself), and the
// suggestions less those bytes, an Ollama model's by its weight files.
#include <QtTest/QtTest>

#include "actions/moved_inside.h"
#include "support/app_test.h"

using namespace corvalen;

namespace moved_inside_test {

CleanupItem suggestion(std::string path, int64_t size) {
    CleanupItem item;
    item.path = std::move(path);
    item.size = size;
    return item;
}

class MovedInsideTest : public QObject {
    Q_OBJECT

  private slots:
    void bytesBelowAFolder() {
        const MovedInside::Moved moved = {
            {"/h/a", 1000},      // the folder itself: not below it
            {"/h/a b", 7},       // beside it, with a name that begins like it
            {"/h/a/b", 3},       //
            {"/h/a/b c", 4},     // sorts between /h/a/b and what is inside it
            {"/h/a/b/x", 9},     // inside /h/a/b, which counts it already
            {"/h/a/y/z", 5},     //
            {"/h/a/neg", -20},   // a damaged size counts nothing
            {"/h/other/f", 11},  //
        };
        struct Case {
            const char* folder;
            int64_t below;
        } cases[] = {
            {"/h/a", 3 + 4 + 5},   {"/h/a/b", 9},          {"/h/a/y", 5},
            {"/h", 1000 + 7 + 11}, {"/", 1000 + 7 + 11},   {"/h/a/b/x", 0},
            {"/nowhere", 0},       {"ollama://llama3", 0}, {"", 0},
        };
        for (const Case& c : cases) QVERIFY2(MovedInside::below(moved, c.folder) == c.below, c.folder);
        QCOMPARE(MovedInside::below({{"/h/a/x", INT64_MAX}, {"/h/a/y", 5}}, "/h/a"), int64_t(INT64_MAX));
    }

    void suggestionsLessWhatLeftThem() {
        ModelInventory inventory;
        AIModel llama;
        llama.path = "ollama://llama3";
        llama.files = {{"/h/.ollama/models/blobs/sha256-1", 80, std::nullopt},
                       {"/h/.ollama/models/blobs/sha256-2", 20, std::nullopt}};
        AIModel hub;
        hub.path = "/h/.cache/huggingface/hub/models--acme--coder";
        hub.files = {{hub.path + "/blobs/x", 136, std::nullopt}};
        inventory.models = {llama, hub};
        MovedInside::ModelFiles files;
        MovedInside::remember(files, inventory);
        // A later inventory without the moved layer keeps what the earlier one named.
        inventory.models[0].files.pop_back();
        MovedInside::remember(files, inventory);
        QCOMPARE(files.size(), size_t(1));
        QCOMPARE(files["ollama://llama3"].size(), size_t(2));

        const std::vector<CleanupItem> items = {suggestion(hub.path, 140), suggestion("/h/.cache/pip", 50),
                                                suggestion("ollama://llama3", 100), suggestion("/h/empty", 0),
                                                suggestion("/h/Downloads", 300)};
        const MovedInside::Moved moved = {{hub.path + "/blobs/x", 136},
                                          {"/h/.ollama/models/blobs/sha256-2", 20},
                                          {"/h/Downloads/old.iso", 400}};
        const std::vector<CleanupItem> left = MovedInside::shrunk(items, moved, files);
        QStringList shown;
        for (const CleanupItem& item : left)
            shown << QStringLiteral("%1=%2").arg(QString::fromStdString(item.path)).arg(item.size);
        // The model's folder keeps 4 bytes; the Ollama model loses its second layer; the Downloads folder,
        // which lost more than it held at the scan, and nothing else goes.
        QCOMPARE(shown, (QStringList{QString::fromStdString(hub.path) + "=4", "/h/.cache/pip=50",
                                     "ollama://llama3=80", "/h/empty=0"}));
        QCOMPARE(MovedInside::shrunk(items, {}, files), items);
        // The whole layer folder gone takes both layers.
        const std::vector<CleanupItem> noLayers = MovedInside::shrunk(
            {suggestion("ollama://llama3", 100)}, {{"/h/.ollama/models/blobs", 100}}, files);
        QVERIFY(noLayers.empty());
    }
};

}  // namespace moved_inside_test

using moved_inside_test::MovedInsideTest;
CORVALEN_APP_TEST(MovedInsideTest)

#include "moved_inside_test.moc"

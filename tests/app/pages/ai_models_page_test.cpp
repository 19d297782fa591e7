// The AI Models page without a window, over an app model whose model inventory is a fixture: the header
// before and after the first load (what went to the Trash left out), the chips and their toggling, the listed
// models without kept and removed ones, the bars, the duplicates panel with its clone badge and a
// repeated model id, each source's menu, the confirmation and the move it asks for, and loading again for
// a new report while a refresh keeps the list on screen.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <mutex>

#include "ai_models_home.h"
#include "pages/ai_models_page.h"
#include "pages/cleanup_page.h"
#include "pages/overview_page.h"
#include "support/answers.h"
#include "support/app_test.h"
#include "support/model_fixture.h"
#include "support/size_text.h"
#include "support/symbols.h"

using namespace corvalen;
using namespace corvalen::testing;
using Source = AIModel::Source;

namespace ai_models_page_test {

constexpr int64_t GB = 1'000'000'000;

// The inventory the store's scan hands back, which the test may change and hold.
struct Inventory {
    std::mutex mutex;
    ModelInventory value;
    std::shared_ptr<Gate> gate;
    std::vector<std::shared_ptr<Gate>> gates;
    int scans = 0;

    void set(ModelInventory inventory, std::shared_ptr<Gate> hold = nullptr) {
        std::lock_guard<std::mutex> lock(mutex);
        value = std::move(inventory);
        if (hold) gates.push_back(hold);
        gate = std::move(hold);
    }
    // Lets every held scan go (a failed test must not leave the pool waiting).
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& held : gates) held->open();
    }
    ModelInventory scan() {
        std::shared_ptr<Gate> hold;
        ModelInventory result;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++scans;
            hold = gate;
            result = value;
        }
        if (hold) hold->wait();
        return result;
    }
};

struct Fixture : ModelFixture {
    std::shared_ptr<Inventory> inventory = std::make_shared<Inventory>();

    std::string lmStudio = home + "/.lmstudio/models/lmstudio-community/Qwen2.5-7B-Instruct-GGUF";
    std::string hub = home + "/.cache/huggingface/hub";
    std::string whisper = hub + "/models--openai--whisper-large-v3";
    std::string phi = hub + "/models--microsoft--phi-4";

    // `editReport`: changes the saved report before the model loads it.
    explicit Fixture(std::function<void(ScanReport&, const Fixture&)> editReport = {}) {
        writeFile(lmStudio + "/qwen2.5-7b-instruct-q4_k_m.gguf", "weights");
        writeFile(whisper + "/blobs/a", "weights");
        writeFile(phi + "/blobs/b", "weights");
        writeFile(home + "/Documents/notes.txt", "notes");
        // The page is shown over a report; moves since its date hide their items.
        scanElsewhere(store, home, clock->now());
        if (editReport) {
            std::optional<ScanReport> report = store.load<ScanReport>(Store::File::report);
            if (report) {
                editReport(*report, *this);
                store.save(*report, Store::File::report);
            }
        }
        toolsSeams.aiModels = [inventory = inventory](const std::string&) { return inventory->scan(); };
        inventory->set(standard());
        open();
    }
    ~Fixture() {
        inventory->release();
        model.reset();
    }

    // Largest first: two Ollama tags, an LM Studio model, two Hugging Face models; one weight file that
    // three models hold, one of them unknown to the inventory.
    ModelInventory standard() const {
        ModelInventory inventory;
        inventory.models = {
            aiModel("llama3.1:70b", Source::ollama, "ollama://llama3.1:70b", 40 * GB, 1'799'913'600),
            aiModel("Qwen2.5-7B-Instruct-GGUF", Source::lmStudio, lmStudio, 8 * GB, 1'798'100'000),
            aiModel("openai/whisper-large-v3", Source::huggingFace, whisper, 3 * GB),
            aiModel("llama3.2:3b", Source::ollama, "ollama://llama3.2:3b", 2 * GB),
            aiModel("microsoft/phi-4", Source::huggingFace, phi, 1'000'000),
        };
        inventory.models[1].quantization = "Q4_K_M";
        inventory.models[1].parameters = "7B";
        inventory.models[1].format = "GGUF";
        ModelDuplicate shared;
        shared.fingerprint = "sha256:1";
        shared.fileSize = 1000;
        shared.copies = {{"Ollama:llama3.2:3b", "/o/blob", 1000},
                         {"LM Studio:Qwen2.5-7B-Instruct-GGUF", lmStudio + "/w.gguf", 99},
                         {"Hugging Face:microsoft/phi-4", phi + "/blobs/b", 100},
                         {"LM Studio:gone", "/gone/w.gguf", 1000}};
        shared.wasted = 1199;
        inventory.duplicates = {shared};
        return inventory;
    }

    // The page with the inventory loaded.
    std::unique_ptr<AIModelsPage> page() {
        auto page = std::make_unique<AIModelsPage>();
        if (!QTest::qWaitFor([&] { return model->scanner()->hasReport(); }, kTryTimeout)) return nullptr;
        page->setModel(model.get());
        if (!QTest::qWaitFor([&] { return page->hasInventory(); }, kTryTimeout)) return nullptr;
        return page;
    }
};

QStringList names(const AIModelsPage& page) {
    QStringList list;
    for (int row = 0; row < page.models()->rowCount(); ++row)
        list.append(page.models()->data(page.models()->index(row), ModelListModel::NameRole).toString());
    return list;
}

QVariant chipRole(const AIModelsPage& page, int row, ModelChipModel::Role role) {
    return page.chips()->data(page.chips()->index(row), role);
}

class AIModelsPageTest : public QObject {
    Q_OBJECT

  private slots:
    void headerAndLoadingStates();
    void chipsCountEveryModelAndToggle();
    void listLeavesOutKeptAndRemovedModels();
    void barsAndRows();
    void duplicatesPanel();
    void menusPerSource();
    void confirmationAndTheMove();
    void aPartOfAModelMovedElsewhereMeasuresItAgain();
    void aModelsFileMovedFromLargeFilesLeavesEveryPage();
    void aModelPutBackAfterARescanIsListedAgain();
    void namesShownAlikeReadApartAndAreActedOnByTheirBytes();
};

void AIModelsPageTest::headerAndLoadingStates() {
    Fixture f;
    auto gate = std::make_shared<Gate>();
    f.inventory->set(f.standard(), gate);
    AIModelsPage page;
    QAbstractItemModelTester listTester(page.models(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_VERIFY(f.model->scanner()->hasReport());
    page.setModel(f.model.get());
    // Before the first load ends: no value, no caption, the spinner.
    QTRY_COMPARE(gate->waiting(), 1);
    QVERIFY(!page.hasInventory());
    QCOMPARE(page.headerValue(), QString());
    QCOMPARE(page.headerCaption(), QString());
    gate->open();
    QTRY_VERIFY(page.hasInventory());
    QCOMPARE(page.headerValue(), QStringLiteral("53.0 GB"));
    QCOMPARE(page.headerCaption(), QStringLiteral("5 models"));
    QCOMPARE(page.wastedTitle(), QStringLiteral("1.20 KB stored more than once"));
    QVERIFY(!page.isEmpty());

    // A refresh keeps the list on screen until the new inventory arrives.
    auto second = std::make_shared<Gate>();
    ModelInventory fewer = f.standard();
    fewer.models.pop_back();
    f.inventory->set(fewer, second);
    page.refresh();
    QTRY_COMPARE(second->waiting(), 1);
    QVERIFY(page.hasInventory());
    QCOMPARE(page.models()->rowCount(), 5);
    second->open();
    QTRY_COMPARE(page.models()->rowCount(), 4);

    // A scan's new report: the spinner, then the inventory read for it.
    f.inventory->set(ModelInventory{});
    const int scans = f.inventory->scans;
    QSignalSpy inventory(&page, &AIModelsPage::inventoryChanged);
    f.model->scanner()->scan();
    QTRY_VERIFY_WITH_TIMEOUT(f.inventory->scans > scans && page.hasInventory(), 30'000);
    QVERIFY(inventory.count() >= 2);
    // An inventory without models: "0 B", "0 models", and the empty view.
    QVERIFY(page.isEmpty());
    QCOMPARE(page.headerValue(), QStringLiteral("0 B"));
    QCOMPARE(page.headerCaption(), QStringLiteral("0 models"));
    QCOMPARE(page.chips()->rowCount(), 0);
    QVERIFY(!page.hasDuplicates());
}

void AIModelsPageTest::chipsCountEveryModelAndToggle() {
    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    // Kept models still count in the chips.
    f.model->setKeep({"ollama://llama3.2:3b", f.lmStudio});
    QAbstractItemModelTester tester(page->chips(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    struct Chip {
        QString title;
        QString detail;
        QString symbol;
    };
    const Chip chips[] = {{"Ollama", "2 · 42.0 GB", "hare"},
                          {"LM Studio", "1 · 8.00 GB", "cpu"},
                          {"Hugging Face", "2 · 3.00 GB", "face.smiling"}};
    QCOMPARE(page->chips()->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(chipRole(*page, row, ModelChipModel::TitleRole).toString(), chips[row].title);
        QCOMPARE(chipRole(*page, row, ModelChipModel::DetailRole).toString(), chips[row].detail);
        QCOMPARE(chipRole(*page, row, ModelChipModel::SymbolRole).toString(), chips[row].symbol);
        QVERIFY(hasSymbol(chips[row].symbol));
        QVERIFY(!chipRole(*page, row, ModelChipModel::SelectedRole).toBool());
    }
    QCOMPARE(names(*page), (QStringList{"llama3.1:70b", "openai/whisper-large-v3", "microsoft/phi-4"}));

    struct Press {
        QString chip;
        QString selected;
        QStringList listed;
    };
    const Press presses[] = {
        {"Hugging Face", "Hugging Face", {"openai/whisper-large-v3", "microsoft/phi-4"}},
        // Another chip switches directly; the same one again shows every source.
        {"Ollama", "Ollama", {"llama3.1:70b"}},
        {"Ollama", "", {"llama3.1:70b", "openai/whisper-large-v3", "microsoft/phi-4"}},
        {"LM Studio", "LM Studio", {}},
        {"Nobody", "LM Studio", {}},
    };
    for (const Press& press : presses) {
        page->toggleSource(press.chip);
        QCOMPARE(page->sourceText(), press.selected);
        QCOMPARE(names(*page), press.listed);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(chipRole(*page, row, ModelChipModel::SelectedRole).toBool(),
                     chips[row].title == press.selected);
    }

    // A reload without Hugging Face models: its chip goes, and a selected source keeps filtering.
    page->toggleSource(QStringLiteral("Hugging Face"));
    ModelInventory withoutHub = f.standard();
    std::erase_if(withoutHub.models,
                  [](const AIModel& model) { return model.source == Source::huggingFace; });
    f.inventory->set(withoutHub);
    page->refresh();
    QTRY_COMPARE(page->chips()->rowCount(), 2);
    QCOMPARE(page->sourceText(), QStringLiteral("Hugging Face"));
    QCOMPARE(page->models()->rowCount(), 0);
}

void AIModelsPageTest::listLeavesOutKeptAndRemovedModels() {
    // The rule alone: kept paths hide exactly themselves, removed ones everything below them too.
    const Fixture f;
    const ModelInventory inventory = f.standard();
    struct Row {
        std::set<std::string> kept;
        std::set<std::string> removed;
        std::optional<Source> source;
        std::vector<std::string> listed;
    };
    const Row rows[] = {
        {{},
         {},
         std::nullopt,
         {"llama3.1:70b", "Qwen2.5-7B-Instruct-GGUF", "openai/whisper-large-v3", "llama3.2:3b",
          "microsoft/phi-4"}},
        {{f.hub}, {}, Source::huggingFace, {"openai/whisper-large-v3", "microsoft/phi-4"}},
        {{}, {f.hub}, std::nullopt, {"llama3.1:70b", "Qwen2.5-7B-Instruct-GGUF", "llama3.2:3b"}},
        {{"ollama://llama3.1:70b"}, {f.whisper + "/blobs"}, Source::ollama, {"llama3.2:3b"}},
        {{}, {f.phi}, Source::huggingFace, {"openai/whisper-large-v3"}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> listed;
        for (const AIModel& model :
             ModelPageRules::visibleModels(inventory, row.source, {row.kept, row.removed}))
            listed.push_back(model.name);
        QCOMPARE(listed, row.listed);
    }
}

void AIModelsPageTest::barsAndRows() {
    // The first listed model spans the width; a tiny one still gets 3; nothing visible scales by 1.
    QCOMPARE(ModelPageRules::scale({}), int64_t(1));
    struct Bar {
        int64_t size;
        int64_t scale;
        double available;
        double width;
    };
    const Bar bars[] = {{40 * GB, 40 * GB, 500, 500},
                        {20 * GB, 40 * GB, 500, 250},
                        {1'000'000, 40 * GB, 500, 3},
                        {0, 0, 500, 3},
                        {5, 10, 0, 3},
                        {8 * GB, 8 * GB, 300, 300}};
    for (const Bar& bar : bars)
        QCOMPARE(ModelPageRules::barWidth(bar.available, ModelPageRules::fraction(bar.size, bar.scale)),
                 bar.width);

    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    const auto role = [&](int row, ModelListModel::Role which) {
        return page->models()->data(page->models()->index(row), which);
    };
    QCOMPARE(role(0, ModelListModel::FractionRole).toDouble(), 1.0);
    QCOMPARE(role(1, ModelListModel::FractionRole).toDouble(), 0.2);
    QCOMPARE(role(0, ModelListModel::SizeTextRole).toString(), QStringLiteral("40.0 GB"));
    QCOMPARE(role(0, ModelListModel::LastUsedRole).toString(), QStringLiteral("used yesterday"));
    QCOMPARE(role(1, ModelListModel::LastUsedRole).toString(), QStringLiteral("used 3 weeks ago"));
    // Without a date the column stays, empty.
    QCOMPARE(role(2, ModelListModel::LastUsedRole).toString(), QString());
    QCOMPARE(role(1, ModelListModel::ParametersRole).toString(), QStringLiteral("7B"));
    QCOMPARE(role(1, ModelListModel::QuantizationRole).toString(), QStringLiteral("Q4_K_M"));
    QCOMPARE(role(0, ModelListModel::QuantizationRole).toString(), QString());
    // With a source selected, its largest model spans the width.
    page->toggleSource(QStringLiteral("Hugging Face"));
    QCOMPARE(role(0, ModelListModel::FractionRole).toDouble(), 1.0);
    QCOMPARE(role(1, ModelListModel::FractionRole).toDouble(), 1'000'000.0 / (3 * GB));
}

void AIModelsPageTest::duplicatesPanel() {
    // A clone holds less than a tenth of the file's size as its own (whole-number division).
    struct Clone {
        int64_t privateSize;
        int64_t fileSize;
        bool badge;
    };
    const Clone clones[] = {
        {99, 1000, true}, {100, 1000, false}, {0, 9, false}, {0, 10, true}, {1000, 1000, false}};
    for (const Clone& clone : clones)
        QCOMPARE(ModelPageRules::sharesStorage(clone.privateSize, clone.fileSize), clone.badge);

    Fixture f;
    ModelInventory inventory = f.standard();
    // A second model with the Qwen model's id: the first one wins.
    inventory.models.push_back(aiModel("Qwen2.5-7B-Instruct-GGUF", Source::lmStudio, "/elsewhere/qwen", 5));
    // Names that are not UTF-8, two of them shown alike.
    for (const char* name : {"caf\xE9", "na\xEF", "na\xEE"})
        inventory.models.push_back(aiModel(name, Source::lmStudio, std::string("/odd/") + name, 5));
    f.inventory->set(inventory);
    auto page = f.page();
    QVERIFY(page);
    QVERIFY(page->hasDuplicates());
    QAbstractItemModelTester tester(page->duplicates(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(page->duplicates()->rowCount(), 1);
    const QModelIndex at = page->duplicates()->index(0);
    QCOMPARE(page->duplicates()->data(at, ModelDuplicateModel::LineRole).toString(),
             QStringLiteral("1.00 KB file in 4 places · 1.20 KB could be freed"));
    const QVariantList copies = page->duplicates()->data(at, ModelDuplicateModel::CopiesRole).toList();
    QCOMPARE(copies.size(), 4);
    struct Copy {
        QString name;
        QString source;
        QString symbol;
        bool clone;
        QString button;
        QString buttonText;
    };
    const Copy expected[] = {
        {"llama3.2:3b", "Ollama", "hare", false, "copyCommand", "Copy command"},
        {"Qwen2.5-7B-Instruct-GGUF", "LM Studio", "cpu", true, "remove", "Remove this copy…"},
        {"microsoft/phi-4", "Hugging Face", "face.smiling", false, "remove", "Remove this copy…"},
        // Not in the inventory: the id as its name, no source, no action.
        {"LM Studio:gone", "", "doc", false, "", ""},
    };
    for (int i = 0; i < 4; ++i) {
        const QVariantMap copy = copies[i].toMap();
        QCOMPARE(copy.value("name").toString(), expected[i].name);
        QCOMPARE(copy.value("sourceTitle").toString(), expected[i].source);
        QCOMPARE(copy.value("symbol").toString(), expected[i].symbol);
        QCOMPARE(copy.value("clone").toBool(), expected[i].clone);
        QCOMPARE(copy.value("button").toString(), expected[i].button);
        QCOMPARE(copy.value("buttonText").toString(), expected[i].buttonText);
    }
    // "Remove this copy…" asks about the whole model that holds it, the first of the repeated id.
    page->askToRemove(QStringLiteral("LM Studio:Qwen2.5-7B-Instruct-GGUF"));
    QVERIFY(page->confirmation()->confirming());
    QCOMPARE(page->pending()->path, f.lmStudio);
    QCOMPARE(page->confirmation()->title(),
             QStringLiteral("Move Qwen2.5-7B-Instruct-GGUF (8.00 GB) to the Trash?"));
    page->confirmation()->cancel();
    // "Copy command" copies the Ollama model's removal command; unknown ids do nothing.
    page->copyCommandOf(QStringLiteral("Ollama:llama3.2:3b"));
    QCOMPARE(f.clipboard->text, std::optional<QString>(QStringLiteral("ollama rm llama3.2:3b")));
    page->askToRemove(QStringLiteral("LM Studio:gone"));
    page->askToRemove(QStringLiteral("Ollama:llama3.2:3b"));
    QVERIFY(!page->confirmation()->confirming());
    // The id as the views show it asks about the model by its real name; one two models share, about none.
    page->askToRemove(QString::fromStdString("LM Studio:caf\xE9"));
    QVERIFY(page->confirmation()->confirming());
    QCOMPARE(page->pending()->path, std::string("/odd/caf\xE9"));
    page->confirmation()->cancel();
    page->askToRemove(QString::fromStdString("LM Studio:na\xEF"));
    QVERIFY(!page->confirmation()->confirming());
}

// Two models whose names are not UTF-8 show alike (U+FFFD): they read apart, and the map and the file
// manager are handed that very model's folder (the file manager, whose text could not name it, not at all).
void AIModelsPageTest::namesShownAlikeReadApartAndAreActedOnByTheirBytes() {
    Fixture f;
    const std::string e9 = f.home + "/.lmstudio/models/pub/r\xe9sum\xe9";
    const std::string e8 = f.home + "/.lmstudio/models/pub/r\xe8sum\xe8";
    ModelInventory inventory;
    inventory.models = {aiModel("pub/r\xe9sum\xe9", Source::lmStudio, e9, 2 * GB),
                        aiModel("pub/r\xe8sum\xe8", Source::lmStudio, e8, 1 * GB)};
    f.inventory->set(inventory);
    auto page = f.page();
    QVERIFY(page);
    const auto role = [&](int row, int which) {
        return page->models()->data(page->models()->index(row), which);
    };
    QCOMPARE(page->models()->rowCount(), 2);
    QCOMPARE(role(0, ModelListModel::NameRole), role(1, ModelListModel::NameRole));
    QCOMPARE(role(0, ModelListModel::SpokenNameRole).toString(), QStringLiteral("pub/r\\xe9sum\\xe9"));
    QCOMPARE(role(1, ModelListModel::SpokenNameRole).toString(), QStringLiteral("pub/r\\xe8sum\\xe8"));
    for (const auto& [row, path] : {std::pair{0, e9}, std::pair{1, e8}}) {
        f.model->setMapFocusRequest(std::nullopt);
        page->runMenu(row, QStringLiteral("showOnMap"));
        QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(path));
        page->runMenu(row, QStringLiteral("reveal"));
        QVERIFY(f.desktop->revealed.empty());
    }
}

void AIModelsPageTest::menusPerSource() {
    using Entry = ModelPageRules::MenuEntry;
    const AIModel ollama = aiModel("hf.co/bartowski/Llama 3:Q4", Source::ollama, "ollama://x", 1);
    QCOMPARE(ModelPageRules::menu(ollama),
             (std::vector<Entry>{{"copyCommand", "Copy “ollama rm 'hf.co/bartowski/Llama 3:Q4'”"}}));
    const std::vector<Entry> files = {{"reveal", "Reveal in Finder"},
                                      {"showOnMap", "Show on Disk Map"},
                                      {"separator", ""},
                                      {"trash", "Move to Trash…", true}};
    QCOMPARE(ModelPageRules::menu(aiModel("a", Source::lmStudio, "/a", 1)), files);
    QCOMPARE(ModelPageRules::menu(aiModel("b", Source::huggingFace, "/b", 1)), files);

    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    // Row 0 is an Ollama model, row 1 LM Studio's.
    page->runMenu(0, QStringLiteral("copyCommand"));
    QCOMPARE(f.clipboard->text, std::optional<QString>(QStringLiteral("ollama rm llama3.1:70b")));
    QCOMPARE(f.clipboard->calls, (std::vector<QString>{QStringLiteral("clear"), QStringLiteral("set")}));
    // An Ollama model is never moved, whatever is asked.
    page->runMenu(0, QStringLiteral("trash"));
    QVERIFY(!page->confirmation()->confirming());
    page->runMenu(0, QStringLiteral("reveal"));
    QVERIFY(f.desktop->revealed.empty());
    page->runMenu(1, QStringLiteral("reveal"));
    QCOMPARE(f.desktop->revealed, std::vector<QString>{QString::fromStdString(f.lmStudio)});
    page->runMenu(1, QStringLiteral("showOnMap"));
    QCOMPARE(f.model->routeId(), QStringLiteral("map"));
    QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(f.lmStudio));
    page->runMenu(7, QStringLiteral("trash"));
    QVERIFY(!page->confirmation()->confirming());
}

void AIModelsPageTest::confirmationAndTheMove() {
    QCOMPARE(ModelPageRules::confirmTitle(std::nullopt), QStringLiteral("Move  () to the Trash?"));
    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    QSignalSpy confirm(page->confirmation(), &TrashConfirmation::confirmingChanged);
    page->runMenu(1, QStringLiteral("trash"));
    QVERIFY(page->confirmation()->confirming());
    QCOMPARE(page->confirmation()->title(),
             QStringLiteral("Move Qwen2.5-7B-Instruct-GGUF (8.00 GB) to the Trash?"));
    // Any dismissal clears it and moves nothing.
    page->confirmation()->cancel();
    QVERIFY(!page->confirmation()->confirming());
    QCOMPARE(confirm.count(), 2);
    QVERIFY(QFile::exists(QString::fromStdString(f.lmStudio)));

    // Confirmed: the model's whole folder goes to the Trash as a suggestion, and without a reload it leaves
    // the list, the header, its source's chip, the copies of the duplicates panel and the sidebar's figure.
    const QString before = f.model->badges().value(QStringLiteral("aiModels")).toString();
    page->runMenu(1, QStringLiteral("trash"));
    const int scans = f.inventory->scans;
    page->confirmation()->confirm();
    QVERIFY(!page->confirmation()->confirming());
    QTRY_VERIFY_WITH_TIMEOUT(!names(*page).contains(QStringLiteral("Qwen2.5-7B-Instruct-GGUF")), 10'000);
    QVERIFY(!QFile::exists(QString::fromStdString(f.lmStudio)));
    QVERIFY(f.model->trash()->removed().count(f.lmStudio));
    QCOMPARE(f.inventory->scans, scans);
    QCOMPARE(page->headerCaption(), QStringLiteral("4 models"));
    QCOMPARE(page->headerValue(), bytes(40 * GB + 3 * GB + 2 * GB + 1'000'000));
    QCOMPARE(page->chips()->rowCount(), 2);
    QCOMPARE(chipRole(*page, 1, ModelChipModel::TitleRole), QVariant(QStringLiteral("Hugging Face")));
    QCOMPARE(page->duplicates()->rowCount(), 1);
    QCOMPARE(page->wastedTitle(), QStringLiteral("2.00 KB stored more than once"));
    QCOMPARE(f.model->badges().value(QStringLiteral("aiModels")).toString(),
             bytes(40 * GB + 3 * GB + 2 * GB + 1'000'000));
    QVERIFY(f.model->badges().value(QStringLiteral("aiModels")).toString() != before);
    // A confirm without a pending model moves nothing.
    page->confirmation()->confirm();
    QCOMPARE(f.model->trash()->removed().size(), size_t(1));

    // Undo brings it back everywhere.
    QTRY_VERIFY(f.model->trash()->canUndoLast());
    f.model->trash()->undoLast();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QString::fromStdString(f.lmStudio)), 10'000);
    QTRY_COMPARE(page->headerCaption(), QStringLiteral("5 models"));
    QCOMPARE(page->chips()->rowCount(), 3);
    QCOMPARE(f.model->badges().value(QStringLiteral("aiModels")).toString(), before);
}

void AIModelsPageTest::aPartOfAModelMovedElsewhereMeasuresItAgain() {
    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    const auto phiSize = [&] {
        for (int row = 0; row < page->models()->rowCount(); ++row)
            if (page->models()->data(page->models()->index(row), ModelListModel::NameRole).toString() ==
                QStringLiteral("microsoft/phi-4"))
                return page->models()
                    ->data(page->models()->index(row), ModelListModel::SizeTextRole)
                    .toString();
        return QString();
    };
    QCOMPARE(phiSize(), bytes(1'000'000));

    // What the disk holds once a weight file inside phi-4's folder has gone (from Large Files, say).
    ModelInventory smaller = f.standard();
    smaller.models[4].size = 4'000;
    f.inventory->set(smaller);
    const int scans = f.inventory->scans;
    f.model->trash()->trashFiles({LargeFile{f.phi + "/blobs/b", 996'000, 0, 0}});
    QTRY_VERIFY_WITH_TIMEOUT(f.inventory->scans > scans, 10'000);
    QTRY_COMPARE(phiSize(), bytes(4'000));
    QCOMPARE(page->headerCaption(), QStringLiteral("5 models"));

    // Undo puts the file back: measured again.
    f.inventory->set(f.standard());
    const int before = f.inventory->scans;
    QTRY_VERIFY(f.model->trash()->canUndoLast());
    f.model->trash()->undoLast();
    QTRY_VERIFY_WITH_TIMEOUT(f.inventory->scans > before, 10'000);
    QTRY_COMPARE(phiSize(), bytes(1'000'000));

    // A file outside every model's folder changes no model: once its move has reached the app model
    // (which would measure a model holding it again) and everything started since has answered, nothing
    // was measured.
    const int quiet = f.inventory->scans;
    const std::string notes = f.home + "/Documents/notes.txt";
    bool handed = false;
    QObject witness;
    connect(f.model->trash(), &TrashCoordinator::moved, &witness, [&](const std::vector<std::string>& moved) {
        handed = handed || std::find(moved.begin(), moved.end(), notes) != moved.end();
    });
    f.model->trash()->trashFiles({LargeFile{notes, 5, 0, 0}});
    QTRY_VERIFY_WITH_TIMEOUT(handed, 10'000);
    QVERIFY(waitForAnswers({f.model->tools(), f.model->trash()}));
    QCOMPARE(f.inventory->scans, quiet);
}

// A Hugging Face model's only weight file moved as a big file (Large Files moves it so): the model leaves
// AI Models, the sidebar, Cleanup's suggestions and totals and the Overview's tile, though the suggestion
// names its folder, which stays; the file's Undo brings it back on every page.
void AIModelsPageTest::aModelsFileMovedFromLargeFilesLeavesEveryPage() {
    const auto suggestion = [](const std::string& path, Safety safety, int64_t size) {
        CleanupItem item;
        item.path = path;
        item.title = path.substr(path.rfind('/') + 1);
        item.category = CleanupCategory::aiModels;
        item.safety = safety;
        item.size = size;
        return item;
    };
    Fixture f([&](ScanReport& report, const Fixture& fixture) {
        report.items = {suggestion(fixture.whisper, Safety::review, 3 * GB),
                        suggestion(fixture.phi, Safety::review, 1'000'000),
                        suggestion(fixture.home + "/.cache/pip", Safety::safe, 500'000'000)};
        report.items[2].category = CleanupCategory::packageCaches;
    });
    auto page = f.page();
    QVERIFY(page);
    CleanupPage cleanup;
    cleanup.setModel(f.model.get());
    OverviewPage overview;
    overview.setModel(f.model.get());
    const std::string blob = f.whisper + "/blobs/a";
    const auto figures = [&] {
        QStringList paths;
        for (const CleanupItem& item : f.model->cleanup().items)
            paths << QString::fromStdString(item.path.substr(item.path.rfind('/') + 1));
        return QStringList{paths.join(QLatin1Char(',')), cleanup.figureText(),
                           overview.tiles()->value(2, QStringLiteral("value")).toString(),
                           names(*page).join(QLatin1Char(',')),
                           f.model->badges().value(QStringLiteral("aiModels")).toString()};
    };
    const QStringList before{
        "models--openai--whisper-large-v3,models--microsoft--phi-4,pip", bytes(3'501'000'000),
        bytes(3'001'000'000),
        "llama3.1:70b,Qwen2.5-7B-Instruct-GGUF,openai/whisper-large-v3,llama3.2:3b,microsoft/phi-4",
        bytes(40 * GB + 8 * GB + 3 * GB + 2 * GB + 1'000'000)};
    QCOMPARE(figures(), before);

    // On disk the model has no weights left: the inventory no longer lists it.
    ModelInventory without = f.standard();
    without.models.erase(without.models.begin() + 2);
    f.inventory->set(without);
    const int scans = f.inventory->scans;
    f.model->trash()->trashFiles({LargeFile{blob, 3 * GB, 0, 0}});
    QTRY_VERIFY_WITH_TIMEOUT(f.inventory->scans > scans, 10'000);
    QTRY_COMPARE(figures(), (QStringList{"models--microsoft--phi-4,pip", bytes(501'000'000), bytes(1'000'000),
                                         "llama3.1:70b,Qwen2.5-7B-Instruct-GGUF,llama3.2:3b,microsoft/phi-4",
                                         bytes(40 * GB + 8 * GB + 2 * GB + 1'000'000)}));

    f.inventory->set(f.standard());
    const int again = f.inventory->scans;
    QTRY_VERIFY(f.model->trash()->canUndoLast());
    f.model->trash()->undoLast();
    QTRY_VERIFY(exists(blob));
    QTRY_VERIFY_WITH_TIMEOUT(f.inventory->scans > again, 10'000);
    QTRY_COMPARE(figures(), before);
}

// A model moved before a rescan is not in the inventory read for the new report (it was in the Trash): its
// Undo lists it again in the sidebar at once, with no page shown, and on the page when it is shown again.
// The Undo of a model the inventory still lists shows it again without reading the disk.
void AIModelsPageTest::aModelPutBackAfterARescanIsListedAgain() {
    Fixture f;
    auto page = f.page();
    QVERIFY(page);
    const QString all = f.model->badges().value(QStringLiteral("aiModels")).toString();
    const auto moved = [&] {
        f.model->trash()->trash({{f.lmStudio, 8 * GB}}, TrashService::Origin::suggestion);
        if (!QTest::qWaitFor([&] { return !exists(f.lmStudio) && f.model->trash()->lastOutcome(); },
                             kTryTimeout))
            return std::string();
        return f.model->trash()->lastOutcome()->batch;
    };
    const std::string before = moved();
    QVERIFY(!before.empty());
    QTRY_COMPARE(page->headerCaption(), QStringLiteral("4 models"));
    int scans = f.inventory->scans;
    f.model->trash()->undo(before);
    QTRY_COMPARE(page->headerCaption(), QStringLiteral("5 models"));
    QVERIFY(waitForAnswers({f.model.get(), f.model->trash(), f.model->tools()}));
    QCOMPARE(f.inventory->scans, scans);

    const std::string batch = moved();
    QVERIFY(!batch.empty());
    // What the disk holds now: the rescan's inventory reads it.
    ModelInventory without = f.standard();
    without.models.erase(without.models.begin() + 1);
    f.inventory->set(without);
    scans = f.inventory->scans;
    QSignalSpy reports(f.model->scanner(), &ScanController::reportChanged);
    f.clock->set(f.clock->now() + 60);
    f.model->scanner()->scan();
    QTRY_VERIFY(reports.count() > 0 && !f.model->scanner()->isScanning());
    QTRY_VERIFY(f.inventory->scans > scans && page->hasInventory());
    QCOMPARE(page->headerCaption(), QStringLiteral("4 models"));
    const QString fewer = f.model->badges().value(QStringLiteral("aiModels")).toString();
    QVERIFY(fewer != all);

    // The page goes; the Undo puts the model back on disk, and the sidebar counts it again.
    page.reset();
    f.inventory->set(f.standard());
    f.model->trash()->undo(batch);
    QTRY_VERIFY(exists(f.lmStudio));
    QTRY_COMPARE(f.model->badges().value(QStringLiteral("aiModels")).toString(), all);
    page = f.page();
    QVERIFY(page);
    QCOMPARE(page->headerCaption(), QStringLiteral("5 models"));
    QVERIFY(names(*page).contains(QStringLiteral("Qwen2.5-7B-Instruct-GGUF")));
}

}  // namespace ai_models_page_test

using ai_models_page_test::AIModelsPageTest;
CORVALEN_APP_TEST(AIModelsPageTest)

#include "ai_models_page_test.moc"

// The System Data page without a window: the palette by position among the sized parts (grey for the
// others, repeating from the twelfth), the header's and the bar's totals (saturating), what each card
// offers, the rows and segments over an app model whose parts are a fake, the two actions that lead to
// other pages, and that every text and symbol of the engine's parts has its "Kit" key and its glyph.
#include <QAbstractItemModelTester>
#include <QtTest/QtTest>

#include <mutex>

#include "english_texts.h"
#include "fixtures/system_data_tree.h"
#include "pages/system_data_page.h"
#include "support/app_test.h"
#include "support/kit_texts.h"
#include "support/model_fixture.h"
#include "support/saturating.h"
#include "support/symbols.h"
#include "support/test_translator.h"
#include "system_data_report.h"
#include "tools/linux_system_data.h"
#include "tools/system_data_scanner.h"

// Checks the System Data rules as plain functions first, then a page fed by a model whose part
// list comes from the test. In the page tests a list goes into the fixture, the model's seam hands
// out a copy of it, and the page turns it into cards, bar segments and header texts. Lists arrive
// some turns of the event loop after the page gets its model or is refreshed, so the tests wait
// for them before they read anything. The last test turns to the engine's real lists and compares
// their texts with the translation keys. The declarations here let these types be columns of
// QtTest data tables.
Q_DECLARE_METATYPE(std::vector<corvalen::SystemDataPart>)
Q_DECLARE_METATYPE(std::vector<corvalen::NamedColor>)
Q_DECLARE_METATYPE(corvalen::SystemDataPart::Action)
Q_DECLARE_METATYPE(corvalen::SystemDataRules::ActionKind)

using namespace corvalen;
using namespace corvalen::testing;
using Action = SystemDataPart::Action;
using Kind = SystemDataRules::ActionKind;

namespace system_data_test {

// Title and detail are derived from the id, so a test can expect "Title of appdata" without
// spelling it out twice. A size of nullopt stands for a part that was not measured, which is
// different from a size of 0.
SystemDataPart part(std::string id, std::optional<int64_t> size, Action action = Action::none(),
                    std::optional<std::string> note = std::nullopt) {
    return {id, "Title of " + id, "Detail of " + id, "bolt", size, std::move(note), std::move(action)};
}

// Takes the tree by value so that a temporary is moved in, not copied. The disk figures keep their
// defaults; a caller that needs them sets them on the returned report.
ScanReport withTree(DiskNode tree) {
    ScanReport report;
    report.home = "/home/dev";
    report.tree = std::move(tree);
    return report;
}

// Sizes fall by one from 1000, so the parts are distinct and in descending order: a count of 12
// gives 1000 down to 989. They stay above zero only for counts up to 1000.
std::vector<SystemDataPart> sizedParts(int count) {
    std::vector<SystemDataPart> parts;
    for (int i = 0; i < count; ++i) parts.push_back(part("p" + std::to_string(i), 1000 - i));
    return parts;
}

// Finds the role's number by searching the model's role names backwards. A name the model does not
// have yields 0, which is Qt::DisplayRole, so a misspelt name shows up as an unexpected value and
// not as an error here.
QVariant role(const QAbstractListModel* model, int row, const char* name) {
    const QHash<int, QByteArray> roles = model->roleNames();
    return model->data(model->index(row), roles.key(name));
}

// A model whose System Data parts are whatever the test last stored. The mutex and the list are
// held by shared pointers because the seam keeps its own copies: members here are destroyed before
// those of the base, and a call that comes late still finds both alive.
struct Fixture : ModelFixture {
    std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
    std::shared_ptr<std::vector<SystemDataPart>> parts = std::make_shared<std::vector<SystemDataPart>>();

    Fixture() {
        scanElsewhere(store, home, clock->now());
        // Captures the two pointers, not the fixture itself, and ignores the report and the
        // figures: the answer depends on the stored list alone. Being set in the constructor, the
        // seam is in place before a test can open the model.
        toolsSeams.systemParts = [mutex = mutex, parts = parts](const ScanReport&,
                                                                const LinuxSystemData::Figures&) {
            std::lock_guard<std::mutex> lock(*mutex);
            // The copy is made while the lock is still held, so a call on another thread cannot
            // see a list that is half replaced.
            return *parts;
        };
    }
    // Changes only what the seam answers next. Parts that a page already shows stay until it is
    // refreshed, so call this before opening the model, or follow it with a refresh.
    void set(std::vector<SystemDataPart> value) {
        std::lock_guard<std::mutex> lock(*mutex);
        *parts = std::move(value);
    }
};

// QtTest runs each private slot as a test; a slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row.
class SystemDataTest : public QObject {
    Q_OBJECT

    EnglishTexts english;

  private slots:
    void colors_data() {
        using C = NamedColor;
        // The column names and types must match those fetched in colors(), since QtTest looks them
        // up by name while the test runs.
        QTest::addColumn<std::vector<SystemDataPart>>("parts");
        QTest::addColumn<std::vector<NamedColor>>("colors");
        QTest::addRow("empty") << std::vector<SystemDataPart>{} << std::vector<NamedColor>{};
        // Eleven different colours are expected before the repeat, so the part at index 11 gets
        // the colour of index 0.
        QTest::addRow("twelve sized: the twelfth is blue again")
            << sizedParts(12) << std::vector<C>{C::blue, C::purple, C::pink,  C::orange, C::teal,   C::indigo,
                                                C::mint, C::cyan,   C::brown, C::green,  C::yellow, C::blue};
        // A part of size 0 is grey and takes no place: the next sized part keeps the colour of its position
        // among the sized ones, as its bar segment does.
        QTest::addRow("a zero in between, unsized last")
            << std::vector<SystemDataPart>{part("a", 50), part("zero", 0), part("b", 40), part("c", 30),
                                           part("none", std::nullopt)}
            << std::vector<C>{C::blue, C::gray, C::purple, C::pink, C::gray};
        // A negative size counts as unsized, like 0: the part after it is the first sized one and
        // starts at blue.
        QTest::addRow("a negative size is grey")
            << std::vector<SystemDataPart>{part("minus", -5), part("a", 1)}
            << std::vector<C>{C::gray, C::blue};
    }
    void colors() {
        QFETCH(std::vector<SystemDataPart>, parts);
        QFETCH(std::vector<NamedColor>, colors);
        // Whole lists are compared, so their lengths must agree too: grey parts have an entry of
        // their own and are not left out.
        QCOMPARE(SystemDataRules::colors(parts), colors);
    }

    void totals() {
        // 5,000 + 0 + 2,000 makes 7,000; the part without a size adds nothing.
        const std::vector<SystemDataPart> mixed = {part("a", 5'000), part("zero", 0), part("b", 2'000),
                                                   part("none", std::nullopt)};
        QCOMPARE(SystemDataRules::knownTotal(mixed), int64_t(7'000));
        QCOMPARE(SystemDataRules::barTotal(mixed), int64_t(7'000));
        QCOMPARE(SystemDataRules::knownTotal({}), int64_t(0));
        QCOMPARE(SystemDataRules::barTotal({}), int64_t(0));
        // The plain sum would pass the largest 64-bit value by 90, and signed overflow is
        // undefined in C++. The totals are expected to stop at the largest value.
        const std::vector<SystemDataPart> huge = {part("a", kInt64Max - 10), part("b", 100),
                                                  part("none", std::nullopt)};
        QCOMPARE(SystemDataRules::knownTotal(huge), kInt64Max);
        QCOMPARE(SystemDataRules::barTotal(huge), kInt64Max);
    }

    void actionKinds_data() {
        // The id is a column beside the action because two rows below both carry a manual action
        // and still expect different kinds, map and hint.
        QTest::addColumn<QString>("id");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Kind>("kind");
        QTest::addRow("command") << "snapshots" << Action::command("tmutil thinlocalsnapshots / 1 4")
                                 << Kind::command;
        QTest::addRow("cleanup") << "logs" << Action::cleanup(CleanupCategory::logs) << Kind::cleanup;
        QTest::addRow("app data's hint: the map")
            << "appdata" << Action::manual("Explore ~/Library on the Disk Map") << Kind::map;
        QTest::addRow("another hint")
            << "swap" << Action::manual("Restart the Mac to reset it") << Kind::hint;
        QTest::addRow("automatic") << "purgeable" << Action::automatic() << Kind::automatic;
        QTest::addRow("none") << "system" << Action::none() << Kind::none;
    }
    void actionKinds() {
        QFETCH(QString, id);
        QFETCH(Action, action);
        QFETCH(Kind, kind);
        // The size is 1 in every row, so only the id and the action tell the rows apart.
        QCOMPARE(SystemDataRules::actionKind(part(id.toStdString(), 1, action)), kind);
    }

    // The header, the bar's segments and the cards over the store's parts; a refresh keeps them until the
    // new ones are in; the cleanup and map cards lead to their pages.
    void pageOverTheStore() {
        Fixture f;
        // 40, 12 and 3 billion make the 55 expected below. The zero part and the unmeasured one
        // are there to show that they get cards but no segment and no share of the total.
        f.set({part("vms", 40'000'000'000, Action::cleanup(CleanupCategory::containers)),
               part("appdata", 12'000'000'000, Action::manual("Explore ~/Library on the Disk Map")),
               part("zero", 0, Action::manual("Restart the Mac to reset it")),
               part("purgeable", 3'000'000'000, Action::automatic()),
               part("snapshots", std::nullopt, Action::command("tmutil thinlocalsnapshots / 999999999999 4"),
                    "2 snapshots — size is part of Purgeable")});
        f.open();
        // Declared after the fixture and so destroyed before it: the page does not outlive the
        // model it points to.
        SystemDataPage page;
        // Attached while the list is still empty, so that it also checks the signals sent as the
        // rows come in and go. A broken model contract is reported as a test failure.
        QAbstractItemModelTester tester(page.parts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Without a model the header texts are empty. That differs from a loaded but empty list,
        // which reads "0 B" at the end of this test.
        QVERIFY(!page.hasParts());
        QCOMPARE(page.headerValue(), QString());
        QCOMPARE(page.headerCaption(), QString());
        page.setModel(f.model.get());
        QTRY_VERIFY(page.hasParts());

        QCOMPARE(page.headerValue(), QStringLiteral("55.0 GB"));
        QCOMPARE(page.headerCaption(), QStringLiteral("System & shared"));
        QCOMPARE(page.barTotal(), 55'000'000'000.0);
        const QVariantList segments = page.segments();
        QCOMPARE(segments.size(), 3);
        QStringList ids;
        for (const QVariant& segment : segments)
            ids << segment.toMap().value(QStringLiteral("id")).toString();
        QCOMPARE(ids, (QStringList{"vms", "appdata", "purgeable"}));
        // Purgeable is the third sized part and so pink, although it is the fourth in the list:
        // the zero part before it takes no colour.
        QCOMPARE(segments[2].toMap().value(QStringLiteral("color")).value<QColor>(),
                 shade(NamedColor::pink, false));
        QCOMPARE(segments[1].toMap().value(QStringLiteral("label")).toString(),
                 QStringLiteral("Title of appdata"));

        QCOMPARE(page.parts()->rowCount(), 5);
        struct Row {
            const char* size;
            NamedColor color;
            const char* action;
            const char* text;
            const char* symbol;
        };
        // The zero part reads "0 B" and the unmeasured one has no size text at all. The app data
        // and restart hints are shown in other words than the engine's, while a command appears
        // exactly as given and without a symbol.
        const Row rows[] = {
            {"40.0 GB", NamedColor::blue, "cleanup", "Review in Cleanup", "shippingbox"},
            {"12.0 GB", NamedColor::purple, "map", "Explore your app data on the Disk Map", "chart.pie"},
            {"0 B", NamedColor::gray, "hint", "Restart the computer to reset it", "hand.point.right"},
            {"3.00 GB", NamedColor::pink, "automatic", "The system frees this by itself", "checkmark.circle"},
            {"", NamedColor::gray, "command", "tmutil thinlocalsnapshots / 999999999999 4", ""},
        };
        for (int i = 0; i < 5; ++i) {
            const Row& row = rows[i];
            QCOMPARE(role(page.parts(), i, "sizeText").toString(), QString::fromUtf8(row.size));
            QCOMPARE(role(page.parts(), i, "tint").value<QColor>(), shade(row.color, false));
            QCOMPARE(role(page.parts(), i, "action").toString(), QString::fromUtf8(row.action));
            QCOMPARE(role(page.parts(), i, "actionText").toString(), QString::fromUtf8(row.text));
            QCOMPARE(role(page.parts(), i, "actionSymbol").toString(), QString::fromUtf8(row.symbol));
        }
        QCOMPARE(role(page.parts(), 4, "note").toString(),
                 QStringLiteral("2 snapshots — size is part of Purgeable"));
        QCOMPARE(role(page.parts(), 0, "note").toString(), QString());

        // The dark scheme's shades, the rows kept.
        page.setDark(true);
        QCOMPARE(role(page.parts(), 0, "tint").value<QColor>(), shade(NamedColor::blue, true));
        QCOMPARE(page.segments()[0].toMap().value(QStringLiteral("color")).value<QColor>(),
                 shade(NamedColor::blue, true));

        // "Review in Cleanup": the category's group with every safety shown.
        f.model->setCleanupSafety(Safety::review);
        // The safety filter was set to review just before, so finding it empty afterwards proves
        // that the action clears it.
        page.runAction(0);
        QCOMPARE(f.model->route(), Route(Route::cleanup));
        QCOMPARE(f.model->cleanupCategory(), std::optional<CleanupCategory>(CleanupCategory::containers));
        QCOMPARE(f.model->cleanupSafety(), std::optional<Safety>());
        // App data: the Disk Map on the Library folder.
        page.runAction(1);
        QCOMPARE(f.model->route(), Route(Route::map));
        QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(f.home + "/Library"));
        // A hint, and rows that do not exist, lead nowhere.
        page.runAction(2);
        // The rows run from 0 to 4, so -1 and 5 lie just outside at either end.
        page.runAction(-1);
        page.runAction(5);
        QCOMPARE(f.model->route(), Route(Route::map));

        // A refresh keeps the cards until the new list is in; an empty list: "0 B", no cards.
        f.set({});
        page.refresh();
        // Read straight after the call, before the event loop turns. The waiting check below lets
        // it turn, and only then can the new list arrive.
        QCOMPARE(page.parts()->rowCount(), 5);
        QTRY_COMPARE(page.parts()->rowCount(), 0);
        QCOMPARE(page.headerValue(), QStringLiteral("0 B"));
        QVERIFY(page.segments().isEmpty());
    }

    // What is no used space (the reserve) gets grey cards of its own: neither in the bar, nor in the header's
    // figure, nor taking a colour from the parts after it.
    void partsApartFromTheUsedSpace() {
        Fixture f;
        SystemDataPart reserve = part("reserved", 9'000'000'000);
        // The size is well above zero, so the flag alone must keep this part out of the bar and
        // the totals.
        reserve.apart = true;
        f.set({part("caches", 4'000'000'000, Action::command("sudo apt clean")), part("other", 1'000'000'000),
               reserve});
        f.open();
        SystemDataPage page;
        QAbstractItemModelTester tester(page.apartParts(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        QTRY_VERIFY(page.hasParts());
        // 4 and 1 billion; the 9 billion of the reserve would have made it 14.
        QCOMPARE(page.headerValue(), QStringLiteral("5.00 GB"));
        QCOMPARE(page.barTotal(), 5'000'000'000.0);
        QCOMPARE(page.segments().size(), 2);
        QCOMPARE(page.parts()->rowCount(), 2);
        QCOMPARE(role(page.parts(), 1, "partId").toString(), QStringLiteral("other"));
        QCOMPARE(role(page.parts(), 1, "tint").value<QColor>(), shade(NamedColor::purple, false));
        QCOMPARE(page.apartParts()->rowCount(), 1);
        QCOMPARE(role(page.apartParts(), 0, "partId").toString(), QStringLiteral("reserved"));
        QCOMPARE(role(page.apartParts(), 0, "sizeText").toString(), QStringLiteral("9.00 GB"));
        QCOMPARE(role(page.apartParts(), 0, "tint").value<QColor>(), shade(NamedColor::gray, false));

        // The same rule without a page: the totals skip the reserve, and it does not count as
        // sized in spite of its size.
        const std::vector<SystemDataPart> mixed = {part("a", 5'000), reserve};
        QCOMPARE(SystemDataRules::knownTotal(mixed), int64_t(5'000));
        QCOMPARE(SystemDataRules::barTotal(mixed), int64_t(5'000));
        QVERIFY(!SystemDataRules::isSized(reserve));

        f.set({});
        page.refresh();
        // A refresh has to empty this second list as well as the main one.
        QTRY_COMPARE(page.apartParts()->rowCount(), 0);
    }

    // A note the engine gave as a pattern is looked up with its figures put in; another is shown as it is.
    void notesGivenAsPatternsAreTranslated() {
        TestTranslator translator;
        translator.add("Kit", "%1 in use", {QStringLiteral("%1 belegt"), {}});
        translator.add("Kit", "Needs administrator rights to measure",
                       {QStringLiteral("Nur mit Adminrechten"), {}});
        // This text has a translation, but the snapshots part below carries it as a bare note
        // without a pattern. It must therefore stay English, which shows that only patterns are
        // looked up.
        translator.add("Kit", "None right now", {QStringLiteral("Keine"), {}});
        SystemDataPart swap = part("swap", 10, Action::none(), "1.5 GB in use");
        // The pattern is translated first and the figure put in after: "%1 in use" becomes "%1
        // belegt", then "1.5 GB belegt". The finished note "1.5 GB in use" was given no
        // translation of its own.
        swap.notePhrase = {"%1 in use", {{"1.5 GB"}}};
        SystemDataPart docker =
            part("vms", std::nullopt, Action::none(), "Needs administrator rights to measure");
        docker.notePhrase = {"Needs administrator rights to measure", {}};
        Fixture f;
        f.set({swap, part("snapshots", std::nullopt, Action::automatic(), "None right now"), docker});
        f.open();
        SystemDataPage page;
        page.setModel(f.model.get());
        QTRY_VERIFY(page.hasParts());
        QCOMPARE(role(page.parts(), 0, "note").toString(), QStringLiteral("1.5 GB belegt"));
        QCOMPARE(role(page.parts(), 1, "note").toString(), QStringLiteral("None right now"));
        QCOMPARE(role(page.parts(), 2, "note").toString(), QStringLiteral("Nur mit Adminrechten"));
    }

    // Every part the engine can list, here and in the given table: its title, detail, hint and note are
    // "Kit" keys, its symbol has a glyph.
    void engineTextsAndSymbols() {
        const ScanReport report = systemDataReport("/home/dev");
        std::vector<SystemDataPart> parts = SystemDataScanner::parts(report, 2, 10'000);
        // The count is fixed because a part missing from the list would otherwise just escape the
        // checks below.
        QCOMPARE(parts.size(), size_t(11));
        const std::vector<SystemDataPart> linux =
            LinuxSystemData::parts(linuxSystemDataReport("/home/dev"), linuxSystemFigures());
        QCOMPARE(linux.size(), size_t(11));
        parts.insert(parts.end(), linux.begin(), linux.end());
        // Every hint and note of the Linux parts: each package tool, no package tool, unmeasured folders.
        for (auto tool : {LinuxSystemData::PackageTool::dnf, LinuxSystemData::PackageTool::pacman,
                          LinuxSystemData::PackageTool::none}) {
            LinuxSystemData::Figures figures;
            figures.packageTool = tool;
            figures.swaps = std::vector<LinuxSystemData::SwapArea>{{"/swapfile", "file", 100, 0}};
            // A separate report that hides the outer one and is built anew for each tool. The log
            // folder has a size but holds an unreadable journal, while the docker folder is itself
            // unreadable: one is partly measured, the other not at all.
            ScanReport report = withTree(treeWith({{"/var/cache", 1},
                                                   {"/boot", 1},
                                                   {"/swapfile", 100, DiskNode::Kind::file},
                                                   {"/var/log", 1},
                                                   {"/var/log/journal", 0, DiskNode::Kind::unreadable},
                                                   {"/var/lib/docker", 0, DiskNode::Kind::unreadable}}));
            growToHold(report.tree);
            // A reserve larger than the usable disk is named for what it is.
            report.disk.reservedForRoot = 2'000;
            report.disk.total = 1'000;
            const auto more = LinuxSystemData::parts(report, figures);
            // Parts that return for several tools are simply checked again.
            parts.insert(parts.end(), more.begin(), more.end());
        }
        QStringList keys;
        for (const char* text : kitTexts()) keys << QString::fromUtf8(text);
        QSet<QString> notes;
        for (const SystemDataPart& part : parts) {
            QVERIFY2(keys.contains(QString::fromStdString(part.title)), part.title.c_str());
            QVERIFY2(keys.contains(QString::fromStdString(part.detail)), part.detail.c_str());
            // Only manual hints are looked up as keys. The page shows a command as it stands, so
            // it needs none.
            if (part.action.kind == Action::Kind::manual)
                QVERIFY2(keys.contains(QString::fromStdString(part.action.text)), part.action.text.c_str());
            // An empty pattern means there is nothing to translate in the note.
            if (!part.notePhrase.pattern.empty()) {
                QVERIFY2(keys.contains(QString::fromStdString(part.notePhrase.pattern)),
                         part.notePhrase.pattern.c_str());
                notes.insert(QString::fromStdString(part.notePhrase.pattern));
            }
            QVERIFY2(hasSymbol(QString::fromStdString(part.symbol)), part.symbol.c_str());
            if (part.action.kind == Action::Kind::cleanup) {
                // A string_view need not end in a null character, so its length is passed along.
                const std::string_view name = symbol(part.action.category);
                QVERIFY(hasSymbol(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
            }
        }
        // Compared as an exact set: a pattern that no sample part produces fails here, and so does
        // a new one that is not listed. When the engine gains a note, add it here and make sure
        // the sample data brings it out.
        QCOMPARE(notes,
                 (QSet<QString>{"%1 in use", "Not in use right now", "Needs administrator rights to measure",
                                "Part of it needs administrator rights to measure"}));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc file must be included after its definition, as
// the last line does.
CORVALEN_APP_TEST(SystemDataTest)
}  // namespace system_data_test

#include "system_data_test.moc"

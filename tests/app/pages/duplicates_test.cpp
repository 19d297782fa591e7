// The Duplicates page without a window. Its rules as tables: the kept copy (equal dates, a chosen newer
// copy, a chosen copy that is hidden or gone), the extras and the clone mark, the shown sets without
// hidden copies, the page states, the progress texts and bar, the scope texts, a stored minimum outside
// the picker's options, and one file under two names never offered as its own extra. Then the page over
// an app model: the stored folder read through the rules, a search started and stopped, the header, a
// kept-copy choice that changes only its set, the confirmations of one set and of all sets, and copies that
// leave with a move from any page and come back with its Undo.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "duplicates_home.h"
#include "fixtures/content_files.h"
#include "fixtures/fixture_tree.h"
#include "pages/duplicates_page.h"
#include "support/app_test.h"
#include "support/model_fixture.h"
#include "support/symbols.h"

Q_DECLARE_METATYPE(std::vector<corvalen::DuplicateGroup::File>)

using namespace corvalen;
using namespace corvalen::testing;
namespace rules = corvalen::DuplicatePageRules;

namespace duplicates_test {

using File = DuplicateGroup::File;
using Extras = std::vector<std::pair<std::string, int64_t>>;

DuplicateGroup set(std::string hash, int64_t size, std::vector<File> files) {
    DuplicateGroup group;
    group.hash = std::move(hash);
    group.size = size;
    group.files = std::move(files);
    return group;
}

// The sets the store's search finds, which the test may change and hold.
struct Search {
    std::mutex mutex;
    std::vector<DuplicateGroup> groups;
    std::shared_ptr<Gate> gate;
    std::vector<std::string> roots;
    std::vector<int64_t> minimums;

    std::vector<DuplicateGroup> find() {
        std::shared_ptr<Gate> hold;
        std::vector<DuplicateGroup> result;
        {
            std::lock_guard<std::mutex> lock(mutex);
            hold = gate;
            result = groups;
        }
        if (hold) hold->wait();
        return result;
    }
};

struct Fixture : ModelFixture {
    std::shared_ptr<Search> search = std::make_shared<Search>();
    std::shared_ptr<FakeFolderPicker> picker = std::make_shared<FakeFolderPicker>();

    Fixture() {
        scanElsewhere(store, home, clock->now());
        toolsSeams.listFiles = [search = search](const std::string& root, const std::string&, int64_t minimum,
                                                 int64_t, const CancelToken&,
                                                 const std::function<void(int64_t)>&) {
            std::lock_guard<std::mutex> lock(search->mutex);
            search->roots.push_back(root);
            search->minimums.push_back(minimum);
            return DuplicateFinder::Listing{};
        };
        toolsSeams.findDuplicates = [search = search](const std::vector<DuplicateFinder::ListedFile>&,
                                                      const std::optional<std::string>&, int64_t,
                                                      DuplicateCache*, const CancelToken&,
                                                      const std::function<void(const DuplicateProgress&)>&) {
            return search->find();
        };
        changeServices = [picker = picker](Services& services) { services.folderPicker = picker; };
    }
    ~Fixture() {
        if (search->gate) search->gate->open();
        model.reset();
    }

    // Opens the model, makes a page over it and waits for its folder checks.
    std::unique_ptr<DuplicatesPage> page() {
        if (!model) open();
        // Without the report a search of the big files does not start.
        if (!QTest::qWaitFor([&] { return model->scanner()->report() != nullptr; }, kTryTimeout))
            return nullptr;
        auto page = std::make_unique<DuplicatesPage>();
        page->setModel(model.get());
        if (!QTest::qWaitFor([&] { return page->scopeReady(); }, kTryTimeout)) return nullptr;
        return page;
    }
    // A search that found `groups`, run to its end.
    bool found(DuplicatesPage& page, std::vector<DuplicateGroup> groups) {
        {
            std::lock_guard<std::mutex> lock(search->mutex);
            search->groups = std::move(groups);
        }
        page.find();
        return QTest::qWaitFor([&] { return !page.searching() && model->tools()->duplicateGroups(); },
                               kTryTimeout);
    }
};

// The fixture's moves go through a trasher that holds each until released.
std::shared_ptr<HeldTrasher> heldTrasher(Fixture& f) {
    auto trasher = std::make_shared<HeldTrasher>(f.tmp / "Trash");
    f.changeServices = [before = f.changeServices, trasher](Services& services) {
        before(services);
        services.trasher = trasher;
    };
    return trasher;
}

class DuplicatesRulesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The copy that stays: chosen, else the oldest of those other hard links keep, else the oldest (the first
    // of equals); a chosen copy that is hidden stays chosen, one that is simply gone gives way to the
    // default.
    void keeper_data() {
        QTest::addColumn<std::vector<File>>("files");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("keeper");
        const std::vector<File> equal{{"/h/a", 100, 10}, {"/h/b", 100, 10}};
        const std::vector<File> older{{"/h/new", 200, 10}, {"/h/old", 100, 10}, {"/h/older", 100, 10}};
        QTest::newRow("equal dates: the first") << equal << ""
                                                << ""
                                                << ""
                                                << "/h/a";
        QTest::newRow("the oldest, the first of equals") << older << ""
                                                         << ""
                                                         << ""
                                                         << "/h/old";
        QTest::newRow("chosen newer copy") << older << "/h/new"
                                           << ""
                                           << ""
                                           << "/h/new";
        QTest::newRow("chosen copy on the Keep list") << older << "/h/kept"
                                                      << "/h/kept"
                                                      << ""
                                                      << "/h/kept";
        QTest::newRow("chosen copy inside a trashed folder") << older << "/h/x/c"
                                                             << ""
                                                             << "/h/x"
                                                             << "/h/x/c";
        QTest::newRow("chosen copy gone: the oldest") << older << "/h/gone"
                                                      << ""
                                                      << ""
                                                      << "/h/old";
        // Moving a copy that other hard links keep frees nothing: it stays, however new.
        std::vector<File> linked = older;
        linked[0].linked = true;
        QTest::newRow("a hard-linked copy before the oldest") << linked << ""
                                                              << ""
                                                              << ""
                                                              << "/h/new";
        // A copy no move can take stays anyway: before a hard-linked one, however new.
        std::vector<File> unmovable = linked;
        unmovable[2].unmovable = "Path too long to move to the Trash";
        QTest::newRow("a copy no move can take before a hard-linked one") << unmovable << ""
                                                                          << ""
                                                                          << ""
                                                                          << "/h/older";
    }
    void keeper() {
        QFETCH(std::vector<File>, files);
        QFETCH(QString, chosen);
        QFETCH(QString, kept);
        QFETCH(QString, removed);
        QFETCH(QString, keeper);
        std::map<std::string, std::string> keep;
        if (!chosen.isEmpty()) keep["h1"] = chosen.toStdString();
        HiddenPaths hidden;
        if (!kept.isEmpty()) hidden.kept.insert(kept.toStdString());
        if (!removed.isEmpty()) hidden.removed.insert(removed.toStdString());
        QCOMPARE(QString::fromStdString(rules::keeper(set("h1", 10, files), keep, hidden)), keeper);
    }

    // Choosing the newer copy offers the older one, with its own bytes. A hidden keeper leaves every shown
    // copy an extra.
    void extrasAndFree() {
        const DuplicateGroup pair = set("h1", 1000, {{"/h/old", 100, 1000}, {"/h/new", 200, 40}});
        QCOMPARE(rules::extras(pair, "/h/old"), (Extras{{"/h/new", 40}}));
        QCOMPARE(rules::extras(pair, "/h/new"), (Extras{{"/h/old", 1000}}));
        QCOMPARE(rules::extras(pair, "/h/kept"), (Extras{{"/h/old", 1000}, {"/h/new", 40}}));
        // A copy no move can take is never an extra: it stays whichever copy is kept, and frees nothing.
        DuplicateGroup three = pair;
        three.files.push_back({"/h/deep", 300, 1000, false, "Path too long to move to the Trash"});
        QCOMPARE(rules::extras(three, "/h/old"), (Extras{{"/h/new", 40}}));
        QCOMPARE(rules::extras(three, "/h/deep"), (Extras{{"/h/old", 1000}, {"/h/new", 40}}));
        QCOMPARE(rules::toFree(three, "/h/new"), 1000);
        QCOMPARE(rules::countText(set("h2", 2'500'000, {{"/a", 0, 0}, {"/b", 0, 0}, {"/c", 0, 0}})),
                 QStringLiteral("3 × 2.50 MB"));
    }

    // "To free" and the header count the extras of the copy that stays, whichever it is: with a copy that
    // another hard link keeps (in a model store, say) left as the extra, moving it frees nothing.
    void toFree_data() {
        QTest::addColumn<QString>("keeper");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("the oldest") << "/h/old" << qint64(40) << "40 B to free";
        QTest::newRow("the newer") << "/h/new" << qint64(15'100'000) << "15.1 MB to free";
        QTest::newRow("the linked copy") << "/h/store" << qint64(15'100'040) << "15.1 MB to free";
        QTest::newRow("one kept elsewhere") << "/h/kept" << qint64(15'100'040) << "15.1 MB to free";
    }
    void toFree() {
        QFETCH(QString, keeper);
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        DuplicateGroup three =
            set("h1", 15'100'000, {{"/h/old", 100, 15'100'000}, {"/h/new", 200, 40}, {"/h/store", 300, 0}});
        three.files[2].linked = true;
        QCOMPARE(rules::toFree(three, keeper.toStdString()), bytes);
        QCOMPARE(rules::freeText(three, keeper.toStdString()), text);
    }

    // Where the other name of one file under two names is, when the walk found it or saw all of home.
    void otherNameText() {
        const std::string home = "/home/me";
        QCOMPARE(rules::otherNameText({"/home/me/.cache/store/blob"}, true, home),
                 QStringLiteral("Its other name: ~/.cache/store/blob"));
        QCOMPARE(rules::otherNameText({"/home/me/a", "/home/me/b", "/home/me/c"}, false, home),
                 QStringLiteral("Its other names: ~/a and 2 more"));
        QCOMPARE(rules::otherNameText({}, true, home),
                 QStringLiteral("Its other name is outside your home folder."));
        QCOMPARE(rules::otherNameText({}, false, home), QString());
    }

    void clone_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("privateSize");
        QTest::addColumn<bool>("clone");
        QTest::newRow("1,000 B, 99 own") << qint64(1000) << qint64(99) << true;
        QTest::newRow("1,000 B, 100 own") << qint64(1000) << qint64(100) << false;
        QTest::newRow("1,009 B, 99 own") << qint64(1009) << qint64(99) << true;
        QTest::newRow("1,009 B, 100 own: still 100") << qint64(1009) << qint64(100) << false;
        QTest::newRow("0 B") << qint64(0) << qint64(0) << false;
    }
    void clone() {
        QFETCH(qint64, size);
        QFETCH(qint64, privateSize);
        QFETCH(bool, clone);
        QCOMPARE(rules::isClone(privateSize, size), clone);
    }

    // Kept and trashed copies leave their sets; a set left with one copy goes; the order stays.
    void shownSets() {
        HiddenPaths hidden;
        hidden.kept = {"/h/docs/kept.mov"};
        hidden.removed = {"/h/old"};
        const std::vector<DuplicateGroup> groups{
            set("three", 10, {{"/h/a.mov", 1, 10}, {"/h/docs/kept.mov", 2, 10}, {"/h/b.mov", 3, 10}}),
            set("two", 10, {{"/h/old/c.iso", 1, 10}, {"/h/d.iso", 2, 10}}),
            set("kept-prefix", 10, {{"/h/docs/kept.mov.bak", 1, 10}, {"/h/e", 2, 10}})};
        const std::vector<DuplicateGroup> shown = rules::shownSets(groups, hidden);
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].hash, std::string("three"));
        QCOMPARE(shown[0].files, (std::vector<File>{{"/h/a.mov", 1, 10}, {"/h/b.mov", 3, 10}}));
        QCOMPARE(shown[1].hash, std::string("kept-prefix"));
        // Every set lost its copies: a result that frees nothing, not "no result".
        QCOMPARE(rules::headerValue(true, {}), std::optional<QString>(QStringLiteral("0 B")));
        QCOMPARE(rules::headerValue(false, {}), std::nullopt);
    }

    void states_data() {
        QTest::addColumn<bool>("searching");
        QTest::addColumn<bool>("hasResult");
        QTest::addColumn<bool>("chosenScope");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("state");
        QTest::newRow("a search runs over a result") << true << true << true << 3 << "progress";
        QTest::newRow("a search runs over another scope's result")
            << true << true << false << 3 << "progress";
        QTest::newRow("no result yet") << false << false << true << 0 << "intro";
        QTest::newRow("a result, nothing shown") << false << true << true << 0 << "empty";
        QTest::newRow("sets") << false << true << true << 1 << "results";
        QTest::newRow("sets of another scope") << false << true << false << 1 << "notSearched";
        QTest::newRow("none in another scope") << false << true << false << 0 << "notSearched";
    }
    void states() {
        QFETCH(bool, searching);
        QFETCH(bool, hasResult);
        QFETCH(bool, chosenScope);
        QFETCH(int, shown);
        QFETCH(QString, state);
        QCOMPARE(QString::fromLatin1(
                     rules::rawValue(rules::state(searching, hasResult, chosenScope, size_t(shown)))),
                 state);
        QCOMPARE(rules::introTitle(rules::state(searching, hasResult, chosenScope, size_t(shown))),
                 state == QLatin1String("notSearched") ? QStringLiteral("Not searched yet")
                                                       : QStringLiteral("Find identical files"));
    }

    // What a search that ended is told as: what its shown sets could free, or that there are none.
    void foundText() {
        const std::string h = "/home/ada";
        const auto card = [&](const char* hash, int64_t size) {
            rules::Card made;
            made.set = set(hash, size, {{h + "/a", 100, size}, {h + "/b", 200, size}});
            made.keeper = h + "/a";
            return made;
        };
        QCOMPARE(rules::foundText({}), QStringLiteral("No duplicates"));
        QCOMPARE(rules::foundText({card("one", 1'000'000'000), card("two", 300'000'000)}),
                 QStringLiteral("2 sets of identical files; 1.30 GB could be freed"));
        QCOMPARE(rules::foundText({card("one", 200'000'000), card("two", 10'000'000), card("three", 500)}),
                 QStringLiteral("3 sets of identical files; 210 MB could be freed"));
        // "Remove extras" is told with the copy that stays, read as the window shows it.
        QCOMPARE(rules::keeperText(h + "/Downloads/album.flac", h),
                 QStringLiteral("keeps ~/Downloads/album.flac"));
        QCOMPARE(rules::keeperText(h + "/r\xe9sum\xe9.pdf", h), QStringLiteral("keeps ~/r\\xe9sum\\xe9.pdf"));
    }

    // The scope a search of the choice has: a folder with its minimum clamped, or the big files whatever the
    // minimum.
    void chosenScope() {
        using Scope = ToolsStore::DuplicateScope;
        QCOMPARE(rules::chosenScope(std::nullopt, 1), Scope::largeFiles());
        QCOMPARE(rules::chosenScope(std::nullopt, 50), Scope::largeFiles());
        QCOMPARE(rules::chosenScope(std::string("/home/ada/Music"), 10),
                 Scope::inFolder("/home/ada/Music", 10 * rules::kMegabyte));
        QVERIFY(!(rules::chosenScope(std::string("/home/ada/Music"), 10) ==
                  Scope::inFolder("/home/ada/Music", 5 * rules::kMegabyte)));
        QCOMPARE(rules::chosenScope(std::string("/m"), 0), Scope::inFolder("/m", rules::searchMinimum(0)));
    }

    void progress_data() {
        QTest::addColumn<qint64>("hashed");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("listed");  // -1: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("indeterminate");
        QTest::addColumn<double>("fraction");
        QTest::newRow("listing") << qint64(0) << qint64(0) << qint64(12'345) << "Listing files · 12,345"
                                 << true << 0.0;
        QTest::newRow("listing, none yet")
            << qint64(0) << qint64(0) << qint64(0) << "Listing files · 0" << true << 0.0;
        QTest::newRow("no bytes to read yet")
            << qint64(0) << qint64(0) << qint64(-1) << "Comparing sizes and samples…" << false << 0.0;
        QTest::newRow("hashed of total") << qint64(5'000'000) << qint64(10'000'000) << qint64(-1)
                                         << "Checking contents · 5.00 MB of 10.0 MB" << false << 0.5;
        QTest::newRow("more hashed than announced")
            << qint64(12'000) << qint64(10'000) << qint64(-1) << "Checking contents · 12.0 KB of 10.0 KB"
            << false << 1.0;
    }
    void progress() {
        QFETCH(qint64, hashed);
        QFETCH(qint64, total);
        QFETCH(qint64, listed);
        QFETCH(QString, text);
        QFETCH(bool, indeterminate);
        QFETCH(double, fraction);
        DuplicateProgress progress{hashed, total, listed < 0 ? std::nullopt : std::optional<int64_t>(listed)};
        QCOMPARE(rules::progressText(progress), text);
        QCOMPARE(rules::progressIndeterminate(progress), indeterminate);
        QCOMPARE(rules::progressFraction(progress), fraction);
    }

    // The texts of a result follow the scope its search had; those of the scope bar follow the choice.
    void scopeTexts() {
        const auto folder = ToolsStore::DuplicateScope::inFolder("/home/ada/Pictures", 10 * rules::kMegabyte);
        const auto big = ToolsStore::DuplicateScope::largeFiles();
        QCOMPARE(rules::emptyText(folder),
                 QStringLiteral("No file of 10 MB or more in Pictures is stored twice."));
        QCOMPARE(rules::emptyText(big), QStringLiteral("None of your big files are stored twice."));
        QCOMPARE(rules::summaryDetail(folder), QStringLiteral("in Pictures · 10 MB+"));
        QCOMPARE(rules::summaryDetail(big), QStringLiteral("among big files (100 MB+)"));
        QCOMPARE(rules::summaryTitle(2), QStringLiteral("2 sets of identical files"));
        // A minimum that is not whole MB is written rounded down.
        QCOMPARE(rules::scopeMB(ToolsStore::DuplicateScope::inFolder("/x", 3 * rules::kMegabyte - 1)),
                 int64_t(2));

        const std::optional<std::string> pictures("/home/ada/Pictures");
        QCOMPARE(rules::menuLabel(pictures), QStringLiteral("Pictures"));
        QCOMPARE(QString::fromLatin1(rules::menuSymbol(pictures)), QStringLiteral("photo"));
        QCOMPARE(rules::menuTooltip(pictures, "/home/ada"), QStringLiteral("Looking in ~/Pictures"));
        QCOMPARE(rules::introText(pictures, 5),
                 QStringLiteral(
                     "Lists every file of 5 MB or more in Pictures — hidden files, apps and libraries are "
                     "left out — and compares those with the same size. Files it has seen before aren't "
                     "read again."));
        QCOMPARE(rules::menuLabel(std::nullopt), QStringLiteral("Big files from the scan"));
        QCOMPARE(QString::fromLatin1(rules::menuSymbol(std::nullopt)), QStringLiteral("internaldrive"));
        QCOMPARE(rules::menuTooltip(std::nullopt, "/home/ada"),
                 QStringLiteral("Your largest files (100 MB+) from the last scan"));
        QVERIFY(rules::introText(std::nullopt, 5).startsWith(QStringLiteral("Compares your largest files")));

        const QStringList names{"Downloads", "Documents", "Desktop", "Movies",
                                "Pictures",  "Music",     "Projects"};
        const QStringList symbols{"arrow.down.circle", "doc",   "menubar.dock.rectangle", "film", "photo",
                                  "music.note",        "folder"};
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(QString::fromLatin1(rules::folderSymbol(names[i])), symbols[i]);
            QVERIFY(hasSymbol(symbols[i]));
        }
    }

    // A stored minimum outside the options selects no segment but is what the search and the intro use;
    // one out of range is clamped for the search only.
    void minimum_data() {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("segment");  // 0: none
        QTest::addColumn<qint64>("searchBytes");
        QTest::newRow("3") << qint64(3) << qint64(0) << qint64(3 * rules::kMegabyte);
        QTest::newRow("10") << qint64(10) << qint64(10) << qint64(10 * rules::kMegabyte);
        QTest::newRow("0") << qint64(0) << qint64(0) << qint64(rules::kMegabyte);
        QTest::newRow("negative") << qint64(-4) << qint64(0) << qint64(rules::kMegabyte);
        QTest::newRow("beyond 1 TiB")
            << qint64(9'000'000'000'000) << qint64(0) << qint64(rules::kMostMinimumMB * rules::kMegabyte);
    }
    void minimum() {
        QFETCH(qint64, stored);
        QFETCH(qint64, segment);
        QFETCH(qint64, searchBytes);
        QCOMPARE(rules::minimumSegment(stored).value_or(0), segment);
        QCOMPARE(rules::searchMinimum(stored), searchBytes);
    }

    // One file under two names (a hard link, a linked folder) is never offered as an extra of itself;
    // a removal left without extras goes.
    void sameFileIsNoExtra() {
        TempDir tmp;
        const std::string keeper = tmp / "real/keeper.bin";
        writeFile(keeper, "same bytes");
        writeFile(tmp / "copy.bin", "same bytes");
        QCOMPARE(::link(keeper.c_str(), (tmp / "hardlink.bin").c_str()), 0);
        std::filesystem::create_directory_symlink(tmp / "real", tmp / "linked");
        const std::string throughLink = tmp / "linked/keeper.bin";

        const std::vector<rules::Removal> removals{
            {keeper, {{tmp / "hardlink.bin", 0}, {throughLink, 10}, {tmp / "copy.bin", 10}}},
            {throughLink, {{keeper, 10}}}};
        const std::vector<rules::Removal> checked = rules::withoutSelf(removals, rules::sameFileOnDisk);
        QCOMPARE(checked, (std::vector<rules::Removal>{{keeper, {{tmp / "copy.bin", 10}}}}));
        QVERIFY(!rules::sameFileOnDisk(keeper, tmp / "missing.bin"));
        QCOMPARE(rules::confirmTitle(checked), QStringLiteral("Move 1 extra copies to the Trash?"));
    }
};

class DuplicatesPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A stored folder that is gone counts as none (the stored text stays); an existing one is searched
    // with the stored minimum, 3 MB, though no segment shows it.
    void storedSettings() {
        Fixture f;
        Preferences().setValue(QStringLiteral("duplicates.folder"), QString::fromStdString(f.home + "/Gone"));
        Preferences().setValue(QStringLiteral("duplicates.minimumMB"), 3);
        auto page = f.page();
        QVERIFY(page);
        QVERIFY(!page->folderChosen());
        QCOMPARE(page->menuLabel(), QStringLiteral("Big files from the scan"));
        QCOMPARE(page->storedFolder(), QString::fromStdString(f.home + "/Gone"));
        QCOMPARE(page->stateText(), QStringLiteral("intro"));
        QCOMPARE(page->headerValue(), QString());

        // A file is no folder either.
        writeFile(f.home + "/Pictures", "not a folder");
        QSignalSpy checked(page.get(), &DuplicatesPage::scopeChanged);
        page->chooseFolder(QString::fromStdString(f.home + "/Pictures"));
        QTRY_COMPARE(checked.count(), 1);
        QVERIFY(page->scopeReady());
        QVERIFY(!page->folderChosen());

        makeDirs(f.home + "/Music");
        QSignalSpy scope(page.get(), &DuplicatesPage::scopeChanged);
        page->chooseFolder(QString::fromStdString(f.home + "/Music"));
        QTRY_VERIFY(page->folderChosen());
        QCOMPARE(Preferences().text(QStringLiteral("duplicates.folder")),
                 std::optional<QString>(QString::fromStdString(f.home + "/Music")));
        QCOMPARE(page->menuSymbol(), QStringLiteral("music.note"));
        QCOMPARE(page->minimumSegment(), 0);
        QVERIFY(page->introText().contains(QStringLiteral("of 3 MB or more in Music")));
        QCOMPARE(page->suggestedFolders().size(), 1);
        QCOMPARE(page->suggestedFolders().first().toMap().value(QStringLiteral("title")).toString(),
                 QStringLiteral("Music"));
        // Choosing stores only; nothing starts.
        QVERIFY(!f.model->tools()->isSearchingDuplicates());

        QVERIFY(f.found(*page, {}));
        QCOMPARE(f.search->roots, (std::vector<std::string>{f.home + "/Music"}));
        QCOMPARE(f.search->minimums, (std::vector<int64_t>{3 * rules::kMegabyte}));
        QCOMPARE(page->stateText(), QStringLiteral("empty"));
        QCOMPARE(page->emptyText(), QStringLiteral("No file of 3 MB or more in Music is stored twice."));
        QCOMPARE(page->headerValue(), QStringLiteral("0 B"));
        QCOMPARE(page->headerCaption(), QStringLiteral("could be freed"));

        // Another minimum is another scope: not searched yet, nothing started, nothing of the result before
        // shown under it; the minimum searched before shows that result again.
        QSignalSpy switched(page.get(), &DuplicatesPage::stateSwitched);
        page->chooseMinimum(10);
        QCOMPARE(page->minimumSegment(), 10);
        QCOMPARE(Preferences().integer(QStringLiteral("duplicates.minimumMB")), std::optional<qint64>(10));
        QCOMPARE(page->stateText(), QStringLiteral("notSearched"));
        QCOMPARE(page->introTitle(), QStringLiteral("Not searched yet"));
        QVERIFY(page->introText().contains(QStringLiteral("of 10 MB or more in Music")));
        QCOMPARE(page->headerValue(), QString());
        QCOMPARE(page->headerCaption(), QString());
        QCOMPARE(switched.count(), 1);
        QVERIFY(!f.model->tools()->isSearchingDuplicates());
        page->chooseMinimum(3);
        QCOMPARE(page->stateText(), QStringLiteral("empty"));
        QCOMPARE(page->headerValue(), QStringLiteral("0 B"));
        QCOMPARE(switched.count(), 2);
        // So is another folder, or the big files.
        page->chooseFolder(QString());
        QTRY_VERIFY(!page->folderChosen());
        QCOMPARE(page->stateText(), QStringLiteral("notSearched"));
        QVERIFY(page->introText().startsWith(QStringLiteral("Compares your largest files")));
        QCOMPARE(switched.count(), 3);
        // Searched, its own result replaces the other's.
        QVERIFY(f.found(*page, {}));
        QCOMPARE(page->stateText(), QStringLiteral("empty"));
        QCOMPARE(page->emptyText(), QStringLiteral("None of your big files are stored twice."));
        page->chooseFolder(QString::fromStdString(f.home + "/Music"));
        QTRY_VERIFY(page->folderChosen());
        QCOMPARE(page->stateText(), QStringLiteral("notSearched"));
    }

    // "Choose Folder…" asks the injected chooser, starting in the chosen folder (the home folder before
    // one is chosen); a cancel changes nothing.
    void folderChooser() {
        Fixture f;
        {
            auto fresh = f.page();
            QVERIFY(fresh);
            fresh->pickFolder();
            QCOMPARE(f.picker->requests.size(), size_t(1));
            QCOMPARE(f.picker->requests[0].start, QString::fromStdString(f.home));
            f.picker->requests.clear();
        }
        makeDirs(f.home + "/Downloads");
        makeDirs(f.home + "/Elsewhere");
        Preferences().setValue(QStringLiteral("duplicates.folder"),
                               QString::fromStdString(f.home + "/Downloads"));
        auto page = f.page();
        QVERIFY(page);
        QVERIFY(page->folderChosen());
        page->pickFolder();
        QCOMPARE(f.picker->requests.size(), size_t(1));
        QCOMPARE(f.picker->requests[0].prompt, QStringLiteral("Search Here"));
        QCOMPARE(f.picker->requests[0].message,
                 QStringLiteral("Choose a folder to look for identical files in."));
        QCOMPARE(f.picker->requests[0].start, QString::fromStdString(f.home + "/Downloads"));
        QCOMPARE(page->storedFolder(), QString::fromStdString(f.home + "/Downloads"));

        f.picker->answer = QString::fromStdString(f.home + "/Elsewhere");
        page->pickFolder();
        QTRY_COMPARE(page->menuLabel(), QStringLiteral("Elsewhere"));
        QCOMPARE(page->menuSymbol(), QStringLiteral("folder"));
    }

    // A held search of the same scope shows its progress with the header of the result before it; Stop
    // brings that back. One of another scope shows no figure of it, and stopped, says it is not searched.
    void progressAndStop() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string a = f.home + "/a.mov", b = f.home + "/b.mov";
        QVERIFY(f.found(*page, {set("h1", 1'000'000, {{a, 100, 1'000'000}, {b, 200, 1'000'000}})}));
        QCOMPARE(page->headerValue(), QStringLiteral("1.00 MB"));

        auto gate = std::make_shared<Gate>();
        f.search->gate = gate;
        page->find();
        QTRY_COMPARE(page->stateText(), QStringLiteral("progress"));
        QCOMPARE(page->headerValue(), QStringLiteral("1.00 MB"));
        page->stop();
        gate->open();
        QTRY_COMPARE(page->stateText(), QStringLiteral("results"));
        QCOMPARE(page->headerValue(), QStringLiteral("1.00 MB"));

        gate = std::make_shared<Gate>();
        f.search->gate = gate;
        page->chooseFolder(QString::fromStdString(f.home));
        QTRY_VERIFY(page->folderChosen());
        page->find();
        QTRY_COMPARE(page->stateText(), QStringLiteral("progress"));
        QVERIFY(page->searching());
        QCOMPARE(page->headerValue(), QString());
        // A folder search starts by listing.
        QCOMPARE(page->progressText(), QStringLiteral("Listing files · 0"));
        QVERIFY(page->progressIndeterminate());
        page->stop();
        gate->open();
        // The older result is of another scope than the one stopped: never shown under its texts.
        QTRY_COMPARE(page->stateText(), QStringLiteral("notSearched"));
        QCOMPARE(page->headerValue(), QString());
        QVERIFY(page->introText().contains(QStringLiteral("in home")));
        // Back on the scope it was found in, it shows with its own texts.
        page->chooseFolder(QString());
        QTRY_COMPARE(page->stateText(), QStringLiteral("results"));
        QCOMPARE(page->headerValue(), QStringLiteral("1.00 MB"));
        QCOMPARE(page->summaryDetail(), QStringLiteral("among big files (100 MB+)"));
    }

    // A search the page asked for is told to a screen reader as it ends with what it found, once, after the
    // page shows it; one that was stopped, or that the page did not ask for, is told nothing.
    void aSearchThatEndsIsTold() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        QSignalSpy told(f.model.get(), &AppModel::announced);
        QStringList states;
        connect(page.get(), &DuplicatesPage::stateSwitched, this, [&] { states << page->stateText(); });
        QVERIFY(f.found(*page, {}));
        QTRY_COMPARE(told.count(), 1);
        QCOMPARE(told.last().at(0).toString(), QStringLiteral("No duplicates"));
        QCOMPARE(states, (QStringList{"progress", "empty"}));

        const std::string h = f.home;
        QVERIFY(f.found(*page,
                        {set("a", 3'000'000, {{h + "/a1", 100, 3'000'000}, {h + "/a2", 200, 3'000'000}}),
                         set("b", 1'000'000, {{h + "/b1", 100, 1'000'000}, {h + "/b2", 200, 1'000'000}})}));
        QTRY_COMPARE(told.count(), 2);
        QCOMPARE(told.last().at(0).toString(),
                 QStringLiteral("2 sets of identical files; 4.00 MB could be freed"));
        QCOMPARE(states, (QStringList{"progress", "empty", "progress", "results"}));

        auto gate = std::make_shared<Gate>();
        f.search->gate = gate;
        page->find();
        QTRY_VERIFY(page->searching());
        page->stop();
        gate->open();
        QTRY_VERIFY(!page->searching());
        QCOMPARE(page->stateText(), QStringLiteral("results"));
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 2);

        // One the page did not start (searched again as an Undo elsewhere put a copy back) is told nothing:
        // its words would take the place of the Undo's.
        const auto elsewhere = [&](bool askedMeanwhile) {
            auto held = std::make_shared<Gate>();
            f.search->gate = held;
            f.model->tools()->findDuplicatesInFolder(QString::fromStdString(f.home), rules::kMegabyte);
            QTRY_VERIFY(page->searching());
            if (askedMeanwhile) page->find();
            held->open();
            QTRY_VERIFY(!page->searching());
            QCoreApplication::processEvents();
        };
        elsewhere(false);
        QCOMPARE(told.count(), 2);
        // Asked from the page while it runs, its end is told.
        elsewhere(true);
        QCOMPARE(told.count(), 3);
    }

    // The cards: the keeper marked, the clone badge, a choice that changes only its set's copies; the
    // confirmations count the extras of one set and of all.
    void setsAndConfirmations() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        QAbstractItemModelTester tester(page->sets(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const std::string h = f.home;
        QVERIFY(f.found(
            *page,
            {set("three", 1000, {{h + "/x/a", 300, 1000}, {h + "/x/b", 100, 99}, {h + "/x/c", 200, 100}}),
             set("other", 1000,
                 {{h + "/y/a", 100, 1000}, {h + "/y/b", 100, 1000}, {h + "/y/c", 300, 1000}})}));
        QCOMPARE(page->stateText(), QStringLiteral("results"));
        QCOMPARE(page->summaryTitle(), QStringLiteral("2 sets of identical files"));
        QAbstractItemModel* sets = page->sets();
        QCOMPARE(sets->rowCount(), 2);
        const auto copies = [&](int row) {
            return sets->data(sets->index(row, 0), DuplicateSetModel::CopiesRole).toList();
        };
        const auto flags = [&](int row, const char* key) {
            QList<bool> list;
            for (const QVariant& copy : copies(row))
                list.append(copy.toMap().value(QString::fromLatin1(key)).toBool());
            return list;
        };
        QCOMPARE(flags(0, "kept"), (QList<bool>{false, true, false}));
        QCOMPARE(flags(0, "clone"), (QList<bool>{false, true, false}));
        QCOMPARE(flags(1, "kept"), (QList<bool>{true, false, false}));
        QCOMPARE(sets->data(sets->index(0, 0), DuplicateSetModel::FreeRole).toString(),
                 QStringLiteral("1.10 KB to free"));
        QCOMPARE(copies(0).first().toMap().value(QStringLiteral("shortPath")).toString(),
                 QStringLiteral("~/x/a"));

        QCOMPARE(page->headerValue(), QStringLiteral("3.10 KB"));

        // Another keeper: its set's copies and figure change, and the header counts them.
        QSignalSpy reset(sets, &QAbstractItemModel::modelReset);
        QSignalSpy changed(sets, &QAbstractItemModel::dataChanged);
        QSignalSpy pageChanged(page.get(), &DuplicatesPage::pageChanged);
        page->keepCopy(QStringLiteral("three"), QString::fromStdString(h + "/x/a"));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QVERIFY(changed.first().at(2).value<QList<int>>().contains(DuplicateSetModel::FreeRole));
        QCOMPARE(flags(0, "kept"), (QList<bool>{true, false, false}));
        QCOMPARE(sets->data(sets->index(0, 0), DuplicateSetModel::FreeRole).toString(),
                 QStringLiteral("199 B to free"));
        QVERIFY(pageChanged.count() > 0);
        QCOMPARE(page->headerValue(), QStringLiteral("2.20 KB"));

        page->removeExtras(QStringLiteral("three"));
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->confirmation()->title(), QStringLiteral("Move 2 extra copies to the Trash?"));
        QCOMPARE(page->pending(),
                 (std::vector<rules::Removal>{{h + "/x/a", {{h + "/x/b", 99}, {h + "/x/c", 100}}}}));
        // It names what will move: the extras, by their short paths (copies often share a name).
        QCOMPARE(page->confirmation()->listing(), QStringLiteral("~/x/b\n~/x/c"));
        page->confirmation()->cancel();
        QVERIFY(!page->confirmation()->confirming());
        QCOMPARE(page->confirmation()->listing(), QString());

        page->removeAll();
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->confirmation()->title(), QStringLiteral("Move 4 extra copies to the Trash?"));
        QCOMPARE(page->confirmation()->listing(), QStringLiteral("~/x/b\n~/x/c\n~/y/b\n~/y/c"));
        QCOMPARE(page->pending().size(), size_t(2));
        QCOMPARE(page->pending()[1].keeper, h + "/y/a");
        page->confirmation()->cancel();

        // The chosen keeper goes on the Keep list: no copy of the set carries the mark, and every shown
        // copy is offered, checked against the kept file.
        f.model->setKept(QString::fromStdString(h + "/x/a"), true);
        QTRY_COMPARE(copies(0).size(), 2);
        QCOMPARE(flags(0, "kept"), (QList<bool>{false, false}));
        page->removeExtras(QStringLiteral("three"));
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->pending(),
                 (std::vector<rules::Removal>{{h + "/x/a", {{h + "/x/b", 99}, {h + "/x/c", 100}}}}));
        page->confirmation()->cancel();
    }

    // The engine's search of the last scan finds copies of the same bytes that take different room (one
    // written in pieces), as the search of their folder does; a sparse copy stays out.
    void theLastScansCopiesWhateverTheirLayout() {
        Fixture f;
        f.toolsSeams.listFiles = nullptr;
        f.toolsSeams.findDuplicates = nullptr;
        const LaidOutCopies copies = writeLaidOutCopies(
            f.home + "/Downloads/disk.img", f.home + "/Documents/disk.img", f.home + "/Movies/disk.img");
        ScanReport report = f.store.load<ScanReport>(Store::File::report).value();
        report.largeFiles = copies.largeFiles;
        f.store.save(report, Store::File::report);
        auto page = f.page();
        QVERIFY(page);
        QVERIFY(!page->folderChosen());
        const auto pathSets = [&] {
            std::set<std::set<std::string>> sets;
            for (const DuplicateGroup& group : *f.model->tools()->duplicateGroups()) {
                std::set<std::string> paths;
                for (const File& file : group.files) paths.insert(file.path);
                sets.insert(paths);
            }
            return sets;
        };
        page->find();
        QTRY_VERIFY(!page->searching() && f.model->tools()->duplicateGroups());
        QCOMPARE(pathSets(), (std::set<std::set<std::string>>{{copies.front, copies.back}}));
        QCOMPARE(f.model->tools()->duplicateGroups()->front().size, copies.size);
        QCOMPARE(page->stateText(), QStringLiteral("results"));

        f.model->findDuplicates(QString::fromStdString(f.home), 100.0 * rules::kMegabyte);
        QVERIFY(f.model->tools()->duplicateScope().isFolder());
        QTRY_VERIFY(!f.model->tools()->isSearchingDuplicates());
        QCOMPARE(pathSets(), (std::set<std::set<std::string>>{{copies.front, copies.back}}));
    }

    // A copy the Trash could never take (its path too long for it) is found by the engine's search, says
    // why it stays, and frees nothing: the card, the header and the move count only the copies that can go.
    void aCopyNoMoveCanTakeStaysWithItsReason() {
        Fixture f;
        f.toolsSeams.listFiles = nullptr;
        f.toolsSeams.findDuplicates = nullptr;
        FixtureTree tree(f.home);
        const std::string deep = tree.chain("Documents/deep", 45, 100, 0);
        const int64_t size = 2'000'000;
        tree.file("Documents/a.bin", size).file(deep + "/a.bin", size).file(deep + "/b.bin", size);
        auto page = f.page();
        QVERIFY(page);
        // Searched from the page, in the scope it shows.
        page->chooseFolder(QString::fromStdString(f.home + "/Documents"));
        QTRY_VERIFY(page->folderChosen());
        page->chooseMinimum(1);
        page->find();
        QTRY_VERIFY(!f.model->tools()->isSearchingDuplicates() && f.model->tools()->duplicateGroups());
        QAbstractItemModel* sets = page->sets();
        QTRY_COMPARE(sets->rowCount(), 1);
        std::map<std::string, QString> reasons;
        for (const QVariant& copy : sets->data(sets->index(0, 0), DuplicateSetModel::CopiesRole).toList())
            reasons[copy.toMap().value(QStringLiteral("path")).toString().toStdString()] =
                copy.toMap().value(QStringLiteral("unmovable")).toString();
        const QString tooLong = QStringLiteral("Path too long to move to the Trash");
        QCOMPARE(reasons, (std::map<std::string, QString>{{f.home + "/Documents/a.bin", QString()},
                                                          {f.home + "/" + deep + "/a.bin", tooLong},
                                                          {f.home + "/" + deep + "/b.bin", tooLong}}));
        QCOMPARE(sets->data(sets->index(0, 0), DuplicateSetModel::FreeRole).toString(),
                 QStringLiteral("2.00 MB to free"));
        QCOMPARE(page->headerValue(), QStringLiteral("2.00 MB"));
        page->removeAll();
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->pending().size(), size_t{1});
        QCOMPARE(page->pending().front().extras.size(), size_t{1});
        QCOMPARE(page->pending().front().extras.front().first, f.home + "/Documents/a.bin");
        page->confirmation()->cancel();
    }

    // A copy whose name is not UTF-8, chosen by the text the card shows, is the one that stays; the others
    // are the extras.
    void aCopyNamedInAnotherEncodingIsKeptByItsBytes() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        QVERIFY(f.found(*page, {set("odd", 1000, {{h + "/a", 100, 1000}, {h + "/caf\xE9", 300, 1000}})}));
        page->keepCopy(QStringLiteral("odd"), QString::fromStdString(h + "/caf\xE9"));
        page->removeExtras(QStringLiteral("odd"));
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->pending(), (std::vector<rules::Removal>{{h + "/caf\xE9", {{h + "/a", 1000}}}}));
        page->confirmation()->cancel();
    }

    // Two copies shown alike (names that are not UTF-8, told apart by one byte): the key a copy's row hands
    // back names that very copy, so the one chosen stays and the other is the extra; the shown text alone,
    // naming both, chooses neither.
    void copiesShownAlikeAreChosenByTheirKeys() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        QVERIFY(f.found(*page,
                        {set("odd", 1000, {{h + "/x\xFF.bin", 100, 1000}, {h + "/x\xFE.bin", 200, 1000}})}));
        QAbstractItemModel* sets = page->sets();
        const QVariantList copies = sets->data(sets->index(0, 0), DuplicateSetModel::CopiesRole).toList();
        QCOMPARE(copies.size(), 2);
        const QVariantMap fe = copies.at(1).toMap();
        QCOMPARE(fe.value(QStringLiteral("path")), copies.at(0).toMap().value(QStringLiteral("path")));
        page->keepCopy(QStringLiteral("odd"), fe.value(QStringLiteral("path")).toString());
        const auto choice = page->keepChoices().find("odd");
        QVERIFY(choice == page->keepChoices().end() ||
                (choice->second != h + "/x\xFF.bin" && choice->second != h + "/x\xFE.bin"));
        page->keepCopy(QStringLiteral("odd"), fe.value(QStringLiteral("key")).toString());
        QCOMPARE(page->keepChoices().at("odd"), h + "/x\xFE.bin");
        QTRY_COMPARE(sets->data(sets->index(0, 0), DuplicateSetModel::CopiesRole)
                         .toList()
                         .at(1)
                         .toMap()
                         .value(QStringLiteral("kept")),
                     QVariant(true));
        page->removeExtras(QStringLiteral("odd"));
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->pending(),
                 (std::vector<rules::Removal>{{h + "/x\xFE.bin", {{h + "/x\xFF.bin", 1000}}}}));
        page->confirmation()->cancel();
    }

    // Names that are not UTF-8 show with U+FFFD, as every name of the window does, and read for a screen
    // reader with each byte that is not text told apart: two names shown alike never read alike. A UTF-8
    // name reads as shown.
    void namesShownAlikeReadApart() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        QVERIFY(f.found(
            *page,
            {set("odd", 1000,
                 {{h + "/x\xFF", 100, 1000}, {h + "/x\xFE", 200, 1000}, {h + "/caf\xC3\xA9", 300, 1000}})}));
        QAbstractItemModel* sets = page->sets();
        const auto copies = [&](const char* key) {
            QStringList list;
            for (const QVariant& copy : sets->data(sets->index(0, 0), DuplicateSetModel::CopiesRole).toList())
                list.append(copy.toMap().value(QString::fromLatin1(key)).toString());
            return list;
        };
        QCOMPARE(copies("shortPath"), (QStringList{QStringLiteral("~/x\uFFFD"), QStringLiteral("~/x\uFFFD"),
                                                   QStringLiteral("~/caf\u00E9")}));
        QCOMPARE(copies("spokenPath"), (QStringList{QStringLiteral("~/x\\xff"), QStringLiteral("~/x\\xfe"),
                                                    QStringLiteral("~/caf\u00E9")}));
        QCOMPARE(sets->data(sets->index(0, 0), DuplicateSetModel::TitleRole).toString(),
                 QStringLiteral("x\uFFFD"));
        QCOMPARE(sets->data(sets->index(0, 0), DuplicateSetModel::SpokenTitleRole).toString(),
                 QStringLiteral("x\\xff"));
    }

    // A copy that other hard links keep is one file under two names: it frees nothing like a clone, but says
    // what it is instead, and it is the copy that stays.
    void aHardLinkIsNoClone() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        DuplicateGroup linked =
            set("linked", 1000, {{h + "/a", 100, 1000}, {h + "/b", 200, 0}, {h + "/c", 300, 5}});
        linked.files[1].linked = true;
        QVERIFY(f.found(*page, {linked}));
        QAbstractItemModel* sets = page->sets();
        const auto flags = [&](const char* key) {
            QList<bool> list;
            for (const QVariant& copy : sets->data(sets->index(0, 0), DuplicateSetModel::CopiesRole).toList())
                list.append(copy.toMap().value(QString::fromLatin1(key)).toBool());
            return list;
        };
        QCOMPARE(flags("linked"), (QList<bool>{false, true, false}));
        QCOMPARE(flags("clone"), (QList<bool>{false, false, true}));
        QCOMPARE(flags("kept"), (QList<bool>{false, true, false}));
    }

    // Keeping the copy of one link, when the other copy is hard-linked into a model store: that move frees
    // nothing, and the card and the header say so; the linked copy says where its other name is.
    void anotherKeeperBesideAHardLinkFreesNothing() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        writeFile(h + "/Downloads/model.gguf", "weights");
        writeFile(h + "/Models/model.gguf", "weights");
        makeDirs(h + "/.cache/store/blobs");
        QCOMPARE(::link((h + "/Models/model.gguf").c_str(), (h + "/.cache/store/blobs/sha").c_str()), 0);
        DuplicateGroup pair =
            set("pair", 15'100'000,
                {{h + "/Downloads/model.gguf", 100, 15'100'000}, {h + "/Models/model.gguf", 200, 0}});
        pair.files[1].linked = true;
        QVERIFY(f.found(*page, {pair}));
        QAbstractItemModel* sets = page->sets();
        const auto free = [&] {
            return sets->data(sets->index(0, 0), DuplicateSetModel::FreeRole).toString();
        };
        const auto otherNames = [&] {
            QStringList list;
            for (const QVariant& copy : sets->data(sets->index(0, 0), DuplicateSetModel::CopiesRole).toList())
                list.append(copy.toMap().value(QStringLiteral("otherName")).toString());
            return list;
        };
        // The linked copy stays by default: moving the other frees its bytes.
        QCOMPARE(free(), QStringLiteral("15.1 MB to free"));
        QCOMPARE(page->headerValue(), QStringLiteral("15.1 MB"));
        QTRY_COMPARE(otherNames(),
                     (QStringList{QString(), QStringLiteral("Its other name: ~/.cache/store/blobs/sha")}));

        page->keepCopy(QStringLiteral("pair"), QString::fromStdString(h + "/Downloads/model.gguf"));
        QCOMPARE(free(), QStringLiteral("0 B to free"));
        QCOMPARE(page->headerValue(), QStringLiteral("0 B"));
        QCOMPARE(otherNames(),
                 (QStringList{QString(), QStringLiteral("Its other name: ~/.cache/store/blobs/sha")}));
    }

    // A hard link of the kept copy is that file under another name: the page never offers it as an extra
    // (the move's byte check would refuse it only at the end).
    void aHardLinkOfTheKeeperIsNotOffered() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        writeFile(h + "/x/a", "same bytes");
        writeFile(h + "/x/b", "same bytes");
        QCOMPARE(::link((h + "/x/a").c_str(), (h + "/x/a-link").c_str()), 0);
        // The oldest copy is kept.
        QVERIFY(f.found(
            *page,
            {set("one", 10, {{h + "/x/a", 100, 10}, {h + "/x/a-link", 200, 0}, {h + "/x/b", 300, 10}})}));
        page->removeExtras(QStringLiteral("one"));
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->pending(), (std::vector<rules::Removal>{{h + "/x/a", {{h + "/x/b", 10}}}}));
        QCOMPARE(page->confirmation()->title(), QStringLiteral("Move 1 extra copies to the Trash?"));
        QCOMPARE(page->confirmation()->listing(), QStringLiteral("~/x/b"));
        page->confirmation()->cancel();
    }

    // A confirmation while another move runs waits for it: nothing is queued unseen, the dialog stays, and
    // the same confirmation moves the copies once the first move is over.
    void aConfirmationWaitsForTheRunningMove() {
        Fixture f;
        auto trasher = heldTrasher(f);
        const auto letGo = qScopeGuard([&] { trasher->release = true; });  // before the model goes
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        writeFile(h + "/x/a", "same bytes");
        writeFile(h + "/x/b", "same bytes");
        writeFile(h + "/other.txt", "other");
        QVERIFY(f.found(*page, {set("one", 10, {{h + "/x/a", 100, 10}, {h + "/x/b", 300, 10}})}));

        f.model->trash()->trash({{h + "/other.txt", 5}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(trasher->started);
        page->removeExtras(QStringLiteral("one"));
        QTRY_VERIFY(page->confirmation()->confirming());
        page->confirmation()->confirm();
        QVERIFY(page->confirmation()->confirming());

        trasher->release = true;
        QTRY_VERIFY(!f.model->trash()->isTrashing());
        QTRY_VERIFY(!exists(h + "/other.txt"));
        QVERIFY(exists(h + "/x/b"));
        QVERIFY(page->confirmation()->confirming());
        page->confirmation()->confirm();
        QVERIFY(!page->confirmation()->confirming());
        QTRY_VERIFY(!exists(h + "/x/b"));
        QVERIFY(exists(h + "/x/a"));
    }

    // The sets whose extras are confirmed to move leave the page at once, before the byte check and the
    // move (their "Remove extras" is never given the focus back as it goes); an extra the check keeps
    // comes back with its set once the move has ended.
    void confirmedSetsLeaveAtOnce() {
        Fixture f;
        auto trasher = heldTrasher(f);
        const auto letGo = qScopeGuard([&] { trasher->release = true; });  // before the model goes
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        writeFile(h + "/x/a", "same bytes");
        writeFile(h + "/x/b", "same bytes");
        writeFile(h + "/y/a", "one text");
        writeFile(h + "/y/b", "changed!");
        QVERIFY(f.found(*page, {set("one", 10, {{h + "/x/a", 100, 10}, {h + "/x/b", 300, 10}}),
                                set("two", 8, {{h + "/y/a", 100, 8}, {h + "/y/b", 300, 8}})}));
        QCOMPARE(page->shown().size(), size_t(2));

        page->removeAll();
        QTRY_VERIFY(page->confirmation()->confirming());
        page->confirmation()->confirm();
        QVERIFY(!page->confirmation()->confirming());
        QCOMPARE(page->shown().size(), size_t(0));
        QCOMPARE(page->sets()->rowCount(), 0);
        QCOMPARE(page->stateText(), QStringLiteral("empty"));

        QTRY_VERIFY(trasher->started);
        trasher->release = true;
        QTRY_VERIFY(!exists(h + "/x/b"));
        QTRY_COMPARE(page->shown().size(), size_t(1));
        QCOMPARE(page->shown()[0].hash, std::string("two"));
        QVERIFY(exists(h + "/y/b"));
    }

    // Copies moved from the page, or as big files from another page, leave the sets, the header and the
    // sidebar's figure; an Undo (the last batch, or a batch by its id as History asks) brings them back.
    void followsEveryMoveAndUndo() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        for (const char* name : {"/x/a", "/x/b", "/x/c"}) writeFile(h + name, "xxxx");
        for (const char* name : {"/y/a", "/y/b"}) writeFile(h + name, "yyyy");
        QVERIFY(
            f.found(*page, {set("x", 4, {{h + "/x/a", 100, 4}, {h + "/x/b", 200, 4}, {h + "/x/c", 300, 4}}),
                            set("y", 4, {{h + "/y/a", 100, 4}, {h + "/y/b", 200, 4}})}));
        const auto figures = [&] {
            return QStringList{QString::number(page->shown().size()), page->headerValue(),
                               f.model->badges().value(QStringLiteral("duplicates")).toString()};
        };
        const QStringList all{QStringLiteral("2"), QStringLiteral("12 B"), QStringLiteral("12 B")};
        QCOMPARE(figures(), all);

        page->removeExtras(QStringLiteral("x"));
        QTRY_VERIFY(page->confirmation()->confirming());
        page->confirmation()->confirm();
        QTRY_VERIFY(!exists(h + "/x/b") && !exists(h + "/x/c"));
        QTRY_COMPARE(figures(),
                     (QStringList{QStringLiteral("1"), QStringLiteral("4 B"), QStringLiteral("4 B")}));
        QTRY_VERIFY(f.model->trash()->canUndoLast());
        f.model->trash()->undoLast();
        QTRY_VERIFY(exists(h + "/x/b") && exists(h + "/x/c"));
        QTRY_COMPARE(figures(), all);

        f.model->trash()->trashFiles({LargeFile{h + "/y/b", 4, 200, 200}});
        QTRY_VERIFY(!exists(h + "/y/b"));
        QTRY_COMPARE(figures(),
                     (QStringList{QStringLiteral("1"), QStringLiteral("8 B"), QStringLiteral("8 B")}));
        QTRY_VERIFY(f.model->trash()->lastOutcome());
        f.model->trash()->undo(QString::fromStdString(f.model->trash()->lastOutcome()->batch));
        QTRY_VERIFY(exists(h + "/y/b"));
        QTRY_COMPARE(figures(), all);
    }

    // Keepers chosen in two sets stay theirs through the move of a third set's extras, its Undo, a new
    // search and a new visit of the page; the header and the sidebar's badge count the same keepers, and
    // removing every extra copy keeps the chosen ones.
    void chosenKeepersOutliveEveryUpdate() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        const std::string h = f.home;
        for (const char* name : {"/a/1", "/a/2"}) writeFile(h + name, std::string(1000, 'a'));
        for (const char* name : {"/b/1", "/b/2"}) writeFile(h + name, std::string(300, 'b'));
        for (const char* name : {"/c/1", "/c/2", "/c/3"}) writeFile(h + name, std::string(50, 'c'));
        const std::vector<DuplicateGroup> groups = {
            set("a", 1000, {{h + "/a/1", 100, 1000}, {h + "/a/2", 200, 10}}),
            set("b", 300, {{h + "/b/1", 100, 300}, {h + "/b/2", 200, 300}}),
            set("c", 50, {{h + "/c/1", 100, 50}, {h + "/c/2", 200, 50}, {h + "/c/3", 300, 50}})};
        QVERIFY(f.found(*page, groups));
        const auto kept = [&](DuplicatesPage& shown) {
            QStringList paths;
            QAbstractItemModel* sets = shown.sets();
            for (int row = 0; row < sets->rowCount(); ++row)
                for (const QVariant& copy :
                     sets->data(sets->index(row, 0), DuplicateSetModel::CopiesRole).toList())
                    if (copy.toMap().value(QStringLiteral("kept")).toBool())
                        paths << copy.toMap().value(QStringLiteral("shortPath")).toString();
            return paths;
        };
        const auto badge = [&] { return f.model->badges().value(QStringLiteral("duplicates")).toString(); };
        QCOMPARE(kept(*page), (QStringList{"~/a/1", "~/b/1", "~/c/1"}));
        QCOMPARE(page->headerValue(), QStringLiteral("410 B"));
        QCOMPARE(badge(), page->headerValue());

        page->keepCopy(QStringLiteral("a"), QString::fromStdString(h + "/a/2"));
        page->keepCopy(QStringLiteral("c"), QString::fromStdString(h + "/c/3"));
        const QStringList chosen{"~/a/2", "~/b/1", "~/c/3"};
        QCOMPARE(kept(*page), chosen);
        // a: the other copy's 1000 bytes; b: 300; c: 100.
        QCOMPARE(page->headerValue(), QStringLiteral("1.40 KB"));
        QCOMPARE(badge(), page->headerValue());

        page->removeExtras(QStringLiteral("b"));
        QTRY_VERIFY(page->confirmation()->confirming());
        page->confirmation()->confirm();
        QTRY_VERIFY(!exists(h + "/b/2"));
        QTRY_COMPARE(page->shown().size(), size_t(2));
        QCOMPARE(kept(*page), (QStringList{"~/a/2", "~/c/3"}));
        QCOMPARE(page->headerValue(), QStringLiteral("1.10 KB"));
        QTRY_COMPARE(badge(), page->headerValue());

        QTRY_VERIFY(f.model->trash()->canUndoLast());
        f.model->trash()->undoLast();
        QTRY_VERIFY(exists(h + "/b/2"));
        QTRY_COMPARE(page->shown().size(), size_t(3));
        QCOMPARE(kept(*page), chosen);
        QTRY_COMPARE(badge(), QStringLiteral("1.40 KB"));

        // "Look again" finds the same sets; a new visit of the page shows the same keepers.
        QVERIFY(f.found(*page, groups));
        QCOMPARE(kept(*page), chosen);
        QCOMPARE(page->headerValue(), QStringLiteral("1.40 KB"));
        auto again = f.page();
        QVERIFY(again);
        QCOMPARE(kept(*again), chosen);
        QCOMPARE(badge(), again->headerValue());

        page->removeAll();
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->pending(),
                 (std::vector<rules::Removal>{{h + "/a/2", {{h + "/a/1", 1000}}},
                                              {h + "/b/1", {{h + "/b/2", 300}}},
                                              {h + "/c/3", {{h + "/c/1", 50}, {h + "/c/2", 50}}}}));
        page->confirmation()->confirm();
        QTRY_VERIFY(!exists(h + "/a/1") && !exists(h + "/c/1") && !exists(h + "/c/2"));
        QVERIFY(exists(h + "/a/2") && exists(h + "/b/1") && exists(h + "/c/3"));
        QTRY_COMPARE(badge(), QStringLiteral("0 B"));
    }

    // Preview and reveal only for paths on disk.
    void previewAndReveal() {
        Fixture f;
        auto page = f.page();
        QVERIFY(page);
        page->preview(QStringLiteral("relative/a.mov"));
        QVERIFY(f.model->quickLookURL().isEmpty());
        page->preview(QStringLiteral("/home/ada/a.mov"));
        QCOMPARE(f.model->quickLookURL(), QUrl::fromLocalFile(QStringLiteral("/home/ada/a.mov")));
        page->reveal(QStringLiteral("relative/a.mov"));
        page->reveal(QStringLiteral("/home/ada/a.mov"));
        QCOMPARE(f.desktop->revealed, (std::vector<QString>{QStringLiteral("/home/ada/a.mov")}));
    }
};

CORVALEN_APP_TEST(DuplicatesRulesTest)
CORVALEN_APP_TEST(DuplicatesPageTest)
}  // namespace duplicates_test

#include "duplicates_test.moc"

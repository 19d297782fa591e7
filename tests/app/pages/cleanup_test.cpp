// The Cleanup page's rules over one small digest: what is listed and in what order, the groups and chips,
// the selection's figures and texts, the summary, the row's date, badges and menu, and the rows of recent
// batches.
#include <QtTest/QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "english_texts.h"
#include "pages/cleanup_list.h"
#include "support/app_test.h"
#include "support/named_colors.h"
#include "support/settings_folder.h"
#include "support/symbols.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace cleanup_test {

constexpr int64_t GB = 1'000'000'000;
constexpr int64_t kDay = 86'400;
// Thursday 12 June 2025, 10:00 UTC.
constexpr int64_t kNow = 1'749'722'400;
const std::string kHome = "/home/u";

// Sets only the five fields that every test item needs. The rest keep the defaults of CleanupItem,
// so an item has no dates, command or project until a test adds them, and it counts as movable to
// the Trash until a test sets trashable to false.
CleanupItem item(const std::string& path, const std::string& title, CleanupCategory category, Safety safety,
                 int64_t size) {
    CleanupItem i;
    i.path = path;
    i.title = title;
    i.category = category;
    i.safety = safety;
    i.size = size;
    return i;
}

// The digest's suggestions, in report order, named by a short key in the tests' tables.
struct Fixture {
    // Parallel to keys: items[n] is the item that keys[n] names. The order matters as well, since
    // the sorts fall back on it for ties and the summary test reaches npm by its index, 2.
    std::vector<CleanupItem> items;
    std::vector<std::string> keys;

    Fixture() {
        using C = CleanupCategory;
        // The one place that fills both vectors, so that an item and its key share the same index.
        auto add = [this](const std::string& key, CleanupItem i) {
            keys.push_back(key);
            items.push_back(std::move(i));
        };
        CleanupItem derived = item(kHome + "/Library/Developer/Xcode/DerivedData", "Xcode DerivedData",
                                   C::xcode, Safety::safe, 10 * GB);
        derived.detail = "Build products Xcode makes again";
        // Used 90 days ago but modified 200 days ago. In the "least recently used" order this item
        // has to come after inner, at 100 days, which shows that the last use counts before the
        // modification date.
        derived.lastUsed = kNow - 90 * kDay;
        derived.modified = kNow - 200 * kDay;
        add("derived", derived);

        // Its path lies inside the folder of derived, so its 4 GB are already part of those 10 GB.
        // The totals of groups, chips and selections rely on this pair to show that nested space
        // is counted once. The title ends in 10 to be compared by number with "App build 2".
        CleanupItem inner = item(kHome + "/Library/Developer/Xcode/DerivedData/App-abc", "App build 10",
                                 C::xcode, Safety::safe, 4 * GB);
        inner.modified = kNow - 100 * kDay;
        inner.project = kHome + "/Projects/Shop";
        add("inner", inner);

        // Has a command and yet stays movable to the Trash. A selection therefore counts it among
        // the items to move and leaves its command out, while its row menu still offers "Copy
        // command".
        CleanupItem npm = item(kHome + "/.npm/_cacache", "npm cache", C::packageCaches, Safety::safe, 2 * GB);
        npm.command = "npm cache clean --force";
        npm.lastUsed = kNow - 2 * kDay;
        add("npm", npm);

        // The same 2 GB as npm but later in the report, so npm comes first when items are sorted
        // by size. Their categories tie too, and there javascript comes before packageCaches,
        // which shows that groups don't break ties by report order.
        CleanupItem modules =
            item(kHome + "/code/site/node_modules", "node_modules", C::javascript, Safety::review, 2 * GB);
        modules.project = kHome + "/code/site";
        modules.modified = kNow - 20 * kDay;
        add("modules", modules);

        CleanupItem colima = item(kHome + "/.colima", "Colima VM", C::containers, Safety::review, 6 * GB);
        colima.trashable = false;
        colima.command = "colima delete";
        colima.lastUsed = kNow - 1 * kDay;
        add("colima", colima);

        // The path is not a file system path, so the row menu drops Quick Look and Reveal in
        // Finder and disables Show on Disk Map. With neither date set, the item also goes to the
        // end of the "least recently used" order.
        CleanupItem model = item("ollama://llama3", "Llama 3 model", C::aiModels, Safety::review, 4 * GB);
        model.trashable = false;
        model.command = "ollama rm llama3";
        add("model", model);

        CleanupItem build =
            item(kHome + "/code/app/build", "App build 2", C::buildOutput, Safety::safe, 1 * GB);
        // Zero is a known date here, not a missing one. It puts this item first in the "least
        // recently used" order, although the modification date is only 3 days old.
        build.lastUsed = 0;
        build.modified = kNow - 3 * kDay;
        add("build", build);

        // The title starts with a letter beyond ASCII: it must sort between "npm cache" and "Xcode
        // DerivedData", and a search for "ÜBER" must find it after lower-casing.
        CleanupItem installer = item(kHome + "/Downloads/Installer.pkg", "Über Installer.pkg", C::downloads,
                                     Safety::review, 1 * GB);
        add("installer", installer);
    }

    // Matches by address or by path, so the pointer may lead to one of these items or to a copy of
    // one. This needs the paths in the fixture to be unique.
    std::string key(const CleanupItem* i) const {
        for (size_t n = 0; n < items.size(); ++n)
            if (&items[n] == i || items[n].path == i->path) return keys[n];
        // Shows up as "?" in a failed comparison instead of stopping the test run.
        return "?";
    }
    // Turns a result list into keys in the same order, so that a single QCOMPARE checks both the
    // members and their order.
    QStringList keysOf(const std::vector<const CleanupItem*>& list) const {
        QStringList out;
        for (const CleanupItem* i : list) out.append(QString::fromStdString(key(i)));
        return out;
    }
    // The key must be one of the fixture's keys. For an unknown one std::find gives the end, and
    // the index would lie one past the last item.
    const CleanupItem& at(const std::string& key) const {
        return items[std::find(keys.begin(), keys.end(), key) - keys.begin()];
    }
    // Copies the items in the order of the names, not of the report. The expected command text
    // depends on this order.
    std::vector<CleanupItem> pick(const QStringList& names) const {
        std::vector<CleanupItem> picked;
        for (const QString& name : names) picked.push_back(at(name.toStdString()));
        return picked;
    }
};

// Turns "derived inner" into a list of two keys. Empty parts are skipped, so extra blanks add no
// empty key. Keys must be Latin-1 and free of spaces.
QStringList split(const char* keys) {
    return QString::fromLatin1(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Qt Test runs each private slot as a test, and a slot with the suffix _data first fills the table
// for the slot of the same name, which then runs once per row. QFETCH finds a column by its name
// and type, so both must agree with addColumn. As the class is defined in a .cpp file, its
// Q_OBJECT needs the .moc include at the end.
class CleanupListTest : public QObject {
    Q_OBJECT

    EnglishTexts english_;

  private slots:
    void visibleList_data() {
        QTest::addColumn<QString>("safety");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("expected");

        // Matches no raw value of Safety or CleanupCategory, so a row that uses it leaves that
        // filter unset: the row "size" passes it twice and expects all eight items.
        const QString all;
        // Sorts, with their ties: equal sizes, titles equal but for case, equal or missing dates keep the
        // report's order.
        QTest::newRow("size") << all << all << ""
                              << "Size" << split("derived colima inner model npm modules build installer");
        // "App build 2" comes before "App build 10" because the digits compare as the numbers 2
        // and 10. Compared character by character, "1" would sort before "2" and inner would lead.
        QTest::newRow("name, numbers by value")
            << all << all << ""
            << "Name" << split("build inner colima model modules npm installer derived");
        // The ages in days explain the order: build has the date 0, inner 100, derived 90, modules
        // 20, npm 2, colima 1. The last use decides where it is set, otherwise the modification
        // date. The model and the installer have neither and follow at the end in report order.
        QTest::newRow("least recently used")
            << all << all << ""
            << "Least recently used" << split("build inner derived modules npm colima model installer");
        // Search: trimmed of horizontal space only, lower-cased, title then path.
        QTest::newRow("blanks and tabs filter nothing")
            << all << all << " \t  "
            << "Size" << split("derived colima inner model npm modules build installer");
        QTest::newRow("trimmed") << all << all << "  npm\t"
                                 << "Size" << split("npm");
        QTest::newRow("no-break space trimmed")
            << all << all << QStringLiteral("npm\u00a0") << "Size" << split("npm");
        // The line break stays part of the query, and no title or path contains one, so nothing
        // matches.
        QTest::newRow("line break kept") << all << all << "\nnpm"
                                         << "Size" << QStringList();
        QTest::newRow("capitals") << all << all << "NPM"
                                  << "Size" << split("npm");
        QTest::newRow("beyond ASCII") << all << all << QStringLiteral("ÜBER") << "Size" << split("installer");
        // Finds derived by its title and inner only by the Xcode folder in its path. The path is
        // therefore compared without regard to case too.
        QTest::newRow("title or path") << all << all << "xcode"
                                       << "Size" << split("derived inner");
        QTest::newRow("path only") << all << all << "derived"
                                   << "Size" << split("derived inner");
        // From here on, each query occurs in the fixture only in a field that the search must
        // leave out: the detail of derived, the command of colima, the project of inner and the
        // category of modules. Adding such a word to a title or path would make its row fail.
        QTest::newRow("not the detail") << all << all << "build products"
                                        << "Size" << QStringList();
        QTest::newRow("not the command") << all << all << "colima delete"
                                         << "Size" << QStringList();
        QTest::newRow("not the project") << all << all << "shop"
                                         << "Size" << QStringList();
        QTest::newRow("not the category") << all << all << "javascript"
                                          << "Size" << QStringList();
        // Filters, with search and sort on top.
        QTest::newRow("safe") << "safe" << all << ""
                              << "Size" << split("derived inner npm build");
        QTest::newRow("review by name") << "review" << all << ""
                                        << "Name" << split("colima model modules installer");
        QTest::newRow("category") << all << "xcode"
                                  << ""
                                  << "Size" << split("derived inner");
        QTest::newRow("category and safety") << "review"
                                             << "xcode"
                                             << ""
                                             << "Size" << QStringList();
        // Both items in the category have "Xcode" in their path, but only inner has "app" in its
        // title or path, so the filters must combine.
        QTest::newRow("category and search") << all << "xcode"
                                             << "app"
                                             << "Name" << split("inner");
    }
    void visibleList() {
        QFETCH(QString, safety);
        QFETCH(QString, category);
        QFETCH(QString, search);
        QFETCH(QString, sort);
        QFETCH(QStringList, expected);
        const Fixture f;
        const CleanupSource source(f.items);
        CleanupFilter filter;
        // The result may be empty, which means no filter on safety. The category below works the
        // same way.
        filter.safety = fromRaw<Safety>(safety.toStdString());
        filter.category = fromRaw<CleanupCategory>(category.toStdString());
        filter.search = search;
        // Dereferenced without a check, unlike the two filters above, so the sort column must hold
        // an exact raw value of CleanupSort.
        filter.sort = *fromRaw<CleanupSort>(sort.toStdString());
        QCOMPARE(f.keysOf(source.visible(filter)), expected);
    }

    // "Cache" and "cache" must tie and keep their input order, /a before /b, even though /b is
    // larger. "build 9" goes before "Build 10", as the number decides and the case of the first
    // letter doesn't.
    void titlesThatCompareTheSameKeepTheirOrder() {
        std::vector<CleanupItem> items = {
            item("/a", "Cache", CleanupCategory::other, Safety::safe, 1),
            item("/b", "cache", CleanupCategory::other, Safety::safe, 2),
            item("/c", "Build 10", CleanupCategory::other, Safety::safe, 3),
            item("/d", "build 9", CleanupCategory::other, Safety::safe, 4),
        };
        const CleanupSource source(items);
        CleanupFilter filter;
        filter.sort = CleanupSort::name;
        QStringList paths;
        for (const CleanupItem* i : source.visible(filter)) paths.append(QString::fromStdString(i->path));
        QCOMPARE(paths, (QStringList{"/d", "/c", "/a", "/b"}));
    }

    // Runs the visible list and its grouping under each sort. The sort may change the order of
    // items inside a group, but not the order of the groups, which follows their totals from large
    // to small: 10, 6, 4, 2, 2, 1 and 1 GB.
    void groupsDeNestAndKeepTheirPlaceWhateverTheSort() {
        const Fixture f;
        const CleanupSource source(f.items);
        QStringList orders;
        for (CleanupSort sort : allCases<CleanupSort>()) {
            CleanupFilter filter;
            filter.sort = sort;
            const std::vector<const CleanupItem*> visible = source.visible(filter);
            const std::vector<CleanupGroup> groups = cleanupGroups(visible);
            QStringList order;
            for (const CleanupGroup& group : groups)
                order.append(QString::fromLatin1(rawValue(group.category)));
            orders.append(order.join(QLatin1Char(' ')));
            // The folder of 10 GB and the 4 GB inside it: two items, 10 GB.
            QCOMPARE(groups.front().category, CleanupCategory::xcode);
            QCOMPARE(groups.front().items.size(), size_t(2));
            // Adding up the two sizes would give 14 GB.
            QCOMPARE(groups.front().total, 10 * GB);
            // Items keep the visible list's order inside their group.
            QStringList flat;
            for (const CleanupGroup& group : groups)
                for (const CleanupItem* i : group.items) flat.append(QString::fromStdString(f.key(i)));
            // Rebuilds the item order from the visible list, taking one category at a time in the
            // order of the groups. Comparing it with the flat list also catches an item that was
            // lost, doubled or put in the wrong group.
            QStringList expected;
            for (const CleanupGroup& group : groups)
                for (const CleanupItem* i : visible)
                    if (i->category == group.category) expected.append(QString::fromStdString(f.key(i)));
            QCOMPARE(flat, expected);
        }
        // Equal totals (JavaScript and package caches at 2 GB, build output and downloads at 1 GB) in the
        // categories' own order, under every sort.
        QCOMPARE(orders.at(0),
                 QStringLiteral("xcode containers aiModels javascript packageCaches buildOutput downloads"));
        // Index 0 to 2 follow the order of allCases, one entry for each sort that ran.
        QCOMPARE(orders.at(1), orders.at(0));
        QCOMPARE(orders.at(2), orders.at(0));
        QVERIFY(cleanupGroups({}).empty());
    }

    void chipsListTheWholeSource() {
        const Fixture f;
        // Takes the items themselves and no filter. The order and the total of the first chip must
        // agree with the groups: 10 GB for xcode, with the nested 4 GB counted once.
        const std::vector<ChipTotal> chips = chipTotals(f.items);
        QStringList order;
        for (const ChipTotal& chip : chips) order.append(QString::fromLatin1(rawValue(chip.category)));
        QCOMPARE(order.join(QLatin1Char(' ')),
                 QStringLiteral("xcode containers aiModels javascript packageCaches buildOutput downloads"));
        QCOMPARE(chips.front().total, 10 * GB);
        QVERIFY(chipTotals({}).empty());
        // On, only the yellow chip has black text.
        for (CleanupCategory category : allCases<CleanupCategory>())
            QCOMPARE(chipTextIsBlack(color(category)), category == CleanupCategory::javascript);
    }

    // The symbols of categories and empty states come from the page's own functions, so new ones
    // are covered at once. The names in the last loop are written out by hand, so a symbol the
    // page starts to use has to be added there.
    void everySymbolThePageNamesExists() {
        for (CleanupCategory category : allCases<CleanupCategory>())
            QVERIFY2(hasSymbol(utf8Text(symbol(category))), symbol(category).data());
        for (bool kept : {false, true}) QVERIFY(hasSymbol(emptyState(kept).symbol));
        // The page's own: toolbar, chips, rows, bar and dialog.
        for (const char* name : {"arrow.up.arrow.down", "bookmark", "magnifyingglass", "xmark.circle.fill",
                                 "sparkles", "square.grid.2x2", "chevron.right", "ellipsis.circle",
                                 "star.fill", "checkmark", "terminal", "trash", "arrow.uturn.backward"})
            QVERIFY2(hasSymbol(QString::fromLatin1(name)), name);
    }

    // The stored text must equal a raw value exactly. Other case, a leading blank or an unknown
    // word all fall back to size, as does a missing setting. The sort is passed as an int so that
    // the enum needs no metatype declaration.
    void theSortSettingStartsTheList_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("sort");
        QTest::newRow("missing") << QString() << int(CleanupSort::size);
        QTest::newRow("Name") << "Name" << int(CleanupSort::name);
        QTest::newRow("Least recently used") << "Least recently used" << int(CleanupSort::age);
        QTest::newRow("case differs") << "name" << int(CleanupSort::size);
        QTest::newRow("unknown") << "Newest" << int(CleanupSort::size);
        QTest::newRow("padded") << " Name" << int(CleanupSort::size);
    }
    void theSortSettingStartsTheList() {
        QFETCH(QString, stored);
        QFETCH(int, sort);
        SettingsFolder settings;
        // Only the row "missing" holds a null string; it writes no file at all, which tests the
        // default without a stored value. The quotes in the written line make the leading blank of
        // " Name" part of the value.
        if (!stored.isNull())
            SettingsFolder::write(settings.appFile(),
                                  QStringLiteral("[General]\ncleanup.sort=\"%1\"\n").arg(stored));
        QCOMPARE(int(storedCleanupSort()), sort);
        // A choice is stored for the next start.
        storeCleanupSort(CleanupSort::age);
        // Comes between storing and reading so that the choice is written out before it is read
        // back.
        flushSettings();
        QCOMPARE(storedCleanupSort(), CleanupSort::age);
    }

    void selectionFiguresAndTexts_data() {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("safetyLine");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("commands");
        QTest::addColumn<QString>("confirm");

        QTest::newRow("nothing") << QStringList() << "0 selected · 0 B"
                                 << "All safe — rebuilt automatically"
                                 << "Move 0 to Trash"
                                 << "Copy 0 commands"
                                 << ""
                                 << "Move 0 items (0 B) to the Trash?";
        // Two items but 10.0 GB, not 14.0 GB, because the inner folder is already part of the
        // outer one. The size in the confirmation follows the same rule.
        QTest::newRow("a folder and an item inside it") << split("derived inner") << "2 selected · 10.0 GB"
                                                        << "All safe — rebuilt automatically"
                                                        << "Move 2 to Trash"
                                                        << "Copy 0 commands"
                                                        << ""
                                                        << "Move 2 items (10.0 GB) to the Trash?";
        // The total is 10 + 2 + 6 = 18 GB, but only derived and npm can be moved, which leaves 12
        // GB to confirm. Just one command is copied: npm has one too, but goes to the Trash
        // instead.
        QTest::newRow("one not trashable") << split("derived npm colima") << "3 selected · 18.0 GB"
                                           << "1 marked “review” — make sure you don't need them"
                                           << "Move 2 to Trash"
                                           << "Copy 1 commands"
                                           << "colima delete"
                                           << "Move 2 items (12.0 GB) to the Trash?";
        // Nothing here can be moved, so the Trash texts show 0 items and 0 B while the count line
        // still gives 6 + 4 = 10 GB. The commands are joined by a line break, in the order of
        // selection.
        QTest::newRow("commands only, two lines") << split("colima model") << "2 selected · 10.0 GB"
                                                  << "2 marked “review” — make sure you don't need them"
                                                  << "Move 0 to Trash"
                                                  << "Copy 2 commands"
                                                  << "colima delete\nollama rm llama3"
                                                  << "Move 0 items (0 B) to the Trash?";
    }
    void selectionFiguresAndTexts() {
        QFETCH(QStringList, selected);
        QFETCH(QString, countLine);
        QFETCH(QString, safetyLine);
        QFETCH(QString, move);
        QFETCH(QString, copy);
        QFETCH(QString, commands);
        QFETCH(QString, confirm);
        const Fixture f;
        const SelectionFigures figures = selectionFigures(f.pick(selected));
        QCOMPARE(selectionCountLine(figures), countLine);
        QCOMPARE(selectionSafetyLine(figures), safetyLine);
        QCOMPARE(moveToTrashTitle(figures), move);
        QCOMPARE(copyCommandsTitle(figures), copy);
        QCOMPARE(commandsText(figures), commands);
        QCOMPARE(confirmTitle(figures), confirm);
    }

    // Covers the two ways to add no command: an item that can't be moved and has none, and an item
    // that has one but can be moved. Only the second counts as trashable.
    void aCommandItemWithoutCommandAddsNothing() {
        CleanupItem bare = item("/x", "Bare", CleanupCategory::other, Safety::review, 5);
        bare.trashable = false;
        CleanupItem movable = item("/y", "Movable", CleanupCategory::other, Safety::safe, 5);
        movable.command = "rm -rf /y";
        const SelectionFigures figures = selectionFigures(std::vector<CleanupItem>{bare, movable});
        QVERIFY(figures.commands.empty());
        QCOMPARE(figures.trashableCount, int64_t(1));
    }

    void summary() {
        // The legend appears from 900 upwards, with the limit itself included.
        QVERIFY(!legendShown(899));
        QVERIFY(legendShown(900));
        QVERIFY(legendShown(1000));
        QCOMPARE(legendSafeText(1'500'000'000),
                 QStringLiteral("<b>1.50 GB</b> safe — rebuilds automatically"));
        QCOMPARE(legendReviewText(0), QStringLiteral("<b>0 B</b> review — your data or a re-download"));
        QCOMPARE(cleanAllSafeTitle(13 * GB), QStringLiteral("Clean All Safe · 13.0 GB"));
        QCOMPARE(cleanAllSafeTitle(13 * GB, 7, false), QStringLiteral("Clean All Safe · 7 items · 13.0 GB"));
        // Safe and movable, in list order: not the Review items, not a Safe item only a command cleans.
        Fixture f;
        // Index 2 is npm, which is Safe. Once it can't be moved, it has to leave the list, so this
        // depends on the order in which the fixture adds its items. The nested inner item stays in
        // the list beside its parent folder.
        f.items[2].trashable = false;
        QStringList safe;
        for (const CleanupItem* i : safeList(f.items)) safe.append(QString::fromStdString(f.key(i)));
        QCOMPARE(safe, split("derived inner build"));
    }

    void dateText_data() {
        // A null value: no date.
        QTest::addColumn<QVariant>("lastUsed");
        // QVariant lets a row tell a missing date from the date 0, which a plain integer column
        // could not do.
        QTest::addColumn<QVariant>("modified");
        QTest::addColumn<bool>("project");
        QTest::addColumn<QString>("expected");
        const QVariant none;
        // Fixes the stored type to qint64, so that the test can read the value back with
        // toLongLong.
        auto at = [](int64_t seconds) { return QVariant::fromValue<qint64>(seconds); };
        QTest::newRow("used") << at(kNow - kDay) << at(kNow - 300 * kDay) << false << "used yesterday";
        // The project changes the wording only when the text comes from the modification date.
        // With a last use the row reads "used", as here.
        QTest::newRow("used, in a project") << at(kNow - 3 * kDay) << none << true << "used 3 days ago";
        QTest::newRow("modified, in a project")
            << none << at(kNow - 95 * kDay) << true << "project touched 3 months ago";
        QTest::newRow("modified") << none << at(kNow - 14 * kDay) << false << "modified 2 weeks ago";
        QTest::newRow("no date") << none << none << false << "";
        // A last use of 0 gives no text, and the known modification date doesn't step in for it.
        // The sort differs: there 0 counts as the oldest date.
        QTest::newRow("used at 0, modified known") << at(0) << at(kNow - kDay) << false << "";
        QTest::newRow("modified before 1970") << none << at(-5) << false << "";
        // The first second that counts as a date: 1'749'722'399 seconds before kNow are a little
        // over 55 years.
        QTest::newRow("one second after 1970") << at(1) << none << false << "used 55 years ago";
    }
    void dateText() {
        QFETCH(QVariant, lastUsed);
        QFETCH(QVariant, modified);
        QFETCH(bool, project);
        QFETCH(QString, expected);
        CleanupItem i = item("/x", "X", CleanupCategory::other, Safety::safe, 1);
        if (!lastUsed.isNull()) i.lastUsed = lastUsed.toLongLong();
        if (!modified.isNull()) i.modified = modified.toLongLong();
        if (project) i.project = "/p";
        // Turns a missing text into an empty one, so the rows without a date can expect "".
        QCOMPARE(rowDateText(i, kNow).value_or(QString()), expected);
    }

    void badgesAndMenus_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("recommended");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("badges");
        QTest::addColumn<QString>("menu");
        QTest::newRow("safe on disk")
            << "derived" << false << false << "Safe/green"
            << "Quick Look, Reveal in Finder, Show on Disk Map, -, Keep — hide from suggestions";
        // The command adds a menu entry but no Command badge, since this item can also be moved to
        // the Trash. That badge is for items with trashable set to false, such as colima and
        // model.
        QTest::newRow("recommended with a command")
            << "npm" << true << false << "Safe/green Recommended/green"
            << "Quick Look, Reveal in Finder, Copy command, Show on Disk Map, -, Keep — hide from "
               "suggestions";
        QTest::newRow("command only, kept")
            << "colima" << false << true << "Review/orange Command/accent"
            << "Quick Look, Reveal in Finder, Copy command, Show on Disk Map, -, Stop keeping";
        // The parentheses mark a disabled entry: Show on Disk Map stays in the menu but can't be
        // chosen, whereas the entries for Finder and Quick Look are gone.
        QTest::newRow("not on disk") << "model" << true << false
                                     << "Review/orange Command/accent Recommended/green"
                                     << "Copy command, (Show on Disk Map), -, Keep — hide from suggestions";
    }
    void badgesAndMenus() {
        QFETCH(QString, key);
        QFETCH(bool, recommended);
        QFETCH(bool, kept);
        QFETCH(QString, badges);
        QFETCH(QString, menu);
        const Fixture f;
        const CleanupItem& i = f.at(key.toStdString());
        QStringList shownBadges;
        // Writes each badge as text/color, so one string checks the wording, the color and the
        // order: safety first, then Command, then Recommended.
        for (const RowBadge& badge : rowBadges(i, recommended))
            shownBadges.append(badge.text + "/" + badge.color);
        QCOMPARE(shownBadges.join(' '), badges);
        QStringList entries;
        // Writes the menu as one line, with "-" for a divider and parentheses around a disabled
        // entry, so that the order and state of the entries are checked together.
        for (const RowMenuEntry& entry : rowMenu(i, kept)) {
            const QString title =
                entry.action == RowMenuEntry::Action::divider ? QStringLiteral("-") : entry.title;
            entries.append(entry.enabled ? title : "(" + title + ")");
        }
        QCOMPARE(entries.join(QStringLiteral(", ")), menu);
    }

    void historyRows() {
        // Builds a batch with 1 GB per path, so its size in GB equals its number of entries. The
        // label goes on each entry, not on the batch, and the row's badge is derived from there.
        auto batch = [](const std::string& id, double daysAgo, std::vector<std::string> paths,
                        std::optional<std::string> label = std::nullopt) {
            TrashBatch b;
            b.id = id;
            b.date = static_cast<double>(kNow) - daysAgo * static_cast<double>(kDay);
            for (const std::string& path : paths) {
                JournalEntry entry;
                entry.path = path;
                entry.size = GB;
                entry.label = label;
                b.entries.push_back(entry);
                b.size += GB;
            }
            return b;
        };
        std::vector<TrashBatch> batches = {
            batch("b1", 1, {"/h/a", "/h/b/", "/h/c", "/h/d", "/h/e"}),
            batch("b2", 2, {"/h/only"}, "Zadiridur"),
            batch("b3", 3, {"/h/x"}),
            batch("b4", 4, {"/h/x"}),
            batch("b5", 5, {"/h/x"}),
            batch("b6", 6, {"/h/x"}),
            batch("b7", 7, {"/h/x"}),
        };
        // The qualifier is needed because this test slot has the same name and would hide the
        // function of the namespace. Seven batches go in and six rows come out: the list is cut
        // after b6 and keeps the order of its input.
        const std::vector<HistoryRow> rows = corvalen::historyRows(batches, kNow);
        QCOMPARE(rows.size(), size_t(6));
        QCOMPARE(rows.back().id, std::string("b6"));
        // Five entries: the count of all, the names of the first three (a folder's trailing "/" dropped).
        QCOMPARE(rows[0].countText, QStringLiteral("5 items · 5.00 GB"));
        QCOMPARE(rows[0].names, QStringLiteral("a, b, c"));
        QCOMPARE(rows[0].badge, std::optional<QString>());
        QCOMPARE(rows[0].dateText, QStringLiteral("yesterday"));
        QCOMPARE(rows[1].countText, QStringLiteral("1 items · 1.00 GB"));
        QCOMPARE(rows[1].badge, std::optional<QString>(QStringLiteral("Zadiridur")));
        QCOMPARE(rows[1].names, QStringLiteral("only"));
        QVERIFY(corvalen::historyRows({}, kNow).empty());
        // Names that are not UTF-8 show with U+FFFD and read for a screen reader with their bytes told apart.
        const std::vector<TrashBatch> odd = {batch("b8", 1, {"/h/x\xFF", "/h/x\xFE/", "/h/caf\xC3\xA9"})};
        // The first two names look the same on screen, as each bad byte becomes U+FFFD. The "/"
        // after the second one is still dropped, and the valid UTF-8 name keeps its accent.
        QCOMPARE(corvalen::historyRows(odd, kNow).front().names,
                 QStringLiteral("x\uFFFD, x\uFFFD, caf\u00E9"));
        // Only the bytes that are not valid UTF-8 are written as hex, so the two names that look
        // alike can be told apart by ear.
        QCOMPARE(corvalen::historyRows(odd, kNow).front().spokenNames,
                 QStringLiteral("x\\xff, x\\xfe, caf\u00E9"));

        QCOMPARE(lastPathComponent("/h/folder/"), QStringLiteral("folder"));
        // The root keeps its "/", as dropping a trailing slash here would leave an empty name.
        QCOMPARE(lastPathComponent("/"), QStringLiteral("/"));
        QCOMPARE(lastPathComponent("plain"), QStringLiteral("plain"));
        QCOMPARE(lastPathComponent("ollama://llama3"), QStringLiteral("llama3"));
    }

    void queryTrimsOnlyHorizontalSpace() {
        // Covers a tab, an em space and a no-break space at the ends. The space between the two
        // words stays, and the letters are lower-cased.
        QCOMPARE(cleanupQuery(QStringLiteral(" \t\u2003Node Modules\u00a0 ")),
                 QStringLiteral("node modules"));
        // Line feed and carriage return are not horizontal space, so they survive at both ends
        // while the letter is still lower-cased.
        QCOMPARE(cleanupQuery(QStringLiteral("\nX\r")), QStringLiteral("\nx\r"));
    }
};

CORVALEN_APP_TEST(CleanupListTest)

}  // namespace cleanup_test

#include "cleanup_test.moc"

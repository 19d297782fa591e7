// The Cleanup page's state over the page fixture's model, without a window: the flat list with its
// history, groups and empty state, ticks that change only a role, collapsed groups that survive filters, the
// Kept view, the chips, Clean All Safe, and the ways to the Trash and back closed while a move or an undo
// runs.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <algorithm>

#include "english_texts.h"
#include "pages/cleanup_page.h"
#include "storage/keep_list.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/paths.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace cleanup_page_test {

using Kind = CleanupRows::Kind;

// The list as "kind:key" lines, with item paths relative to the home.
QStringList layout(const CleanupRows& rows, const PageFixture& f) {
    QStringList lines;
    const QString home = QString::fromStdString(f.home) + "/";
    for (int i = 0; i < rows.rowCount(); ++i) {
        QString key = rows.key(i);
        if (key.startsWith(home)) key = key.mid(home.size());
        lines.append(rows.data(rows.index(i), CleanupRows::KindRole).toString() + ":" + key);
    }
    return lines;
}

QVariant value(const CleanupRows& rows, const QString& key, int role) {
    const int row = rows.rowOf(key);
    return row < 0 ? QVariant() : rows.data(rows.index(row), role);
}

int count(const QStringList& lines, const QString& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const QString& line) { return line.startsWith(prefix); }));
}

class CleanupPageTest : public QObject {
    Q_OBJECT

    EnglishTexts english_;

  private slots:
    void theListIsOneFlatModel() {
        PageFixture f;
        QVERIFY(f.openModel());
        QTRY_COMPARE(f.model->trash()->batches().size(), size_t(4));
        CleanupPage page;
        QAbstractItemModelTester rowsTester(page.rows(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester chipsTester(page.chips(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        const CleanupRows& rows = *page.rows();

        // The batches of the last 30 days first, then one header per group followed by its items.
        QStringList lines = layout(rows, f);
        QCOMPARE(lines.first(), QStringLiteral("historyHeader:history"));
        QCOMPARE(count(lines, "history:"), 4);
        const std::vector<CleanupGroup> groups = page.groups();
        QCOMPARE(count(lines, "groupHeader:"), int(groups.size()));
        QCOMPARE(count(lines, "item:"), int(page.visible().size()));
        QCOMPARE(int(page.visible().size()), int(f.model->cleanup().items.size()));
        QVERIFY(!lines.contains("item:" + QString(PageFixture::kKeptItem)));
        // The worktree and the dependencies inside it: two items, the folder's bytes once.
        const int worktree = rows.rowOf(f.qpath(PageFixture::kWorktree));
        QVERIFY(worktree > 0);
        const QString agents = QStringLiteral("agents");
        const auto agentGroup = std::find_if(groups.begin(), groups.end(), [](const CleanupGroup& g) {
            return g.category == CleanupCategory::agents;
        });
        QVERIFY(agentGroup != groups.end());
        QCOMPARE(value(rows, agents, CleanupRows::CountTextRole).toString(),
                 QString::number(agentGroup->items.size()));

        // The Zadiridur batch carries its label.
        bool labelled = false;
        for (int i = 0; i < rows.rowCount(); ++i)
            labelled |=
                rows.kind(i) == Kind::history &&
                rows.data(rows.index(i), CleanupRows::BadgeRole).toString() == QStringLiteral("Zadiridur");
        QVERIFY(labelled);

        // A tick changes one role of one row (and the group's Select all), never the list.
        QSignalSpy resets(page.rows(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(page.rows(), &QAbstractItemModel::dataChanged);
        const QString npm = f.qpath(PageFixture::kNpmCache);
        QVERIFY(!page.barShown());
        page.toggle(npm);
        QCOMPARE(resets.count(), 0);
        QVERIFY(changes.count() >= 1);
        QCOMPARE(changes.first().at(0).value<QModelIndex>().row(), rows.rowOf(npm));
        QCOMPARE(changes.first().at(2).value<QList<int>>(), QList<int>{CleanupRows::CheckedRole});
        QVERIFY(value(rows, npm, CleanupRows::CheckedRole).toBool());
        QVERIFY(page.barShown());
        QVERIFY(page.countLine().startsWith(QStringLiteral("1 selected · ")));
        page.clearSelection();
        QVERIFY(!page.barShown());
        QCOMPARE(resets.count(), 0);

        // Select all, then Deselect, of one group; other ticks stay.
        const QString category = QStringLiteral("packageCaches");
        page.toggle(f.qpath(PageFixture::kColima));
        QCOMPARE(value(rows, category, CleanupRows::ActionTitleRole).toString(),
                 QStringLiteral("Select all"));
        page.selectAll(category);
        QCOMPARE(value(rows, category, CleanupRows::ActionTitleRole).toString(), QStringLiteral("Deselect"));
        const std::vector<std::string> packagePaths = page.rows()->groupPaths(CleanupCategory::packageCaches);
        QCOMPARE(f.model->selection().size(), packagePaths.size() + 1);
        page.selectAll(category);
        QCOMPARE(f.model->selection(), std::set<std::string>{f.path(PageFixture::kColima)});
        QCOMPARE(resets.count(), 0);
        // A group ticked in part: Select all ticks the rest, and never clears the group.
        QVERIFY(packagePaths.size() >= 2);
        page.toggle(QString::fromStdString(packagePaths.front()));
        QCOMPARE(value(rows, category, CleanupRows::ActionTitleRole).toString(),
                 QStringLiteral("Select all"));
        page.selectAll(category);
        QCOMPARE(f.model->selection().size(), packagePaths.size() + 1);
        page.selectAll(category);

        // An opened row: a role of its own.
        page.toggleExpanded(npm);
        QVERIFY(value(rows, npm, CleanupRows::ExpandedRole).toBool());
        QCOMPARE(value(rows, npm, CleanupRows::CommandRole).toString(),
                 QStringLiteral("npm cache clean --force"));
    }

    // A suggestion's explanation with a command in it shows the command in code type, never its backticks;
    // a screen reader hears the words alone. The title names the project the folder belongs to.
    void explanationsShowTheirCommandsAsCode() {
        PageFixture f;
        QVERIFY(f.openModel());
        CleanupPage page;
        page.setModel(f.model.get());
        const CleanupRows& rows = *page.rows();
        const QString nested = f.qpath(PageFixture::kNestedItem);
        QCOMPARE(value(rows, nested, CleanupRows::TitleRole).toString(),
                 QStringLiteral("node_modules \u00b7 feature-login"));
        QCOMPARE(value(rows, nested, CleanupRows::DetailRole).toString(),
                 QStringLiteral("Installed npm dependencies. npm install restores them."));
        const QString html = value(rows, nested, CleanupRows::DetailHtmlRole).toString();
        QVERIFY2(html.contains(QStringLiteral("<code>npm install</code>")), qPrintable(html));
        QVERIFY2(!html.contains(u'`'), qPrintable(html));
        // Without a command, the words as they are.
        const QString npm = f.qpath(PageFixture::kNpmCache);
        QCOMPARE(value(rows, npm, CleanupRows::DetailRole).toString(),
                 QStringLiteral("Downloaded npm packages. npm downloads them again on demand."));
    }

    void collapsedGroupsSurviveFiltersAndSearch() {
        PageFixture f;
        QVERIFY(f.openModel());
        CleanupPage page;
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        const CleanupRows& rows = *page.rows();
        const QString packages = QStringLiteral("packageCaches");
        const int packageItems = int(page.rows()->groupPaths(CleanupCategory::packageCaches).size());
        QVERIFY(packageItems >= 2);
        const int before = rows.rowCount();

        page.toggleCollapsed(packages);
        QCOMPARE(rows.rowCount(), before - packageItems);
        QVERIFY(!value(rows, packages, CleanupRows::ExpandedRole).toBool());
        for (const std::string& path : page.rows()->groupPaths(CleanupCategory::packageCaches))
            QCOMPARE(rows.rowOf(QString::fromStdString(path)), -1);

        // Filtered away by a chip and back: still collapsed.
        page.chooseChip(QStringLiteral("aiModels"));
        QCOMPARE(rows.rowOf(packages), -1);
        page.chooseChip(QString());
        QVERIFY(rows.rowOf(packages) >= 0);
        QVERIFY(!value(rows, packages, CleanupRows::ExpandedRole).toBool());
        QCOMPARE(rows.rowCount(), before - packageItems);

        // A search that finds nothing: the history stays above "Nothing to clean here"; cleared, the groups
        // come back as they were.
        page.setSearch(QStringLiteral("  no such thing  "));
        QStringList lines = layout(rows, f);
        QCOMPARE(lines.last(), QStringLiteral("empty:empty"));
        QCOMPARE(value(rows, "empty", CleanupRows::TitleRole).toString(),
                 QStringLiteral("Nothing to clean here"));
        QCOMPARE(value(rows, "empty", CleanupRows::SubtitleRole).toString(),
                 QStringLiteral("No suggestions match these filters."));
        QVERIFY(lines.first().startsWith("historyHeader"));
        page.setSearch(QString());
        QCOMPARE(rows.rowCount(), before - packageItems);

        page.toggleCollapsed(packages);
        QCOMPARE(rows.rowCount(), before);

        // A new page starts with every group open.
        CleanupPage fresh;
        fresh.setModel(f.model.get());
        QCOMPARE(fresh.rows()->rowCount(), before);
    }

    void theKeptViewListsKeptItemsWithoutTicks() {
        PageFixture f;
        QVERIFY(f.openModel());
        CleanupPage page;
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        QCOMPARE(page.keptTitle(), QStringLiteral("Kept (1)"));
        const QString kept = f.qpath(PageFixture::kKeptItem);

        page.setShowKept(true);
        const CleanupRows& rows = *page.rows();
        const QStringList lines = layout(rows, f);
        QCOMPARE(count(lines, "history"), 0);
        QCOMPARE(count(lines, "item:"), 1);
        QVERIFY(!value(rows, kept, CleanupRows::CheckableRole).toBool());
        const QString category = rows.key(rows.rowOf(kept) - 1);
        QCOMPARE(rows.kind(rows.rowOf(kept) - 1), Kind::groupHeader);
        QVERIFY(!value(rows, category, CleanupRows::ActionShownRole).toBool());
        // Neither a tick nor Select all selects a kept item.
        page.toggle(kept);
        page.selectAll(category);
        QVERIFY(f.model->selection().empty());
        // The chips are the kept items'; the summary still the suggestions'.
        QCOMPARE(page.chipTotals().size(), size_t(1));
        QCOMPARE(page.chips()->rowCount(), 2);
        QVERIFY(page.cleanAllSafeShown());
        // Its menu offers to stop keeping it.
        const QVariantList menu = value(rows, kept, CleanupRows::MenuRole).toList();
        QCOMPARE(menu.last().toMap().value("title").toString(), QStringLiteral("Stop keeping"));

        // Filtered to nothing: "Nothing kept", and no history section even with recent batches.
        page.chooseSafety(QStringLiteral("safe"));
        QCOMPARE(layout(rows, f), QStringList{"empty:empty"});
        QCOMPARE(value(rows, "empty", CleanupRows::TitleRole).toString(), QStringLiteral("Nothing kept"));
        QCOMPARE(value(rows, "empty", CleanupRows::SymbolRole).toString(), QStringLiteral("bookmark"));

        // Stop keeping it: it returns to the suggestions, and the toggle's count follows.
        page.chooseSafety(QString());
        page.perform(QStringLiteral("keep"), kept);
        QTRY_COMPARE(page.keptTitle(), QStringLiteral("Kept (0)"));
        QCOMPARE(layout(rows, f), QStringList{"empty:empty"});
        page.setShowKept(false);
        QVERIFY(rows.rowOf(kept) >= 0);
    }

    // A row whose name is not UTF-8 shows it with U+FFFD; Keep and Stop keeping act on the real bytes, so the
    // item stays kept (in keep.json too). A key that two such rows share names neither: nothing is kept.
    void aNameThatIsNotUtf8IsKeptByItsBytes() {
        PageFixture f(PageFixture::Options::withProjects({"code/one\xFF", "code/two\xFE", "code/two\xFD"}));
        QVERIFY(f.openModel());
        CleanupPage page;
        page.setModel(f.model.get());
        const CleanupRows& rows = *page.rows();
        const std::string one = f.path("code/one\xFF/node_modules");
        const QString key = QString::fromStdString(one);
        QVERIFY(rows.rowOf(key) >= 0);
        QCOMPARE(rows.data(rows.index(rows.rowOf(key)), CleanupRows::KeyRole).toString(), key);

        page.perform(QStringLiteral("keep"), key);
        QTRY_VERIFY(f.model->isKeptPath(one));
        QVERIFY(KeepList(f.store).paths().contains(one));
        QCOMPARE(rows.rowOf(key), -1);
        page.setShowKept(true);
        QVERIFY(rows.rowOf(key) >= 0);
        page.perform(QStringLiteral("keep"), key);
        QTRY_VERIFY(!f.model->isKeptPath(one));
        QVERIFY(!KeepList(f.store).paths().contains(one));
        page.setShowKept(false);

        const QString shared = QString::fromStdString(f.path("code/two\xFE/node_modules"));
        QCOMPARE(shared, QString::fromStdString(f.path("code/two\xFD/node_modules")));
        page.perform(QStringLiteral("keep"), shared);
        // Keep saves run one after the other: once a later one is in, an earlier one would be too.
        page.perform(QStringLiteral("keep"), key);
        QTRY_VERIFY(f.model->isKeptPath(one));
        const std::set<std::string> kept = KeepList(f.store).paths();
        QCOMPARE(kept, (std::set<std::string>{f.path(PageFixture::kKeptItem), one}));
    }

    // Two suggestions whose names are not UTF-8 show alike (U+FFFD); for a screen reader each reads with its
    // odd byte told apart: its tick, its title and its path. A UTF-8 name reads as shown.
    void namesShownAlikeReadApart() {
        PageFixture f(PageFixture::Options::withProjects({"code/two\xFE", "code/two\xFD"}));
        QVERIFY(f.openModel());
        CleanupPage page;
        page.setModel(f.model.get());
        const CleanupRows& rows = *page.rows();
        const auto data = [&](int row, int role) { return rows.data(rows.index(row), role).toString(); };
        // Both rows show the same path.
        const QString shown = QString::fromStdString("~/code/two\xFE/node_modules");
        QStringList titles;
        QStringList paths;
        for (int row = 0; row < rows.rowCount(); ++row) {
            if (rows.kind(row) != Kind::item || data(row, CleanupRows::SubtitleRole) != shown) continue;
            QVERIFY(data(row, CleanupRows::TitleRole).contains(QChar(0xFFFD)));
            titles << data(row, CleanupRows::SpokenTitleRole);
            paths << data(row, CleanupRows::SpokenSubtitleRole);
            QCOMPARE(data(row, CleanupRows::AccessibleNameRole), QStringLiteral("Select ") + titles.last());
        }
        titles.sort();
        paths.sort();
        QCOMPARE(paths, (QStringList{QStringLiteral("~/code/two\\xfd/node_modules"),
                                     QStringLiteral("~/code/two\\xfe/node_modules")}));
        QCOMPARE(titles.size(), 2);
        QVERIFY2(
            titles[0].endsWith(QLatin1String("two\\xfd")) && titles[1].endsWith(QLatin1String("two\\xfe")),
            qPrintable(titles.join(QStringLiteral(" | "))));
        const int npm = rows.rowOf(f.qpath(PageFixture::kNpmCache));
        QVERIFY(npm >= 0);
        QCOMPARE(data(npm, CleanupRows::SpokenTitleRole), data(npm, CleanupRows::TitleRole));
        QCOMPARE(data(npm, CleanupRows::SpokenSubtitleRole), data(npm, CleanupRows::SubtitleRole));
    }

    // A suggestion whose name is not UTF-8, named by its shown path (U+FFFD): the map is handed its own
    // bytes, and the file manager and the preview, whose text could not name it, are not asked.
    void aNameNotUtf8IsActedOnByItsBytes() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) {
            f.tree.file("code/one\xFE/package.json", 100)
                .file("code/one\xFE/node_modules/x/index.js", 1024 * 1024);
        };
        PageFixture f(options);
        QVERIFY(f.openModel());
        CleanupPage page;
        page.setModel(f.model.get());
        const std::string item = f.path("code/one\xFE/node_modules");
        const QString shown = QString::fromStdString(item);
        page.perform(QStringLiteral("showOnMap"), shown);
        QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(item));
        page.perform(QStringLiteral("reveal"), shown);
        QVERIFY(f.desktop->revealed.empty());
        page.perform(QStringLiteral("quickLook"), shown);
        QVERIFY(f.model->quickLookURL().isEmpty());
    }

    // The question before a move names what moves, each name read apart when it is not UTF-8 and shown as
    // the list shows it; Keep says what it did, both ways.
    void theQuestionNamesWhatMovesAndKeepSaysWhatItDid() {
        PageFixture f(PageFixture::Options::withProjects({"code/two\xFE"}));
        QVERIFY(f.openModel());
        CleanupPage page;
        page.setModel(f.model.get());
        const QString odd = QString::fromStdString(f.path("code/two\xFE/node_modules"));
        const QString npm = f.qpath(PageFixture::kNpmCache);
        QVERIFY(page.rows()->rowOf(odd) >= 0 && page.rows()->rowOf(npm) >= 0);
        const auto title = [&](const QString& key, int role) {
            return value(*page.rows(), key, role).toString();
        };
        const QString oddSpoken = title(odd, CleanupRows::SpokenTitleRole);
        QVERIFY(oddSpoken.endsWith(QLatin1String("two\\xfe")));
        page.toggle(odd);
        page.toggle(npm);
        page.askToMove();
        QVERIFY(page.confirmation()->confirming());
        QStringList spoken, shown;
        for (const CleanupItem& item : f.model->selectedItems()) {
            const QString key = QString::fromStdString(item.path);
            spoken << title(key, CleanupRows::SpokenTitleRole);
            shown << title(key, CleanupRows::TitleRole);
        }
        QCOMPARE(spoken.size(), 2);
        QVERIFY(spoken.contains(oddSpoken));
        QCOMPARE(page.confirmation()->spokenListing(), QStringLiteral("What moves: ") + spoken.join('\n'));
        QCOMPARE(page.confirmation()->listing(), shown.join('\n'));
        page.confirmation()->cancel();
        QCOMPARE(page.confirmation()->spokenListing(), QString());

        QSignalSpy told(f.model.get(), &AppModel::announced);
        page.perform(QStringLiteral("keep"), npm);
        QTRY_VERIFY(f.model->isKeptPath(f.path(PageFixture::kNpmCache)));
        QCOMPARE(told.count(), 1);
        const QString keptWords = told.at(0).at(0).toString();
        QVERIFY2(keptWords.endsWith(QLatin1String(" kept: hidden from suggestions")), qPrintable(keptWords));
        page.setShowKept(true);
        page.perform(QStringLiteral("keep"), npm);
        QTRY_VERIFY(!f.model->isKeptPath(f.path(PageFixture::kNpmCache)));
        QCOMPARE(told.count(), 2);
        QCOMPARE(told.at(1).at(0).toString(),
                 keptWords.section(QLatin1String(" kept: "), 0, 0) +
                     QStringLiteral(" no longer kept: shown in suggestions again"));
    }

    void chipsAndCleanAllSafe() {
        PageFixture f;
        QVERIFY(f.openModel());
        CleanupPage page;
        QAbstractItemModelTester tester(page.chips(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        CleanupChips& chips = *page.chips();
        auto on = [&chips](int row) { return chips.data(chips.index(row), CleanupChips::OnRole).toBool(); };
        auto rowOf = [&chips](const QString& key) {
            for (int i = 0; i < chips.rowCount(); ++i)
                if (chips.data(chips.index(i), CleanupChips::KeyRole).toString() == key) return i;
            return -1;
        };
        QVERIFY(on(0));
        const int js = rowOf(QStringLiteral("javascript"));
        QVERIFY(js > 0);
        QVERIFY(chips.data(chips.index(js), CleanupChips::BlackTextRole).toBool());

        // A chip sets the category; the same chip again clears it; All when active changes nothing.
        page.chooseChip(QStringLiteral("javascript"));
        QCOMPARE(f.model->cleanupCategory(), std::optional(CleanupCategory::javascript));
        QVERIFY(on(js) && !on(0));
        for (const CleanupItem* item : page.visible()) QCOMPARE(item->category, CleanupCategory::javascript);
        QCOMPARE(int(chips.rowCount()), int(page.chipTotals().size()) + 1);
        page.chooseChip(QStringLiteral("javascript"));
        QCOMPARE(f.model->cleanupCategory(), std::optional<CleanupCategory>());
        QSignalSpy categoryChanges(f.model.get(), &AppModel::cleanupCategoryChanged);
        page.chooseChip(QString());
        QCOMPARE(categoryChanges.count(), 0);

        // With the whole list shown Clean All Safe needs no count; filtered, it says how many it takes.
        QVERIFY(page.cleanAllSafeTitle().startsWith(QStringLiteral("Clean All Safe · ")));
        QVERIFY(!page.cleanAllSafeTitle().contains(QStringLiteral("items")));
        QSignalSpy summary(&page, &CleanupPage::summaryChanged);
        // Clean All Safe while the list shows only Review items: the Safe ones, replacing the selection.
        page.chooseSafety(QStringLiteral("review"));
        QVERIFY(summary.count() > 0);
        page.toggle(f.qpath(PageFixture::kColima));
        QVERIFY(page.cleanAllSafeShown());
        page.cleanAllSafe();
        QVERIFY(page.confirmation()->confirming());
        std::set<std::string> safe;
        int64_t count = 0;
        for (const CleanupItem& item : f.model->cleanup().items)
            if (item.safety == Safety::safe && item.trashable) {
                safe.insert(item.path);
                ++count;
            }
        QCOMPARE(f.model->selection(), safe);
        QVERIFY(page.confirmation()->title().startsWith(QStringLiteral("Move %1 items (").arg(count)));
        QVERIFY(
            page.cleanAllSafeTitle().startsWith(QStringLiteral("Clean All Safe · %1 items · ").arg(count)));
        // Cancelling leaves them selected.
        page.confirmation()->cancel();
        QVERIFY(!page.confirmation()->confirming());
        QCOMPARE(page.confirmation()->title(), QString());
        QCOMPARE(f.model->selection(), safe);
    }

    void theSortIsKeptForTheNextVisit() {
        PageFixture f;
        QVERIFY(f.openModel());
        {
            CleanupPage page;
            page.setModel(f.model.get());
            QCOMPARE(page.sortText(), QStringLiteral("Size"));
            QCOMPARE(page.sortOptions(), (QStringList{"Size", "Name", "Least recently used"}));
            QSignalSpy resets(page.rows(), &QAbstractItemModel::modelReset);
            page.setSortText(QStringLiteral("Name"));
            QCOMPARE(resets.count(), 1);
            page.setSortText(QStringLiteral("Oldest"));
            QCOMPARE(page.sortText(), QStringLiteral("Name"));
        }
        flushSettings();
        CleanupPage next;
        QCOMPARE(next.sortText(), QStringLiteral("Name"));
    }

    // A confirmed move is never dropped or queued unseen: while one runs, no other can be asked for.
    void movesAreClosedWhileOneRuns() {
        PageFixture f;
        QVERIFY(f.openModel());
        CleanupPage page;
        page.setModel(f.model.get());
        QVERIFY(page.confirmation()->canMove());
        page.toggle(f.qpath(PageFixture::kNpmCache));
        page.toggle(f.qpath(PageFixture::kLongNameItem));
        QVERIFY(page.moveShown());
        QCOMPARE(page.moveTitle(), QStringLiteral("Move 2 to Trash"));
        page.askToMove();
        QVERIFY(page.confirmation()->confirming());
        QSignalSpy canMove(page.confirmation(), &TrashConfirmation::canMoveChanged);
        page.confirmation()->confirm();
        QVERIFY(!page.confirmation()->confirming());
        QVERIFY(f.model->trash()->isTrashing());
        QVERIFY(!page.confirmation()->canMove());
        QVERIFY(canMove.count() >= 1);

        // The bar, Clean All Safe and a dialog that was still up do nothing meanwhile.
        page.toggle(f.qpath(".cache/pip"));
        page.askToMove();
        QVERIFY(!page.confirmation()->confirming());
        page.cleanAllSafe();
        QVERIFY(!page.confirmation()->confirming());
        page.confirmation()->ask();
        page.confirmation()->confirm();
        QVERIFY(!page.confirmation()->confirming());

        QTRY_VERIFY(!f.model->trash()->isTrashing());
        QVERIFY(page.confirmation()->canMove());
        QVERIFY(!exists(f.path(PageFixture::kNpmCache)));
        QVERIFY(exists(f.path(".cache/pip")));
        QCOMPARE(f.model->trash()->lastOutcome()->moved.size(), size_t(2));
        QCOMPARE(page.rows()->rowOf(f.qpath(PageFixture::kNpmCache)), -1);
    }

    // A batch's Undo is closed while its undo runs, and open again when it has ended.
    void undoIsClosedWhileItRuns() {
        PageFixture f;
        QVERIFY(f.openModel());
        QTRY_COMPARE(f.model->trash()->batches().size(), size_t(4));
        CleanupPage page;
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setModel(f.model.get());
        const CleanupRows& rows = *page.rows();
        const QString newest = QString::fromStdString(f.model->trash()->batches().front().id);
        const QString other = QString::fromStdString(f.model->trash()->batches().back().id);
        QVERIFY(value(rows, newest, CleanupRows::ActionEnabledRole).toBool());

        QSignalSpy resets(page.rows(), &QAbstractItemModel::modelReset);
        f.model->trash()->undo(newest);
        QVERIFY(!value(rows, newest, CleanupRows::ActionEnabledRole).toBool());
        QVERIFY(value(rows, other, CleanupRows::ActionEnabledRole).toBool());
        QCOMPARE(resets.count(), 0);
        // Its row goes once the journal no longer lists it.
        QTRY_COMPARE(rows.rowOf(newest), -1);
        QTRY_VERIFY(!f.model->trash()->isUndoing(newest.toStdString()));
        QVERIFY(value(rows, other, CleanupRows::ActionEnabledRole).toBool());
    }
};

CORVALEN_APP_TEST(CleanupPageTest)

}  // namespace cleanup_page_test

#include "cleanup_page_test.moc"

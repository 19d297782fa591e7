// The Duplicates page in the real window over a home with a folder of copies: the folder chosen through
// the menu's "Choose Folder…" (a fake chooser), the smallest minimum picked, Find Duplicates, then Remove
// All Extra Copies and its confirmation. One copy of each set stays, the extras land in the fixture's
// Trash, and a copy changed after the search stays where it is, counted in the notice. Every control Tab
// reaches has a name.
#include <QAccessible>
#include <QQuickItem>
#include <QtTest/QtTest>

#include <functional>

#include "duplicates_home.h"
#include "pages/duplicates_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "tool_page_keys.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace duplicates_window_test {

class DuplicatesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void findAndRemoveAllExtras() {
        PageFixture::Options options;
        options.home = addCopies;
        PageFixture f(options);
        auto picker = std::make_shared<FakeFolderPicker>();
        picker->answer = f.qpath(kCopiesFolder);
        f.changeServices = [picker](Services& services) { services.folderPicker = picker; };
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("duplicates")));
        DuplicatesPage* page = nullptr;
        QTRY_VERIFY((page = f.find<DuplicatesPage>(QStringLiteral("duplicatesPage"))));
        QTRY_VERIFY(page->scopeReady());
        QCOMPARE(page->stateText(), QStringLiteral("intro"));

        // The folder, through the scope menu.
        QQuickItem* scope = f.visibleItem(QStringLiteral("duplicates.scope"));
        QVERIFY(scope);
        QVERIFY(f.click(scope));
        QQuickItem* choose = nullptr;
        QTRY_VERIFY((choose = f.visibleItem(QStringLiteral("duplicates.scope:choose"))));
        // The menu says which scope is in force: its entries are checkable, the current one checked.
        const auto checkedEntries = [&] {
            QStringList checked;
            QQuickItem* top = choose;
            while (top->parentItem()) top = top->parentItem();
            std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
                if (!item->isVisible()) return;
                if (item->objectName().startsWith(QLatin1String("duplicates.scope:"))) {
                    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
                    if (!face || !face->state().checkable)
                        checked << QStringLiteral("not checkable: ") + item->objectName();
                    else if (face->state().checked)
                        checked << item->objectName();
                }
                for (QQuickItem* child : item->childItems()) visit(child);
            };
            visit(top);
            return checked;
        };
        QTRY_VERIFY2(checkedEntries() == QStringList{QStringLiteral("duplicates.scope:bigFiles")},
                     qPrintable(checkedEntries().join(QLatin1Char(','))));
        QVERIFY(f.click(choose));
        QTRY_COMPARE(page->menuLabel(), QStringLiteral("Copies"));
        QCOMPARE(picker->requests.size(), size_t(1));
        // A folder of the user's choosing: "Choose Folder…" is the one checked.
        QVERIFY(f.click(scope));
        QTRY_VERIFY(choose->isVisible());
        QTRY_COMPARE(checkedEntries(), QStringList{QStringLiteral("duplicates.scope:choose")});
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!choose->isVisible());

        // The smallest minimum, then the search.
        QQuickItem* oneMB = nullptr;
        QTRY_VERIFY((oneMB = f.visibleItem(QStringLiteral("segment:1"))));
        QVERIFY(f.click(oneMB));
        QTRY_COMPARE(page->minimumSegment(), 1);
        QVERIFY(f.click(f.visibleItem(QStringLiteral("duplicates.find"))));
        QTRY_VERIFY_WITH_TIMEOUT(page->stateText() == QLatin1String("results"), 20'000);
        QCOMPARE(page->summaryTitle(), QStringLiteral("2 sets of identical files"));
        QCOMPARE(page->summaryDetail(), QStringLiteral("in Copies · 1 MB+"));
        QVERIFY(PageFixture::waitForFrame(f.window));
        QCOMPARE(tool_page_keys::unnamedControls(f.visibleItem(QStringLiteral("page.duplicates"))),
                 QStringList());

        // One extra changes after the search: the byte check keeps it.
        const std::string changed = f.path(std::string(kCopiesFolder) + "/Old/holiday.mov");
        writeFile(changed, std::string(1'200'000, 'z'));

        QQuickItem* removeAll = f.visibleItem(QStringLiteral("duplicates.removeAll"));
        QVERIFY(removeAll);
        QVERIFY(f.click(removeAll));
        QObject* dialog = nullptr;
        QTRY_VERIFY((dialog = f.find<QObject>(QStringLiteral("duplicates.confirm"))) &&
                    dialog->property("opened").toBool());
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Move 3 extra copies to the Trash?"));
        QQuickItem* move = f.visibleItem(QStringLiteral("acceptButton"));
        QVERIFY(move);
        QVERIFY(f.click(move));

        const std::string folder = f.path(kCopiesFolder);
        QTRY_VERIFY_WITH_TIMEOUT(!exists(folder + "/holiday copy.mov") && !exists(folder + "/report (1).pdf"),
                                 10'000);
        QVERIFY(exists(f.trashFolder() + "/files/holiday copy.mov"));
        QVERIFY(exists(f.trashFolder() + "/files/report (1).pdf"));
        QVERIFY(exists(folder + "/holiday.mov"));
        QVERIFY(exists(folder + "/report.pdf"));
        QVERIFY(exists(changed));
        QTRY_COMPARE(
            f.model->notice().value_or(QString()),
            QStringLiteral("1 copies weren't moved: on a full byte check they differed from the kept file."));
        // The changed copy is still listed with the kept one; the other set is gone.
        QTRY_COMPARE(page->shown().size(), size_t(1));
        QCOMPARE(page->shown()[0].files.size(), size_t(2));
    }

    // A result shows only under the scope it was found in. Searched in the folder of copies from 1 MB, then
    // a size chip and the scan's big files chosen through the page: each shows that it is not searched yet,
    // with none of the sets, texts or figure of that result, and starts nothing; the chip searched before
    // shows the result again, and Find Duplicates searches the big files, whose result names them.
    void aResultShowsOnlyUnderItsOwnScope() {
        PageFixture::Options options;
        options.home = addCopies;
        PageFixture f(options);
        DuplicatesPage* page = openDuplicatesOn(f, f.qpath(kCopiesFolder));
        QVERIFY(page);
        QVERIFY(f.click(f.visibleItem(QStringLiteral("duplicates.find"))));
        QTRY_VERIFY_WITH_TIMEOUT(page->stateText() == QLatin1String("results"), 20'000);
        QCOMPARE(page->summaryDetail(), QStringLiteral("in Copies · 1 MB+"));
        const QString found = page->headerValue();
        QVERIFY(!found.isEmpty());

        // Shown: the intro of the scope chosen, titled as not searched; nothing of the result.
        const auto notSearched = [&](const QString& explained) {
            QTRY_COMPARE(page->stateText(), QStringLiteral("notSearched"));
            QVERIFY(PageFixture::waitForFrame(f.window));
            QQuickItem* title = f.visibleItem(QStringLiteral("duplicates.introTitle"));
            QVERIFY(title);
            QCOMPARE(title->property("text").toString(), QStringLiteral("Not searched yet"));
            QVERIFY(f.visibleItem(QStringLiteral("duplicates.introText"))
                        ->property("text")
                        .toString()
                        .contains(explained));
            QVERIFY(f.visibleItem(QStringLiteral("duplicates.find")));
            for (const char* gone : {"duplicates.results", "duplicates.summary", "duplicates.empty"})
                QVERIFY2(!f.visibleItem(QString::fromLatin1(gone)), gone);
            QCOMPARE(page->headerValue(), QString());
            QVERIFY(!f.model->tools()->isSearchingDuplicates());
        };

        QQuickItem* fiveMB = f.visibleItem(QStringLiteral("segment:5"));
        QVERIFY(fiveMB);
        QVERIFY(f.click(fiveMB));
        notSearched(QStringLiteral("of 5 MB or more in Copies"));
        QVERIFY(f.click(f.visibleItem(QStringLiteral("segment:1"))));
        QTRY_COMPARE(page->stateText(), QStringLiteral("results"));
        QCOMPARE(page->headerValue(), found);

        QVERIFY(f.click(f.visibleItem(QStringLiteral("duplicates.scope"))));
        QQuickItem* bigFiles = nullptr;
        QTRY_VERIFY((bigFiles = f.visibleItem(QStringLiteral("duplicates.scope:bigFiles"))));
        QVERIFY(f.click(bigFiles));
        notSearched(QStringLiteral("Compares your largest files"));

        QVERIFY(f.click(f.visibleItem(QStringLiteral("duplicates.find"))));
        QTRY_VERIFY_WITH_TIMEOUT(
            page->stateText() == QLatin1String("empty") || page->stateText() == QLatin1String("results"),
            20'000);
        const QString named =
            page->stateText() == QLatin1String("empty") ? page->emptyText() : page->summaryDetail();
        QVERIFY2(named.contains(QStringLiteral("big files")), qPrintable(named));
    }

    // b.bin has another name outside the folder (a hard link), a.bin none: b.bin stays, a.bin's bytes could
    // be freed, and b.bin's row says it is one file under two names rather than a clone.
    void aHardLinkedCopyStaysAndSaysWhatItIs() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) {
            writeFile(f.path("Documents/Links/a.bin"), std::string(1'200'000, 'l'));
            f.setAge("Documents/Links/a.bin", 100);
            writeFile(f.path("Documents/Links/b.bin"), std::string(1'200'000, 'l'));
            f.setAge("Documents/Links/b.bin", 10);
        };
        PageFixture f(options);
        QCOMPARE(::link(f.path("Documents/Links/b.bin").c_str(), f.path("Music/b.bin").c_str()), 0);
        DuplicatesPage* page = openDuplicatesOn(f, f.qpath("Documents/Links"));
        QVERIFY(page);
        page->find();
        QTRY_VERIFY_WITH_TIMEOUT(page->stateText() == QLatin1String("results"), 20'000);
        QCOMPARE(page->headerValue(), QStringLiteral("1.20 MB"));
        QVERIFY(PageFixture::waitForFrame(f.window));

        QQuickItem* linked =
            f.visibleItem(QStringLiteral("duplicates.copy:") + f.qpath("Documents/Links/b.bin"));
        QVERIFY(linked);
        QVERIFY(WindowFixture::visibleItemBelow(linked, QStringLiteral("keepBadge")));
        QQuickItem* badge = WindowFixture::visibleItemBelow(linked, QStringLiteral("linkBadge"));
        QVERIFY(badge);
        QCOMPARE(badge->property("text").toString(), QStringLiteral("Same file, two names"));
        QVERIFY(!WindowFixture::visibleItemBelow(linked, QStringLiteral("cloneBadge")));
        QQuickItem* alone =
            f.visibleItem(QStringLiteral("duplicates.copy:") + f.qpath("Documents/Links/a.bin"));
        QVERIFY(alone);
        QVERIFY(!WindowFixture::visibleItemBelow(alone, QStringLiteral("linkBadge")));
    }
};

}  // namespace duplicates_window_test

using duplicates_window_test::DuplicatesWindowTest;
CORVALEN_APP_TEST(DuplicatesWindowTest)

#include "duplicates_window_test.moc"

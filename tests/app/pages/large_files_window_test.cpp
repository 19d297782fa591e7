// The Large Files page in the real window over the page fixture: two rows picked with the mouse, Delete,
// the confirmation, both files in the fixture's Trash and gone from the table, and Undo from the toast
// bringing them back; Space opening and closing the preview of the picked row; the page from the keyboard
// alone, every control it reaches named.
#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include "pages/ai_models_page.h"
#include "pages/large_files_page.h"
#include "pages/overview_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/paths.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace large_files_window_test {

// The row item of `path`, scrolled into sight.
QQuickItem* rowItem(PageFixture& f, const LargeFilesPage& page, const std::string& path) {
    auto* table = qobject_cast<QQuickItem*>(f.visibleItem(QStringLiteral("largeFiles.table")));
    const int row = page.rows()->indexOf(path);
    if (!table || row < 0) return nullptr;
    QMetaObject::invokeMethod(table, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));  // Contain
    QQuickItem* item = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            QMetaObject::invokeMethod(table, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
            return item && item->isVisible();
        },
        kTryTimeout);
    if (!shown) return nullptr;
    PageFixture::waitForFrame(f.window);
    // Found again: a table laid out again meanwhile remakes its rows.
    QMetaObject::invokeMethod(table, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
    return item;
}

void click(PageFixture& f, QQuickItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(f.window, Qt::LeftButton, modifiers, center.toPoint());
}

// Whether `item` lies wholly in the window: the bar slides in from below before it can be clicked.
bool inWindow(PageFixture& f, QQuickItem* item) {
    const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(QPointF(0, 0), QSizeF(f.window->size())).contains(shown);
}

class LargeFilesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void pickTwoDeleteConfirmAndUndo() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        QVERIFY(page);
        QTRY_VERIFY(page->rowCount() > 30);

        const std::string first = f.path("Pictures/Raw/DSC_0420.nef");
        const std::string second = f.path("Music/Live at the Roundhouse.flac");
        QVERIFY(exists(first) && exists(second));
        QQuickItem* row = rowItem(f, *page, first);
        QVERIFY(row);
        click(f, row);
        row = rowItem(f, *page, second);
        QVERIFY(row);
        click(f, row, Qt::ControlModifier);
        QTRY_COMPARE(page->pickedCount(), 2);
        QTRY_VERIFY(f.visibleItem(QStringLiteral("largeFiles.bar")));

        // Delete asks about the two picked files; confirming moves both into the fixture's Trash.
        f.key(Qt::Key_Delete);
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->confirmingFiles().size(), size_t(2));
        QQuickItem* confirm = nullptr;
        QTRY_VERIFY((confirm = f.visibleItem(QStringLiteral("acceptButton"))) != nullptr);
        PageFixture::waitForFrame(f.window);
        click(f, confirm);
        QTRY_VERIFY(!exists(first) && !exists(second));
        QVERIFY(exists(f.trashFolder() + "/files/" + std::string(lastComponent(first))));
        QVERIFY(exists(f.trashFolder() + "/files/" + std::string(lastComponent(second))));
        QTRY_COMPARE(page->rows()->indexOf(first), -1);
        QCOMPARE(page->rows()->indexOf(second), -1);
        QVERIFY(page->selection().empty());

        // Undo from the toast puts both back, and the table lists them again.
        QQuickItem* toast = f.find<QQuickItem>(QStringLiteral("toast"));
        QVERIFY(toast);
        QQuickItem* undo = nullptr;
        QTRY_VERIFY((undo = PageFixture::visibleItemBelow(toast, QStringLiteral("undo"))) != nullptr);
        // The toast springs up from below the window's edge; the click comes well apart from the last one.
        QTRY_VERIFY(undo->mapToScene(QPointF(0, undo->height())).y() < f.window->height() - 8);
        QVERIFY(f.click(undo));
        QTRY_VERIFY(exists(first) && exists(second));
        QTRY_VERIFY(page->rows()->indexOf(first) >= 0 && page->rows()->indexOf(second) >= 0);
    }

    // A file and a model moved before a rescan are not in what the rescan found (they were in the Trash):
    // the Edit menu's Undo lists them again at once wherever they were listed, also on the pages that are
    // not shown — the Large Files table and its count, the AI Models count and page, the Overview's
    // hotspots.
    void whatAnUndoPutsBackAfterARescanIsListedAtOnce() {
        PageFixture f;
        QVERIFY(f.open());
        const std::string file = f.path("Pictures/Raw/DSC_0420.nef");
        const std::string model = f.path(".cache/huggingface/hub/models--meta-llama--Llama-3.2-3B-Instruct");
        const auto badge = [&](const char* route) {
            return f.model->badges().value(QString::fromLatin1(route)).toString();
        };
        QVERIFY(f.showPage(QStringLiteral("aiModels")));
        QTRY_VERIFY(f.model->tools()->modelInventory());
        const QString models = badge("aiModels");
        QVERIFY(!models.isEmpty());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        QVERIFY(page);
        QTRY_VERIFY(page->rows()->indexOf(file) >= 0);

        f.model->trash()->trash({{file, 1}, {model, 1}}, TrashService::Origin::userChoice);
        QTRY_VERIFY(!exists(file) && !exists(model));
        QTRY_COMPARE(page->rows()->indexOf(file), -1);
        QTRY_VERIFY(badge("aiModels") != models);
        // The large files and hotspots the move took along (the model's weights are both).
        std::vector<std::string> moved;
        for (const LargeFile& large : f.model->largeFiles())
            if (f.model->hidden().contains(large.path)) moved.push_back(large.path);
        QVERIFY(moved.size() >= 2);
        QStringList spots;
        for (const Hotspot& hotspot : f.model->hotspots())
            if (f.model->hidden().contains(hotspot.path)) spots << QString::fromStdString(hotspot.path);
        QVERIFY(!spots.isEmpty());

        QSignalSpy reports(f.model->scanner(), &ScanController::reportChanged);
        f.clock->set(f.clock->now() + 60);
        f.model->scanner()->scan();
        QTRY_VERIFY(reports.count() > 0 && !f.model->scanner()->isScanning());
        QVERIFY(f.showPage(QStringLiteral("aiModels")));
        QTRY_VERIFY(f.model->tools()->modelInventory());
        QVERIFY(badge("aiModels") != models);
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        QVERIFY(page);
        for (const std::string& path : moved) QCOMPARE(page->rows()->indexOf(path), -1);
        const int files = badge("largeFiles").toInt();
        const auto hotspotsShown = [&] {
            QStringList shown;
            for (const Hotspot& hotspot : f.model->hotspots())
                if (spots.contains(QString::fromStdString(hotspot.path)) &&
                    !f.model->hidden().contains(hotspot.path))
                    shown << QString::fromStdString(hotspot.path);
            return shown;
        };
        QVERIFY(hotspotsShown().isEmpty());

        QTRY_VERIFY(f.commandEnabled(QStringLiteral("undo")));
        QMetaObject::invokeMethod(f.command(QStringLiteral("undo")), "trigger");
        QTRY_VERIFY(exists(file) && exists(model));
        QTRY_VERIFY(page->rows()->indexOf(file) >= 0);
        for (const std::string& path : moved) QVERIFY2(page->rows()->indexOf(path) >= 0, path.c_str());
        QCOMPARE(badge("largeFiles").toInt(), files + static_cast<int>(moved.size()));
        QTRY_COMPARE(badge("aiModels"), models);
        QCOMPARE(hotspotsShown(), spots);
        QVERIFY(f.showPage(QStringLiteral("overview")));
        auto* overview = f.find<OverviewPage>(QStringLiteral("overviewPage"));
        QVERIFY(overview);
        QStringList rows;
        for (int row = 0; row < overview->hotspots()->rowCount(); ++row)
            rows << overview->hotspots()->value(row, QStringLiteral("path")).toString();
        for (const QString& spot : spots) QVERIFY2(rows.contains(spot), qPrintable(spot));
        QVERIFY(f.showPage(QStringLiteral("aiModels")));
        auto* modelsPage = f.find<AIModelsPage>(QStringLiteral("aiModelsPage"));
        QVERIFY(modelsPage);
        QTRY_COMPARE(modelsPage->headerValue(), models);
    }

    // Delete in the Edit menu asks about the rows picked on this page; it is off with nothing picked, and
    // on another page.
    void theEditMenusDeleteAsksAboutThePickedRows() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        QVERIFY(page);
        QTRY_VERIFY(page->rowCount() > 30);
        QVERIFY(f.command(QStringLiteral("delete")));
        QVERIFY(!f.commandEnabled(QStringLiteral("delete")));

        const std::string file = f.path("Pictures/Raw/DSC_0420.nef");
        QQuickItem* row = rowItem(f, *page, file);
        QVERIFY(row);
        click(f, row);
        QTRY_COMPARE(page->pickedCount(), 1);
        QTRY_VERIFY(f.commandEnabled(QStringLiteral("delete")));
        QMetaObject::invokeMethod(f.command(QStringLiteral("delete")), "trigger");
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->confirmingFiles().size(), size_t(1));
        QCOMPARE(page->confirmingFiles().front().path, file);
        page->confirmation()->cancel();
        QVERIFY(exists(file));

        page->clearSelection();
        QTRY_VERIFY(!f.commandEnabled(QStringLiteral("delete")));
        page->setSelection({file});
        QTRY_VERIFY(f.commandEnabled(QStringLiteral("delete")));
        QVERIFY(f.showPage(QStringLiteral("cleanup")));
        QTRY_VERIFY(!f.commandEnabled(QStringLiteral("delete")));
    }

    // A picked file outside the home folder cannot move: the bar's Move to Trash stays off and says why;
    // with a file of the home picked beside it, the button asks about that file alone.
    void theBarsMoveIsOffForAFileOutsideTheHome() {
        PageFixture::Options options;
        std::string outside;
        options.report = [&outside](ScanReport& report) {
            outside = std::string(parentPath(report.home)) + "/elsewhere/disk.img";
            report.largeFiles.push_back({outside, 900'000'000, 1'700'000'000, 1'700'000'000});
        };
        PageFixture f(options);
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        QVERIFY(page);
        QTRY_VERIFY(page->rowCount() > 30);

        QQuickItem* row = rowItem(f, *page, outside);
        QVERIFY(row);
        click(f, row);
        QTRY_COMPARE(page->pickedCount(), 1);
        QQuickItem* move = nullptr;
        QTRY_VERIFY((move = f.visibleItem(QStringLiteral("largeFiles.move"))) != nullptr);
        QTRY_VERIFY(inWindow(f, move));
        PageFixture::waitForFrame(f.window);
        QVERIFY(!move->isEnabled());
        QCOMPARE(f.visibleItem(QStringLiteral("largeFiles.hint"))->property("text").toString(),
                 page->barRefusal());
        QVERIFY(!page->barRefusal().isEmpty());
        click(f, move);
        QVERIFY(!page->confirmation()->confirming());

        const std::string inside = f.path("Pictures/Raw/DSC_0420.nef");
        page->clickRow(page->rows()->indexOf(inside), Qt::ControlModifier);
        QTRY_COMPARE(page->pickedCount(), 2);
        QTRY_VERIFY(move->isEnabled() && inWindow(f, move));
        PageFixture::waitForFrame(f.window);
        click(f, move);
        QTRY_VERIFY(page->confirmation()->confirming());
        QCOMPARE(page->confirmingFiles().size(), size_t(1));
        QCOMPARE(page->confirmingFiles().front().path, inside);
        page->confirmation()->cancel();
    }

    void spaceOpensAndClosesThePreview() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        QVERIFY(page);
        const std::string video = f.path("Movies/Family Holiday 2024 (4K).mp4");
        QQuickItem* row = rowItem(f, *page, video);
        QVERIFY(row);
        click(f, row);
        QTRY_COMPARE(page->pickedCount(), 1);

        f.key(Qt::Key_Space);
        QTRY_COMPARE(f.model->quickLookURL(), QUrl::fromLocalFile(QString::fromStdString(video)));
        QObject* preview = f.find<QObject>(QStringLiteral("preview"));
        QVERIFY(preview);
        QTRY_VERIFY(preview->property("opened").toBool());
        f.key(Qt::Key_Space);
        QTRY_VERIFY(f.model->quickLookURL().isEmpty());
        QTRY_VERIFY(!preview->property("visible").toBool());

        // Back in the table, Space opens it again; Escape closes it as well.
        PageFixture::waitForFrame(f.window);
        f.key(Qt::Key_Space);
        QTRY_COMPARE(f.model->quickLookURL(), QUrl::fromLocalFile(QString::fromStdString(video)));
        PageFixture::waitForFrame(f.window);
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(f.model->quickLookURL().isEmpty());
    }

    // The age choices from the keyboard: the arrows choose the neighbour (round at the ends) and take the
    // focus along, and Tab then stops on the newly chosen one alone.
    void theAgeChoicesAreOneTabStopChangedByTheArrows() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        QVERIFY(page);
        QQuickItem* any = f.visibleItem(QStringLiteral("segment:0"));
        QVERIFY(any);
        any->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(any->hasActiveFocus());
        const struct {
            Qt::Key key;
            int days;
        } steps[] = {{Qt::Key_Right, 182}, {Qt::Key_Right, 365}, {Qt::Key_Left, 182}, {Qt::Key_Down, 365},
                     {Qt::Key_Up, 182},    {Qt::Key_Left, 0},    {Qt::Key_Left, 730}, {Qt::Key_Right, 0}};
        for (const auto& step : steps) {
            f.key(step.key);
            QTRY_COMPARE(page->minAgeDays(), step.days);
            QQuickItem* chosen = f.visibleItem(QStringLiteral("segment:%1").arg(step.days));
            QVERIFY(chosen);
            QTRY_VERIFY2(chosen->hasActiveFocus(), qPrintable(QString::number(step.days)));
            QVERIFY(chosen->property("checked").toBool());
        }
        f.key(Qt::Key_Right);
        QTRY_COMPARE(page->minAgeDays(), 182);
        // Tab leaves the group; Shift+Tab comes back to the chosen one, not to the last segment.
        f.key(Qt::Key_Tab);
        QTRY_COMPARE(f.window->activeFocusItem()->objectName(), QStringLiteral("largeFiles.search"));
        f.key(Qt::Key_Backtab);
        QTRY_COMPARE(f.window->activeFocusItem()->objectName(), QStringLiteral("segment:182"));
    }

    // After a move from the keyboard the row that took the moved one's place is current (the row read and
    // acted on next), not the first; the last row moved hands it to the one before. The sorted column's
    // header says which way it sorts.
    void aMoveLeavesTheFocusOnTheRowThatTookItsPlace() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        auto* table = f.find<QQuickItem>(QStringLiteral("largeFiles.table"));
        QVERIFY(page && table);
        QTRY_VERIFY(page->rowCount() > 30);

        const auto heading = [&](const char* key) {
            QAccessibleInterface* header = QAccessible::queryAccessibleInterface(
                f.find<QQuickItem>(QStringLiteral("largeFiles.sort:") + key));
            return header ? header->text(QAccessible::Name) : QString();
        };
        QCOMPARE(page->sortKey(), QStringLiteral("size"));
        QTRY_COMPARE(heading("size"), page->sortReverse() ? QStringLiteral("Size, sorted descending")
                                                          : QStringLiteral("Size, sorted ascending"));
        QCOMPARE(heading("path"), QStringLiteral("Name"));
        page->sortBy(QStringLiteral("path"));
        QTRY_COMPARE(heading("path"), page->sortReverse() ? QStringLiteral("Name, sorted descending")
                                                          : QStringLiteral("Name, sorted ascending"));
        QTRY_COMPARE(heading("size"), QStringLiteral("Size"));

        table->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page->currentRow() >= 0);
        const auto moveCurrentRow = [&](int row) {
            page->clickRow(row);
            QTRY_VERIFY(table->hasActiveFocus());
            const std::string moved = page->rows()->files()[size_t(row)].path;
            f.key(Qt::Key_Delete);
            QTRY_VERIFY(page->confirmation()->confirming());
            QCOMPARE(page->confirmingFiles().front().path, moved);
            QQuickItem* accept = nullptr;
            QTRY_VERIFY((accept = f.visibleItem(QStringLiteral("acceptButton"))) != nullptr);
            QTRY_VERIFY(accept->hasActiveFocus());
            f.key(Qt::Key_Return);
            QTRY_VERIFY(!exists(moved));
            QTRY_COMPARE(page->rows()->indexOf(moved), -1);
        };
        const std::string third = page->rows()->files()[3].path;
        moveCurrentRow(2);
        QTRY_VERIFY(table->hasActiveFocus());
        QCOMPARE(page->currentRow(), 2);
        QCOMPARE(page->rows()->files()[2].path, third);
        QCOMPARE(table->property("currentIndex").toInt(), 2);

        const int last = page->rowCount() - 1;
        const std::string beforeLast = page->rows()->files()[size_t(last - 1)].path;
        moveCurrentRow(last);
        QTRY_VERIFY(table->hasActiveFocus());
        QCOMPARE(page->currentRow(), last - 1);
        QCOMPARE(page->rows()->files()[size_t(last - 1)].path, beforeLast);
    }

    void theKeyboardReachesEveryNamedControlAndTheRows() {
        PageFixture f;
        QVERIFY(f.open());
        QVERIFY(f.showPage(QStringLiteral("largeFiles")));
        auto* page = f.find<LargeFilesPage>(QStringLiteral("largeFiles.state"));
        auto* root = f.find<QQuickItem>(QStringLiteral("page.largeFiles"));
        auto* table = f.find<QQuickItem>(QStringLiteral("largeFiles.table"));
        QVERIFY(page && root && table);

        // Tab goes round the whole window once; note what it reaches on the page and how it is named.
        QStringList reached;
        QQuickItem* first = nullptr;
        for (int i = 0; i < 80; ++i) {
            f.key(Qt::Key_Tab);
            QQuickItem* focused = f.window->activeFocusItem();
            QVERIFY(focused);
            if (focused == first) break;
            if (!first) first = focused;
            if (!root->isAncestorOf(focused)) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(focused->objectName()));
            // Inside the table the focus rests on the table or on its current row.
            reached << (table->isAncestorOf(focused) ? table->objectName() : focused->objectName());
        }
        // The age choices are one radio group: one Tab stop, on the chosen age.
        for (const char* name : {"largeFiles.kind", "segment:0", "largeFiles.search", "largeFiles.sort:path",
                                 "largeFiles.sort:modified", "largeFiles.sort:size", "largeFiles.table"})
            QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(reached.join(QLatin1Char(','))));
        for (const char* name : {"segment:182", "segment:365", "segment:730"})
            QVERIFY2(!reached.contains(QLatin1String(name)), qPrintable(reached.join(QLatin1Char(','))));
        // The Kind column sorts nothing and takes no focus.
        QVERIFY(!reached.contains(QStringLiteral("largeFiles.column:kind")));

        // In the table: entered, its first row is current (the row read, the one the keys act on), nothing
        // picked; the arrows pick rows, Shift extends, the menu key opens the menu for both.
        for (int i = 0; i < 80 && !table->hasActiveFocus(); ++i) f.key(Qt::Key_Tab);
        QVERIFY(table->hasActiveFocus());
        QTRY_COMPARE(page->currentRow(), 0);
        QCOMPARE(page->pickedCount(), 0);
        QCOMPARE(table->property("currentIndex").toInt(), 0);
        f.key(Qt::Key_Down);
        QTRY_COMPARE(page->currentRow(), 1);
        QCOMPARE(page->pickedCount(), 1);
        QCOMPARE(table->property("currentIndex").toInt(), 1);
        f.key(Qt::Key_Down, Qt::ShiftModifier);
        QTRY_COMPARE(page->pickedCount(), 2);
        f.key(Qt::Key_Menu);
        QObject* menu = f.find<QObject>(QStringLiteral("largeFiles.menu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("opened").toBool());
        QCOMPARE(page->menuMoveTitle(), QStringLiteral("Move 2 files to Trash…"));
        QVERIFY(page->menuSingle().isEmpty());
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!menu->property("visible").toBool());

        // Ctrl+A picks every listed row; Escape in the table clears the selection and the bar goes.
        f.key(Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(page->pickedCount(), page->rowCount());
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!page->barShown());
    }
};

CORVALEN_APP_TEST(LargeFilesWindowTest)

}  // namespace large_files_window_test

#include "large_files_window_test.moc"

// The frame every tool page shares: the page column's geometry, when the header's value block and caption
// show, the command box's Copy (the whole command, the clipboard emptied first, "Copied" for 1.4 s after
// each press with no press cutting another's wait), the model's copy and reveal, and how far the page
// scrolls to show what the keyboard is on.
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>
#include <limits>

#include "pages/command_box_state.h"
#include "support/app_test.h"
#include "support/model_fixture.h"
#include "views/after_first_frame.h"
#include "views/scroll_follower.h"
#include "views/tool_frame.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace tool_frame_test {

// An app model over a temporary home with a clipboard and a file manager in memory.
struct Fixture : ModelFixture {
    Fixture() { open(); }
};

// Waits that the test ends by hand, in any order.
struct HeldWaits {
    struct Wait {
        int ms;
        std::function<void()> done;
    };
    std::vector<Wait> waits;
    CommandBoxState::Wait hook() {
        return [this](int ms, QObject*, std::function<void()> done) {
            waits.push_back({ms, std::move(done)});
        };
    }
};

class ToolFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void pageColumnTable();
    void headerValueBlockTable();
    void scrollToShowTable();
    void twoQuickCopiesEndWithTheFirstWait();
    void copyAndRevealGoThroughTheServices();
    void rowsWaitForTheWindowsFrame();
};

void ToolFrameTest::pageColumnTable() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double available;
        double width;  // padding included
        double x;
    };
    // Narrower pages are filled; wider ones get the widest column, centred.
    const Row rows[] = {
        {0, 0, 0},       {-5, 0, 0},        {nan, 0, 0},       {680, 680, 0},
        {1200, 1200, 0}, {1201, 1200, 0.5}, {1600, 1200, 200},
    };
    for (const Row& row : rows) {
        QCOMPARE(ToolFrame::columnWidth(row.available), row.width);
        QCOMPARE(ToolFrame::columnX(row.available), row.x);
    }
    // Adaptive grid columns: as many of the least width as fit with their spacing, never none.
    struct Columns {
        double width;
        int columns;
    };
    const Columns grids[] = {{0, 1}, {nan, 1}, {299, 1}, {300, 1}, {613, 1}, {614, 2}, {1152, 3}, {1256, 4}};
    for (const Columns& grid : grids) QCOMPARE(ToolFrame::adaptiveColumns(grid.width, 300, 14), grid.columns);
    // For a number of cards: never more columns than cards, and never none.
    struct Cards {
        int count;
        double width;
        int columns;
    };
    const Cards cards[] = {{1, 1256, 1}, {2, 1256, 2}, {3, 614, 2}, {4, 1256, 4}, {9, 1152, 3}, {0, 1256, 1}};
    for (const Cards& row : cards)
        QCOMPARE(ToolFrame::adaptiveColumns(row.width, 300, 14, row.count), row.columns);
    QCOMPARE(ToolFrame::kSpacing, 18);
    QCOMPARE(ToolFrame::kPadding, 24);
    QCOMPARE(ToolFrame::kLoadingMinHeight, 240);
}

void ToolFrameTest::headerValueBlockTable() {
    struct Row {
        QString value;
        QString caption;
        bool valueShown;
        bool captionShown;
    };
    const Row rows[] = {
        {QString(), QString(), false, false},
        // A caption without a value shows nothing at all.
        {QString(), QStringLiteral("3 models"), false, false},
        {QStringLiteral("12.4 GB"), QString(), true, false},
        {QStringLiteral("0 B"), QStringLiteral("0 models"), true, true},
    };
    for (const Row& row : rows) {
        QCOMPARE(ToolFrame::showsValue(row.value), row.valueShown);
        QCOMPARE(ToolFrame::showsCaption(row.value, row.caption), row.captionShown);
    }
}

void ToolFrameTest::scrollToShowTable() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* what;
        double top, bottom, height, margin;
        double by;
    };
    const Row rows[] = {
        {"in sight with its margin", 100, 140, 400, 12, 0},
        {"below the view", 500, 540, 400, 12, 152},
        {"partly below", 380, 420, 400, 12, 32},
        {"above the view", -300, -260, 400, 12, -312},
        {"partly above", 5, 45, 400, 12, -7},
        {"taller than the view: its top", 100, 900, 400, 12, 100},
        {"the margin shrinks to what the view spares", 500, 780, 300, 12, 490},
        {"a view not laid out yet", 500, 540, 0, 12, 0},
        {"no place", nan, 540, 400, 12, 0},
    };
    for (const Row& row : rows)
        QVERIFY2(qFuzzyCompare(1 + ScrollFollower::scrollToShow(row.top, row.bottom, row.height, row.margin),
                               1 + row.by),
                 row.what);
}

void ToolFrameTest::twoQuickCopiesEndWithTheFirstWait() {
    Fixture f;
    f.clipboard->text = QStringLiteral("what was there before");
    HeldWaits held;
    CommandBoxState box;
    box.setWait(held.hook());
    box.setModel(f.model.get());
    const QString command = QStringLiteral("'/opt/Corvalen Apps/bin/corvalen' --no-scan --json ") +
                            QString(300, QLatin1Char('x'));
    box.setCommand(command);
    QSignalSpy changes(&box, &CommandBoxState::copiedChanged);
    QCOMPARE(box.label(), QStringLiteral("Copy"));
    QCOMPARE(box.symbol(), QStringLiteral("doc.on.doc"));

    box.copy();
    box.copy();
    // Each press emptied the clipboard, then put the whole command on it.
    QCOMPARE(f.clipboard->calls, (std::vector<QString>{QStringLiteral("clear"), QStringLiteral("set"),
                                                       QStringLiteral("clear"), QStringLiteral("set")}));
    QCOMPARE(f.clipboard->text, std::optional<QString>(command));
    QVERIFY(box.copied());
    QCOMPARE(box.label(), QStringLiteral("Copied"));
    QCOMPARE(box.symbol(), QStringLiteral("checkmark"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(held.waits.size(), size_t(2));
    QCOMPARE(held.waits[0].ms, 1400);
    QCOMPARE(held.waits[1].ms, 1400);

    // The first press's wait ends: the label returns, though the second's is still running.
    held.waits[0].done();
    QVERIFY(!box.copied());
    QCOMPARE(box.label(), QStringLiteral("Copy"));
    QCOMPARE(changes.count(), 2);
    held.waits[1].done();
    QVERIFY(!box.copied());
    QCOMPARE(changes.count(), 2);

    // With the real timers: the label returns 1.4 s after the press, not before.
    CommandBoxState timed;
    timed.setCommand(QStringLiteral("ls"));
    QElapsedTimer clock;
    clock.start();
    timed.copy();
    QVERIFY(timed.copied());
    QTRY_VERIFY_WITH_TIMEOUT(!timed.copied(), 5000);
    QVERIFY(clock.elapsed() >= 1400);
    // Without a model the press copies nothing but still answers.
    QCOMPARE(f.clipboard->calls.size(), size_t(4));
}

void ToolFrameTest::copyAndRevealGoThroughTheServices() {
    Fixture f;
    f.model->copy(QStringLiteral("ollama rm 'llama3:8b'"));
    QCOMPARE(f.clipboard->calls, (std::vector<QString>{QStringLiteral("clear"), QStringLiteral("set")}));
    QCOMPARE(f.clipboard->text, std::optional<QString>(QStringLiteral("ollama rm 'llama3:8b'")));

    // Only a path that begins with "/" reaches the file manager.
    for (const QString& path : {QStringLiteral("ollama://llama3:8b"), QString(), QStringLiteral("models/x")})
        f.model->reveal(path);
    QVERIFY(f.desktop->revealed.empty());
    f.model->reveal(QStringLiteral("/home/ann/.cache/lm-studio/models/x"));
    QCOMPARE(f.desktop->revealed,
             std::vector<QString>{QStringLiteral("/home/ann/.cache/lm-studio/models/x")});
}

}  // namespace tool_frame_test

using tool_frame_test::ToolFrameTest;
// A page's rows are made once its window has presented a frame: the frame's signal (which may come from
// the render thread) is taken through a queued call, a mark gone by then takes nothing, and a window that
// never draws still gets its rows after the fallback.
void ToolFrameTest::rowsWaitForTheWindowsFrame() {
    QQuickWindow window;
    AfterFirstFrame loose;
    auto* shown = new AfterFirstFrame(window.contentItem());
    QSignalSpy passed(shown, &AfterFirstFrame::passedChanged);
    QVERIFY(!shown->passed());

    emit window.frameSwapped();
    QVERIFY(!shown->passed());
    QTRY_VERIFY(shown->passed());
    QCOMPARE(passed.size(), 1);
    emit window.frameSwapped();
    QCoreApplication::processEvents();
    QCOMPARE(passed.size(), 1);

    auto* gone = new AfterFirstFrame(window.contentItem());
    emit window.frameSwapped();
    delete gone;
    QCoreApplication::processEvents();

    // Nothing draws this window: the fallback lets the rows come.
    auto* late = new AfterFirstFrame(window.contentItem());
    QTRY_VERIFY(late->passed());
    // Outside any window there is nothing to wait for and nothing passes.
    QVERIFY(!loose.passed());
}

CORVALEN_APP_TEST(ToolFrameTest)

#include "tool_frame_test.moc"

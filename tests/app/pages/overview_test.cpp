// The Overview page's figures and texts as pure functions, and the page's state and clicks over the page
// fixture's model (no window).
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "app_model.h"
#include "pages/overview_figures.h"
#include "pages/overview_page.h"
#include "pages/overview_rows.h"
#include "support/app_test.h"
#include "support/kit_texts.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "support/raw_values.h"
#include "support/saturating.h"
#include "support/size_text.h"
#include "support/symbols.h"
#include "tools/linux_system_data.h"

using namespace corvalen;
using namespace corvalen::overview;
using namespace corvalen::testing;

namespace overview_test {

const QString kMinus = QStringLiteral("\u2212");

DiskInfo disk(int64_t total, int64_t free, int64_t dataVolumeUsed = 0, int64_t reserved = 0) {
    DiskInfo d;
    d.total = total;
    d.free = free;
    d.availableForImportant = free;
    d.dataVolumeUsed = dataVolumeUsed;
    d.reservedForRoot = reserved;
    d.fullDiskAccess = true;
    return d;
}

CleanupItem item(std::string path, CleanupCategory category, int64_t size) {
    CleanupItem i;
    i.path = std::move(path);
    i.category = category;
    i.size = size;
    return i;
}

std::vector<TypeTotal> types(std::initializer_list<int64_t> sizes) {
    std::vector<TypeTotal> rows;
    for (int64_t size : sizes) rows.push_back({kAllFileKinds[rows.size()], size, 1});
    return rows;
}

QStringList ids(const std::vector<Segment>& segments) {
    QStringList list;
    for (const Segment& segment : segments) list.append(segment.id);
    return list;
}

class OverviewFiguresTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The used share is cut toward zero and the free share is what it leaves, so the two shown side by
    // side add up to 100; a disk without a total divides by 1 and shows no free share.
    void diskPercentages() {
        struct Case {
            int64_t total, free;
            int64_t usedPercent, freePercent;
        } cases[] = {
            {1000, 261, 73, 27},                        // 73.9 % used, 26.1 % free
            {102'750'000'000, 76'050'000'000, 25, 75},  // 25.98 % used, 74.02 % free
            {1000, 0, 100, 0},
            {1000, 1000, 0, 100},
            {3, 1, 66, 34},
            {1000, 999, 0, 100},  // a byte under 1 % used
            {1000, 1, 99, 1},
            {0, 0, 0, 0},          // no total: nothing divided by 0
            {0, -1, 100, 0},       // a total below 1 counts as 1
            {1000, 2000, 0, 100},  // more free than the disk holds: no share below 0
            {kInt64Max, 0, 100, 0},
        };
        for (const Case& c : cases) {
            const DiskFigures figures = diskFigures(disk(c.total, c.free), 0);
            QCOMPARE(figures.usedPercent, c.usedPercent);
            QCOMPARE(figures.freePercent, c.freePercent);
        }
        QCOMPARE(headline(73), QStringLiteral("Your Mac is 73% full"));
    }

    // The purgeable tile shows the file system's reserve for root, never a negative figure.
    void purgeableIsTheRootReserve() {
        QCOMPARE(diskFigures(disk(1000, 100, 0, 50), 0).purgeable, int64_t(50));
        QCOMPARE(diskFigures(disk(1000, 100, 0, 0), 0).purgeable, int64_t(0));
        QCOMPARE(diskFigures(disk(1000, 100, 0, -7), 0).purgeable, int64_t(0));
        DiskInfo edited = disk(1000, 100);
        edited.availableForImportant = 400;  // no such thing here: the reserve decides
        QCOMPARE(diskFigures(edited, 0).purgeable, int64_t(0));
        const DiskInfo large = disk(995'000'000'000, 113'000'000'000, 0, 52'400'000'000);
        const auto four = tiles(diskFigures(large, 0), large, 0, 0);
        QCOMPARE(four[3].value, QStringLiteral("52.4 GB"));
        QVERIFY(!diskFigures(large, 0).reserveBeyondDisk);
        QCOMPARE(four[3].title, QStringLiteral("Purgeable"));
    }

    // Blocks held back beyond the usable disk (a quota, a machine's limit): the tile says the figure and the
    // words of System Data's part for the same blocks, whatever the disk beside them.
    void aReserveBeyondTheDiskReadsAsSystemDataSaysIt() {
        struct Case {
            int64_t total, reserved;
            bool beyond;
        };
        for (const Case& c : {Case{103'000'000'000, 167'800'000'000, true}, Case{0, 50, true},
                              Case{1000, 1000, false}, Case{1000, 999, false}}) {
            const DiskInfo d = disk(c.total, c.total / 4, 0, c.reserved);
            const DiskFigures figures = diskFigures(d, 0);
            const std::optional<SystemDataPart> part = LinuxSystemData::reservePart(d);
            QVERIFY(part);
            QCOMPARE(figures.purgeable, *part->size);
            QCOMPARE(figures.purgeable, c.reserved);
            QCOMPARE(figures.reserveBeyondDisk, c.beyond);
            const auto four = tiles(figures, d, 0, 0);
            QCOMPARE(four[3].value, bytes(c.reserved));
            QCOMPARE(four[3].title,
                     c.beyond ? QStringLiteral("Held back from you") : QStringLiteral("Purgeable"));
            QCOMPARE(four[3].title == QString::fromStdString(part->title), c.beyond);
        }
        LanguageTables german(QStringLiteral("de"));
        QCOMPARE(german.loaded, QStringLiteral("de"));
        const DiskInfo d = disk(103'000'000'000, 76'500'000'000, 0, 167'800'000'000);
        const auto four = tiles(diskFigures(d, 0), d, 0, 0);
        QCOMPARE(four[3].title, QStringLiteral("Für Sie zurückgehalten"));
        QCOMPARE(four[3].value, QStringLiteral("168 GB"));
    }

    // In English (Linux) the fourth tile says what it is: the root reserve, not purgeable space.
    void theFourthTileSaysReservedForRoot() {
        LanguageTables english(QStringLiteral("en"));
        QCOMPARE(english.loaded, QStringLiteral("en"));
        const DiskInfo d = disk(1000, 100, 0, 50);
        const auto four = tiles(diskFigures(d, 0), d, 0, 0);
        QCOMPARE(four[3].title, QStringLiteral("Reserved for root"));
        QCOMPARE(four[3].caption, QStringLiteral("Kept back for the administrator"));
        QCOMPARE(four[2].caption, QStringLiteral("Models, VMs, downloads"));
        QCOMPARE(headline(73), QStringLiteral("Your computer is 73% full"));
    }

    // Protected data and system volumes each get a segment only from 1 byte on, after the buckets.
    void storageSegmentsPresentOrAbsent() {
        const std::vector<Bucket> buckets = {{"apps", "Applications", 300}, {"caches", "Caches", 200}};
        struct Case {
            int64_t total, free, dataVolumeUsed, scanned;
            QStringList ids;
        } cases[] = {
            {1000, 100, 900, 500, {"apps", "caches", "hidden"}},           // used = data volume
            {1000, 100, 800, 800, {"apps", "caches", "macos"}},            // all data measured
            {1000, 100, 800, 799, {"apps", "caches", "hidden", "macos"}},  // 1 byte of each
            {1000, 100, 800, 900, {"apps", "caches", "macos"}},            // measured more than in use
            {1000, 100, 901, 901, {"apps", "caches"}},                     // used below the data volume
        };
        for (const Case& c : cases) {
            const auto segments = storageSegments(
                buckets, diskFigures(disk(c.total, c.free, c.dataVolumeUsed), c.scanned), false);
            QCOMPARE(ids(segments), c.ids);
        }
        const auto all = storageSegments(buckets, diskFigures(disk(1000, 100, 800), 700), true);
        QCOMPARE(all[2].size, int64_t(100));
        QCOMPARE(all[2].label, QStringLiteral("Protected / unreadable data"));
        QCOMPARE(all[2].color, QColor::fromRgbF(0.35f, 0.35f, 0.35f));
        QCOMPARE(all[3].size, int64_t(100));
        QCOMPARE(all[3].color, QColor::fromRgbF(0.25f, 0.25f, 0.25f));
        QCOMPARE(all[0].color, shade(NamedColor::blue, true));
    }

    void biggestAreasSentence() {
        const std::vector<Bucket> four = {{"apps", "Applications", 3'000'000'000},
                                          {"caches", "Caches", 2'000'000'000},
                                          {"media", "Photos & videos", 1'500'000'000},
                                          {"docs", "Documents", 1'000'000'000}};
        const DiskInfo d = disk(100'000'000'000, 25'000'000'000);
        struct Case {
            size_t buckets;
            QString sentence;
        } cases[] = {
            {0, "75.0 GB of 100 GB used. Biggest areas: ."},
            {2, "75.0 GB of 100 GB used. Biggest areas: Applications (3.00 GB), Caches (2.00 GB)."},
            {3,
             "75.0 GB of 100 GB used. Biggest areas: Applications (3.00 GB), Caches (2.00 GB), Photos & "
             "videos (1.50 GB)."},
            {4,
             "75.0 GB of 100 GB used. Biggest areas: Applications (3.00 GB), Caches (2.00 GB), Photos & "
             "videos (1.50 GB)."},
        };
        for (const Case& c : cases) QCOMPARE(summaryLine(d, std::span(four).first(c.buckets)), c.sentence);
        // A label that looks like a placeholder stays as it is.
        const std::vector<Bucket> odd = {{"x", "%1 %2", 1}};
        QCOMPARE(biggestAreas(odd), QStringLiteral("%1 %2 (1 B)"));
    }

    void tilesInOrder() {
        const auto four = tiles(diskFigures(disk(1000, 261), 0), disk(1000, 261), 4'200'000'000, -5);
        const QStringList titles = {"Free right now", "Safe to clean", "Worth reviewing", "Purgeable"};
        const QStringList values = {"261 B", "4.20 GB", "0 B", "0 B"};
        const QStringList tints = {"", "green", "orange", ""};
        const QStringList symbols = {"internaldrive", "checkmark.seal", "eye", "lock"};
        for (size_t i = 0; i < four.size(); ++i) {
            QCOMPARE(four[i].title, titles[int(i)]);
            QCOMPARE(four[i].value, values[int(i)]);
            QCOMPARE(four[i].tint, tints[int(i)]);
            QCOMPARE(four[i].symbol, symbols[int(i)]);
        }
        // 73.9 % used reads 73 % full, so 27 % free beside it.
        QCOMPARE(four[0].caption, QStringLiteral("27% of your disk"));
        QCOMPARE(four[3].action, TileAction::openHelp);
    }

    // Every symbol the page draws has a glyph, and every file kind's label is a key of the "Kit" table.
    void symbolsAndLabelsExist() {
        QStringList names = {"flame",
                             "sparkles",
                             "square.stack.3d.up",
                             "chart.line.uptrend.xyaxis",
                             "lock.shield",
                             "checkmark.shield.fill",
                             "arrow.clockwise",
                             "eye"};
        for (const Tile& tile : tiles({}, {}, 0, 0)) names.append(tile.symbol);
        for (CleanupCategory category : allCases<CleanupCategory>())
            names.append(QString::fromLatin1(symbol(category).data()));
        for (const QString& name : names) QVERIFY2(hasSymbol(name), qPrintable(name));
        QStringList keys;
        for (const char* text : kitTexts()) keys.append(QString::fromUtf8(text));
        for (FileKind kind : kAllFileKinds)
            QVERIFY2(keys.contains(QString::fromLatin1(label(kind).data())), label(kind).data());
    }

    void layoutThresholds() {
        QVERIFY(tilesInOneRow(716));
        QVERIFY(!tilesInOneRow(715.5));
        QVERIFY(typesSideBySide(428));
        QVERIFY(!typesSideBySide(427.9));
    }

    void bannerOnlyWhereThePermissionExists() {
        QVERIFY(!kPlatformHasFullDiskAccess);
        QVERIFY(!showsAccessBanner(false));
        QVERIFY(!showsAccessBanner(true));
        QVERIFY(showsAccessBanner(false, true));
        QVERIFY(!showsAccessBanner(true, true));
    }

    // The used-space change reads "+" from 0 up, a row's change only above 0; the minus is U+2212.
    void changeTexts() {
        struct Case {
            int64_t delta;
            bool plusAtZero;
            QString text;
        } cases[] = {
            {0, true, "+0 B"},
            {1, true, "+1 B"},
            {-1'500'000'000, true, kMinus + "1.50 GB"},
            {-1'500'000'000, false, kMinus + "1.50 GB"},
            {0, false, kMinus + "0 B"},
            {2'400'000'000, false, "+2.40 GB"},
            {kInt64Min, true, kMinus + "9223372 TB"},
        };
        for (const Case& c : cases) QCOMPARE(signedBytes(c.delta, c.plusAtZero), c.text);

        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'749'722'400, QTimeZone::utc());
        QCOMPARE(changesSubtitle(std::nullopt, now), QStringLiteral("Rescan later to see what changed"));
        QCOMPARE(changesSubtitle(ChangeSummary{double(now.addDays(-3).toSecsSinceEpoch()), 0, {}}, now),
                 QStringLiteral("Compared with 3 days ago"));
        QCOMPARE(changesSubtitle(ChangeSummary{double(now.addDays(-1).toSecsSinceEpoch()), 0, {}}, now),
                 QStringLiteral("Compared with yesterday"));
    }

    // Five rows at most, in the summary's order; only new and gone folders carry a badge.
    void changeRowsOfASummary() {
        ChangeSummary summary;
        const Change::Status statuses[] = {Change::Status::grew, Change::Status::gone,
                                           Change::Status::new_, Change::Status::shrank,
                                           Change::Status::grew, Change::Status::grew};
        int n = 0;
        for (Change::Status status : statuses) {
            const bool down = status == Change::Status::gone || status == Change::Status::shrank;
            summary.items.push_back(
                {"/home/ada/f" + std::to_string(n++), down ? -400'000'000 : 400'000'000, 0, 0, status});
        }
        summary.items[0].path = "/home/ada/.ollama/models";
        const auto rows = changeRows(summary, "/home/ada");
        QCOMPARE(rows.size(), size_t(5));
        QCOMPARE(rows[0].pathText, QStringLiteral("~/.ollama/models"));
        QCOMPARE(rows[0].name, displayName("/home/ada/.ollama/models"));
        QVERIFY(rows[0].name != QStringLiteral("models"));  // a well-known folder has a readable name
        QCOMPARE(rows[2].name, QStringLiteral("f2"));
        const QStringList badges = {"", "gone", "new", "", ""};
        for (int i = 0; i < 5; ++i) QCOMPARE(rows[size_t(i)].badge, badges[i]);
        QCOMPARE(rows[1].change, kMinus + "400 MB");
        QVERIFY(!rows[1].grew);
        QCOMPARE(rows[2].change, QStringLiteral("+400 MB"));
        QVERIFY(rows[2].grew);
    }

    // No chart under two scans; the area starts 0.5 GB under the lowest point; labels are cut, never
    // rounded up.
    void usageChartFloorAndLabels() {
        const HistoryEntry first{1'000'000, 512'700'000'000, 0, 0, 0, {}, {}, {}};
        const HistoryEntry second{1'086'400, 513'900'000'000, 0, 0, 0, {}, {}, {}};
        QVERIFY(!usageChart(std::vector<HistoryEntry>{}));
        QVERIFY(!usageChart(std::vector<HistoryEntry>{first}));
        const std::vector<HistoryEntry> two = {second, first};
        const auto chart = usageChart(two, QTimeZone::utc());
        QVERIFY(chart);
        QCOMPARE(chart->floor, 512.2);
        QCOMPARE(chart->points.size(), size_t(2));
        QCOMPARE(chart->points[0], QPointF(1'086'400, 513.9));  // history order
        QVERIFY(chart->top >= 513.9);
        QVERIFY(chart->start < 1'000'000 && chart->end > 1'086'400);
        for (const ChartTick& tick : chart->yTicks) {
            QVERIFY(tick.value >= chart->floor && tick.value <= chart->top);
            QCOMPARE(tick.label, axisLabel(tick.value));
        }

        struct Label {
            double value;
            const char* text;
        } labels[] = {
            {512.7, "512 GB"}, {513.9, "513 GB"}, {0.99, "0 GB"}, {-0.7, "0 GB"}, {2048, "2048 GB"}};
        for (const Label& l : labels) QCOMPARE(axisLabel(l.value), QString::fromLatin1(l.text));

        struct Ticks {
            double low, high;
            std::vector<double> ticks;
        } ticks[] = {
            {512.2, 514.4, {513, 514}},
            {848.3, 882.9, {850, 860, 870, 880}},
            {0.2, 0.8, {}},
            {10, 10, {10}},
            {5, 4, {}},
        };
        for (const Ticks& t : ticks) QCOMPARE(valueTicks(t.low, t.high), t.ticks);
    }

    void dateLabels() {
        const QTimeZone utc = QTimeZone::utc();
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const double march10 = QDateTime(QDate(2025, 3, 10), QTime(12, 0), utc).toSecsSinceEpoch();
        const double june12 = QDateTime(QDate(2025, 6, 12), QTime(10, 0), utc).toSecsSinceEpoch();
        QStringList months;
        for (const ChartTick& tick : dateTicks(march10, june12, utc, english)) months.append(tick.label);
        QCOMPARE(months, QStringList({"Apr", "May", "Jun"}));
        const auto days = dateTicks(june12 - 3 * 86'400, june12, utc, english);
        QCOMPARE(days.size(), size_t(3));
        QCOMPARE(days.front().label, QStringLiteral("Jun 10"));
        // The locale orders day and month.
        const auto german =
            dateTicks(june12 - 3 * 86'400, june12, utc, QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german.front().label, QStringLiteral("10. Juni"));
        QVERIFY(dateTicks(june12, june12, utc, english).empty());
        QVERIFY(dateTicks(june12 - 400 * 86'400.0, june12, utc, english).size() <= 6);
    }

    // Ten rows: nine shown, the total of all ten; the angle walks the running sum.
    void typesSelection() {
        const auto ten = types({50, 40, 30, 20, 10, 9, 8, 7, 6, 5});
        QCOMPARE(shownTypes(ten).size(), size_t(9));
        QCOMPARE(typesTotal(ten), int64_t(185));
        QCOMPARE(typesTotal(types({kInt64Max, 1})), kInt64Max);

        struct Case {
            std::optional<FileKind> hovered;
            std::optional<int64_t> angle;
            std::optional<size_t> selected;
        } cases[] = {
            {std::nullopt, std::nullopt, std::nullopt},
            {std::nullopt, 90, 1},  // the end of the second sector
            {std::nullopt, 91, 2},  // one past it
            {std::nullopt, 0, 0},   // 0 and below: the first
            {std::nullopt, -5, 0},
            {std::nullopt, 185, 9},
            {std::nullopt, 186, std::nullopt},
            {FileKind::audio, 1, 3},  // a legend row beats the angle
            {FileKind::simulators, 1, std::nullopt},
        };
        for (const Case& c : cases) QCOMPARE(selectedType(ten, c.hovered, c.angle), c.selected);

        // The pointer moves from one legend row to the next and the first row's leave comes late.
        std::optional<FileKind> hovered = FileKind::video;
        hovered = FileKind::images;
        hovered = hoverAfterLeaving(hovered, FileKind::video);
        QCOMPARE(hovered, std::optional<FileKind>(FileKind::images));
        QCOMPARE(hoverAfterLeaving(hovered, FileKind::images), std::optional<FileKind>());

        QCOMPARE(share(1, 1'000'000'000'000), int64_t(0));
        QCOMPARE(share(185, 185), int64_t(100));
        QCOMPARE(share(1, 200), int64_t(1));  // 0.5 % rounds away from zero
        QCOMPARE(share(5, 0), int64_t(500));
    }

    // The donut's value under the pointer: clockwise from 12 o'clock, none in the hole or outside.
    void donutValueUnderThePointer() {
        const QRectF plot(0, 0, 200, 180);  // centre (100, 90), radius 90, hole 55.8
        struct Case {
            QPointF point;
            std::optional<int64_t> value;
        } cases[] = {
            {{100, 10}, 0},             // top
            {{170, 90}, 250},           // right: a quarter
            {{100, 170}, 500},          // bottom
            {{30, 90}, 750},            // left
            {{100, 90}, std::nullopt},  // centre
            {{100, 50}, std::nullopt},  // in the hole
            {{100, -1}, std::nullopt},  // outside
            {{199, 90}, std::nullopt},  // beyond the radius though inside the plot
        };
        for (const Case& c : cases) QCOMPARE(donutValue(c.point, plot, 0.62, 1000), c.value);
        QCOMPARE(donutValue({100, 10}, plot, 0.62, 0), std::optional<int64_t>());
        QCOMPARE(donutValue({100, 10}, QRectF(), 0.62, 1000), std::optional<int64_t>());
        // Just past the top, clockwise: the first sector, never the one before it.
        QCOMPARE(donutValue({100.5, 10}, plot, 0.62, 1000), std::optional<int64_t>(1));
    }

    // A drawn sector stays inside its ring and its share of the turn, the gap kept; what the pointer
    // selects there is that sector.
    void donutSectorsStayInTheirPlace_data() {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("a quarter") << 0.0 << 0.25;
        QTest::newRow("past half") << 0.2 << 0.9;
        QTest::newRow("the whole turn") << 0.0 << 1.0;
        QTest::newRow("a sliver") << 0.5 << 0.52;
    }
    void donutSectorsStayInTheirPlace() {
        QFETCH(double, start);
        QFETCH(double, end);
        const QRectF plot(0, 0, 180, 180);
        const QString path = donutSectorPath(start, end, plot, 0.62, 1.2, 4);
        QVERIFY(path.startsWith(u'M') && path.endsWith(u'Z'));
        // Every point the path names (arc radii aside) lies in the ring and within the sector's angles.
        static const QRegularExpression pair(QStringLiteral("(-?[0-9.]+),(-?[0-9.]+)"));
        int points = 0;
        for (const QRegularExpressionMatch& m : pair.globalMatch(path)) {
            const double x = m.captured(1).toDouble() - 90;
            const double y = m.captured(2).toDouble() - 90;
            const double radius = std::hypot(x, y);
            if (radius < 1e-9 || std::fabs(x - y) < 1e-9) continue;  // "A90,90" radii
            QVERIFY2(radius >= 90 * 0.62 - 0.02 && radius <= 90.02, qPrintable(path));
            double angle = std::atan2(x, -y) / (2 * std::numbers::pi);
            if (angle < 0) angle += 1;
            // Strictly inside the sector's share: the gap keeps every point off its borders.
            if (end - start < 1) QVERIFY2(angle > start && angle < end, qPrintable(path));
            ++points;
        }
        QVERIFY(points >= 8);
        const std::optional<int64_t> middle =
            donutValue(QPointF(90 + 73 * std::sin((start + end) * std::numbers::pi),
                               90 - 73 * std::cos((start + end) * std::numbers::pi)),
                       plot, 0.62, 1000);
        QVERIFY(middle && *middle > std::llround(start * 1000) && *middle <= std::llround(end * 1000));
    }

    void donutSectorsThatCannotBeDrawn() {
        const QRectF plot(0, 0, 180, 180);
        QCOMPARE(donutSectorPath(0.3, 0.3, plot, 0.62, 1.2, 4), QString());
        QCOMPARE(donutSectorPath(0.3, 0.2, plot, 0.62, 1.2, 4), QString());
        QCOMPARE(donutSectorPath(0.3, 0.3001, plot, 0.62, 1.2, 4), QString());  // thinner than the gap
        QCOMPARE(donutSectorPath(0, 0.5, QRectF(), 0.62, 1.2, 4), QString());
        QCOMPARE(donutSectorPath(0, std::nan(""), plot, 0.62, 1.2, 4), QString());
    }

    void recommendationTotalSaturates() {
        std::vector<Recommendation> recs(2);
        recs[0].size = kInt64Max;
        recs[1].size = 1'000;
        QCOMPARE(recommendationsTotal(recs), kInt64Max);
        recs.resize(1);
        recs[0].size = 2'500'000'000;
        QCOMPARE(recommendationsTotal(recs), int64_t(2'500'000'000));
        QCOMPARE(recommendationsTotal({}), int64_t(0));
    }

    void hotspotRowsAndBars() {
        const std::vector<Hotspot> hotspots = {{"/h/kept", 1000, false},
                                               {"/h/gone/inner", 800, false},
                                               {"/h/projects/app", 500, false},
                                               {"/h/empty", 0, false},
                                               {"/h/edited", 4000, false}};
        HiddenPaths hidden;
        hidden.kept = {"/h/kept", "/h/projects"};  // a kept folder hides only itself
        hidden.removed = {"/h/gone"};
        const auto rows = hotspotRows(hotspots, hidden, "/h");
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[0].path, QStringLiteral("/h/projects/app"));
        QCOMPARE(rows[0].rank, int64_t(1));
        QCOMPARE(rows[0].fraction, 0.5);  // against the hidden first one
        QCOMPARE(rows[0].pathText, QStringLiteral("~/projects/app"));
        QCOMPARE(rows[0].name, QStringLiteral("app"));
        QCOMPARE(rows[0].sizeText, QStringLiteral("500 B"));
        QCOMPARE(rows[1].fraction, 0.0);  // size 0: an empty bar
        QCOMPARE(rows[1].rank, int64_t(2));
        QCOMPARE(rows[2].fraction, 1.0);  // larger than the first: held to the track
        QVERIFY(hotspotRows({}, hidden, "/h").empty());

        struct Bar {
            int64_t size, reference;
            double fraction;
        } bars[] = {{5, 10, 0.5}, {10, 10, 1}, {0, 10, 0}, {-3, 10, 0}, {5, 0, 1}, {0, 0, 0}, {20, 10, 1}};
        for (const Bar& b : bars) QCOMPARE(barFraction(b.size, b.reference), b.fraction);
    }

    // Nested items count once in a row's total and every item in its count; rows go largest total first.
    void categoriesByDeNestedTotal() {
        const std::vector<CleanupItem> items = {
            item("/h/a/node_modules", CleanupCategory::javascript, 300),
            item("/h/cache/pip", CleanupCategory::python, 500),
            item("/h/wt", CleanupCategory::agents, 1000),
            item("/h/wt/node_modules", CleanupCategory::agents, 400),
            item("/h/b/node_modules", CleanupCategory::javascript, 300),
            item("/h/logs", CleanupCategory::logs, 0),
        };
        const auto rows = categoryTotals(items);
        const std::vector<CategoryTotal> expected = {{CleanupCategory::agents, 1000, 2},
                                                     {CleanupCategory::javascript, 600, 2},
                                                     {CleanupCategory::python, 500, 1},
                                                     {CleanupCategory::logs, 0, 1}};
        QCOMPARE(rows, expected);
        QVERIFY(categoryTotals({}).empty());
    }

    void rowsModelChangesOnlyWhatDiffers() {
        OverviewRows rows({"name", "selected"});
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        rows.setRows({{"a", false}, {"b", false}});
        QCOMPARE(resets.count(), 1);
        rows.setRows({{"a", false}, {"b", true}});
        QCOMPARE(resets.count(), 1);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes[0][0].toModelIndex().row(), 1);
        QCOMPARE(changes[0][2].value<QList<int>>(), QList<int>({Qt::UserRole + 1}));
        QCOMPARE(rows.value(1, QStringLiteral("selected")), QVariant(true));
        QVERIFY(!rows.value(2, QStringLiteral("name")).isValid());
        QVERIFY(!rows.value(0, QStringLiteral("nothing")).isValid());
        rows.setRows({});
        QCOMPARE(resets.count(), 2);
        QCOMPARE(rows.count(), 0);
    }
};

// The page over the fixture's model: what it lists and what its clicks do to the app model.
class OverviewPageTest : public QObject {
    Q_OBJECT

    static QStringList column(OverviewRows* rows, const char* role) {
        QStringList values;
        for (int i = 0; i < rows->count(); ++i) values.append(rows->value(i, QLatin1String(role)).toString());
        return values;
    }

  private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void showsTheFixturesReport() {
        PageFixture::Options options;
        options.report = [](ScanReport& r) { r.disk.reservedForRoot = 52'400'000'000; };
        PageFixture f(options);
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        for (OverviewRows* rows : {page.tiles(), page.recommendations(), page.changeRows(), page.typeRows(),
                                   page.hotspots(), page.categories()})
            new QAbstractItemModelTester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest, &page);

        QVERIFY(page.hasReport());
        QCOMPARE(page.headline(), QStringLiteral("Your Mac is 88% full"));
        QVERIFY(page.summary().startsWith(QStringLiteral("882 GB of 995 GB used. Biggest areas: ")));
        QVERIFY(!page.showsBanner());
        QCOMPARE(page.tiles()->count(), 4);
        QCOMPARE(page.tiles()->value(3, QStringLiteral("value")), QVariant(QStringLiteral("52.4 GB")));
        QCOMPARE(page.changesSubtitle(), QStringLiteral("Compared with 3 days ago"));
        QCOMPARE(page.deltaText(), QStringLiteral("+3.40 GB"));
        QVERIFY(page.deltaGrew());
        QVERIFY(page.showsChart());
        QCOMPARE(page.chartPoints().size(), 30);
        QVERIFY(page.changeRows()->count() >= 1 && page.changeRows()->count() <= 5);
        QVERIFY(!page.showsNoChangeText());
        QCOMPARE(page.typesCenterName(), QStringLiteral("All data"));
        QCOMPARE(page.typesCenterShare(), QString());

        // The kept suggestion is in no category row; every other visible item is.
        const ScanReport report = f.savedReport();
        int64_t counted = 0;
        for (int i = 0; i < page.categories()->count(); ++i)
            counted += page.categories()->value(i, QStringLiteral("countText")).toString().toLongLong();
        QCOMPARE(counted, int64_t(f.model->cleanup().items.size()));
        QCOMPARE(counted, int64_t(report.items.size()) - 1);
    }

    // Keeping or trashing a category's items takes them out of its row, and the whole row when none is left.
    void categoriesFollowTheKeepList() {
        PageFixture f;
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        const QStringList before = column(page.categories(), "category");
        QVERIFY(before.contains(QStringLiteral("python")));
        for (const CleanupItem& i : f.model->cleanup().items)
            if (i.category == CleanupCategory::python) f.model->setKept(QString::fromStdString(i.path), true);
        QTRY_VERIFY(!column(page.categories(), "category").contains(QStringLiteral("python")));
        QCOMPARE(page.categories()->count(), before.size() - 1);
    }

    // Each tile's click on the model, whatever the filters were before.
    void tileActions() {
        struct Case {
            int tile;
            QString route, safety, category, topic;
        } cases[] = {
            {0, "map", "", "javascript", "welcome"},
            {1, "cleanup", "safe", "", "welcome"},
            {2, "cleanup", "review", "", "welcome"},
            {3, "help", "", "javascript", "overview"},
        };
        PageFixture f;
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        for (const Case& c : cases) {
            f.model->setRouteId(QStringLiteral("overview"));
            f.model->setCleanupSafetyText(QString());
            f.model->setCleanupCategoryText(QStringLiteral("javascript"));
            f.model->setHelpTopic(QStringLiteral("welcome"));
            f.model->setSelectionList({f.qpath(PageFixture::kNpmCache)});
            page.activateTile(c.tile);
            QCOMPARE(f.model->routeId(), c.route);
            QCOMPARE(f.model->cleanupSafetyText(), c.safety);
            QCOMPARE(f.model->cleanupCategoryText(), c.category);
            QCOMPARE(f.model->helpTopic(), c.topic);
            QCOMPARE(f.model->selectionList(), QStringList({f.qpath(PageFixture::kNpmCache)}));
        }
        page.activateTile(4);  // no such tile
        QCOMPARE(f.model->routeId(), QStringLiteral("help"));
    }

    // A card's button replaces the selection with its paths and opens its category with every safety level;
    // "See all suggestions →" then clears both filters and leaves the selection.
    void recommendationButtonReplacesTheSelection() {
        PageFixture f;
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        QVERIFY(page.hasRecommendations());
        QCOMPARE(page.recommendations()->count(), int(f.model->cleanup().recommendations.size()));
        const Recommendation rec = f.model->cleanup().recommendations.back();
        QCOMPARE(
            page.recommendationsTotalText(),
            QStringLiteral("Free up to ") + bytes(recommendationsTotal(f.model->cleanup().recommendations)));

        f.model->setSelectionList({f.qpath(PageFixture::kColima)});
        f.model->setCleanupSafetyText(QStringLiteral("safe"));
        page.cleanUp(QString::fromStdString(rec.id));
        std::set<std::string> expected(rec.paths.begin(), rec.paths.end());
        QCOMPARE(f.model->selection(), expected);
        QCOMPARE(f.model->routeId(), QStringLiteral("cleanup"));
        QCOMPARE(f.model->cleanupSafetyText(), QString());
        QCOMPARE(f.model->cleanupCategoryText(), QString::fromLatin1(rawValue(rec.category).data()));

        page.openAllSuggestions();
        QCOMPARE(f.model->cleanupCategoryText(), QString());
        QCOMPARE(f.model->selection(), expected);

        page.cleanUp(QStringLiteral("no-such-recommendation"));
        QCOMPARE(f.model->selection(), expected);
    }

    // The first hotspot kept: not listed, the next one ranked 1 and measured against it.
    void hotspotsHideKeptAndRemovedPaths() {
        PageFixture f;
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        const ScanReport report = f.savedReport();
        QVERIFY(report.hotspots.size() >= 3);
        QCOMPARE(page.hotspots()->count(), int(report.hotspots.size()));
        QCOMPARE(page.hotspots()->value(0, QStringLiteral("fraction")).toDouble(), 1.0);

        const QString first = QString::fromStdString(report.hotspots[0].path);
        f.model->setKept(first, true);
        QTRY_COMPARE(page.hotspots()->count(), int(report.hotspots.size()) - 1);
        QCOMPARE(page.hotspots()->value(0, QStringLiteral("path")).toString(),
                 QString::fromStdString(report.hotspots[1].path));
        QCOMPARE(page.hotspots()->value(0, QStringLiteral("rankText")).toString(), QStringLiteral("1"));
        QCOMPARE(page.hotspots()->value(0, QStringLiteral("fraction")).toDouble(),
                 barFraction(report.hotspots[1].size, report.hotspots[0].size));

        page.showHotspot(QString::fromStdString(report.hotspots[1].path));
        QCOMPARE(f.model->routeId(), QStringLiteral("map"));
        QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(report.hotspots[1].path));
    }

    // Two folders whose names are not UTF-8 show alike (U+FFFD), and a UTF-8 name that reads like an escaped
    // byte: as changes and as hotspots each reads apart, and a hotspot shows that very folder on the map.
    void foldersShownAlikeReadApartAndShowTheirOwnBytes() {
        const std::vector<std::string> names = {"r\xe9sum\xe9", "r\xe8sum\xe8", "r\\xe9sum\\xe9"};
        const QStringList spoken = {QStringLiteral("r\\xe9sum\\xe9"), QStringLiteral("r\\xe8sum\\xe8"),
                                    QStringLiteral("r\\\\xe9sum\\\\xe9")};
        PageFixture::Options options;
        options.report = [&](ScanReport& r) {
            r.hotspots.clear();
            r.changes->items.clear();
            for (size_t i = 0; i < names.size(); ++i) {
                const int64_t size = 9'000'000'000 - int64_t(i);
                r.hotspots.push_back({r.home + "/" + names[i], size, false});
                r.changes->items.push_back({r.home + "/" + names[i], size, 0, size, Change::Status::new_});
            }
        };
        PageFixture f(options);
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        QCOMPARE(page.hotspots()->count(), 3);
        QCOMPARE(page.changeRows()->count(), 3);
        QCOMPARE(page.hotspots()->value(0, QStringLiteral("name")),
                 page.hotspots()->value(1, QStringLiteral("name")));
        for (int i = 0; i < 3; ++i) {
            for (OverviewRows* rows : {page.hotspots(), page.changeRows()}) {
                QCOMPARE(rows->value(i, QStringLiteral("spokenName")).toString(), spoken[i]);
                QCOMPARE(rows->value(i, QStringLiteral("spokenPath")).toString(),
                         QStringLiteral("~/") + spoken[i]);
            }
            f.model->setMapFocusRequest(std::nullopt);
            page.showHotspot(page.hotspots()->value(i, QStringLiteral("key")).toString());
            QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(f.path(names[size_t(i)])));
        }
    }

    // The header's sentence and the storage card are the scan's figures: once something went to the Trash
    // since the scan they say so (a move frees no disk space, and only a scan can tell where bytes went), and
    // the move's Undo takes that back.
    void figuresSayTheyAreAsScannedAfterAMove() {
        PageFixture f;
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        const QString summary = page.summary();
        QCOMPARE(page.asScannedNote(), QString());
        QCOMPARE(page.storageSubtitle(), QStringLiteral("112 GB free"));

        const LargeFile file = f.savedReport().largeFiles.front();
        f.model->trash()->trashFiles({file});
        QTRY_VERIFY(!exists(file.path));
        QTRY_COMPARE(page.asScannedNote(),
                     QStringLiteral("As scanned: %1 has moved to the Trash since.").arg(bytes(file.size)));
        QCOMPARE(page.storageSubtitle(), QStringLiteral("112 GB free · as scanned"));
        QCOMPARE(page.summary(), summary);

        QTRY_VERIFY(f.model->trash()->canUndoLast());
        f.model->trash()->undoLast();
        QTRY_VERIFY(exists(file.path));
        QTRY_COMPARE(page.asScannedNote(), QString());
        QCOMPARE(page.storageSubtitle(), QStringLiteral("112 GB free"));
    }

    // A first scan: no summary and one scan in the history, so no figure, rows or chart.
    void rightAfterTheFirstScan() {
        PageFixture::Options options;
        options.report = [](ScanReport& r) { r.changes.reset(); };
        PageFixture f(options);
        const std::vector<HistoryEntry> history =
            f.store.load<std::vector<HistoryEntry>>(Store::File::history).value();
        f.store.save(std::vector<HistoryEntry>{history.back()}, Store::File::history);
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        QCOMPARE(page.changesSubtitle(), QStringLiteral("Rescan later to see what changed"));
        QVERIFY(!page.showsDelta());
        QVERIFY(!page.showsChart());
        QVERIFY(!page.showsNoChangeText());
        QCOMPARE(page.changeRows()->count(), 0);
        page.openHistory();
        QCOMPARE(f.model->routeId(), QStringLiteral("history"));
    }

    void summaryWithoutChangedFolders() {
        PageFixture::Options options;
        options.report = [](ScanReport& r) {
            r.changes->items.clear();
            r.changes->usedDelta = -1'500'000'000;
        };
        PageFixture f(options);
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        QCOMPARE(page.deltaText(), kMinus + QStringLiteral("1.50 GB"));
        QVERIFY(!page.deltaGrew());
        QVERIFY(page.showsNoChangeText());
        QCOMPARE(page.changeRows()->count(), 0);
    }

    // The donut's selection through the page: a legend row beats the angle, a late leave is ignored, and
    // only the rows whose highlight changed are told.
    void typesSelectionThroughThePage() {
        PageFixture::Options options;
        options.report = [](ScanReport& r) {
            r.types.clear();
            for (size_t i = 0; i < 10; ++i)
                r.types.push_back({kAllFileKinds[i + 1], int64_t(100 - 10 * i) * 1'000'000'000, 10});
        };
        PageFixture f(options);
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        QAbstractItemModelTester tester(page.typeRows(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(page.typeRows()->count(), 9);
        QCOMPARE(page.typeSlices().size(), 9);
        QCOMPARE(page.typesCenterSize(), QStringLiteral("550 GB"));  // all ten rows
        QCOMPARE(page.selectedKind(), -1);

        QSignalSpy resets(page.typeRows(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(page.typeRows(), &QAbstractItemModel::dataChanged);
        // Top of the donut: the first sector.
        page.pointDonut(90, 5, 0, 0, 180, 180);
        QCOMPARE(page.selectedKind(), int(FileKind::video));
        QCOMPARE(page.typesCenterName(), QStringLiteral("Videos"));
        QCOMPARE(page.typesCenterSize(), QStringLiteral("100 GB"));
        QCOMPARE(page.typesCenterShare(), QStringLiteral("18%"));
        QCOMPARE(page.sliceOpacity(int(FileKind::video)), 1.0);
        QCOMPARE(page.sliceOpacity(int(FileKind::images)), 0.3);

        page.hoverType(int(FileKind::audio));
        QCOMPARE(page.selectedKind(), int(FileKind::audio));
        page.hoverType(int(FileKind::archives));
        page.leaveType(int(FileKind::audio));  // the first row's leave, late
        QCOMPARE(page.selectedKind(), int(FileKind::archives));
        QCOMPARE(page.typeRows()->value(3, QStringLiteral("selected")), QVariant(true));
        page.leaveType(int(FileKind::archives));
        QCOMPARE(page.selectedKind(), int(FileKind::video));  // back to the chart's angle
        page.leaveDonut();
        QCOMPARE(page.selectedKind(), -1);
        QCOMPARE(page.sliceOpacity(int(FileKind::images)), 1.0);
        QCOMPARE(resets.count(), 0);
        QVERIFY(changes.count() > 0);
        for (const auto& change : changes)
            QCOMPARE(change[2].value<QList<int>>(), QList<int>({Qt::UserRole + 4}));
    }

    // The banner's rule with the permission forced on, as on a platform that has one.
    void bannerWithAForcedPermission() {
        PageFixture::Options options;
        options.report = [](ScanReport& r) { r.disk.fullDiskAccess = false; };
        PageFixture f(options);
        QVERIFY(f.openModel());
        OverviewPage page;
        page.setModel(f.model.get());
        QVERIFY(!page.showsBanner());
        page.setAccessPermission(true);
        QVERIFY(page.showsBanner());
        QSignalSpy changed(&page, &OverviewPage::changed);
        f.model->setFullDiskAccessNow(true);
        QVERIFY(page.bannerGranted());
        QVERIFY(changed.count() >= 1);
        f.model->setFullDiskAccessNow(false);
        QVERIFY(!page.bannerGranted());
    }
};

CORVALEN_APP_TEST(OverviewFiguresTest)
CORVALEN_APP_TEST(OverviewPageTest)
}  // namespace overview_test

#include "overview_test.moc"

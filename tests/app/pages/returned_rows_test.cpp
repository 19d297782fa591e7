// What an Undo puts back after a rescan, listed with the report shown: a row put back that the report lists
// too is listed once, as the report has it, whichever of the two copies is the larger; the others put back
// stand among the report's rows in size order.
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "support/app_test.h"
#include "views/returned_rows.h"

using namespace corvalen;

namespace returned_rows_test {

// A large file of `size` under /h.
LargeFile file(const char* name, int64_t size) {
    return LargeFile{std::string("/h/") + name, size, 0, 0};
}

// A report listing `files`, largest first as a scan lists them.
std::shared_ptr<const ScanReport> reportOf(std::vector<LargeFile> files) {
    std::ranges::stable_sort(files, std::greater<>(), &LargeFile::size);
    auto report = std::make_shared<ScanReport>();
    report->largeFiles = std::move(files);
    return report;
}

// "name size" of each listed file, in order.
QStringList listed(const ReturnedRows& rows) {
    QStringList shown;
    for (const LargeFile& row : rows.largeFiles())
        shown << QStringLiteral("%1 %2").arg(QString::fromStdString(row.path).mid(3)).arg(row.size);
    return shown;
}

class ReturnedRowsTest : public QObject {
    Q_OBJECT

  private slots:
    void aRowPutBackThatTheReportListsIsListedOnce_data() {
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QStringList>("rows");
        // "a" is put back with "b" (250), which no report lists; the report shown lists "a" too.
        QTest::newRow("the copy put back the larger") << 400 << 100 << QStringList{"c 300", "b 250", "a 100"};
        QTest::newRow("the copy put back the smaller") << 50 << 400 << QStringList{"a 400", "c 300", "b 250"};
        QTest::newRow("both as large") << 100 << 100 << QStringList{"c 300", "b 250", "a 100"};
    }
    void aRowPutBackThatTheReportListsIsListedOnce() {
        QFETCH(int, away);
        QFETCH(int, reported);
        QFETCH(QStringList, rows);
        ReturnedRows returned;
        returned.list(reportOf({file("a", away), file("b", 250), file("c", 300)}));
        // Both moved; the rescan made meanwhile lists neither.
        returned.carry(HiddenPaths{{}, {"/h/a", "/h/b"}}, reportOf({file("c", 300)}).get(), false);
        QVERIFY(returned.putBack({"/h/a", "/h/b"}));
        returned.list(reportOf({file("c", 300), file("a", reported)}));
        QCOMPARE(listed(returned), rows);
    }
};

CORVALEN_APP_TEST(ReturnedRowsTest)

}  // namespace returned_rows_test

#include "returned_rows_test.moc"

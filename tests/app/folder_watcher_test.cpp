// The folder watcher: one call per burst, a quiet period after the last change, entries only (not contents),
// and no watcher for a folder that is not there. Waits follow the watcher's calls: "nothing more came" is
// shown by a marker change whose call is the next one.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fixtures/temp_dir.h"
#include "platform/folder_watcher.h"
#include "storage/store.h"
#include "support/app_test.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace folder_watcher_test {

// Records when each call came, in milliseconds of `clock`.
struct Calls {
    explicit Calls(FolderWatcher& watcher) {
        clock.start();
        QObject::connect(&watcher, &FolderWatcher::changed, [this] { at.push_back(clock.elapsed()); });
    }
    QElapsedTimer clock;
    std::vector<qint64> at;

    // Makes one more change in `folder` and waits for its call: the calls so far were `before`, and the
    // one after them is the marker's. No fixed wait against the quiet period.
    void expectOnlyTheMarkersCall(const std::string& folder, size_t before) {
        const qint64 marked = clock.elapsed();
        ::mkdir((folder + "/marker").c_str(), 0700);
        QTRY_COMPARE_WITH_TIMEOUT(at.size(), before + 1, 5000);
        QVERIFY(at.back() >= marked);
    }
};

// A data file written as every data file is: a temporary file renamed over the target.
void writeAtomically(const std::string& path, const std::string& content) {
    writeFile(path + ".tmp", content);
    QVERIFY(::rename((path + ".tmp").c_str(), path.c_str()) == 0);
}

class FolderWatcherTest : public QObject {
    Q_OBJECT

  private slots:
    void aBurstGivesOneCallAfterTheQuietPeriod() {
        TempDir tmp;
        auto watcher = FolderWatcher::watch(QString::fromStdString(tmp.path()));
        QVERIFY(watcher);
        Calls calls(*watcher);
        // Three writes within 0.3 s, the event loop running between them.
        writeAtomically(tmp / "report.json", "{}");
        qint64 last = calls.clock.elapsed(), longestGap = 0;
        for (const char* name : {"history.json", "report.json"}) {
            QTest::qWait(140);
            writeAtomically(tmp / name, "[]");
            longestGap = std::max(longestGap, calls.clock.elapsed() - last);
            last = calls.clock.elapsed();
        }
        // A machine that stalled for a quiet period between the writes made two bursts of them.
        if (longestGap >= FolderWatcher::kQuietMs - 50)
            QSKIP("the writes were not one burst on this machine");
        QTRY_COMPARE_WITH_TIMEOUT(calls.at.size(), size_t(1), 5000);
        QVERIFY2(calls.at[0] - last >= FolderWatcher::kQuietMs - 20,
                 qPrintable(QString::number(calls.at[0] - last)));
        // Nothing more comes of that burst: the next call is the marker's.
        calls.expectOnlyTheMarkersCall(tmp.path(), 1);
    }

    void eachChangeAfterAQuietPeriodGivesACall() {
        TempDir tmp;
        auto watcher = FolderWatcher::watch(QString::fromStdString(tmp.path()));
        QVERIFY(watcher);
        Calls calls(*watcher);
        writeAtomically(tmp / "keep.json", "[]");
        QTRY_COMPARE_WITH_TIMEOUT(calls.at.size(), size_t(1), 5000);
        ::unlink((tmp / "keep.json").c_str());
        QTRY_COMPARE_WITH_TIMEOUT(calls.at.size(), size_t(2), 5000);
        ::mkdir((tmp / "folder").c_str(), 0700);
        QTRY_COMPARE_WITH_TIMEOUT(calls.at.size(), size_t(3), 5000);
    }

    void aFileChangedInPlaceIsNoChange() {
        TempDir tmp;
        writeFile(tmp / "report.json", "{}");
        auto watcher = FolderWatcher::watch(QString::fromStdString(tmp.path()));
        QVERIFY(watcher);
        Calls calls(*watcher);
        const int fd = ::open((tmp / "report.json").c_str(), O_WRONLY | O_APPEND);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "more", 4), ssize_t(4));
        ::close(fd);
        ::chmod((tmp / "report.json").c_str(), 0600);
        // The only call is the marker's, which comes after the writes.
        calls.expectOnlyTheMarkersCall(tmp.path(), 0);
    }

    void theFolderItselfGoing() {
        TempDir tmp;
        makeDirs(tmp / "data");
        auto watcher = FolderWatcher::watch(QString::fromStdString(tmp / "data"));
        QVERIFY(watcher);
        Calls calls(*watcher);
        QVERIFY(::rename((tmp / "data").c_str(), (tmp / "moved").c_str()) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(calls.at.size(), size_t(1), 5000);
        // The watch follows the moved folder; a folder made at the old path is not watched.
        makeDirs(tmp / "data");
        writeFile(tmp / "data/report.json", "{}");
        writeFile(tmp / "moved/report.json", "{}");
        QTRY_COMPARE_WITH_TIMEOUT(calls.at.size(), size_t(2), 5000);
        calls.expectOnlyTheMarkersCall(tmp / "moved", 2);
    }

    void noWatcherWithoutAFolder() {
        TempDir tmp;
        writeFile(tmp / "file", "x");
        QVERIFY(!FolderWatcher::watch(QString::fromStdString(tmp / "missing")));
        QVERIFY(!FolderWatcher::watch(QString::fromStdString(tmp / "file")));
        QVERIFY(!FolderWatcher::watch(QString()));
    }

    void releasingDropsTheWaitingCall() {
        TempDir tmp;
        auto watcher = FolderWatcher::watch(QString::fromStdString(tmp.path()));
        QVERIFY(watcher);
        // A second watcher of the same folder sees the same change: its call is when the first's would be.
        auto witness = FolderWatcher::watch(QString::fromStdString(tmp.path()));
        QVERIFY(witness);
        int calls = 0, witnessed = 0;
        QElapsedTimer clock;
        qint64 firstCall = -1;
        QObject::connect(watcher.get(), &FolderWatcher::changed, [&] {
            if (calls++ == 0) firstCall = clock.elapsed();
        });
        QObject::connect(witness.get(), &FolderWatcher::changed, [&witnessed] { ++witnessed; });
        clock.start();
        writeAtomically(tmp / "report.json", "{}");
        // The watcher has seen the change: its call waits for the quiet period. Only a machine that stalled
        // for all of it gets a call before the watcher is seen waiting; a watcher that ignores its quiet
        // period gets one at once.
        QTRY_VERIFY(watcher->isWaiting() || calls > 0);
        if (calls > 0) {
            QVERIFY2(firstCall >= FolderWatcher::kQuietMs - 20,
                     qPrintable(QStringLiteral("called %1 ms after the change").arg(firstCall)));
            QSKIP("the machine stalled for a quiet period");
        }
        watcher.reset();
        QTRY_COMPARE_WITH_TIMEOUT(witnessed, 1, 5000);
        QCOMPARE(calls, 0);
    }
};

CORVALEN_APP_TEST(FolderWatcherTest)
}  // namespace folder_watcher_test

#include "folder_watcher_test.moc"

// The Large Files page without a window: which files it lists and in what order (age, search, kind, the
// sort's keys), the kinds with their totals, the texts of the subtitle, bar, menu and confirmation, Space,
// the way to the Trash over the page fixture, and the shared cache of file-type icons.
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <algorithm>
#include <filesystem>

#include "pages/large_files_page.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/page_fixture.h"
#include "support/size_text.h"
#include "views/file_icons.h"

namespace large_files_test {
// A list of files for the data tables.
struct Files {
    // The struct makes the vector a named type that can be registered below, so a whole list fits
    // in one column of a data table.
    std::vector<corvalen::LargeFile> list;
};
}  // namespace large_files_test

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed above and opened again below.
Q_DECLARE_METATYPE(large_files_test::Files)
Q_DECLARE_METATYPE(corvalen::LargeFileSort)

using namespace corvalen;
using namespace corvalen::testing;

namespace large_files_test {

// A fixed clock, in seconds, keeps the age rows independent of the day the tests run. It is a
// double because the filter takes a time with a fraction, and one row checks what becomes of it.
constexpr double kNow = 1'749'722'400;
constexpr int64_t kDay = 86'400;

// One time fills both the third and the fourth field, so a test built on this helper cannot tell
// which of the two a function reads. The fields after them, which the hard-link test sets itself,
// keep their defaults.
LargeFile file(const std::string& path, int64_t size = 1000, int64_t modified = 0) {
    return LargeFile{path, size, modified, modified};
}

// Keeps the order of the list, so one comparison checks both which files are there and how they
// are sorted. The conversion reads the path as UTF-8, so two names with different invalid bytes
// could come out equal.
QStringList pathsOf(const std::vector<LargeFile>& files) {
    QStringList paths;
    for (const LargeFile& f : files) paths << QString::fromStdString(f.path);
    return paths;
}

// Several tests lean on these numbers: the sizes add up to 15,000 bytes, two of them are equal,
// and a file and a folder match "abc" only when case is ignored. One path alone has a space. A
// change here shifts the expected orders and the subtitle in figuresAndTexts.
std::vector<LargeFile> someFiles() {
    return {
        file("/h/Movies/abc.mp4", 5000, 100),
        file("/h/AbC/notes.txt", 3000, 200),
        file("/h/Music/a b.flac", 3000, 300),
        file("/h/Music/ab.flac", 4000, 400),
    };
}

// The picked rows of a page, by path.
QStringList pickedOf(const LargeFilesPage& page) {
    return pathsOf(page.picked());
}

// Of these tests only aFileWithOtherLinksFreesNothing opens a page fixture and moves a real file.
// The others work on values made in place, so they need neither a report nor the event loop.
class LargeFilesTest : public QObject {
    Q_OBJECT

  private slots:
    // Two columns have a value that switches their filter off: 0 days lists files of any age, and
    // kind -1 lists every kind. The kind travels as an int so that -1 fits; the body turns only
    // values from 0 up into a FileKind.
    void rowsFollowAgeSearchKindAndSort_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("kind");
        QTest::addColumn<LargeFileSort>("sort");
        QTest::addColumn<double>("now");
        QTest::addColumn<QStringList>("rows");

        // The default sorts by size alone, largest first, as the header test below spells out. In
        // each sort key the flag is true for backwards.
        const LargeFileSort bySize = defaultLargeFileSort();
        const LargeFileSort byPath = {{LargeFileKey::path, false}};
        // A file is listed under an age filter only when its time is strictly before this moment.
        // 182 days are 15,724,800 seconds: the file stamped exactly then stays out, and the one
        // stamped a second earlier is in.
        const int64_t cutoff = static_cast<int64_t>(kNow) - 182 * kDay;
        const Files aged{{file("/h/exactly", 1, cutoff), file("/h/older", 2, cutoff - 1),
                          file("/h/future", 3, static_cast<int64_t>(kNow) + 5 * kDay)}};
        const Files some{someFiles()};
        QTest::newRow("6 mo+: exactly 182 days is not older, one second more is")
            << aged << 182 << "" << -1 << bySize << kNow << QStringList{"/h/older"};
        // If the 0.9 were kept, the limit would lie 0.9 seconds later and /h/exactly would fall
        // before it. The row expects the same result as a whole second does, so now is cut down
        // before the days are taken off.
        QTest::newRow("6 mo+: the fraction of now is dropped")
            << aged << 182 << "" << -1 << bySize << kNow + 0.9 << QStringList{"/h/older"};
        // With 0 days there is no age test at all, so even a time five days ahead of now passes.
        // The order is that of the sizes 3, 2 and 1.
        QTest::newRow("any age lists a future date")
            << aged << 0 << "" << -1 << bySize << kNow << QStringList{"/h/future", "/h/older", "/h/exactly"};
        QTest::newRow("2 yr+ leaves nothing") << aged << 730 << "" << -1 << bySize << kNow << QStringList{};

        // The search runs over the whole path and ignores case: ABC finds abc.mp4 by its name and
        // notes.txt by its folder AbC. The space in "a b.flac" breaks the match there.
        QTest::newRow("capitals find the name and a folder in mixed case")
            << some << 0 << "ABC" << -1 << bySize << kNow
            << QStringList{"/h/Movies/abc.mp4", "/h/AbC/notes.txt"};
        QTest::newRow("one space is a query: only paths with a space")
            << some << 0 << " " << -1 << bySize << kNow << QStringList{"/h/Music/a b.flac"};
        // Trimmed to "ab", this query would find three of the four files. With its space kept it
        // finds none, since the only space in the list is followed by a b.
        QTest::newRow("nothing is trimmed") << some << 0 << " ab" << -1 << bySize << kNow << QStringList{};
        QTest::newRow("kind: music only") << some << 0 << "" << static_cast<int>(FileKind::audio) << bySize
                                          << kNow << QStringList{"/h/Music/ab.flac", "/h/Music/a b.flac"};
        QTest::newRow("kind, age and search together")
            << some << 0 << "b." << static_cast<int>(FileKind::audio) << bySize << kNow
            << QStringList{"/h/Music/ab.flac", "/h/Music/a b.flac"};

        const Files names{
            {file("/x/a", 1), file("/x/B", 2), file("/x/b/c", 3), file("/x/a b", 4), file("/x/ä", 5)}};
        // Capital B has a lower code than small a, so it comes first; /x/a precedes /x/a b because
        // a path sorts before a longer one that begins with it; ä lies beyond ASCII and comes
        // last. A locale's collation would put a before B.
        QTest::newRow("path: code points, capitals before small letters, no locale")
            << names << 0 << "" << -1 << byPath << kNow
            << QStringList{"/x/B", "/x/a", "/x/a b", "/x/b/c", "/x/ä"};
        QTest::newRow("path backwards") << names << 0 << "" << -1 << LargeFileSort{{LargeFileKey::path, true}}
                                        << kNow << QStringList{"/x/ä", "/x/b/c", "/x/a b", "/x/a", "/x/B"};

        const Files ties{
            {file("/t/c", 10, 1), file("/t/a", 20, 1), file("/t/b", 10, 2), file("/t/d", 20, 1)}};
        // The report lists c before b, both 10 bytes, and the expected order is b before c. So the
        // second key was used and the order of the report alone was not enough.
        QTest::newRow("size first, the path decides equal sizes")
            << ties << 0 << "" << -1 << LargeFileSort{{LargeFileKey::size, true}, {LargeFileKey::path, false}}
            << kNow << QStringList{"/t/a", "/t/d", "/t/b", "/t/c"};
        // The three files with time 1 come before b with time 2. Among them the larger size leads,
        // so a and d at 20 bytes precede c at 10.
        QTest::newRow("modified first, then size backwards")
            << ties << 0 << "" << -1
            << LargeFileSort{{LargeFileKey::modified, false}, {LargeFileKey::size, true}} << kNow
            << QStringList{"/t/a", "/t/d", "/t/c", "/t/b"};
        // c, a and d share the time 1 and no further key tells them apart, so they must stay in
        // the order of the report. This needs a stable sort; one that shuffles equal elements
        // would break the row.
        QTest::newRow("equal under every key: report order")
            << ties << 0 << "" << -1 << LargeFileSort{{LargeFileKey::modified, false}} << kNow
            << QStringList{"/t/c", "/t/a", "/t/d", "/t/b"};
    }
    void rowsFollowAgeSearchKindAndSort() {
        QFETCH(Files, files);
        QFETCH(int, days);
        QFETCH(QString, search);
        QFETCH(int, kind);
        QFETCH(LargeFileSort, sort);
        QFETCH(double, now);
        QFETCH(QStringList, rows);
        LargeFilesFilter filter;
        filter.minAgeDays = days;
        filter.search = search;
        // Left unset, the optional kind means all kinds, so -1 must not be cast to the enum.
        if (kind >= 0) filter.kind = static_cast<FileKind>(kind);
        filter.sort = sort;
        // The filter and the time go into one call, with no page or model between, so each row
        // checks the listing itself.
        QCOMPARE(pathsOf(largeFileRows(files.list, filter, now)), rows);
    }

    // The whole path is looked at, and a telling folder beats the extension. For intro.mp4 inside
    // node_modules the extension alone would say video, and the folder makes it a developer file.
    void kindsComeFromTheWholePathWithTheFolderFirst_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        // The dot that hides the file also counts as the start of an extension, so a file named
        // only .mp4 is a video.
        QTest::newRow("a hidden file named after an extension")
            << "/x/.mp4" << static_cast<int>(FileKind::video);
        // Only a dot in the last component counts. Taken from the whole path, the last dot here
        // would give "2/README" as the extension.
        QTest::newRow("a dot in a folder's name") << "/x/v1.2/README" << static_cast<int>(FileKind::other);
        QTest::newRow("capital extension") << "/x/Clip.MOV" << static_cast<int>(FileKind::video);
        QTest::newRow("a developer folder over the extension")
            << "/h/site/node_modules/intro.mp4" << static_cast<int>(FileKind::dev);
        QTest::newRow("a cache folder") << "/h/Library/Caches/x.zip" << static_cast<int>(FileKind::caches);
        // Both a cache folder and a model folder are on this path, and the model folder wins, so a
        // downloaded model is not shown among the caches.
        QTest::newRow("a model folder inside a cache folder")
            << "/h/.cache/huggingface/hub/w.bin" << static_cast<int>(FileKind::models);
        QTest::newRow("inside a bundle") << "/h/Foo.app/Contents/big" << static_cast<int>(FileKind::apps);
        QTest::newRow("no extension") << "/h/Makefile" << static_cast<int>(FileKind::other);
    }
    void kindsComeFromTheWholePathWithTheFolderFirst() {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(static_cast<int>(largeFileKind(path.toStdString())), kind);
    }

    void hiddenFilesAreInNeitherRowsNorKinds() {
        const std::vector<LargeFile> files = {
            file("/h/kept.mkv", 7000),       file("/h/gone/inside.iso", 9000), file("/h/gone", 100),
            file("/h/gone-not/a.iso", 2000), file("/h/b.mp4", 3000),           file("/h/c.iso", 1000),
            file("/h/d.mp4", 2000),
        };
        // The first set holds kept paths and the second removed ones, in the order in which the
        // page test below fills them from the keep list and the Trash. A removed folder hides
        // itself and everything below it, but /h/gone-not only begins with the same letters and
        // stays visible.
        const HiddenPaths hidden{{"/h/kept.mkv"}, {"/h/gone"}};
        const std::vector<LargeFile> visible = visibleLargeFiles(files, hidden);
        // Hiding keeps the order of the report; sorting happens later, in largeFileRows.
        QCOMPARE(pathsOf(visible), (QStringList{"/h/gone-not/a.iso", "/h/b.mp4", "/h/c.iso", "/h/d.mp4"}));
        // The two videos give 3,000 + 2,000 and the two disk images 2,000 + 1,000. The larger
        // total comes first, and kinds without a file are left out.
        QCOMPARE(largeFileKinds(visible),
                 (std::vector<KindTotal>{{FileKind::video, 5000}, {FileKind::diskImages, 3000}}));
        // Equal totals keep the kinds' own order; sums saturate.
        QCOMPARE(largeFileKinds(std::vector<LargeFile>{file("/a.iso", 5), file("/b.mp4", 5)}),
                 (std::vector<KindTotal>{{FileKind::video, 5}, {FileKind::diskImages, 5}}));
        // Adding 1 to the largest 64-bit number would overflow, which is undefined for signed
        // integers, so the sum stops at the maximum.
        QCOMPARE(largeFileKinds(std::vector<LargeFile>{file("/a.iso", kInt64Max), file("/b.iso", 1)}),
                 (std::vector<KindTotal>{{FileKind::diskImages, kInt64Max}}));
    }

    void headerClicksPutTheirKeyFirst_data() {
        QTest::addColumn<LargeFileSort>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<LargeFileSort>("after");
        using K = LargeFileKey;
        // The clicked key goes to the front with its flag false, and size keeps its own direction
        // behind it, so files that compare equal by the new key still follow the former sort.
        QTest::newRow("a new key starts forward, the old one decides ties")
            << defaultLargeFileSort() << static_cast<int>(K::path)
            << LargeFileSort{{K::path, false}, {K::size, true}};
        // Only the flag of the first key turns from false to true. The key behind it is left as it
        // was.
        QTest::newRow("the first key again turns round")
            << LargeFileSort{{K::path, false}, {K::size, true}} << static_cast<int>(K::path)
            << LargeFileSort{{K::path, true}, {K::size, true}};
        // Size moves forward from second place and its old entry goes, so a key stands in the list
        // once. Its direction does not come along: it was backwards and starts forward again.
        QTest::newRow("a later key moves to the front, once")
            << LargeFileSort{{K::path, true}, {K::size, true}} << static_cast<int>(K::size)
            << LargeFileSort{{K::size, false}, {K::path, true}};
        QTest::newRow("from no sort")
            << LargeFileSort{} << static_cast<int>(K::modified) << LargeFileSort{{K::modified, false}};
    }
    void headerClicksPutTheirKeyFirst() {
        QFETCH(LargeFileSort, before);
        QFETCH(int, key);
        QFETCH(LargeFileSort, after);
        QCOMPARE(sortAfterClick(before, static_cast<LargeFileKey>(key)), after);
    }

    void confirmationNamesFourFilesThenCountsTheRest() {
        std::vector<LargeFile> five;
        // The names are not in alphabetical order, so the message below also shows that files are
        // named in the order in which they are passed.
        for (const char* name : {"one.iso", "two.mkv", "three.zip", "four.pdf", "five.mp4"})
            five.push_back(file(std::string("/h/d/") + name, 1'000'000'000));
        const QString closing = QStringLiteral(
            "\n\nThese are your own files. You can undo this in Cleanup › Recently moved to Trash.");
        // Four names are written out and the last line counts the others: five files less four
        // leaves "1 more". Only names are shown, without the folder /h/d.
        QCOMPARE(largeFilesConfirmMessage(five),
                 QStringLiteral("one.iso\ntwo.mkv\nthree.zip\nfour.pdf\n…and 1 more") + closing);
        // Sizes are shown in decimal units: five times 1,000,000,000 bytes is 5.00 GB.
        QCOMPARE(largeFilesConfirmTitle(five), QStringLiteral("Move 5 files (5.00 GB) to the Trash?"));
        // Exactly four files fit without a counting line, so "0 more" must not appear. This is the
        // edge of the limit.
        const std::vector<LargeFile> four(five.begin(), five.begin() + 4);
        QCOMPARE(largeFilesConfirmMessage(four),
                 QStringLiteral("one.iso\ntwo.mkv\nthree.zip\nfour.pdf") + closing);
        // One file reads through the same key.
        QCOMPARE(largeFilesConfirmTitle(std::vector<LargeFile>{five.front()}),
                 QStringLiteral("Move 1 files (1.00 GB) to the Trash?"));
    }

    // Whose the files are decides the confirmation's words: a tool's store is not "your own files".
    void theConfirmationSaysWhoseTheFilesAre_data() {
        QTest::addColumn<QStringList>("paths");
        // The owner column is checked for the first path alone, while the sentence is decided by
        // all the paths of a row together.
        QTest::addColumn<int>("owner");  // of the first path
        QTest::addColumn<QString>("sentence");
        using O = LargeFileOwner;
        const QString own = QStringLiteral("These are your own files.");
        const QString apps = QStringLiteral("These are kept by apps and tools, not files you made.");
        const QString ai =
            QStringLiteral("These belong to AI models: the app that uses them has to download them again.");
        QTest::newRow("documents") << QStringList{"/h/Documents/a.pdf", "/h/Movies/b.mkv"} << int(O::you)
                                   << own;
        QTest::newRow("loose in the home") << QStringList{"/h/big.iso"} << int(O::you) << own;
        // The blob has no extension that could tell what it is, so the folders above it decide.
        QTest::newRow("an Ollama weight blob")
            << QStringList{"/h/.ollama/models/blobs/sha256-6a0746a1ec1aef3e7ec53868f220ff6e389f6f8ef87a01d77c96807de94ca2aa"}
            << int(O::aiModels) << ai;
        // Two different stores with the same kind of owner share the sentence of that owner. They
        // are not treated as a mixture.
        QTest::newRow("LM Studio and Hugging Face")
            << QStringList{"/h/.lmstudio/models/pub/m/m.gguf",
                           "/h/.cache/huggingface/hub/models--a--b/blobs/x"}
            << int(O::aiModels) << ai;
        // This file and the Hugging Face one above both lie under .cache. The folders further down
        // tell a package cache from a model store.
        QTest::newRow("a package cache")
            << QStringList{"/h/.cache/pip/wheels/x.whl"} << int(O::caches)
            << QStringLiteral(
                   "These are caches and downloads: the tools that made them make them again when "
                   "they need them.");
        QTest::newRow("a virtual machine disk")
            << QStringList{"/h/.docker/desktop/vms/0/data/Docker.raw"} << int(O::machines)
            << QStringLiteral(
                   "These hold the data of containers or virtual machines: what uses them stops "
                   "working.");
        // A hidden folder or a bundled tree under the user's folders is an app's, not a document.
        QTest::newRow("an app's hidden data")
            << QStringList{"/h/.local/share/Steam/x.vpk"} << int(O::apps) << apps;
        // Neither /h/code nor /h/code/app is hidden, so it is node_modules inside them that takes
        // the file from the user's own.
        QTest::newRow("inside node_modules")
            << QStringList{"/h/code/app/node_modules/x/big.bin"} << int(O::apps) << apps;
        // A name that only begins like a store is no store.
        QTest::newRow("a store's name as a prefix")
            << QStringList{"/h/.ollamax/m.bin"} << int(O::apps) << apps;
        // As soon as the user's own files meet those of a tool, the text says so, since either
        // plain sentence would be wrong for a part of the files.
        QTest::newRow("mixed with the user's own")
            << QStringList{"/h/Documents/a.pdf", "/h/.ollama/models/blobs/x"} << int(O::you)
            << QStringLiteral("Some of these are your own files; the others are kept by apps and tools.");
        // The owners are a cache and a model store, and neither's own sentence would be true of
        // both files. The general one about apps and tools is used instead, with no mention of the
        // user's files.
        QTest::newRow("two tools") << QStringList{"/h/.cache/pip/x", "/h/.ollama/models/blobs/x"}
                                   << int(O::caches) << apps;
    }
    void theConfirmationSaysWhoseTheFilesAre() {
        QFETCH(QStringList, paths);
        QFETCH(int, owner);
        QFETCH(QString, sentence);
        std::vector<LargeFile> files;
        for (const QString& path : paths) files.push_back(file(path.toStdString(), 1'000'000'000));
        // The home folder is passed in as /h, so the result does not depend on the account that
        // runs the tests.
        QCOMPARE(int(largeFileOwner(files.front().path, "/h")), owner);
        QCOMPARE(largeFilesOwnerText(files, "/h"), sentence);
        // The message ends with it and the reminder of Undo.
        QVERIFY(largeFilesConfirmMessage(files, "/h")
                    .endsWith(QStringLiteral("\n\n") + sentence +
                              QStringLiteral(" You can undo this in Cleanup › Recently moved to Trash.")));
    }

    // A header reads which column sorts the table and which way; the others read their title only.
    void sortedColumnsSayWhichWay() {
        const QString size = QStringLiteral("Size");
        // The second argument says whether this column sorts the table, and the third whether it
        // does so descending.
        QCOMPARE(sortedColumnName(size, true, true), QStringLiteral("Size, sorted descending"));
        QCOMPARE(sortedColumnName(size, true, false), QStringLiteral("Size, sorted ascending"));
        // The direction is ignored for a column that does not sort, so both values have to give
        // the bare title.
        QCOMPARE(sortedColumnName(size, false, true), size);
        QCOMPARE(sortedColumnName(size, false, false), size);
    }

    // A file whose other hard links stay frees nothing: the title counts what the move frees, the message
    // says how many keep their space, and the move records what it freed.
    void aFileWithOtherLinksFreesNothing() {
        // After the two times come the number of links, the device and the inode, the same places
        // that the lstat figures fill further down. Two entries with the same device and inode are
        // the same file under two names.
        const auto linked = [](const char* path, uint64_t inode) {
            return LargeFile{path, 1'000'000'000, 0, 0, 2, 1, inode};
        };
        // Both links of one file, one link of another, and a file of its own.
        const std::vector<LargeFile> files = {linked("/h/a.iso", 7), linked("/h/b.iso", 8),
                                              linked("/h/c/a.iso", 7), file("/h/d.iso", 1'000'000'000)};
        // Inode 7 has two links and both are picked, so it frees 1 GB, counted once. Inode 8 has a
        // second link outside the pick and frees nothing. With the 1 GB of d.iso that makes 2.00
        // GB, while the title still counts all four names.
        QCOMPARE(largeFilesConfirmTitle(files), QStringLiteral("Move 4 files (2.00 GB) to the Trash?"));
        QVERIFY(largeFilesConfirmMessage(files).contains(
            QStringLiteral("\n\n1 of these have other hard links elsewhere: their space comes back only when "
                           "those go too.")));
        // Without b.iso no picked file keeps a link elsewhere, as both names of inode 7 go
        // together, so the note has to be absent.
        QVERIFY(!largeFilesConfirmMessage(std::vector<LargeFile>{files.front(), files[2], files[3]})
                     .contains("hard links"));

        PageFixture f;
        QVERIFY(f.openModel());
        const std::string mine = f.path("Music/podcast-episode-112.mp3");
        const std::string other = f.path("Music/podcast-again.mp3");
        // A hard link works only within one file system, so the second name is made in the same
        // folder. If this fails, the figures below mean nothing and the test stops here.
        QVERIFY(::link(mine.c_str(), other.c_str()) == 0);
        struct stat st {};
        QVERIFY(::lstat(mine.c_str(), &st) == 0);
        // The entry carries the real device and inode with a link count of 2, as a scan would have
        // found them. st_blocks counts units of 512 bytes, so the product is the space on disk and
        // not the length of the file.
        f.model->trash()->trashFiles(
            {LargeFile{mine, st.st_blocks * 512, 0, 0, 2, static_cast<int64_t>(st.st_dev),
                       static_cast<uint64_t>(st.st_ino)}});
        // The move ends later, in the event loop, so the test polls until an outcome is there.
        // Reading the optional before that would be undefined.
        QTRY_VERIFY(f.model->trash()->lastOutcome());
        const TrashOutcome& outcome = *f.model->trash()->lastOutcome();
        QCOMPARE(outcome.moved.size(), size_t(1));
        // The move itself succeeded, yet the data is still held by the other name, so zero bytes
        // were freed.
        QCOMPARE(outcome.freedBytes(), int64_t(0));
        QVERIFY(exists(other));
    }

    // The count of the rest reads in the interface's language, with its plural form; the names stay as
    // they are.
    void theRestIsCountedInTheLanguageShown_data() {
        // Two counts are needed because a language may have separate forms for one and for
        // several: German has "weiteres" and "weitere". In the Japanese, Turkish and Chinese rows
        // only the number changes.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("oneMore");
        QTest::addColumn<QString>("threeMore");
        QTest::addRow("en") << "en"
                            << "…and 1 more"
                            << "…and 3 more";
        QTest::addRow("de") << "de"
                            << "…und 1 weiteres"
                            << "…und 3 weitere";
        QTest::addRow("ja") << "ja"
                            << "…ほか 1 件"
                            << "…ほか 3 件";
        QTest::addRow("tr") << "tr"
                            << "…ve 1 tane daha"
                            << "…ve 3 tane daha";
        QTest::addRow("zh-Hans") << "zh-Hans"
                                 << "…以及另外 1 项"
                                 << "…以及另外 3 项";
    }
    void theRestIsCountedInTheLanguageShown() {
        QFETCH(QString, language);
        QFETCH(QString, oneMore);
        QFETCH(QString, threeMore);
        LanguageTables tables(language);
        // Stops a row whose translations did not load, since the comparisons below would then say
        // nothing about the wording of that language.
        QVERIFY(!tables.loaded.isEmpty());
        const QStringList names{"one.iso", "two.mkv", "three.zip", "four.pdf", "five.mp4", "six", "seven"};
        const QString four = QStringLiteral("one.iso\ntwo.mkv\nthree.zip\nfour.pdf");
        // Five names leave one beyond the four shown, and all seven leave three, which gives the
        // two columns. The names themselves are not translated.
        QCOMPARE(TrashConfirmation::listing(names.mid(0, 5)), four + QLatin1Char('\n') + oneMore);
        QCOMPARE(TrashConfirmation::listing(names), four + QLatin1Char('\n') + threeMore);
        QCOMPARE(TrashConfirmation::listing(names.mid(0, 4)), four);
    }

    void figuresAndTexts() {
        // The total is 5,000 + 3,000 + 3,000 + 4,000 = 15,000 bytes. The words "over 100 MB"
        // belong to the text and are not worked out from the files passed in.
        QCOMPARE(largeFilesSubtitle(figuresOf(someFiles())), QStringLiteral("4 files over 100 MB · 15.0 KB"));
        QCOMPARE(largeFilesSubtitle(FileFigures{}), QStringLiteral("0 files over 100 MB · 0 B"));
        // The two sizes would overflow when added, so the total stays at the maximum. The expected
        // text is made with bytes() so that this line checks the sum and not the formatting.
        QCOMPARE(
            largeFilesSelectionText(figuresOf(std::vector<LargeFile>{file("/a", kInt64Max), file("/b", 5)})),
            QStringLiteral("2 selected · ") + bytes(kInt64Max));
        QCOMPARE(kindMenuText({FileKind::video, 1'640'000'000}), QStringLiteral("Videos · 1.64 GB"));
        // An empty title is how a menu without anything to move is expressed; the tests for files
        // outside the home folder rely on it.
        QCOMPARE(menuMoveTitle(0), QString());
        QCOMPARE(menuMoveTitle(1), QStringLiteral("Move to Trash…"));
        QCOMPARE(menuMoveTitle(3), QStringLiteral("Move 3 files to Trash…"));
        QCOMPARE(largeFileName("/h/Movies/clip.mp4"), QStringLiteral("clip.mp4"));
        QCOMPARE(largeFileFolder("/h/Movies/clip.mp4", "/h"), QStringLiteral("~/Movies"));
        QCOMPARE(largeFileFolder("/h/clip.mp4", "/h"), QStringLiteral("~"));
        // /hx begins with the same characters as the home folder /h but is another folder, so it
        // must not be shortened to a tilde.
        QCOMPARE(largeFileFolder("/hx/clip.mp4", "/h"), QStringLiteral("/hx"));
    }

    void menuActsOnTheSelectionOnlyWhenOpenedInsideIt_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<QString>("move");
        const QStringList three{"/h/Movies/abc.mp4", "/h/AbC/notes.txt", "/h/Music/ab.flac"};
        // A menu opened on a row outside the selection leaves the three selected files alone and
        // acts on that row only.
        QTest::newRow("outside the selection: the row alone")
            << "/h/Music/a b.flac" << three << "/h/Music/a b.flac" << QStringList{"/h/Music/a b.flac"}
            << "Move to Trash…";
        // The files come back in row order, by size, and not in the order of the selection: 5,000,
        // then 4,000, then 3,000 bytes. With several files as target, single stays empty.
        QTest::newRow("inside a selection of three: no single entries, three to move")
            << "/h/AbC/notes.txt" << three << ""
            << QStringList{"/h/Movies/abc.mp4", "/h/Music/ab.flac", "/h/AbC/notes.txt"}
            << "Move 3 files to Trash…";
        QTest::newRow("inside a selection of one")
            << "/h/AbC/notes.txt" << QStringList{"/h/AbC/notes.txt"} << "/h/AbC/notes.txt"
            << QStringList{"/h/AbC/notes.txt"} << "Move to Trash…";
        // The target holds two paths, so single stays empty, although only one of them is listed.
        // The title counts the listed file and therefore has the wording for one.
        QTest::newRow("a selection partly filtered out counts what is listed")
            << "/h/AbC/notes.txt" << QStringList{"/h/AbC/notes.txt", "/h/elsewhere.iso"} << ""
            << QStringList{"/h/AbC/notes.txt"} << "Move to Trash…";
    }
    void menuActsOnTheSelectionOnlyWhenOpenedInsideIt() {
        QFETCH(QString, clicked);
        QFETCH(QStringList, selection);
        QFETCH(QString, single);
        QFETCH(QStringList, picked);
        QFETCH(QString, move);
        std::set<std::string> selected;
        for (const QString& path : selection) selected.insert(path.toStdString());
        LargeFilesFilter filter;
        // A filter left as constructed limits nothing and sorts by size, so the rows are all four
        // files.
        const std::vector<LargeFile> rows = largeFileRows(someFiles(), filter, kNow);
        // The choice has two steps: menuTarget decides between the clicked path and the whole
        // selection, and largeFileMenu then keeps those rows that are in the target. A path
        // without a row drops out in the second step.
        const LargeFileMenu menu = largeFileMenu(rows, menuTarget(clicked.toStdString(), selected));
        QCOMPARE(menu.single ? QString::fromStdString(*menu.single) : QString(), single);
        QCOMPARE(pathsOf(menu.picked), picked);
        QCOMPARE(menu.moveTitle, move);
    }

    // Only what lies in the home folder may move: the Trash guard refuses the rest, so the menu and the bar
    // offer no move for it and say why; a mixed pick offers only the files that may go.
    void filesOutsideTheHomeFolderOfferNoMove() {
        // One file lies inside the home folder, one elsewhere, one inside it when case is ignored,
        // and one in a folder whose name merely begins like /home.
        const std::vector<LargeFile> rows{file("/h/Movies/a.mp4", 5000), file("/srv/disk.img", 9000),
                                          file("/H/Music/b.flac", 3000), file("/home2/x.iso", 100)};
        QVERIFY(!largeFileRefusal("/h/Movies/a.mp4", "/h"));
        QVERIFY(largeFileRefusal("/srv/disk.img", "/h"));
        // The home folder itself is refused; only what lies inside it may move.
        QVERIFY(largeFileRefusal("/h", "/h"));
        // The comparison has to stop at a slash. As bare text, /home2/x.iso begins with /home.
        QVERIFY(largeFileRefusal("/home2/x.iso", "/home"));
        // The guard folds ASCII case, and so does this.
        QVERIFY(!largeFileRefusal("/H/Music/b.flac", "/h"));
        // With an empty home folder there is nothing to compare with, and no path is refused.
        QVERIFY(!largeFileRefusal("/srv/disk.img", ""));
        QCOMPARE(pathsOf(movableFiles(rows, "/h")), (QStringList{"/h/Movies/a.mp4", "/H/Music/b.flac"}));

        // The only target may not move, so the menu has no files and no move title, and the reason
        // takes their place.
        const LargeFileMenu outside = largeFileMenu(rows, {"/srv/disk.img"}, "/h");
        QVERIFY(outside.picked.empty());
        QCOMPARE(outside.moveTitle, QString());
        QVERIFY(outside.refusal.startsWith(QStringLiteral("Outside your home folder")));
        QVERIFY(!outside.refusal.contains(QStringLiteral("command")));
        // If at least one file may move, the menu offers just that one and gives no reason for the
        // other. The title counts the movable file, not the two in the target.
        const LargeFileMenu mixed = largeFileMenu(rows, {"/srv/disk.img", "/h/Movies/a.mp4"}, "/h");
        QCOMPARE(pathsOf(mixed.picked), QStringList{"/h/Movies/a.mp4"});
        QCOMPARE(mixed.moveTitle, QStringLiteral("Move to Trash…"));
        QCOMPARE(mixed.refusal, QString());

        const std::vector<LargeFile> both{rows[0], rows[1]};
        // The bar differs from the menu for a mixed pick: it allows the move and shows the reason
        // as well. Its figure still counts both picked files.
        const SelectionBar bar = selectionBar(both, "/h");
        QVERIFY(bar.canMove);
        QCOMPARE(bar.refusal, outside.refusal);
        QVERIFY(bar.figure.startsWith(QStringLiteral("2 selected · ")));
        QVERIFY(!selectionBar(std::vector<LargeFile>{rows[1]}, "/h").canMove);
        QCOMPARE(selectionBar(std::vector<LargeFile>{rows[0]}, "/h").refusal, QString());
    }

    void spaceOpensTheFirstPickedRowOrClosesThePreview_data() {
        QTest::addColumn<QStringList>("picked");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("opens");
        // When handled is false the key was not used here and may go on to whatever else listens
        // for it.
        QTest::newRow("nothing picked: the key goes on") << QStringList{} << false << false << false << "";
        QTest::newRow("nothing picked leaves a preview alone")
            << QStringList{} << true << false << false << "";
        // The picked files are passed in row order and the first one opens, so /h/b wins although
        // /h/a sorts before it.
        QTest::newRow("the first in row order")
            << QStringList{"/h/b", "/h/a"} << false << true << false << "/h/b";
        QTest::newRow("a preview closes, whatever is picked")
            << QStringList{"/h/a"} << true << true << true << "";
        // A relative path names no file that could be shown, yet the key counts as used, so Space
        // does nothing else instead.
        QTest::newRow("not a file on disk: handled, nothing opens")
            << QStringList{"relative/x"} << false << true << false << "";
    }
    void spaceOpensTheFirstPickedRowOrClosesThePreview() {
        QFETCH(QStringList, picked);
        QFETCH(bool, shown);
        QFETCH(bool, handled);
        QFETCH(bool, closes);
        QFETCH(QString, opens);
        std::vector<LargeFile> files;
        for (const QString& path : picked) files.push_back(file(path.toStdString()));
        const SpaceAction action = spaceAction(files, shown);
        QCOMPARE(action.handled, handled);
        QCOMPARE(action.closes, closes);
        QCOMPARE(action.opens ? QString::fromStdString(*action.opens) : QString(), opens);
    }

    void iconCacheSharesCasesAndStopsGrowingAtItsLimit() {
        // Records every call of the loader, so the test can tell an answer from the cache from a
        // new lookup. It is declared before the cache because the loader holds a reference to it
        // and must not outlive it.
        QStringList asked;
        FileIconCache cache([&asked](const QString& key) {
            asked << key;
            return QIcon();
        });
        cache.icon(QStringLiteral("PDF"));
        cache.icon(QStringLiteral("pdf"));
        cache.icon(QStringLiteral("Pdf"));
        // Three spellings led to one lookup, made with the extension in small letters.
        QCOMPARE(asked, QStringList{"pdf"});
        // Files without an extension have an entry too, under the empty string, and it takes up a
        // place like any other.
        cache.icon(QString());
        QVERIFY(cache.contains(QString()));
        // Starts at the present size, since pdf and the empty key are already stored, and adds a
        // new name each time until the cache is exactly full.
        for (int i = cache.size(); i < FileIconCache::kCapacity; ++i)
            cache.icon(QStringLiteral("e%1").arg(i));
        QCOMPARE(cache.size(), FileIconCache::kCapacity);
        asked.clear();
        // The 257th extension is answered every time and never stored; those stored stay.
        cache.icon(QStringLiteral("XYZ"));
        cache.icon(QStringLiteral("xyz"));
        // Two entries show that the extension was looked up both times: a full cache still answers
        // but does not remember, and it drops nothing to make room.
        QCOMPARE(asked, (QStringList{"xyz", "xyz"}));
        QCOMPARE(cache.size(), FileIconCache::kCapacity);
        QVERIFY(!cache.contains(QStringLiteral("xyz")));
        cache.icon(QStringLiteral("PDF"));
        // PDF was answered from the cache, so the two lookups of xyz are still the only ones since
        // the list was cleared.
        QCOMPARE(asked.size(), 2);
    }

    void iconAddressesCarryAnyExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/h/report.PDF"
                               << "PDF";
        QTest::newRow("last dot") << "/h/a.tar.gz"
                                  << "gz";
        QTest::newRow("none") << "/h/v1.2/README"
                              << "";
        // A dot with nothing after it gives the same empty extension as no dot at all.
        QTest::newRow("a dot at the end") << "/h/name."
                                          << "";
        QTest::newRow("a hidden file") << "/h/.mp4"
                                       << "mp4";
        // Put into an address as they are, ? would begin a query and # a fragment, and %2F would
        // be read as a slash. The extension has to be encoded to come back whole.
        QTest::newRow("characters an address would misread") << "/h/x.a?b#c%2F d"
                                                             << "a?b#c%2F d";
    }
    void iconAddressesCarryAnyExtension() {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(fileExtension(path), extension);
        // Parses the address as a URL, so a badly encoded extension would lose a part here and
        // fail the comparison at the end.
        const QUrl address(FileIconProvider::source(extension));
        QCOMPARE(address.scheme(), QStringLiteral("image"));
        QCOMPARE(address.host(), QStringLiteral("fileicons"));
        // mid(1) drops the slash that begins the path of the address. The extension comes back in
        // small letters, whereas fileExtension keeps the case of the name.
        QCOMPARE(FileIconProvider::extensionOf(address.path().mid(1)), extension.toLower());
    }
};

// The page over the fixture's report.
class LargeFilesPageTest : public QObject {
    Q_OBJECT

  private slots:
    void kindsKeepTheirFullTotalsUnderEveryFilter() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        // Watches the signals and indexes of the model for the rest of the test and reports a
        // breach of Qt's model rules as a test failure. It is attached once the model is set.
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(page.rowCount() > 30);
        const std::vector<KindTotal> all = page.kindTotals();
        QVERIFY(all.size() >= 8);
        // The totals come from the saved report less the kept and removed files, the same two
        // lists that hiddenFilesAreInNeitherRowsNorKinds passes by hand.
        QCOMPARE(all, largeFileKinds(visibleLargeFiles(f.savedReport().largeFiles,
                                                       {f.model->keep(), f.model->trash()->removed()})));
        QCOMPARE(page.subtitle(), largeFilesSubtitle(figuresOf(page.rows()->files())));

        // Three filters are set together and the totals by kind must not move with any of them.
        // They show what there is, while the rows and the subtitle show what is listed.
        page.setKind(FileKind::audio);
        page.setMinAgeDays(730);
        page.setSearch(QStringLiteral("PODCAST"));
        QCOMPARE(page.kindTotals(), all);
        QCOMPARE(page.rowCount(), 0);
        QCOMPARE(page.subtitle(), QStringLiteral("0 files over 100 MB · 0 B"));
        QVERIFY(!page.emptyTitle().isEmpty());
        // Kind and age stay as they were and only the search changes, so the one row is an audio
        // file older than 730 days. It also shows that the empty list before came from the filters
        // together.
        page.setSearch(QStringLiteral("ROUNDHOUSE"));
        QCOMPARE(page.rowCount(), 1);
        QCOMPARE(page.kindTotals(), all);
        page.setMinAgeDays(100);  // not a choice
        // An age that is not offered is ignored, and the former choice stays in force.
        QCOMPARE(page.minAgeDays(), 730);

        // A kept file leaves rows and kinds at once.
        page.setKind(std::nullopt);
        // With every filter off, a file that leaves the rows after this can only have left because
        // it is kept.
        page.setMinAgeDays(0);
        page.setSearch(QString());
        const std::string kept = f.path("VMs/windows-11-dev.qcow2");
        QVERIFY(page.rows()->indexOf(kept) >= 0);
        f.model->setKept(QString::fromStdString(kept), true);
        QTRY_COMPARE(page.rows()->indexOf(kept), -1);
        QVERIFY(page.kindTotals() != all);
    }

    void selectionTicksChangeOnlyTheirRows() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A reset makes a view throw away and rebuild all its rows, while dataChanged names only
        // those to redraw. Selecting may use only the second.
        QSignalSpy resets(page.rows(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(page.rows(), &QAbstractItemModel::dataChanged);
        // A plain click on row 0, Control on row 2 to add it, then Shift to row 4. Shift replaces
        // the earlier selection with a range, so row 0 is no longer picked.
        page.clickRow(0);
        page.clickRow(2, Qt::ControlModifier);
        page.clickRow(4, Qt::ShiftModifier);
        QCOMPARE(resets.count(), 0);
        QVERIFY(changes.count() > 0);
        // Shift extends from the last clicked row: 2 to 4, without the first.
        QCOMPARE(page.pickedCount(), 3);
        QVERIFY(!page.rows()->data(page.rows()->index(0), LargeFileRows::SelectedRole).toBool());
        QVERIFY(page.rows()->data(page.rows()->index(3), LargeFileRows::SelectedRole).toBool());
        // Control on a picked row takes it out again, which leaves rows 2 and 4. The clicked row
        // still becomes the current one, and the next step starts from it.
        page.clickRow(3, Qt::ControlModifier);
        QCOMPARE(page.pickedCount(), 2);
        // One step down from row 3 makes row 4 current and picks it alone, as an arrow key does in
        // a list.
        page.moveCurrent(1);
        QCOMPARE(page.currentRow(), 4);
        QCOMPARE(page.pickedCount(), 1);
        QCOMPARE(page.singlePicked(),
                 page.rows()->data(page.rows()->index(4), LargeFileRows::PathRole).toString());
    }

    void aFilteredOutSelectionIsKeptButNotCounted() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        const std::string video = f.path("Movies/Family Holiday 2024 (4K).mp4");
        const std::string image = f.path("Pictures/Panorama - Dolomites.psd");
        page.setSelection({video, image});
        QCOMPARE(page.pickedCount(), 2);
        QVERIFY(page.singlePicked().isEmpty());

        // The image is filtered out but stays in the selection. The selection holds paths and
        // pickedCount counts only those that have a row, so from here on the two numbers differ.
        page.setKind(FileKind::video);
        QCOMPARE(page.selection().size(), size_t(2));
        QCOMPARE(page.pickedCount(), 1);
        QCOMPARE(page.singlePicked(), QString::fromStdString(video));
        QVERIFY(page.selectionText().startsWith(QStringLiteral("1 selected · ")));
        // Only files the user can see are asked about, so the filtered-out image is not moved
        // unseen.
        page.askToMoveSelection();
        QCOMPARE(pathsOf(page.confirmingFiles()), QStringList{QString::fromStdString(video)});
        // Closes the question, so that the last check of this test sees whether a new one was
        // opened.
        page.confirmation()->cancel();

        // With the one listed file hidden too, the bar stays and reads 0; Move opens nothing.
        page.setKind(FileKind::archives);
        QVERIFY(page.barShown());
        QCOMPARE(page.selectionText(), QStringLiteral("0 selected · 0 B"));
        page.askToMoveSelection();
        QVERIFY(!page.confirmation()->confirming());
    }

    void spaceOpensAndClosesThePreview() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        // False means that Space was not used: nothing is picked and no row is current yet.
        QVERIFY(!page.togglePreview());
        QVERIFY(f.model->quickLookURL().isEmpty());

        // Two picked whose paths sort the other way round: the first in row order opens.
        const auto& rows = page.rows()->files();
        // Looks for a row whose path sorts before that of row 0. Without such a pair, the order of
        // the rows and the order of the paths would give the same answer and the test would prove
        // nothing.
        int later = 1;
        while (later < static_cast<int>(rows.size()) && !(rows[later].path < rows[0].path)) ++later;
        QVERIFY(later < static_cast<int>(rows.size()));
        // Row 0 is clicked last and its path sorts later, so neither the order of the clicks nor
        // that of the paths would choose it. Only the order of the rows does.
        page.clickRow(later);
        page.clickRow(0, Qt::ControlModifier);
        const QString first = QString::fromStdString(rows[0].path);
        QVERIFY(page.togglePreview());
        QCOMPARE(f.model->quickLookURL(), QUrl::fromLocalFile(first));

        // Another row chosen meanwhile: Space closes first, then opens that row.
        page.clickRow(5);
        QVERIFY(page.togglePreview());
        QVERIFY(f.model->quickLookURL().isEmpty());
        QVERIFY(page.togglePreview());
        QCOMPARE(f.model->quickLookURL(),
                 QUrl::fromLocalFile(
                     page.rows()->data(page.rows()->index(5), LargeFileRows::PathRole).toString()));
    }

    // The table entered from the keyboard has a current row, the one a screen reader reads: the first picked
    // row, else the first row (picking nothing). Delete, Space and Return act on it when nothing is picked;
    // Down goes on to the next row.
    void theTableEnteredHasTheRowTheKeysActOn() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        // -1 stands for no current row, the state before the table is entered.
        QCOMPARE(page.currentRow(), -1);
        page.enterTable();
        QCOMPARE(page.currentRow(), 0);
        QCOMPARE(page.pickedCount(), 0);
        const QString first = page.rows()->data(page.rows()->index(0), LargeFileRows::PathRole).toString();
        // Nothing is picked, so the question falls back to the current row.
        page.askToMoveSelection();
        QVERIFY(page.confirmation()->confirming());
        QCOMPARE(pathsOf(page.confirmingFiles()), QStringList{first});
        page.confirmation()->cancel();
        QVERIFY(page.togglePreview());
        QCOMPARE(f.model->quickLookURL(), QUrl::fromLocalFile(first));
        QVERIFY(page.togglePreview());
        // Moving picks the row it reaches, unlike entering the table, which only makes a row
        // current.
        page.moveCurrent(1);
        QCOMPARE(page.currentRow(), 1);
        QCOMPARE(page.pickedCount(), 1);

        // With rows picked and none current (the current one filtered away), the first picked one is.
        LargeFilesPage other;
        // A second page on the same model begins with no selection and no current row, as both
        // belong to the page and not to the model.
        other.setModel(f.model.get());
        // Index 3 is the fourth row. The path is copied, so it does not depend on the list it was
        // read from.
        const std::string third = other.rows()->files()[3].path;
        other.setSelection({third, other.rows()->files()[5].path});
        other.enterTable();
        QCOMPARE(other.currentRow(), 3);
        QCOMPARE(other.pickedCount(), 2);
        // Entered again, the current row stays.
        other.moveCurrent(1);
        other.enterTable();
        QCOMPARE(other.currentRow(), 4);
    }

    // The keyboard's current row is a file's, not a place in the table: a change of the list that keeps the
    // file (a sort, the sort reversed, a search that matches it, a rescan that lists it elsewhere) leaves its
    // new row current, and Delete with nothing picked asks about that file; one that takes it away (a search
    // that hides it, its move) leaves no row current, and Delete asks nothing.
    void theCurrentRowFollowsItsFile_data() {
        // The change is a word that the body turns into an action; a search carries its text after
        // a colon.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stays");
        QTest::newRow("sorted by name") << "sort" << true;
        QTest::newRow("the sort reversed") << "reverse" << true;
        QTest::newRow("a search that keeps it") << "search:Holiday" << true;
        QTest::newRow("a rescan that lists it first") << "rescan" << true;
        QTest::newRow("a search that hides it") << "search:/." << false;
        QTest::newRow("moved to the Trash") << "move" << false;
    }
    void theCurrentRowFollowsItsFile() {
        QFETCH(QString, change);
        QFETCH(bool, stays);
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        const std::string current = f.path("Movies/Family Holiday 2024 (4K).mp4");
        const int before = page.rows()->indexOf(current);
        // The file must not begin in the first row, or the rescan that brings it there would
        // change nothing.
        QVERIFY(before > 0);
        // A click makes the row current and picks it, and clearing the selection takes away only
        // the pick. This leaves a current row with nothing picked, the state under test.
        page.clickRow(before);
        page.clearSelection();
        QCOMPARE(page.currentRow(), before);

        if (change == QLatin1String("sort")) {
            page.sortBy(QStringLiteral("path"));
        } else if (change == QLatin1String("reverse")) {
            // Size is already the first key of the default sort, so choosing it again turns the
            // direction round.
            page.sortBy(QStringLiteral("size"));
        } else if (change.startsWith(QLatin1String("search:"))) {
            // Takes everything after the first colon, so "search:/." searches for "/.", which only
            // a path with a component starting with a dot can match.
            page.setSearch(change.section(QLatin1Char(':'), 1));
        } else if (change == QLatin1String("rescan")) {
            // Another scan measured it as the largest.
            ScanReport report = f.store.load<ScanReport>(Store::File::report).value();
            // One byte more than the largest size puts the file first without a tie. The maximum
            // is undefined for an empty list, so the report must hold at least one large file.
            const int64_t largest = std::ranges::max(report.largeFiles, {}, &LargeFile::size).size;
            for (LargeFile& file : report.largeFiles)
                if (file.path == current) file.size = largest + 1;
            // The changed report is saved and then read back by the scanner, so the page meets it
            // the way it would meet the result of another scan.
            f.store.save(report, Store::File::report);
            f.model->scanner()->reloadIfChanged();
            QTRY_COMPARE(page.rows()->indexOf(current), 0);
        } else if (change == QLatin1String("move")) {
            // Nothing is picked, so this asks about the current row, and the next line makes sure
            // of that before a real file is moved.
            page.askToMoveSelection();
            QCOMPARE(pathsOf(page.confirmingFiles()), QStringList{QString::fromStdString(current)});
            page.confirmation()->confirm();
            QTRY_COMPARE(page.rows()->indexOf(current), -1);
            QVERIFY(!exists(current));
        }

        const int after = page.rows()->indexOf(current);
        if (stays) {
            // Else the case would not tell the file's row from the row of that number.
            QVERIFY(after >= 0 && after != before);
            // The row number has changed and the file has not, so the page must have looked the
            // file up again after the change.
            QCOMPARE(page.currentRow(), after);
            page.askToMoveSelection();
            QCOMPARE(pathsOf(page.confirmingFiles()), QStringList{QString::fromStdString(current)});
            page.confirmation()->cancel();
        } else if (change == QLatin1String("move")) {
            // The file that took the moved one's place is current, and Delete asks about it alone.
            QVERIFY(page.rowCount() > before);
            // After a move the row number stays and passes to the file that slid into it, so
            // Delete can be pressed again. In the search case below the page ends with no current
            // row.
            QCOMPARE(page.currentRow(), before);
            page.askToMoveSelection();
            const QStringList asked = pathsOf(page.confirmingFiles());
            QCOMPARE(asked.size(), 1);
            QVERIFY(asked.front() != QString::fromStdString(current));
            QCOMPARE(page.rows()->indexOf(asked.front().toStdString()), before);
            page.confirmation()->cancel();
        } else {
            // A row with the old number still exists after the search, so -1 is a decision of the
            // page and not the result of a list grown too short.
            QVERIFY(page.rowCount() > before);
            QCOMPARE(page.currentRow(), -1);
            page.askToMoveSelection();
            QVERIFY(!page.confirmation()->confirming());
        }
        // Whatever the change was, following the current row must not pick anything.
        QCOMPARE(page.pickedCount(), 0);
    }

    void aConfirmedMoveLeavesTheSelectionAtOnceAndTheTableWhenDone() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const std::string first = f.path("Music/Live at the Roundhouse.flac");
        const std::string second = f.path("Documents/Backups/photos-2023.tar.gz");
        const std::string other = f.path("Pictures/Raw/DSC_0420.nef");
        page.setSelection({first, second});
        // The menu is opened on a selected row, so it covers both selected files, as its title
        // shows.
        page.openMenu(page.rows()->indexOf(first));
        QCOMPARE(page.menuMoveTitle(), QStringLiteral("Move 2 files to Trash…"));
        page.askToMoveMenu();
        QVERIFY(page.confirmation()->confirming());
        // A third file is selected while the question is open. The confirmation keeps the two
        // files it was opened with, and the third must neither move nor lose its selection.
        page.setSelection({first, second, other});

        page.confirmation()->confirm();
        // The confirmed files leave the selection at once, before the move has ended, so they
        // cannot be sent off a second time.
        QCOMPARE(page.selection(), (std::set<std::string>{other}));
        QVERIFY(!page.confirmation()->confirming());
        QVERIFY(f.model->trash()->isTrashing());
        QVERIFY(!page.confirmation()->canMove());
        // While it runs, no way to the Trash opens, and a confirmation already up stays until it can move.
        page.askToMoveSelection();
        QVERIFY(!page.confirmation()->confirming());
        // Until the event loop runs, the move is still under way, so the checks above see that
        // state. From here on the test waits for its end and the files have left both the table
        // and the disk.
        QTRY_VERIFY(!f.model->trash()->isTrashing());
        QVERIFY(page.confirmation()->canMove());
        QCOMPARE(page.rows()->indexOf(first), -1);
        QCOMPARE(page.rows()->indexOf(second), -1);
        QVERIFY(page.rows()->indexOf(other) >= 0);
        QVERIFY(!exists(first) && !exists(second));
    }

    // A large file outside the home folder is listed, says why it stays, and is never asked about.
    void aFileOutsideTheHomeFolderIsListedButNotOffered() {
        // The path is known only once the fixture has made its folder. The home step writes it,
        // the report step reads it and the test uses it afterwards, so all three share one string,
        // and home has to run before report.
        auto outside = std::make_shared<std::string>();
        PageFixture::Options options;
        options.home = [outside](PageFixture& f) {
            *outside = f.tmp / "srv/images/disk.img";
            // The file exists but is small; the 900 MB come from the report entry below, which is
            // what the page lists.
            writeFileOfSize(*outside, 4096);
        };
        options.report = [outside](ScanReport& report) {
            report.largeFiles.push_back(LargeFile{*outside, 900'000'000, 0, 0});
        };
        PageFixture f(options);
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        const int row = page.rows()->indexOf(*outside);
        QVERIFY(row >= 0);
        const QModelIndex index = page.rows()->index(row);
        QVERIFY(
            page.rows()->data(index, LargeFileRows::RefusalRole).toString().startsWith("Outside your home"));
        // A file inside the home folder has an empty refusal, so the reason appears only where it
        // applies.
        const std::string mine = f.path("Music/podcast-episode-112.mp3");
        QCOMPARE(page.rows()
                     ->data(page.rows()->index(page.rows()->indexOf(mine)), LargeFileRows::RefusalRole)
                     .toString(),
                 QString());

        // The file can be selected and counts as picked, but not as movable. The bar uses the two
        // numbers to tell the difference and gives the reason.
        page.setSelection({*outside});
        QCOMPARE(page.pickedCount(), 1);
        QCOMPARE(page.movableCount(), 0);
        QVERIFY(!page.barRefusal().isEmpty());
        page.askToMoveSelection();
        QVERIFY(!page.confirmation()->confirming());
        page.openMenu(row);
        QCOMPARE(page.menuMoveTitle(), QString());
        // The menu and the bar give the same reason for the same file.
        QCOMPARE(page.menuRefusal(), page.barRefusal());

        // With one of the user's own files: only that one is asked about.
        page.setSelection({*outside, mine});
        QCOMPARE(page.movableCount(), 1);
        page.askToMoveSelection();
        QVERIFY(page.confirmation()->confirming());
        QCOMPARE(page.confirmingFiles().size(), size_t(1));
        QCOMPARE(page.confirmingFiles().front().path, mine);
        page.confirmation()->cancel();
        QVERIFY(exists(*outside));
    }

    void aConfirmationWaitsForTheRunningMove() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        const std::string mine = f.path("Music/podcast-episode-112.mp3");
        page.setSelection({mine});
        page.askToMoveSelection();
        QVERIFY(page.confirmation()->confirming());
        // Starts another move straight through the model, past the page, so that one is running
        // while the question is open.
        f.model->trash()->trashFiles({LargeFile{f.path("Pictures/Raw/DSC_0420.nef"), 300 * 1024, 0, 0}});
        QVERIFY(!page.confirmation()->canMove());
        // Confirming during the running move does nothing: the question stays open and its file is
        // neither moved nor forgotten.
        page.confirmation()->confirm();
        QVERIFY(page.confirmation()->confirming());
        QTRY_VERIFY(page.confirmation()->canMove());
        // Once the other move has ended, the same question can be confirmed without asking again.
        page.confirmation()->confirm();
        QVERIFY(!page.confirmation()->confirming());
        QTRY_VERIFY(!exists(mine));
    }

    // A large file replaced by a folder of the same name since the scan stays where it is with all it
    // holds: the page asks the Trash for the regular file it listed, not whatever is at its path now.
    void aFileReplacedByAFolderIsNotMoved() {
        PageFixture f;
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        const std::string mine = f.path("Music/podcast-episode-112.mp3");
        page.setSelection({mine});
        page.askToMoveSelection();
        QVERIFY(page.confirmation()->confirming());
        // The file is taken away and a folder with a file in it gets its name while the question
        // is open, after the page has taken down what it will move.
        QVERIFY(std::filesystem::remove(mine));
        writeFile(mine + "/never chosen.txt", "the user's");
        page.confirmation()->confirm();
        QTRY_VERIFY(f.model->trash()->lastOutcome());
        QVERIFY(exists(mine + "/never chosen.txt"));
        // The attempt is recorded as one failure with nothing moved, so the outcome tells of the
        // file that stayed.
        QVERIFY(f.model->trash()->lastOutcome()->moved.empty());
        QCOMPARE(f.model->trash()->lastOutcome()->failed.size(), size_t(1));
    }

    // Two files whose names are not UTF-8 show alike (U+FFFD), and a UTF-8 name that reads like an escaped
    // byte: each row reads apart for a screen reader, and what the bar and the menu act on is that row's
    // own file. The map and the clipboard get its bytes (the clipboard, text only, as the command writes
    // them); the file manager, whose text could not name it, is not asked.
    void filesShownAlikeAreActedOnByTheirOwnBytes() {
        PageFixture::Options options;
        options.home = [](PageFixture& f) {
            // Index 10 of each name is the x and index 11 the character that differs, so each file
            // is filled with a byte of its own. The third name has a real backslash followed by
            // the letters xfe.
            for (const char* name : {"Downloads/x\xff.mov", "Downloads/x\xfe.mov", "Downloads/x\\xfe.mov"})
                writeFile(f.path(name), std::string(300 * 1024, name[11]));
        };
        PageFixture f(options);
        QVERIFY(f.openModel());
        LargeFilesPage page;
        page.setModel(f.model.get());
        const std::string ff = f.path("Downloads/x\xff.mov");
        const std::string fe = f.path("Downloads/x\xfe.mov");
        const std::string text = f.path("Downloads/x\\xfe.mov");
        LargeFileRows* rows = page.rows();
        const auto read = [&](const std::string& path, int role) {
            return rows->data(rows->index(rows->indexOf(path)), role).toString();
        };
        // Both invalid bytes are shown as the same replacement character, so the visible names are
        // equal and cannot tell the rows apart.
        QCOMPARE(read(ff, LargeFileRows::NameRole), read(fe, LargeFileRows::NameRole));
        QCOMPARE(read(ff, LargeFileRows::SpokenNameRole), QStringLiteral("x\\xff.mov"));
        QCOMPARE(read(fe, LargeFileRows::SpokenNameRole), QStringLiteral("x\\xfe.mov"));
        // The real backslash is doubled when spoken. Otherwise this name would read exactly like
        // the one with the invalid byte FE.
        QCOMPARE(read(text, LargeFileRows::SpokenNameRole), QStringLiteral("x\\\\xfe.mov"));
        QCOMPARE(read(fe, LargeFileRows::SpokenFolderRole), QStringLiteral("~/Downloads"));

        for (const std::string& path : {fe, text}) {
            const bool utf8 = path == text;
            page.clickRow(rows->indexOf(path));
            page.openMenu(rows->indexOf(path));
            // The page gives out a QString, which cannot hold an invalid byte as it is, and takes
            // the same string back in the calls below. Each call has to find the file's own bytes
            // from it.
            for (const QString& picked : {page.singlePicked(), page.menuSingle()}) {
                QVERIFY(!picked.isEmpty());
                // The fakes and the map request keep what was last put in them, so they are
                // cleared to show only what this pass does.
                f.desktop->revealed.clear();
                f.clipboard->text.reset();
                f.model->setMapFocusRequest(std::nullopt);
                page.showOnMap(picked);
                // The map gets the exact path in both cases, which the replacement character alone
                // could not give back.
                QCOMPARE(f.model->mapFocusRequest(), std::optional<std::string>(path));
                page.copyPath(picked);
                // The invalid byte is written out as \xfe, since the clipboard holds text. The
                // valid name is copied unchanged, with its single backslash, unlike in the spoken
                // form.
                QCOMPARE(f.clipboard->text,
                         std::optional<QString>(utf8 ? QString::fromStdString(path)
                                                     : QString::fromStdString(f.path("Downloads/x")) +
                                                           QStringLiteral("\\xfe.mov")));
                page.reveal(picked);
                // For the name with the invalid byte nothing may be revealed, as a text path would
                // name no file or a different one. The preview below stays empty in the same case.
                QCOMPARE(f.desktop->revealed,
                         utf8 ? std::vector<QString>{QString::fromStdString(path)} : std::vector<QString>{});
                f.model->setQuickLookURL(QUrl());
                page.preview(picked);
                QCOMPARE(f.model->quickLookURL(),
                         utf8 ? QUrl::fromLocalFile(QString::fromStdString(path)) : QUrl());
            }
        }

        // The confirmation lists the picked file as the window shows it, and reads it apart.
        page.clickRow(rows->indexOf(ff));
        // This uses the third file, which the loop left out, and shows both texts of one question:
        // the seen one with the replacement character, the spoken one with the byte written out.
        page.askToMoveSelection();
        QVERIFY(page.confirmation()->confirming());
        QVERIFY(page.confirmMessage().startsWith(QString::fromUtf8("x\uFFFD.mov\n")));
        QVERIFY2(page.confirmSpokenMessage().startsWith(QStringLiteral("x\\xff.mov\n")),
                 qPrintable(page.confirmSpokenMessage()));
        page.confirmation()->cancel();
    }
};

// Qt Test finds the slots through the meta-object code that Q_OBJECT asks for. Both classes are
// declared in a .cpp file, so that code is included as a .moc at the end, and its name has to
// follow the name of the source file.
CORVALEN_APP_TEST(LargeFilesTest)
CORVALEN_APP_TEST(LargeFilesPageTest)

}  // namespace large_files_test

#include "large_files_test.moc"

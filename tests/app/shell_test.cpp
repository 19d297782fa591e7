// The window's shell without a window: the menu's command table and its shortcuts, the arguments that
// skip the splash, the brand mark's look, and the preview's reading of a file.
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <set>

#include "fixtures/temp_dir.h"
#include "menu_commands.h"
#include "shell.h"
#include "support/app_test.h"
#include "views/brand_mark.h"
#include "views/file_preview.h"

using namespace corvalen;
using namespace corvalen::testing;

class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    void macShortcutsBecomeLinuxOnes_data() {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("linux");
        QTest::addRow("command") << "⌘R"
                                 << "Ctrl+R";
        QTest::addRow("command and number") << "⌘1"
                                            << "Ctrl+1";
        QTest::addRow("option and command") << "⌥⌘7"
                                            << "Ctrl+Alt+7";
        QTest::addRow("shift and command") << "⇧⌘P"
                                           << "Ctrl+Shift+P";
        QTest::addRow("settings") << "⌘,"
                                  << "Ctrl+,";
        QTest::addRow("help") << "⌘?"
                              << "F1";
        QTest::addRow("undo") << "⌘Z"
                              << "Ctrl+Z";
        QTest::addRow("none") << ""
                              << "";
    }
    void macShortcutsBecomeLinuxOnes() {
        QFETCH(QString, mac);
        QFETCH(QString, linux);
        QCOMPARE(portableShortcut(mac), linux);
    }

    void theCommandTable() {
        std::set<QString> ids;
        std::set<QString> shortcuts;
        for (const MenuCommand& command : menuCommands()) {
            if (command.isDivider()) continue;
            QVERIFY2(ids.insert(command.id).second, qPrintable(command.id));
            QVERIFY2(!command.displayTitle().isEmpty(), qPrintable(command.id));
            // Two commands on one key would both be dead: Qt drops ambiguous shortcuts.
            if (!command.shortcut().isEmpty())
                QVERIFY2(shortcuts.insert(command.shortcut()).second, qPrintable(command.shortcut()));
        }
        // The pages: the sidebar's two sections in order, on Ctrl+1 … 5 and Ctrl+Alt+1 … 7.
        QStringList pages;
        for (const MenuCommand& command : menuCommands()) {
            if (command.menu == MenuCommand::Menu::view && !command.isDivider())
                pages << command.route()->id() + QLatin1Char('=') + command.shortcut();
        }
        QCOMPARE(pages, (QStringList{"overview=Ctrl+1", "cleanup=Ctrl+2", "map=Ctrl+3", "largeFiles=Ctrl+4",
                                     "history=Ctrl+5", "aiModels=Ctrl+Alt+1", "projects=Ctrl+Alt+2",
                                     "duplicates=Ctrl+Alt+3", "apps=Ctrl+Alt+4", "docker=Ctrl+Alt+5",
                                     "systemData=Ctrl+Alt+6", "agents=Ctrl+Alt+7"}));
        QCOMPARE(Shell::instance()->shortcut("scanNow"), QStringLiteral("Ctrl+R"));
        QCOMPARE(Shell::instance()->shortcut("profile"), QStringLiteral("Ctrl+Shift+P"));
        QCOMPARE(Shell::instance()->shortcut("help"), QStringLiteral("F1"));
        QCOMPARE(Shell::instance()->shortcut("settings"), QStringLiteral("Ctrl+,"));
        QCOMPARE(Shell::instance()->routeOf("route.systemData"), QStringLiteral("systemData"));
        QCOMPARE(Shell::instance()->title("route.largeFiles"), QStringLiteral("Large Files"));
        // Only About, the update check and the platform's own items stay open during the splash.
        QStringList open;
        for (const MenuCommand& command : menuCommands()) {
            if (!command.isDivider() && !command.gated) open << command.id;
        }
        QCOMPARE(open, (QStringList{"settings", "closeWindow", "quit", "checkForUpdates", "about"}));
    }

    void argumentsThatSkipTheSplash_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("skips");
        QTest::addRow("none") << QStringList{} << false;
        QTest::addRow("route") << QStringList{"--route"} << true;
        QTest::addRow("route among others, a value after it")
            << QStringList{"-x", "--route", "cleanup"} << true;
        QTest::addRow("snapshots") << QStringList{"--snapshots"} << true;
        QTest::addRow("a value appended") << QStringList{"--route=cleanup"} << false;
        QTest::addRow("another case") << QStringList{"--Route", "--SNAPSHOTS"} << false;
        QTest::addRow("a prefix") << QStringList{"--rout", "--snapshot"} << false;
    }
    void argumentsThatSkipTheSplash() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, skips);
        std::vector<QByteArray> storage{QByteArrayLiteral("corvalen-app")};
        for (const QString& argument : arguments) storage.push_back(argument.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& argument : storage) argv.push_back(argument.data());
        QCOMPARE(Shell::skipsLaunch(static_cast<int>(argv.size()), argv.data()), skips);
    }

    void theBrandMarkDrawsItselfInTurn() {
        const BrandMarkLook start = BrandMarkLook::at(0);
        QCOMPARE(start, BrandMarkLook{});  // only the track
        const BrandMarkLook end = BrandMarkLook::at(1);
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(end.segmentTrim[i], 1.0);
            QCOMPARE(end.segmentOpacity[i], 1.0);
        }
        QCOMPARE(end.freed, 1.0);
        QCOMPARE(end.pulse, 1.0);
        // Segment i starts at 0.05 + 0.12 i and is complete 0.32 later.
        const BrandMarkLook at = BrandMarkLook::at(0.37);
        QCOMPARE(at.segmentTrim[0], 1.0);
        QVERIFY(qAbs(at.segmentTrim[1] - 0.625) < 1e-9);
        QVERIFY(qAbs(at.segmentTrim[2] - 0.25) < 1e-9);
        QCOMPARE(BrandMarkLook::at(0.16).segmentOpacity[1], 0.0);
        QCOMPARE(BrandMarkLook::at(0.18).segmentOpacity[1], 1.0);
        QCOMPARE(BrandMarkLook::at(0.45).freed, 0.0);
        QCOMPARE(BrandMarkLook::at(0.6).pulse, 0.0);
        QVERIFY(qAbs(BrandMarkLook::at(0.775).pulse - 0.5) < 1e-9);
        // Out of range and not-a-number are clamped.
        QCOMPARE(BrandMarkLook::at(-3), start);
        QCOMPARE(BrandMarkLook::at(7), end);
        QCOMPARE(BrandMarkLook::at(std::nan("")), start);
        // Under the splash's animation every part blends from 0 to 1 together.
        const BrandMarkLook half = BrandMarkLook::blend(start, end, 0.5);
        for (size_t i = 0; i < 3; ++i) QCOMPARE(half.segmentTrim[i], 0.5);
        QCOMPARE(half.freed, 0.5);
        QCOMPARE(half.pulse, 0.5);
    }

    void thePreviewReadsOnlyWhatItShows() {
        TempDir tmp;
        writeFile(tmp / "notes.txt", "first line\nsecond line\n");
        writeFile(tmp / "big.log", std::string(FilePreview::kTextLimit + 10, 'x'));
        writeFile(tmp / "archive.zip", "PK\x03\x04");
        makeDirs(tmp / "folder");
        using Kind = PreviewFacts::Kind;
        const PreviewFacts text = PreviewFacts::read(QString::fromStdString(tmp / "notes.txt"));
        QCOMPARE(text.kind, Kind::text);
        QCOMPARE(text.text, QStringLiteral("first line\nsecond line\n"));
        QVERIFY(!text.truncated);
        const PreviewFacts big = PreviewFacts::read(QString::fromStdString(tmp / "big.log"));
        QCOMPARE(big.kind, Kind::text);
        QCOMPARE(big.text.size(), FilePreview::kTextLimit);
        QVERIFY(big.truncated);
        const PreviewFacts other = PreviewFacts::read(QString::fromStdString(tmp / "archive.zip"));
        QCOMPARE(other.kind, Kind::other);
        QCOMPARE(other.size, 4);
        QVERIFY(other.text.isEmpty());
        QVERIFY(!other.kindName.isEmpty());
        QCOMPARE(PreviewFacts::read(QString::fromStdString(tmp / "folder")).kind, Kind::folder);
        QCOMPARE(PreviewFacts::read(QString::fromStdString(tmp / "gone.txt")).kind, Kind::missing);

        // The view's object reads off the GUI thread and reports once.
        FilePreview preview;
        QSignalSpy facts(&preview, &FilePreview::factsChanged);
        preview.setUrl(QUrl::fromLocalFile(QString::fromStdString(tmp / "archive.zip")));
        QVERIFY(preview.loading());
        QTRY_VERIFY(!preview.loading());
        QCOMPARE(preview.kind(), QStringLiteral("other"));
        QCOMPARE(preview.name(), QStringLiteral("archive.zip"));
        QCOMPARE(preview.sizeText(), QStringLiteral("4 B"));
        // Anything but a local file shows nothing.
        preview.setUrl(QUrl(QStringLiteral("https://example.com/a.png")));
        QCOMPARE(preview.kind(), QString());
        QVERIFY(!preview.loading());
    }
};

CORVALEN_APP_TEST(ShellTest)
#include "shell_test.moc"

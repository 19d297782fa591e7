// The window's shell without a window: the menu's command table, its shortcuts and mnemonics, the
// sidebar's arrow keys, the arguments that skip the splash, the footer's figures, the brand mark's look,
// and the preview's reading of a file.
#include <QKeySequence>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest/QtTest>

#include <cmath>
#include <map>
#include <set>

#include "fixtures/temp_dir.h"
#include "menu_commands.h"
#include "pages/sidebar_status.h"
#include "shell.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "views/brand_mark.h"
#include "views/file_preview.h"
#include "views/relative_date.h"
#include "views/undo_command.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace shell_test {

// Qt Test finds the private slots by name. A slot ending in _data fills a table, and the slot of
// the same name without that ending runs once for each row of it. The .moc include at the end of
// the file is needed because Q_OBJECT stands in a .cpp file.
class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    // The conversion can't go sign by sign. The Mac writes Option and Shift before Command, while
    // the expected text starts with Ctrl: "⇧⌘P" becomes "Ctrl+Shift+P".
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
        // An exception to the pattern: the whole shortcut is replaced by the Linux help key
        // instead of becoming "Ctrl+?".
        QTest::addRow("help") << "⌘?"
                              << "F1";
        QTest::addRow("undo") << "⌘Z"
                              << "Ctrl+Z";
        // An empty text stays empty, so a command without a shortcut doesn't end up with a stray
        // "Ctrl+".
        QTest::addRow("none") << ""
                              << "";
    }
    void macShortcutsBecomeLinuxOnes() {
        QFETCH(QString, mac);
        QFETCH(QString, linux);
        QCOMPARE(portableShortcut(mac), linux);
    }

    // Checks the table as a whole. The lists are compared in full and in order, so adding, moving
    // or renaming a command in the View or Edit menu means changing the expected list here as
    // well.
    void theCommandTable() {
        std::set<QString> ids;
        std::set<QString> shortcuts;
        for (const MenuCommand& command : menuCommands()) {
            if (command.isDivider()) continue;
            // insert() gives false in its second value when the id is already in the set, so a
            // repeated id stops the test and is printed.
            QVERIFY2(ids.insert(command.id).second, qPrintable(command.id));
            QVERIFY2(!command.displayTitle().isEmpty(), qPrintable(command.id));
            // Two commands on one key would both be dead: Qt drops ambiguous shortcuts.
            if (!command.shortcut().isEmpty())
                QVERIFY2(shortcuts.insert(command.shortcut()).second, qPrintable(command.shortcut()));
        }
        // The pages: the sidebar's two sections in order, on Ctrl+1 … 5 and Ctrl+Alt+1 … 7; then the toast.
        QStringList pages;
        // A command that leads to a page is listed under its route's id, another one under its
        // own. That is why "goToNotification", which has no route, can stand at the end of the
        // same list.
        for (const MenuCommand& command : menuCommands()) {
            if (command.menu == MenuCommand::Menu::view && !command.isDivider())
                pages << (command.route() ? command.route()->id() : command.id) + QLatin1Char('=') +
                             command.shortcut();
        }
        QCOMPARE(pages, (QStringList{"overview=Ctrl+1", "cleanup=Ctrl+2", "map=Ctrl+3", "largeFiles=Ctrl+4",
                                     "history=Ctrl+5", "aiModels=Ctrl+Alt+1", "projects=Ctrl+Alt+2",
                                     "duplicates=Ctrl+Alt+3", "apps=Ctrl+Alt+4", "docker=Ctrl+Alt+5",
                                     "systemData=Ctrl+Alt+6", "agents=Ctrl+Alt+7", "goToNotification=F6"}));
        QCOMPARE(Shell::instance()->shortcut("scanNow"), QStringLiteral("Ctrl+R"));
        QCOMPARE(Shell::instance()->shortcut("profile"), QStringLiteral("Ctrl+Shift+P"));
        QCOMPARE(Shell::instance()->shortcut("help"), QStringLiteral("F1"));
        QCOMPARE(Shell::instance()->shortcut("settings"), QStringLiteral("Ctrl+,"));
        // A page's command id is its route's id behind "route.", and routeOf() gives back the part
        // after it.
        QCOMPARE(Shell::instance()->routeOf("route.systemData"), QStringLiteral("systemData"));
        QCOMPARE(Shell::instance()->title("route.largeFiles"), QStringLiteral("Large Files"));
        // Only About, the update check and the platform's own items (the text field's editing among them)
        // stay open during the splash.
        QStringList open;
        // A new command left ungated turns up in this list and fails the comparison, so opening
        // one during the splash has to be a deliberate choice.
        for (const MenuCommand& command : menuCommands()) {
            if (!command.isDivider() && !command.gated) open << command.id;
        }
        QCOMPARE(open, (QStringList{"settings", "closeWindow", "quit", "cut", "copy", "paste", "selectAll",
                                    "checkForUpdates", "about"}));
        // The Edit menu: Undo, then the text field's editing commands and the page's Delete.
        QStringList edit;
        // Reads the menu in the form of variant maps. A divider is written as "-", and a command
        // without a shortcut leaves nothing after the equals sign, as in "delete=".
        for (const QVariant& item : Shell::instance()->menu(QStringLiteral("edit"))) {
            const QVariantMap map = item.toMap();
            edit << (map.value("divider").toBool()
                         ? QStringLiteral("-")
                         : map.value("id").toString() + QLatin1Char('=') + map.value("shortcut").toString());
        }
        QCOMPARE(edit, (QStringList{"undo=Ctrl+Z", "-", "cut=Ctrl+X", "copy=Ctrl+C", "paste=Ctrl+V",
                                    "delete=", "-", "selectAll=Ctrl+A"}));
        // Each menu's title has a mnemonic of its own.
        QStringList titles;
        for (const char* name : {"file", "edit", "view", "help"})
            titles << Shell::instance()->menuTitle(QString::fromLatin1(name));
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
        // An unknown menu name gives an empty title. QString() equals any empty string here, null
        // or not.
        QCOMPARE(Shell::instance()->menuTitle(QStringLiteral("window")), QString());
    }

    // Letters are handed out in list order, so an earlier title limits the later ones. The English
    // titles matter where a title offers no usable letter itself; the rows that pass an empty list
    // do without them.
    void mnemonics_data() {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("marked");
        // "Scan Now" takes S, so "Settings…", with no other word to start from, moves on to its
        // second letter, E.
        QTest::addRow("first letters of words, then any letter")
            << QStringList{"Scan Now", "Your Profile", "Settings…", "Close Window", "Quit Corvalen"}
            << QStringList{}
            << QStringList{"&Scan Now", "&Your Profile", "S&ettings…", "&Close Window", "&Quit Corvalen"};
        // U is taken by the first title. The search goes to the start of the next word, M, before
        // it tries the letters inside "Undo".
        QTest::addRow("a later word when the first is taken")
            << QStringList{"Undo", "Undo Move to Trash (3 items)"} << QStringList{}
            << QStringList{"&Undo", "Undo &Move to Trash (3 items)"};
        // "copy" takes C in lower case, which also blocks the capital C of "Cut", so U is next.
        QTest::addRow("case does not make a letter free")
            << QStringList{"copy", "Cut"} << QStringList{} << QStringList{"&copy", "C&ut"};
        // Qt reads a doubled ampersand as a literal one, so the title's own has to be doubled to
        // be shown and not to mark the space after it.
        QTest::addRow("an ampersand of the title shows")
            << QStringList{"Privacy & Security"} << QStringList{} << QStringList{"&Privacy && Security"};
        // The letter comes from the English title and is added in brackets as a capital.
        // "Settings…" gives E because "Scan Now" already holds S.
        QTest::addRow("no Latin letter: one of the English title, bracketed")
            << QStringList{"今すぐスキャン", "設定…"} << QStringList{"Scan Now", "Settings…"}
            << QStringList{"今すぐスキャン(&S)", "設定…(&E)"};
        // The Ö that starts "Ölçek" is passed over. The digit 2 starts a word and is therefore
        // taken before the plain letters inside the first word.
        QTest::addRow("digits and Latin words among other letters")
            << QStringList{"AI モデル", "Ölçek 2"} << QStringList{"AI Models", "Scale 2"}
            << QStringList{"&AI モデル", "Ölçek &2"};
        // The title and its English form offer just A, which is taken, so the next unused letter
        // of the alphabet is added in brackets.
        QTest::addRow("nothing free: the first letter left")
            << QStringList{"A", "A"} << QStringList{"A", "A"} << QStringList{"&A", "A(&B)"};
    }
    void mnemonics() {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, english);
        QFETCH(QStringList, marked);
        QCOMPARE(withMnemonics(titles, english), marked);
        for (qsizetype i = 0; i < titles.size(); ++i) {
            // Marking must be reversible, bracketed letters and doubled ampersands included:
            // "設定…(&E)" goes back to "設定…".
            QCOMPARE(withoutMnemonic(marked[i]), titles[i]);
            const QString letter = mnemonicLetter(marked[i]);
            QCOMPARE(letter.size(), 1);
            // Qt does its own reading of the marked text, so this checks that mnemonicLetter()
            // names the key Qt would really bind: "S&ettings…" gives E and Alt+E.
            QCOMPARE(QKeySequence::mnemonic(marked[i]), QKeySequence(QStringLiteral("Alt+") + letter));
            // As a menu bar's title shows it: that letter underlined, the rest as written.
            const QString markup = mnemonicMarkup(marked[i]);
            static const QRegularExpression underlined(QStringLiteral("<u>(.+)</u>"));
            // The underlined letter keeps the case of the title, while mnemonicLetter() gives a
            // capital, hence toUpper().
            QCOMPARE(underlined.match(markup).captured(1).toUpper(), letter);
            // Doubled ampersands are set aside as character 1 while the single ones are removed,
            // then come back as one: "&Privacy && Security" becomes "Privacy & Security". Without
            // the detour the removal would take them too. A bracketed letter stays, as in
            // "設定…(E)", so the result can't be compared with the plain title.
            QString written = marked[i];
            written.replace(QStringLiteral("&&"), QChar(1))
                .remove(QLatin1Char('&'))
                .replace(QChar(1), QLatin1Char('&'));
            QCOMPARE(QTextDocumentFragment::fromHtml(markup).toPlainText(), written);
        }
        // With nothing but a literal ampersand there is no mnemonic, and the S after it must not
        // be taken for one.
        QCOMPARE(mnemonicLetter(QStringLiteral("Privacy && Security")), QString());
    }

    // In every language, each item of a menu has a mnemonic of its own, and reads as its title.
    void everyMenuItemHasItsOwnMnemonic_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "zh_Hans", "ja", "tr"}) QTest::newRow(language) << language;
    }
    void everyMenuItemHasItsOwnMnemonic() {
        QFETCH(QString, language);
        // The tables have to live as long as the loop, because the titles are read in their
        // language. If none were loaded, the row would pass or fail on text of another language.
        LanguageTables tables(language);
        QVERIFY(!tables.loaded.isEmpty());
        // One set for each menu: File and Edit may share a letter, but two items of the same menu
        // may not.
        std::map<MenuCommand::Menu, std::set<int>> keys;
        for (const MenuCommand& command : menuCommands()) {
            if (command.isDivider()) continue;
            const QString text = mnemonicTitle(command.id, command.displayTitle());
            QCOMPARE(withoutMnemonic(text), command.displayTitle());
            const QKeySequence key = QKeySequence::mnemonic(text);
            // Checked before key[0] is read, since an empty sequence holds no combination to read.
            QVERIFY2(!key.isEmpty(), qPrintable(text));
            // toCombined() folds the key and its modifiers into one int, which gives the set
            // something it can order.
            QVERIFY2(keys[command.menu].insert(key[0].toCombined()).second, qPrintable(text));
        }
        // What's New is in the Help menu, beside the update check.
        QCOMPARE(mnemonicTitle(u"route.whatsNew", QStringLiteral("What's New")).isEmpty(), false);
        QCOMPARE(menuCommand(u"route.whatsNew")->menu, MenuCommand::Menu::help);
    }

    // The arrow keys in the sidebar: one row at a time through the three sections, held at both ends.
    void theSidebarsArrowSteps_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("to");
        QTest::addRow("down") << "overview" << 1 << "cleanup";
        // "history" is the last page of the first section and "aiModels" the first of Tools, so a
        // step crosses the border without stopping at a heading.
        QTest::addRow("into Tools") << "history" << 1 << "aiModels";
        QTest::addRow("into Support") << "agents" << 1 << "help";
        QTest::addRow("up out of Support") << "help" << -1 << "agents";
        QTest::addRow("held at the top") << "overview" << -1 << "overview";
        QTest::addRow("held at the bottom") << "whatsNew" << 1 << "whatsNew";
        // A step past the end is cut to the last row and doesn't wrap round, so a large step
        // serves as a jump to the end.
        QTest::addRow("to the end") << "cleanup" << 100 << "whatsNew";
        QTest::addRow("to the start") << "docker" << -100 << "overview";
        // "profile" isn't one of the rows the arrows walk through. From there a step down enters
        // at the first row and a step up at the last; an empty id going down also enters at the
        // first.
        QTest::addRow("from Your Profile, down") << "profile" << 1 << "overview";
        QTest::addRow("from Your Profile, up") << "profile" << -1 << "whatsNew";
        QTest::addRow("from nothing") << "" << 1 << "overview";
    }
    void theSidebarsArrowSteps() {
        QFETCH(QString, from);
        QFETCH(int, step);
        QFETCH(QString, to);
        QCOMPARE(Shell::instance()->sidebarStep(from, step), to);
    }

    // An argument counts when it is exactly "--route" or "--snapshots", wherever it stands. The
    // later rows hold near misses that must leave the splash in place: a value joined with "=",
    // another case, and a shortened name.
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
        // Rebuilds what main() receives, the program's name first. The vector owns the bytes, and
        // argv holds writable pointers into them, so it has to outlive the call.
        std::vector<QByteArray> storage{QByteArrayLiteral("corvalen-app")};
        for (const QString& argument : arguments) storage.push_back(argument.toUtf8());
        std::vector<char*> argv;
        // Taken by reference on purpose: a pointer from a copy would dangle as soon as the loop
        // moved on.
        for (QByteArray& argument : storage) argv.push_back(argument.data());
        QCOMPARE(Shell::skipsLaunch(static_cast<int>(argv.size()), argv.data()), skips);
    }

    // Both limits belong to the cooler side: a share of exactly 0.8 is still cool and exactly 0.9
    // still warm. With 1000 in total and 199 free the share is 801 / 1000 = 0.801, the first row
    // past a limit.
    void theDiskFillBar_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<double>("used");
        QTest::addColumn<QStringList>("colours");
        const QStringList cool{"teal", "blue"};
        const QStringList warm{"yellow", "orange"};
        const QStringList hot{"orange", "red"};
        QTest::addRow("all free") << qint64(1000) << qint64(1000) << 0.0 << cool;
        // A total of 0 must give 0 rather than a division by zero.
        QTest::addRow("no disk at all") << qint64(0) << qint64(0) << 0.0 << cool;
        QTest::addRow("exactly 0.8") << qint64(1000) << qint64(200) << 0.8 << cool;
        QTest::addRow("just above 0.8") << qint64(1000) << qint64(199) << 0.801 << warm;
        QTest::addRow("exactly 0.9") << qint64(1000) << qint64(100) << 0.9 << warm;
        QTest::addRow("just above 0.9") << qint64(1000) << qint64(99) << 0.901 << hot;
        QTest::addRow("full") << qint64(1000) << qint64(0) << 1.0 << hot;
        // Taken literally this would be (1000 - 5000) / 1000 = -4; the share is held at 0.
        QTest::addRow("more free than the disk holds") << qint64(1000) << qint64(5000) << 0.0 << cool;
    }
    void theDiskFillBar() {
        QFETCH(qint64, total);
        QFETCH(qint64, free);
        QFETCH(double, used);
        QFETCH(QStringList, colours);
        const double share = SidebarStatus::usedShare(total, free);
        // The share may differ by a rounding error, but the colours below are chosen from the
        // computed value. A formula that landed a hair above 0.9 would pass here and still fail
        // the row "exactly 0.9".
        QVERIFY2(qAbs(share - used) < 1e-12, qPrintable(QString::number(share)));
        QCOMPARE(SidebarStatus::fillColorsFor(share), colours);
    }
    void justAbove09OnTheBoundary() {
        // nextafter() gives the very next double above the limit, so the comparison can't have a
        // tolerance built into it.
        QCOMPARE(SidebarStatus::fillColorsFor(std::nextafter(0.9, 1.0)), (QStringList{"orange", "red"}));
        QCOMPARE(SidebarStatus::fillColorsFor(std::nextafter(0.8, 1.0)), (QStringList{"yellow", "orange"}));
    }

    void whenTheDiskWasScanned_data() {
        // Units are counted whole and not rounded: 2 × 3600 + 3599 is one second short of three
        // hours and still reads as 2 hours. In the same way 30 hours is one day, 8 days one week
        // and 65 days two months.
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::addRow("just now") << qint64(0) << "Scanned now";
        QTest::addRow("seconds") << qint64(30) << "Scanned 30 seconds ago";
        QTest::addRow("minutes") << qint64(5 * 60 + 10) << "Scanned 5 minutes ago";
        QTest::addRow("hours, counted whole") << qint64(2 * 3600 + 3599) << "Scanned 2 hours ago";
        QTest::addRow("one day") << qint64(30 * 3600) << "Scanned yesterday";
        QTest::addRow("days") << qint64(3 * 86400) << "Scanned 3 days ago";
        QTest::addRow("one week") << qint64(8 * 86400) << "Scanned last week";
        QTest::addRow("months") << qint64(65 * 86400) << "Scanned 2 months ago";
        // A scan time ahead of the clock is worded as the future instead of being cut to "now".
        QTest::addRow("a clock set back") << qint64(-120) << "Scanned in 2 minutes";
    }
    void whenTheDiskWasScanned() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        const double now = 1'800'000'000;
        // The present time and the locale are both passed in, so the result doesn't depend on the
        // clock or the language of the machine.
        QCOMPARE(
            SidebarStatus::scannedText(now - static_cast<double>(secondsAgo), now, QLocale(QLocale::English)),
            text);
    }

    // The language's words and plural forms; the C locale (LANG=C, C.UTF-8), which has none, writes
    // English ones.
    void relativeDatesInAnyLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::addRow("C, one second") << QLocale::c() << 1.0 << "1 second ago";
        QTest::addRow("C, seconds") << QLocale::c() << 30.0 << "30 seconds ago";
        QTest::addRow("C, one hour") << QLocale::c() << 3600.0 << "1 hour ago";
        QTest::addRow("C, yesterday") << QLocale::c() << 86'400.0 << "yesterday";
        QTest::addRow("English, one minute") << QLocale(QLocale::English) << 60.0 << "1 minute ago";
        QTest::addRow("German, yesterday") << QLocale(QLocale::German) << 86'400.0 << "gestern";
        QTest::addRow("German, hours") << QLocale(QLocale::German) << 7200.0 << "vor 2 Stunden";
        // The fraction is dropped before the plural is chosen: 1.9 becomes 1 and takes the
        // singular.
        QTest::addRow("fractions are whole seconds") << QLocale::c() << 1.9 << "1 second ago";
        QTest::addRow("not a number") << QLocale::c() << std::nan("") << "now";
        // The empty text marks a row without an exact wording; the test then checks just how the
        // result ends.
        QTest::addRow("far beyond any date") << QLocale::c() << 1e300 << "";
    }
    void relativeDatesInAnyLocale() {
        QFETCH(QLocale, locale);
        QFETCH(double, secondsAgo);
        QFETCH(QString, text);
        const double now = 1'800'000'000;
        const QString written = RelativeDate::text(now - secondsAgo, now, locale);
        if (text.isEmpty()) {
            // Some count of years; what matters is that it is written without overflowing.
            QVERIFY2(written.endsWith(QLatin1String("years ago")), qPrintable(written));
        } else {
            QCOMPARE(written, text);
        }
        // As dates, to the second.
        const QDateTime nowDate = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        // The guard keeps infinities, not-a-number and 1e300 away from the cast, which is
        // undefined for values a qint64 can't hold. For the other rows the cast drops the
        // fraction, so 1.9 becomes one second here too.
        if (std::isfinite(secondsAgo) && secondsAgo < 1e9)
            QCOMPARE(RelativeDate::text(nowDate.addSecs(-static_cast<qint64>(secondsAgo)), nowDate, locale),
                     text);
    }
    void aProcessInTheCLocaleWritesEnglish() {
        // A QLocale built without arguments copies the current default, which is kept here so that
        // it can be put back.
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        const double now = 1'800'000'000;
        const QString text = SidebarStatus::scannedText(now - 1, now);
        // Restored before the comparison: a failing QCOMPARE returns from the function at once,
        // and the C locale would then stay in force for the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("Scanned 1 second ago"));
    }

    // A count of 0 gives the bare word, without "(0 items)". The update title works alike: without
    // a version it offers the check, with one it names the release.
    void theUndoTitle() {
        QCOMPARE(UndoCommand::title(0), QStringLiteral("Undo"));
        QCOMPARE(UndoCommand::title(3), QStringLiteral("Undo Move to Trash (3 items)"));
        QCOMPARE(Shell::instance()->updateTitle(QString()), QStringLiteral("Check for Updates…"));
        QCOMPARE(Shell::instance()->updateTitle(QStringLiteral("2.1")),
                 QStringLiteral("Update to Corvalen 2.1…"));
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
        // Segment 0 runs from 0.05 to 0.37 and has just finished. Segment 1 began at 0.17, so it
        // stands at 0.20 / 0.32 = 0.625, and segment 2 began at 0.29, so it stands at 0.08 / 0.32
        // = 0.25.
        QCOMPARE(at.segmentTrim[0], 1.0);
        QVERIFY(qAbs(at.segmentTrim[1] - 0.625) < 1e-9);
        QVERIFY(qAbs(at.segmentTrim[2] - 0.25) < 1e-9);
        // Segment 1 starts at 0.17, between these two points. Its opacity jumps there from 0 to 1,
        // while its trim has barely begun at 0.18: 0.01 / 0.32 is about 0.03.
        QCOMPARE(BrandMarkLook::at(0.16).segmentOpacity[1], 0.0);
        QCOMPARE(BrandMarkLook::at(0.18).segmentOpacity[1], 1.0);
        // The third segment is drawn from 0.29 to 0.61, so it is still under way at 0.45 and at
        // 0.6, where freed and pulse have yet to begin.
        QCOMPARE(BrandMarkLook::at(0.45).freed, 0.0);
        QCOMPARE(BrandMarkLook::at(0.6).pulse, 0.0);
        QVERIFY(qAbs(BrandMarkLook::at(0.775).pulse - 0.5) < 1e-9);
        // Out of range and not-a-number are clamped.
        QCOMPARE(BrandMarkLook::at(-3), start);
        QCOMPARE(BrandMarkLook::at(7), end);
        QCOMPARE(BrandMarkLook::at(std::nan("")), start);
        // Under the splash's animation every part blends from 0 to 1 together.
        const BrandMarkLook half = BrandMarkLook::blend(start, end, 0.5);
        // This differs from at(0.5), where segment 0 would already be complete: blend() mixes the
        // two finished looks and ignores the staggered starts.
        for (size_t i = 0; i < 3; ++i) QCOMPARE(half.segmentTrim[i], 0.5);
        QCOMPARE(half.freed, 0.5);
        QCOMPARE(half.pulse, 0.5);
    }

    void thePreviewReadsOnlyWhatItShows() {
        TempDir tmp;
        writeFile(tmp / "notes.txt", "first line\nsecond line\n");
        // Ten bytes over the limit, each a one-byte character, so the cut text must be exactly
        // kTextLimit long.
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
        // The four bytes written above. The size is known although the text stays empty, because a
        // file of this kind isn't shown as text.
        QCOMPARE(other.size, 4);
        QVERIFY(other.text.isEmpty());
        QVERIFY(!other.kindName.isEmpty());
        QCOMPARE(PreviewFacts::read(QString::fromStdString(tmp / "folder")).kind, Kind::folder);
        // Nothing was written under this name; a file that is gone has a kind of its own and isn't
        // reported as "other".
        QCOMPARE(PreviewFacts::read(QString::fromStdString(tmp / "gone.txt")).kind, Kind::missing);

        // The view's object reads off the GUI thread and reports once.
        FilePreview preview;
        QSignalSpy facts(&preview, &FilePreview::factsChanged);
        preview.setUrl(QUrl::fromLocalFile(QString::fromStdString(tmp / "archive.zip")));
        // The result can't have been taken in yet, because this thread hasn't returned to its
        // event loop since setUrl(). QTRY_VERIFY then runs the loop until the read has been
        // reported.
        QVERIFY(preview.loading());
        QTRY_VERIFY(!preview.loading());
        QCOMPARE(preview.kind(), QStringLiteral("other"));
        QCOMPARE(preview.name(), QStringLiteral("archive.zip"));
        QCOMPARE(preview.sizeText(), QStringLiteral("4 B"));
        // Anything but a local file shows nothing.
        preview.setUrl(QUrl(QStringLiteral("https://example.com/a.png")));
        // Checked without waiting: the earlier file's facts must be cleared at once, and no read
        // may be started for an address that isn't a local file.
        QCOMPARE(preview.kind(), QString());
        QVERIFY(!preview.loading());
    }
};

CORVALEN_APP_TEST(ShellTest)
}  // namespace shell_test

#include "shell_test.moc"

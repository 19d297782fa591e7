// The Help page's rules without a window: our Markdown as rich text, the sidebar for a search, the chosen
// topic kept among the results, the developer switch and the welcome hint, commands cut to two lines,
// links that may open, and the Copy feedback of a command row.
#include <QAbstractItemModelTester>
#include <QtTest/QtTest>

#include "app_model.h"
#include "help/help_topic.h"
#include "pages/command_box_state.h"
#include "pages/help_page.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/preferences.h"
#include "views/inline_markdown.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace help_page_test {

// Header rows are skipped, so the result can be compared directly with the ids of
// HelpTopic::all(), and its first entry is the first topic shown, not the header above it.
QStringList topicIds(const HelpSidebarModel& sidebar) {
    QStringList ids;
    for (const HelpSidebarModel::Row& row : sidebar.rows())
        if (!row.header) ids << row.id;
    return ids;
}

// The counterpart of topicIds: titles of the header rows only, in row order. A section listed
// twice would appear twice here, so comparing with a plain list also checks that each comes once.
QStringList headers(const HelpSidebarModel& sidebar) {
    QStringList titles;
    for (const HelpSidebarModel::Row& row : sidebar.rows())
        if (row.header) titles << row.title;
    return titles;
}

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name, which then runs once per row. The class has no members: each test builds the pages,
// models and fixtures it needs.
class HelpPageTest : public QObject {
    Q_OBJECT

  private slots:
    void markdownAsRichText_data() {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("plain");
        // The name goes through "%s" so that a percent sign in it could not be read as a format.
        const auto row = [](const char* name, const char* markdown, const char* html, const char* plain) {
            QTest::addRow("%s", name)
                << QString::fromUtf8(markdown) << QString::fromUtf8(html) << QString::fromUtf8(plain);
        };
        row("bold", "**b**", "<b>b</b>", "b");
        row("bold with underscores", "__b__", "<b>b</b>", "b");
        row("emphasis", "*i*", "<i>i</i>", "i");
        row("emphasis with underscores", "_i_", "<i>i</i>", "i");
        row("code", "`c`", "<code>c</code>", "c");
        // Inside a code span the asterisks are plain text, but HTML escaping still applies: <y>
        // becomes &lt;y&gt; in the rich text and stays <y> in the plain text.
        row("code keeps its marks", "`**x** <y>`", "<code>**x** &lt;y&gt;</code>", "**x** <y>");
        row("link", "[t](https://x)", "<a href=\"https://x\">t</a>", "t");
        // The label is parsed for marks of its own, and the & of the address is escaped because it
        // stands in an attribute.
        row("link with marks", "[**t**](http://example.org/a?b=1&c=2)",
            "<a href=\"http://example.org/a?b=1&amp;c=2\"><b>t</b></a>", "t");
        // Neither address is http or https, so both are dropped and only the labels remain, in the
        // rich text as in the plain.
        row("a link that may not open is its text", "[run](file:///bin/sh) [x](javascript:alert)", "run x",
            "run x");
        row("strikethrough", "~~s~~", "<s>s</s>", "s");
        // Only a pair of tildes strikes out; a single one must survive, or home paths in the help
        // texts would lose their start.
        row("one tilde is a tilde", "~/.cache and ~/Downloads", "~/.cache and ~/Downloads",
            "~/.cache and ~/Downloads");
        row("a line break", "a\nb", "a<br/>b", "a\nb");
        // Rich text collapses runs of spaces, so the first stays an ordinary space and each
        // further one becomes &nbsp;: three spaces give one space and two &nbsp;.
        row("runs of spaces", "a  b   c", "a &nbsp;b &nbsp;&nbsp;c", "a  b   c");
        row("a leading space", " a", "&nbsp;a", " a");
        // toHtml knows inline marks only. List markers are read by blocksToHtml, tested further
        // down.
        row("a list marker stays", "- x", "- x", "- x");
        row("a heading mark stays", "# x", "# x", "# x");
        row("html escaped", "<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;",
            "<script>alert('x')</script>");
        row("an unterminated bold", "a **b", "a **b", "a **b");
        // An asterisk with spaces on both sides opens nothing, so a multiplication stays as typed.
        row("an unterminated emphasis", "2 * 3", "2 * 3", "2 * 3");
        // Underscores between letters are part of the word. The real emphasis in the same row
        // shows that the place of the mark decides, not the presence of other underscores.
        row("snake_case is a word", "my_file_name and _i_", "my_file_name and <i>i</i>",
            "my_file_name and i");
        row("bold and emphasis nested", "***a***", "<b><i>a</i></b>", "a");
        // The C++ literal doubles each backslash: the Markdown is \*\*no\*\* \[x\](y). Both
        // outputs lose the backslashes and keep the marks as text.
        row("escapes", "\\*\\*no\\*\\* \\[x\\](y)", "**no** [x](y)", "**no** [x](y)");
        row("an unclosed link", "[t](https://x", "[t](https://x", "[t](https://x");
        row("quotes", "\"q\" & 'a'", "&quot;q&quot; &amp; &#39;a&#39;", "\"q\" & 'a'");
        row("nothing", "", "", "");
    }
    void markdownAsRichText() {
        QFETCH(QString, markdown);
        QFETCH(QString, html);
        QFETCH(QString, plain);
        QCOMPARE(InlineMarkdown::toHtml(markdown), html);
        QCOMPARE(InlineMarkdown::toPlain(markdown), plain);
    }

    void linksTakeTheirColourAndCaptionsTheirLists() {
        // The colour goes on a span inside the anchor; without the option, as in the table above,
        // the anchor holds the bare label.
        InlineMarkdown::Options coloured;
        coloured.linkColor = QStringLiteral("#0a84ff");
        QCOMPARE(InlineMarkdown::toHtml(u"[t](https://x)", coloured),
                 QStringLiteral("<a href=\"https://x\"><span style=\"color:#0a84ff\">t</span></a>"));
        // A caption is read with block syntax: paragraphs and lists.
        QCOMPARE(
            InlineMarkdown::blocksToHtml(u"Clears:\n- the **npm** cache\n- `~/.cache/pip`\n\nThen rescan."),
            QStringLiteral("<p>Clears:</p><ul><li>the <b>npm</b> cache</li><li><code>~/.cache/pip</code></li>"
                           "</ul><p>Then rescan.</p>"));
        QCOMPARE(InlineMarkdown::blocksToHtml(u"1. one\n2. two"),
                 QStringLiteral("<ol><li>one</li><li>two</li></ol>"));
        // Within a paragraph a single line break is just a space here, while toHtml turns the same
        // input into a<br/>b.
        QCOMPARE(InlineMarkdown::blocksToHtml(u"a\nb"), QStringLiteral("<p>a b</p>"));
    }

    void onlyWebAddressesOpen_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << QStringLiteral("https://example.org/help") << true;
        QTest::newRow("http") << QStringLiteral("http://example.org") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("a custom scheme") << QStringLiteral("corvalen://scan") << false;
        // The scheme is right but the host is empty, so checking the scheme alone would not be
        // enough.
        QTest::newRow("no host") << QStringLiteral("https:///x") << false;
        QTest::newRow("relative") << QStringLiteral("topics/faq") << false;
    }
    void onlyWebAddressesOpen() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QCOMPARE(InlineMarkdown::opensInBrowser(address), opens);

        // A fresh fixture for each row, so the count of opened addresses starts at zero. Comparing
        // it with 0 or 1 shows that a refused link never reaches the desktop, whatever openLink
        // returns.
        PageFixture f;
        QVERIFY(f.openModel());
        HelpPage page;
        page.setModel(f.model.get());
        QCOMPARE(page.openLink(address), opens);
        QCOMPARE(f.desktop->opened.size(), size_t(opens ? 1 : 0));
    }

    void sidebarGroupsTheTopicsASearchFinds() {
        HelpSidebarModel sidebar;
        // The tester stays attached to the end of the test, so the model's signals and indexes are
        // also checked during each setQuery below, and a breach fails the test.
        QAbstractItemModelTester tester(&sidebar, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Everything: each section once, in order, with its topics in table order.
        QCOMPARE(headers(sidebar),
                 (QStringList{QStringLiteral("Getting started"), QStringLiteral("Using Corvalen"),
                              QStringLiteral("Tools"), QStringLiteral("Safety & privacy"),
                              QStringLiteral("For developers"), QStringLiteral("Troubleshooting")}));
        QStringList all;
        for (const HelpTopic& topic : HelpTopic::all()) all << topic.id;
        QCOMPARE(topicIds(sidebar), all);
        // Row 0 is the header of the first section, so the first topic is at row 1. An id that is
        // not listed gives -1.
        QCOMPARE(sidebar.rowOf(QStringLiteral("welcome")), 1);
        QCOMPARE(sidebar.rowOf(QStringLiteral("nothing")), -1);

        // A word of a few topics leaves out the sections without one, headers included.
        sidebar.setQuery(QStringLiteral("  DOCKER\t"));
        // The query was typed in capitals with spaces and a tab around it: finding "docker" shows
        // that case and outer white space do not count.
        const QStringList found = topicIds(sidebar);
        QVERIFY(found.contains(QStringLiteral("docker")));
        QVERIFY(found.size() < all.size());
        for (const HelpSidebarModel::Row& row : sidebar.rows()) {
            if (!row.header) continue;
            // Every header is followed by a topic of its section.
            const auto at = std::find_if(sidebar.rows().begin(), sidebar.rows().end(),
                                         [&](const HelpSidebarModel::Row& r) { return &r == &row; });
            // The row is looked up by address, so `at` is the header itself. The test against
            // end() must come first, as it keeps a header in the last row from being read past.
            QVERIFY(at + 1 != sidebar.rows().end() && !(at + 1)->header);
        }
        // Up and Down step through the rows found, and stop at the ends.
        QCOMPARE(sidebar.neighbour(found.first(), -1), found.first());
        QCOMPARE(sidebar.neighbour(found.last(), 1), found.last());
        // With a single topic found there is no second one to step to.
        if (found.size() > 1) QCOMPARE(sidebar.neighbour(found.first(), 1), found.at(1));
        // A topic the search has hidden has no place to step from, so Down goes to the first one
        // found.
        QCOMPARE(sidebar.neighbour(QStringLiteral("not-listed"), 1), found.first());

        sidebar.setQuery(QStringLiteral("zzqqxx"));
        QCOMPARE(sidebar.rowCount(), 0);
        // With no rows at all the id comes back unchanged, so a key press cannot clear the chosen
        // topic.
        QCOMPARE(sidebar.neighbour(QStringLiteral("welcome"), 1), QStringLiteral("welcome"));
    }

    void searchKeepsTheChosenTopicAmongTheResults() {
        PageFixture f;
        QVERIFY(f.openModel());
        HelpPage page;
        page.setModel(f.model.get());
        QCOMPARE(page.topicId(), QStringLiteral("welcome"));
        QVERIFY(page.noMatchText().isEmpty());

        // "welcome" names Docker too: it stays, though other topics match.
        page.setSearch(QStringLiteral("docker"));
        QCOMPARE(f.model->helpTopic(), QStringLiteral("welcome"));
        // A word "welcome" lacks: the first topic that has it.
        page.setSearch(QStringLiteral("reflink"));
        const QStringList found = topicIds(*page.sidebar());
        QVERIFY(!found.isEmpty());
        // The premise of the next checks: if "welcome" had the word, it would rightly stay chosen
        // and the move to the first result would not be tested.
        QVERIFY(!found.contains(QStringLiteral("welcome")));
        QCOMPARE(f.model->helpTopic(), found.first());
        QCOMPARE(page.topicId(), found.first());

        // Nothing found: the article stays, and the sidebar says what was typed, spaces and all.
        page.setSearch(QStringLiteral("  zzqqxx "));
        QCOMPARE(f.model->helpTopic(), found.first());
        QCOMPARE(page.noMatchText(), QStringLiteral("No topics match “  zzqqxx ”"));

        // An id no topic has shows the first topic; the model keeps the id.
        page.setSearch(QString());
        f.model->setHelpTopic(QStringLiteral("no-such-topic"));
        QCOMPARE(page.topicId(), QStringLiteral("welcome"));
        QCOMPARE(page.topic().value(QStringLiteral("title")).toString(), HelpTopic::all().front().title);
        QCOMPARE(f.model->helpTopic(), QStringLiteral("no-such-topic"));
        // Choosing nothing changes nothing; choosing a row shows it.
        page.choose(QString());
        QCOMPARE(f.model->helpTopic(), QStringLiteral("no-such-topic"));
        page.choose(QStringLiteral("faq"));
        QCOMPARE(page.topicId(), QStringLiteral("faq"));
        // The previous topic follows the order of the topics, not the order in which they were
        // visited: "welcome" was shown just before.
        QCOMPARE(page.topic().value(QStringLiteral("previousId")).toString(), QStringLiteral("cli"));
    }

    void developerSwitchAndTheWelcomeHint() {
        PageFixture f;
        QVERIFY(f.openModel());
        {
            // This page lives only in the inner block, so the one made after it can learn of the
            // switch from the stored preference alone.
            HelpPage page;
            page.setModel(f.model.get());
            QVERIFY(!page.developerDetails());
            // Welcome with the switch off: the hint, no notes.
            QVERIFY(page.showsDeveloperHint());
            QVERIFY(!page.showsDeveloperNotes());
            // A topic for developers shows its notes whatever the switch says.
            page.choose(QStringLiteral("dev-clutter"));
            QVERIFY(page.showsDeveloperNotes());
            page.choose(QStringLiteral("first-scan"));
            QVERIFY(!page.showsDeveloperNotes());
            // Every block is handed to the article; it hides the notes it does not show.
            bool hasNote = false;
            // The topic is "first-scan" with its notes hidden, so a developer block found here
            // shows that blocks() is not filtered by the switch.
            for (const QVariant& block : page.blocks())
                hasNote =
                    hasNote || block.toMap().value(QStringLiteral("kind")) == QStringLiteral("developer");
            QVERIFY(hasNote);

            // The spy is made after the topic changes above, so it counts only what the switch
            // itself emits.
            QSignalSpy notes(&page, &HelpPage::notesChanged);
            page.setDeveloperDetails(true);
            QCOMPARE(notes.count(), 1);
            QVERIFY(page.showsDeveloperNotes());
            page.choose(QStringLiteral("welcome"));
            // The hint needs both the welcome topic and the switch off; here only the topic still
            // fits.
            QVERIFY(!page.showsDeveloperHint());
        }
        // Stored: the next page starts with it on.
        QTRY_COMPARE(Preferences().boolean(QString::fromLatin1(HelpPage::kDeveloperDetailsKey)),
                     std::optional<bool>(true));
        // Made only once the stored value reads true, and given no model: the switch does not
        // depend on setModel.
        HelpPage again;
        QVERIFY(again.developerDetails());
    }

    void commandsAreCutInTheMiddle_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << QStringLiteral("npm cache clean --force") << 40
                              << QStringLiteral("npm cache clean --force");
        QTest::newRow("exactly") << QStringLiteral("abcdef") << 6 << QStringLiteral("abcdef");
        // The ellipsis takes one of the 7 characters and the other 6 are shared equally: "abc" and
        // "hij".
        QTest::newRow("cut") << QStringLiteral("abcdefghij") << 7 << QStringLiteral("abc…hij");
        // Of the 5 characters left beside the ellipsis the start gets the odd one: 3 and 2.
        QTest::newRow("cut even") << QStringLiteral("abcdefghij") << 6 << QStringLiteral("abc…ij");
        // Too little room for a useful cut gives the whole command back rather than a stump.
        QTest::newRow("no room") << QStringLiteral("abcdefghij") << 2 << QStringLiteral("abcdefghij");
        // The emoji is two UTF-16 units, and a start of 3 units would end between them. The half
        // is dropped, leaving "ab", so the result is 5 units long instead of 6.
        QTest::newRow("a pair at the cut")
            << QStringLiteral("ab\U0001F600cdefgh") << 6 << QStringLiteral("ab…gh");
    }
    void commandsAreCutInTheMiddle() {
        QFETCH(QString, command);
        QFETCH(int, characters);
        QFETCH(QString, shown);
        HelpPage page;
        QCOMPARE(page.shortCommand(command, characters), shown);
    }

    void copyFeedbackEndsWithTheFirstPress() {
        PageFixture f;
        QVERIFY(f.openModel());
        // A clock of our own: each press's return is due 1.4 s after it; time moves by hand.
        struct Due {
            int at;
            std::function<void()> done;
        };
        // The clock and the list are declared before the row, because the wait function given to
        // the row refers to both and they must outlive it.
        int now = 0;
        std::vector<Due> due;
        CommandBoxState row;
        row.setWait([&](int ms, QObject*, std::function<void()> done) {
            due.push_back({now + ms, std::move(done)});
        });
        row.setModel(f.model.get());
        const QString command = QStringLiteral("du -sh ~/.cache/* | sort -h");
        row.setCommand(command);
        const auto advance = [&](int to) {
            now = to;
            // Each callback is emptied before it is called, so it runs once even though its entry
            // stays in the list and later calls of advance pass over it again.
            for (Due& d : due)
                if (d.done && d.at <= now) std::exchange(d.done, nullptr)();
        };
        // Pressed at 0, so its return is due at 1400; the second press, at 1000, is due at 2400.
        row.copy();
        advance(1000);
        QCOMPARE(row.label(), QStringLiteral("Copied"));
        row.copy();
        QCOMPARE(f.clipboard->text, std::optional<QString>(command));
        // One millisecond before the first return: the second press has not ended the feedback
        // early.
        advance(1399);
        QCOMPARE(row.label(), QStringLiteral("Copied"));
        // 0.4 s after the second press: back to Copy, and the second return changes nothing more.
        advance(1400);
        QCOMPARE(row.label(), QStringLiteral("Copy"));
        QCOMPARE(row.symbol(), QStringLiteral("doc.on.doc"));
        advance(2400);
        QVERIFY(!row.copied());
    }
};

CORVALEN_APP_TEST(HelpPageTest)
}  // namespace help_page_test

#include "help_page_test.moc"

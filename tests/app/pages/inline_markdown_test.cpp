// The release notes' inline Markdown as HTML: bold, code spans and escapes, and nothing of a note ever
// becoming markup of its own (tags, links, autolinks, images).
#include <QtTest/QtTest>

#include "support/app_test.h"
#include "views/inline_markdown.h"

using namespace corvalen;

namespace inline_markdown_test {

// Runs short Markdown strings through InlineMarkdown and compares the whole result, once as HTML
// and once as plain text. Each test body has a _data partner that fills a table; Qt Test calls the
// partner first and then the body once for each row. Both bodies pass boldAndCode(), so they check
// one subset of Markdown through two outputs. The inputs are C++ literals, so every backslash in
// the Markdown is written twice.
class InlineMarkdownTest : public QObject {
    Q_OBJECT

  private slots:
    void convertsTheNotesSubset_data() {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("html");
        // addRow takes a printf format, so the name goes in through "%s" and a percent sign in it
        // would do no harm. The texts are decoded as UTF-8.
        const auto row = [](const char* name, const char* markdown, const char* html) {
            QTest::addRow("%s", name) << QString::fromUtf8(markdown) << QString::fromUtf8(html);
        };
        row("bold", "**Faster** scans", "<b>Faster</b> scans");
        row("two bold runs", "**a** and **b**", "<b>a</b> and <b>b</b>");
        // The second pair of marks follows a space and precedes a letter, so it opens another bold
        // run instead of closing the first.
        row("nested bold", "**a **b** c**", "<b>a <b>b</b> c</b>");
        row("an unclosed bold", "**a", "**a");
        row("bold around space only", "a ** b ** c", "a ** b ** c");
        row("an empty bold", "****", "****");
        row("escapes", "\\*not\\* \\_em\\_ \\\\ \\` \\a", "*not* _em_ \\ ` \\a");
        row("escaped bold marks", "\\*\\*no\\*\\*", "**no**");
        row("a lone backslash", "end\\", "end\\");
        row("code", "`snake_case` and `a*b`", "<code>snake_case</code> and <code>a*b</code>");
        row("code keeps marks and backslashes", "`**x** \\*`", "<code>**x** \\*</code>");
        // Two backticks are closed only by two, so the single one between them is content.
        row("code of double backticks", "``a ` b``", "<code>a ` b</code>");
        // One space goes from each end, which is how a span can begin and end with a backtick.
        row("code trimmed of one space", "`` `x` ``", "<code>`x`</code>");
        // The backtick without a partner stays as text, and what follows it is still parsed.
        row("an unclosed code span", "`open **b**", "`open <b>b</b>");
        row("bold with code", "**use `du`**", "<b>use <code>du</code></b>");
        row("less-than", "a < b > c & d", "a &lt; b &gt; c &amp; d");
        row("quotes", "\"q\" 'a'", "&quot;q&quot; &#39;a&#39;");
        // The ampersand itself is escaped, so &lt; in a note is shown as those four characters and
        // not as a less-than sign.
        row("an entity stays visible", "&lt;b&gt; &amp;", "&amp;lt;b&amp;gt; &amp;amp;");
        row("a link shown literally", "see [the notes](https://example.org)",
            "see [the notes](https://example.org)");
        row("an autolink shown literally", "<https://example.org>", "&lt;https://example.org&gt;");
        row("an image shown literally", "![x](https://example.org/x.png)", "![x](https://example.org/x.png)");
        row("an img tag escaped", "<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;");
        row("a tag inside code escaped", "`<a href=\"x\">`", "<code>&lt;a href=&quot;x&quot;&gt;</code>");
        row("unicode", "caf\u00e9 \u2014 **\u00fc**", "caf\u00e9 \u2014 <b>\u00fc</b>");
        row("nothing", "", "");
    }
    void convertsTheNotesSubset() {
        QFETCH(QString, markdown);
        QFETCH(QString, html);
        QCOMPARE(InlineMarkdown::toHtml(markdown, InlineMarkdown::boldAndCode()), html);
    }

    // What assistive technology reads: the words without marks or markup.
    void readsAsPlainText_data() {
        QTest::addColumn<QString>("markdown");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, const char* markdown, const char* text) {
            QTest::addRow("%s", name) << QString::fromUtf8(markdown) << QString::fromUtf8(text);
        };
        row("bold and code", "**Faster** `du_x` runs", "Faster du_x runs");
        row("an unclosed bold", "**a", "**a");
        row("escapes", "\\*not\\* a\\_b", "*not* a_b");
        // Plain text is not HTML, so <, & and the tag come through unescaped here, unlike in the
        // table above.
        row("markup stays text", "a < b & <img src=x> [l](u)", "a < b & <img src=x> [l](u)");
        row("nothing", "", "");
    }
    void readsAsPlainText() {
        QFETCH(QString, markdown);
        QFETCH(QString, text);
        QCOMPARE(InlineMarkdown::toPlain(markdown, InlineMarkdown::boldAndCode()), text);
    }
};

CORVALEN_APP_TEST(InlineMarkdownTest)
}  // namespace inline_markdown_test

#include "inline_markdown_test.moc"

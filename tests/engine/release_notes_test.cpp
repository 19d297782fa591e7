#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "fixtures/temp_dir.h"
#include "support/release_notes.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

struct VersionCase {
    const char* version;
    std::optional<std::array<int64_t, 3>> expected;
};

const VersionCase kVersions[] = {
    {"1.2.3", std::array<int64_t, 3>{1, 2, 3}},
    {"01.002.3", std::array<int64_t, 3>{1, 2, 3}},
    {"+1.2.3", std::array<int64_t, 3>{1, 2, 3}},
    {"1..2.3", std::array<int64_t, 3>{1, 2, 3}},
    {".1.2.3.", std::array<int64_t, 3>{1, 2, 3}},
    {"1.2.-0", std::array<int64_t, 3>{1, 2, 0}},
    {"0.0.9223372036854775807", std::array<int64_t, 3>{0, 0, 9223372036854775807}},
    {"1.2", std::nullopt},
    {"1.2.3.4", std::nullopt},
    {"1.2.x", std::nullopt},
    {"1.2.-1", std::nullopt},
    {"1.2. 3", std::nullopt},
    {"1.2.3 ", std::nullopt},
    {"1.2.+", std::nullopt},
    {"1.2.0x1", std::nullopt},
    {"1.2.9223372036854775808", std::nullopt},
    {"1.2.-9223372036854775808", std::nullopt},
    {"1.2.99999999999999999999", std::nullopt},
    {"", std::nullopt},
    {"...", std::nullopt},
};

TEST(ReleaseNotes, VersionComponents) {
    for (const VersionCase& c : kVersions)
        EXPECT_EQ(ReleaseNotes::components(c.version), c.expected) << c.version;
}

TEST(ReleaseNotes, VersionOrder) {
    struct Case {
        const char* a;
        const char* b;
        bool newer;
    };
    const Case cases[] = {
        {"2.0.0", "1.9.9", true},  {"1.9.9", "2.0.0", false},  {"1.10.0", "1.9.2", true},
        {"1.2.3", "1.2.3", false}, {"1.2.3", "01.2.3", false}, {"1.2.4", "1.2.3", true},
        {"1.2", "1.2.3", false},   {"1.2.3", "1.2", true},     {"1.2", "1.3", false},
        {"0.0.0", "", true},       {"", "0.0.0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ReleaseNotes::isNewer(c.a, c.b), c.newer) << c.a << " vs " << c.b;
}

TEST(ReleaseNotes, FragmentToMarkdown) {
    struct Case {
        const char* fragment;
        const char* markdown;
    };
    const Case cases[] = {
        // Bold, a decoded ampersand, code with its underscore untouched, the same word escaped outside.
        {"<strong>Faster</strong> scans &amp; <code>snake_case</code> or snake_case",
         "**Faster** scans & `snake_case` or snake\\_case"},
        {"<B>a</b> <STRONG>b</Strong> *star*", "**a** **b** \\*star\\*"},
        // Other tags vanish without leaving a space; a tag with attributes is another tag.
        {"one<br>two", "onetwo"},
        {"an <em>emphasised</em> word", "an emphasised word"},
        {"<b class=\"x\">a</b>", "a**"},
        {"<a href=\"https://example.org\">site</a>", "site"},
        // A "<" that no ">" follows stays, with all after it.
        {"a < b_c", "a < b\\_c"},
        {"ends with <", "ends with <"},
        // An unclosed code tag keeps escaping off to the end.
        {"<code>a_b *c", "`a_b *c"},
        {"<code>x</code> *y*", "`x` \\*y\\*"},
        // The entity table, in its order: an escaped entity stays that entity; others are left as written.
        {"&amp;lt;", "&lt;"},
        {"&LT; &#60; &#x3C; &#39; &apos;", "&LT; &#60; &#x3C; ' '"},
        {"&quot;q&quot; &mdash; &ndash; &lsquo;s&rsquo; &ldquo;d&rdquo; &lt;tag&gt;",
         "\"q\" \u2014 \u2013 \u2018s\u2019 \u201Cd\u201D <tag>"},
        {"&lt;b&gt;not bold&lt;/b&gt;", "<b>not bold</b>"},
        // White space of every kind collapses; an element of white space alone is empty.
        {"  a \t\n\r b  ", "a b"},
        {"a&nbsp;&nbsp;b\u00A0\u2003c\u2028d", "a b c d"},
        {" \n\t ", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReleaseNotes::markdown(c.fragment), c.markdown) << c.fragment;
}

TEST(ReleaseNotes, ElementsAreFoundWithoutAttributes) {
    using Found = std::vector<std::string_view>;
    EXPECT_EQ(ReleaseNotes::elements("<p class=\"lead\">a</p><P>b</p>", "p"), Found{"b"});
    // A nested element ends at the first closing tag; one without a closing tag is not found.
    EXPECT_EQ(ReleaseNotes::elements("<li>a<li>b</li></li><li>c", "li"), Found{"a<li>b"});
    EXPECT_EQ(ReleaseNotes::elements("<pre>x</pre><p>\nline\n</p>", "p"), Found{"\nline\n"});
    EXPECT_EQ(ReleaseNotes::elements("<h2>only opened", "h2"), Found{});
}

TEST(ReleaseNotes, ParsesOneFile) {
    const ReleaseNote note = ReleaseNotes::parse(
        "<html><body>\n"
        "<h2>The <code>du</code> fix, <b>faster</b> &amp; \\*snake_case*</h2><h2>second</h2>\n"
        "<p class=\"skipped\">not the intro</p>\n"
        "<ul>\n  <li>First <p>inner</p> item</li>\n  <li><code>a_b</code> and *c*</li>\n  <li>  "
        "</li>\n</ul>\n"
        "<p>later</p>\n"
        "</body></html>",
        "1.4.0");
    const ReleaseNote expected{
        "1.4.0",
        "The du fix, faster & \\*snake_case*",
        "inner",
        {"First inner item", "`a_b` and \\*c\\*", ""},
    };
    EXPECT_EQ(note, expected);

    // Nothing of the three elements: the product's headline, no intro, no items.
    EXPECT_EQ(ReleaseNotes::parse("<div>just <em>text</em></div>", "2.0.0"),
              (ReleaseNote{"2.0.0", "Corvalen 2.0.0", std::nullopt, {}}));
}

TEST(ReleaseNotes, LoadsAFolderNewestFirst) {
    TempDir tmp;
    const std::string folder = tmp / "release-notes";
    const auto note = [&](const std::string& name, const std::string& headline) {
        writeFile(folder + "/" + name, "<h2>" + headline + "</h2><ul><li>item</li></ul>");
    };
    note("1.9.2.html", "Nine");
    note("1.2.0.html", "Two");
    note("1.10.0.html", "Ten");
    note("1.2.3..html", "trailing dot");
    note("1..2.3.html", "double dot");
    for (const char* skipped : {"notes.html", "1.2.html", "1.2.3.4.html", "1.2.x.html", "1.2.-1.html",
                                "1.2.3.HTML", ".html", "1.2.3.htm", "1.2.3.html.bak"}) {
        note(skipped, "skipped");
    }
    // Not UTF-8, a folder, a FIFO (which must not hang the reader) and a file too large to be a note.
    writeFile(folder + "/1.3.0.html", "<h2>Caf\xE9</h2>");
    makeDirs(folder + "/1.4.0.html");
    ASSERT_EQ(mkfifo((folder + "/1.5.0.html").c_str(), 0600), 0);
    writeFile(folder + "/1.6.0.html",
              "<h2>big</h2>" + std::string(static_cast<size_t>(ReleaseNotes::kMaxFileBytes), ' '));

    const std::vector<ReleaseNote> notes = ReleaseNotes::load(folder);
    std::vector<std::string> versions;
    for (const ReleaseNote& n : notes) versions.push_back(n.version);
    // Numbers, not text, order the versions; equal versions keep the byte order of their names.
    EXPECT_EQ(versions, (std::vector<std::string>{"1.10.0", "1.9.2", "1..2.3", "1.2.3.", "1.2.0"}));
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0], (ReleaseNote{"1.10.0", "Ten", std::nullopt, {"item"}}));
    EXPECT_EQ(notes[3].headline, "trailing dot");

    EXPECT_TRUE(ReleaseNotes::load(tmp / "missing").empty());
    EXPECT_TRUE(ReleaseNotes::load(folder + "/1.9.2.html").empty());
}

// A language's notes stand in for the originals of the same version; where one cannot be read the
// original shows, and a name that is not a plain language name reaches no other folder.
TEST(ReleaseNotes, LoadsALanguageOverTheOriginals) {
    TempDir tmp;
    const std::string folder = tmp / "release-notes";
    const auto note = [&](const std::string& name, const std::string& headline) {
        writeFile(folder + "/" + name, "<h2>" + headline + "</h2><ul><li>item</li></ul>");
    };
    note("1.0.0.html", "First");
    note("1.1.0.html", "Second");
    note("de/1.1.0.html", "Zweite");
    note("de/1.2.0.html", "Dritte");
    writeFile(folder + "/de/1.0.0.html", "<h2>Caf\xE9</h2>");
    note("secret/1.1.0.html", "elsewhere");

    const auto headlines = [&](std::string_view language) {
        std::vector<std::string> read;
        for (const ReleaseNote& n : ReleaseNotes::load(folder, language))
            read.push_back(n.version + " " + n.headline);
        return read;
    };
    const std::vector<std::string> originals{"1.1.0 Second", "1.0.0 First"};
    EXPECT_EQ(headlines("de"), (std::vector<std::string>{"1.2.0 Dritte", "1.1.0 Zweite", "1.0.0 First"}));
    const std::string_view none[] = {"",
                                     "en",
                                     "fr",
                                     "..",
                                     "../release-notes/de",
                                     "de/",
                                     "secret/..",
                                     "1.1.0.html",
                                     std::string_view("d\0e", 3)};
    for (std::string_view language : none) {
        SCOPED_TRACE(std::string(language));
        EXPECT_EQ(headlines(language), originals);
    }
    EXPECT_EQ(headlines("secret"), (std::vector<std::string>{"1.1.0 elsewhere", "1.0.0 First"}));
    EXPECT_TRUE(ReleaseNotes::load(tmp / "missing", "de").empty());
}

}  // namespace

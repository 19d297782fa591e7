// The built-in manual: the resource read into topics (order, sections, block kinds, links, developer
// notes), the shortcut list made from the menus, the figures and names it states checked against the code
// that keeps them, search and selection, previous and next, the parser's refusals and what QML reads.
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <algorithm>
#include <map>
#include <set>

#include "../../cli/exit_codes.h"
#include "actions/trash_service.h"
#include "agent/mcp_server.h"
#include "agent/mcp_tool.h"
#include "analysis/analysis.h"
#include "analysis/disk_health.h"
#include "entry.h"
#include "fixtures/temp_dir.h"
#include "help/help_book.h"
#include "help/help_content.h"
#include "help/help_search.h"
#include "help/help_topic.h"
#include "menu_commands.h"
#include "notify/notification_settings.h"
#include "pages/history_range.h"
#include "pipeline/pipeline_records.h"
#include "pipeline/scan_pipeline.h"
#include "platform/home.h"
#include "platform/systemctl.h"
#include "rules/cleanup_rules.h"
#include "scanning/scan_configuration.h"
#include "services/scan_controller.h"
#include "services/scheduler.h"
#include "services/tools_store.h"
#include "services/trash_coordinator.h"
#include "shell.h"
#include "storage/store.h"
#include "support/app_test.h"
#include "support/language_tables.h"
#include "support/other_system_words.h"
#include "support/product.h"
#include "support/size_text.h"
#include "support/symbols.h"
#include "tools/duplicate_cache.h"
#include "tools/duplicate_finder.h"
#include "tools/file_facts.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace help_content_test {

// Looks a topic up for tests that need it to exist. An unknown id ends the whole test program
// through qFatal, so a returned reference is valid. Tests that take the id from a table, such as
// blockKinds, do the lookup themselves and fail only the row concerned.
const HelpTopic& topic(const char* id) {
    const HelpTopic* found = HelpTopic::topic(QString::fromLatin1(id));
    if (!found) qFatal("no help topic %s", id);
    return *found;
}

// Every text a reader can see in a topic, as written (not lower-cased).
QString visibleText(const HelpTopic& topic) {
    // Title and summary come first, then the texts of the blocks in order, developer notes
    // included. The line breaks between them keep a searched phrase from matching across the end
    // of one text and the start of the next.
    QStringList texts{topic.title, topic.summary};
    for (const HelpBlock& block : topic.blocks) texts << block.searchTexts();
    return texts.join(QLatin1Char('\n'));
}

// The texts of a topic's blocks of one kind.
QString textsOf(const HelpTopic& topic, HelpBlock::Kind kind) {
    // Narrows a search to one kind of block. A unit name that appeared only in the ordinary prose
    // would satisfy visibleText, but not a check on the developer note.
    QStringList texts;
    for (const HelpBlock& block : topic.blocks)
        if (block.kind == kind) texts << block.searchTexts();
    return texts.join(QLatin1Char('\n'));
}

// Gives the shape of a topic as one string, such as "text table developer", so a single comparison
// covers the number, the order and the kinds of its blocks, and a failure prints both shapes.
QString kinds(const HelpTopic& topic) {
    QStringList names;
    for (const HelpBlock& block : topic.blocks) names << QString::fromLatin1(rawValue(block.kind).data());
    return names.join(QLatin1Char(' '));
}

// Keeps the order of the list it is given, so comparing the result also checks the order in which
// a search returns its topics.
QString ids(const std::vector<const HelpTopic*>& topics) {
    QStringList list;
    for (const HelpTopic* topic : topics) list << topic->id;
    return list.join(QLatin1Char(' '));
}

// A link as "kind" or "kind:payload".
QString describe(const HelpAction& action) {
    // Only two kinds carry a payload: a topic link becomes "topic:first-scan", while a link to the
    // settings stays "settings".
    QString text = QString::fromLatin1(rawValue(action.kind()).data());
    if (action.kind() == HelpAction::go) text += QLatin1Char(':') + action.routeId();
    if (action.kind() == HelpAction::topicLink) text += QLatin1Char(':') + action.topic();
    return text;
}

// Twelve significant digits hide the rounding noise of doubles, and the g format drops trailing
// zeros. A share of 0.07 times 100 is 7.000000000000001 as a double and reads "7", while 2.5 stays
// "2.5".
QString number(double value) {
    return QString::number(value, 'g', 12);
}

// A path below the home folder as the manual writes it, "~/...".
QString homeRelative(const std::string& path) {
    // The slash is part of the comparison, so that with the home /home/u the path /home/u2/x is
    // left alone. For /home/u/.local/share the cut starts at the home's length, which keeps the
    // slash and gives ~/.local/share.
    const QString home = QDir::homePath();
    QString text = QString::fromStdString(path);
    if (text.startsWith(home + QLatin1Char('/'))) text = QLatin1Char('~') + text.mid(home.size());
    return text;
}

// Figures, paths and names are worked out from the code the manual describes, so changing such a
// constant fails here until the prose follows. Counts, ids and block kinds are written out
// instead, so adding, moving or removing a topic or block means updating these tables as well.
// Most tests read the manual in use through HelpTopic, and the translation tests load a language
// by name through HelpContent.
class HelpContentTest : public QObject {
    Q_OBJECT

  private slots:
    // Fixes the table as a whole: its size, both ends, unique ids and the split into sections. A
    // new topic changes the total and the count of its section.
    void theManualInOrder() {
        const std::vector<HelpTopic>& topics = HelpTopic::all();
        QCOMPARE(topics.size(), size_t(25));
        QCOMPARE(topics.front().id, QStringLiteral("welcome"));
        QCOMPARE(topics.back().id, QStringLiteral("shortcuts"));
        // This compares addresses. The lookup has to return the element inside the table and not a
        // copy.
        QCOMPARE(HelpTopic::topic(u"faq"), &topics[23]);
        QSet<QString> unique;
        for (const HelpTopic& t : topics) unique.insert(t.id);
        QCOMPARE(unique.size(), qsizetype(25));

        // The ids other pages, menus and the app model open.
        for (std::string_view id :
             {HelpTopics::kWelcome, HelpTopics::kFirstScan, HelpTopics::kOverview, HelpTopics::kCareful,
              HelpTopics::kShortcuts, HelpTopics::kWhatIsSafe, HelpTopics::kPrivacy})
            QVERIFY2(HelpTopic::topic(QString::fromLatin1(id.data(), qsizetype(id.size()))), id.data());

        // Sections follow their display order through the table.
        std::map<HelpTopic::Section, QStringList> bySection;
        // Sections may only stay equal or rise from one topic to the next, so each section forms
        // one unbroken run. The lists gathered here keep the order of the table, which the check
        // on the last two tools relies on.
        for (size_t i = 0; i < topics.size(); ++i) {
            if (i > 0) QVERIFY(topics[i - 1].section <= topics[i].section);
            bySection[topics[i].section] << topics[i].id;
        }
        // The counts cover the whole table: 3 + 5 + 3 + 3 + 2 here and 9 tools below make the 25
        // topics.
        QCOMPARE(bySection[HelpTopic::Section::start].size(), 3);
        QCOMPARE(bySection[HelpTopic::Section::usingCorvalen].size(), 5);
        QCOMPARE(bySection[HelpTopic::Section::safety].size(), 3);
        QCOMPARE(bySection[HelpTopic::Section::developers].size(), 3);
        QCOMPARE(bySection[HelpTopic::Section::troubleshooting].size(), 2);
        const QStringList tools = bySection[HelpTopic::Section::tools];
        QCOMPARE(tools.size(), 9);
        // The first seven tools are skipped, so this fixes which two close the section and in
        // which order.
        QCOMPARE(tools.mid(7), (QStringList{"autopilot", "menu-bar"}));

        // Every symbol a topic or a link names has a glyph.
        for (const HelpTopic& t : topics) {
            QVERIFY2(hasSymbol(t.symbol), qPrintable(t.id + " " + t.symbol));
            for (const HelpBlock& block : t.blocks)
                for (const HelpLink& link : block.links)
                    QVERIFY2(hasSymbol(link.symbol), qPrintable(link.symbol));
        }
        // Each of these pairs shares one symbol, so a new symbol for one topic has to be given to
        // the other as well.
        QCOMPARE(topic("careful").symbol, topic("what-is-safe").symbol);
        QCOMPARE(topic("agents").symbol, topic("cli").symbol);
    }

    // One row for each topic, with its blocks in order. Other tests reach blocks by position and
    // depend on these shapes: theBookForQml takes block 2 of "welcome" for the steps, block 1 of
    // "overview" for the table and block 6 of "faq" for the command.
    void blockKinds_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("kinds");
        const char* rows[][2] = {
            {"welcome", "text heading steps heading bullets actions"},
            {"first-scan", "steps heading text steps tip actions developer"},
            {"overview", "text table developer"},
            {"cleanup", "text table heading steps tip tip heading text developer"},
            {"map", "text table text bullets tip"},
            {"large-files", "text bullets tip caution"},
            {"history", "text table tip developer"},
            {"schedule", "text steps heading text bullets text tip actions developer"},
            {"ai-models", "text text bullets developer"},
            {"projects", "text bullets developer"},
            {"duplicates", "steps tip developer"},
            {"apps", "steps text tip caution developer"},
            {"docker", "text text caution"},
            {"system-data", "text table"},
            {"agents", "text steps tip developer"},
            {"autopilot", "text bullets tip actions"},
            {"menu-bar", "text text text"},
            {"careful", "text table actions"},
            {"what-is-safe", "table tip"},
            {"privacy", "bullets text actions developer"},
            {"dev-clutter",
             "text table heading command command command command command command command command "
             "command caution"},
            {"how-it-scans", "bullets heading bullets"},
            {"cli",
             "text command command command heading text command command text heading text heading table "
             "heading command command command actions"},
            {"faq",
             "heading text heading text heading text command heading text actions heading text heading "
             "text heading bullets actions heading text actions heading text heading text"},
            {"shortcuts", "shortcuts heading table heading table heading table"},
        };
        // The id serves twice, as the name of the row and as its first column. It is passed
        // through "%s" because addRow treats its first argument as a format.
        for (const auto& row : rows) QTest::addRow("%s", row[0]) << row[0] << row[1];
    }
    void blockKinds() {
        QFETCH(QString, id);
        QFETCH(QString, kinds);
        const HelpTopic* found = HelpTopic::topic(id);
        QVERIFY(found);
        // The fetched column hides the helper function of the same name, so the call has to name
        // the namespace.
        QCOMPARE(help_content_test::kinds(*found), kinds);
    }

    // Checks two separate questions: whether a topic holds a note, and whether its notes are
    // shown. Outside the developers' section the answer to the second is the reader's switch.
    // Inside it the answer is yes even with the switch off.
    void developerNotes() {
        QSet<QString> withNotes;
        for (const HelpTopic& t : HelpTopic::all()) {
            if (t.hasDeveloperNote()) withNotes.insert(t.id);
            // The developers' topics are always shown whole, and so carry no separate note.
            if (t.section == HelpTopic::Section::developers) {
                QVERIFY2(!t.hasDeveloperNote(), qPrintable(t.id));
                QVERIFY(t.showsDeveloperNotes(false));
            } else {
                QVERIFY(!t.showsDeveloperNotes(false));
                QVERIFY(t.showsDeveloperNotes(true));
            }
        }
        // The set is compared whole, so a note added to another topic fails just as a lost one
        // does. It has to agree with the topics whose row in blockKinds_data contains "developer".
        QCOMPARE(withNotes,
                 (QSet<QString>{"first-scan", "overview", "cleanup", "history", "schedule", "ai-models",
                                "projects", "duplicates", "apps", "agents", "privacy"}));
        // In "privacy" the links come before the note, so they are the last block shown without it.
        const HelpTopic& privacy = topic("privacy");
        // The blocks are bullets, text, actions and developer. With the note hidden the list
        // therefore ends with the links, which a note placed before them would not spoil either,
        // so the order is checked directly.
        QCOMPARE(privacy.blocks.back().kind, HelpBlock::Kind::developer);
        QCOMPARE(privacy.blocks[privacy.blocks.size() - 2].kind, HelpBlock::Kind::actions);
    }

    void linksAndRows() {
        // Only topics with links are listed. For any other topic the expected list is empty, so a
        // link added there fails until it is entered here. Links are gathered across the blocks of
        // a topic: the three of "faq" come from three separate blocks.
        const std::map<QString, QStringList> expected = {
            {"welcome", {"scan", "topic:first-scan", "topic:careful"}},
            {"first-scan", {"fullDiskAccess"}},
            {"schedule", {"settings"}},
            {"autopilot", {"settings"}},
            {"careful", {"topic:what-is-safe", "topic:privacy"}},
            {"privacy", {"settings", "openDataFolder"}},
            {"cli", {"openDataFolder"}},
            {"faq", {"fullDiskAccess", "loginItems", "notifications"}},
        };
        for (const HelpTopic& t : HelpTopic::all()) {
            QStringList actions;
            for (const HelpBlock& block : t.blocks) {
                for (int i = 0; i < block.links.size(); ++i) {
                    const HelpLink& link = block.links[i];
                    actions << describe(link.action);
                    // Every topic a link opens exists.
                    if (link.action.kind() == HelpAction::topicLink)
                        QVERIFY2(HelpTopic::topic(link.action.topic()), qPrintable(link.action.topic()));
                    // Each link is compared with those before it in the same block. With three
                    // links the pairs are 1 and 0, 2 and 0, 2 and 1. Two equal links in one block
                    // could not be told apart, while the same link in different blocks is allowed.
                    for (int j = 0; j < i; ++j) QVERIFY2(block.links[j] != link, qPrintable(t.id));
                }
                // Rows of shortcut lists, like links, are told apart by their whole value.
                if (block.kind == HelpBlock::Kind::shortcuts)
                    for (int i = 0; i < block.rows.size(); ++i)
                        for (int j = 0; j < i; ++j)
                            QVERIFY2(block.rows[j] != block.rows[i], qPrintable(t.id));
            }
            // Topics missing from the map are found by find and not by the index operator, which a
            // const map does not have.
            const auto wanted = expected.find(t.id);
            QCOMPARE(actions, wanted == expected.end() ? QStringList() : wanted->second);
        }
        // No link switches pages: the manual only opens topics, Settings, the data folder and a scan.
        QCOMPARE(topic("welcome").blocks.back().links.front().title, QStringLiteral("Scan my computer"));
    }

    // The shortcut list is the menus' table: every shortcut a menu item has, once, and nothing else.
    void shortcutsAreTheMenus() {
        // Both sides are turned into plain lists of keys, with ranges such as "Ctrl+1 – Ctrl+5"
        // written out first, and then compared whole. A shortcut missing from either side fails.
        const HelpTopic& shortcuts = topic("shortcuts");
        QCOMPARE(shortcuts.blocks.front().kind, HelpBlock::Kind::shortcuts);
        QStringList listed;
        for (const HelpRow& row : shortcuts.blocks.front().rows) {
            // The separator is an en dash with a blank on each side. A term without it stays in
            // one piece and is taken as it is, so a shortcut with a plain hyphen is not split.
            const QStringList ends = row.term.split(QString::fromUtf8(" – "));
            if (ends.size() == 1) {
                listed << row.term;
                continue;
            }
            // "Ctrl+1 – Ctrl+5": the keys between, by their last digit.
            QCOMPARE(ends.size(), 2);
            // For "Ctrl+1 – Ctrl+5" both ends without their last character give "Ctrl+", and the
            // digits 1 to 5 add Ctrl+1 up to Ctrl+5. Both ends must share that prefix and end in a
            // single digit, or the expansion makes no sense.
            const QString prefix = ends[0].chopped(1);
            QCOMPARE(ends[1].chopped(1), prefix);
            for (int d = ends[0].back().digitValue(); d <= ends[1].back().digitValue(); ++d)
                listed << prefix + QString::number(d);
        }
        QStringList menus;
        // The names of the menus are written out, so a menu added to the program has to be added
        // here for its shortcuts to be compared.
        for (const char* name : {"file", "edit", "view", "help"})
            for (const QVariant& item : Shell::instance()->menu(QString::fromLatin1(name))) {
                const QString keys = item.toMap().value(QStringLiteral("shortcut")).toString();
                // Items without keys are left out, as the manual lists shortcuts and not commands.
                if (!keys.isEmpty()) menus << keys;
            }
        // Sorting makes the order irrelevant but keeps duplicates. A shortcut listed twice in the
        // manual makes its list one longer and fails, which a comparison of sets would let pass.
        std::sort(listed.begin(), listed.end());
        std::sort(menus.begin(), menus.end());
        QCOMPARE(listed, menus);

        // The pages' rows name the pages in their order; a command keeps its title unless the manual says
        // more about it.
        QStringList mainPages;
        // The titles are taken in the order of the routes, which is also the order of their number
        // keys, because the row for the range joins them in that order.
        for (Route route : Route::main()) mainPages << QString::fromUtf8(route.englishTitle());
        const std::vector<HelpRow> rows = HelpContent::shortcutRows();
        QVERIFY(std::find(rows.begin(), rows.end(),
                          HelpRow{QString::fromUtf8("Ctrl+1 – Ctrl+5"),
                                  mainPages.join(QStringLiteral(", "))}) != rows.end());
        QVERIFY(std::find(rows.begin(), rows.end(), HelpRow{"Ctrl+Q", "Quit Corvalen"}) != rows.end());
        // Own words for a page take it out of the joined row. History sits on Ctrl+5, so it gets a
        // row of its own reading "Charts", and the range shrinks to Ctrl+1 to Ctrl+4 with the
        // first four titles. "quit" shows the same replacement for a single command.
        const std::vector<HelpRow> told =
            HelpContent::shortcutRows({{"quit", "Leave"}, {"route.history", "Charts"}});
        QVERIFY(std::find(told.begin(), told.end(), HelpRow{"Ctrl+Q", "Leave"}) != told.end());
        QVERIFY(std::find(told.begin(), told.end(), HelpRow{"Ctrl+5", "Charts"}) != told.end());
        QVERIFY(std::find(told.begin(), told.end(),
                          HelpRow{QString::fromUtf8("Ctrl+1 – Ctrl+4"),
                                  mainPages.mid(0, 4).join(QStringLiteral(", "))}) != told.end());
    }

    // The manual names what the build has: every range History offers, as its button reads in the manual's
    // language, and the keys the pages answer to besides the menus'.
    void theManualNamesEveryRangeAndKey_data() {
        QTest::addColumn<QString>("language");
        // The list of translations does not contain English, so its row is added by hand.
        QTest::addRow("en") << "en";
        for (const char* language : HelpContent::kTranslations) QTest::addRow("%s", language) << language;
    }
    void theManualNamesEveryRangeAndKey() {
        QFETCH(QString, language);
        // The button texts come from shortText, which takes no language argument, so the tables of
        // the row's language have to be loaded before it is called. The object is kept in a
        // variable to last through the test.
        LanguageTables tables(language);
        // If the tables had not loaded, the range names would come out in another language than
        // the manual and the failure below would blame the wrong text.
        QCOMPARE(tables.loaded, language);
        // The manual is loaded by language into a local list, so the rows do not depend on which
        // manual HelpTopic serves.
        std::vector<HelpTopic> manual = HelpContent::load(language);
        const auto history = std::find_if(manual.begin(), manual.end(), [](const HelpTopic& t) {
            return t.id == QLatin1String("history");
        });
        QVERIFY(history != manual.end());
        const QString text = visibleText(*history);
        for (HistoryRange range : allCases<HistoryRange>()) {
            // The bold marks are part of what is searched for. A range's short name could turn up
            // inside some other word, but between the marks it has to stand alone.
            const QString named =
                QStringLiteral("**") + history_range::shortText(range) + QStringLiteral("**");
            QVERIFY2(text.contains(named), qPrintable(named));
        }
        // The remaining check concerns the key tables and is made once, in the English row.
        if (language != QLatin1String("en")) return;
        QStringList terms;
        // The terms are compared as whole cells. "Home" therefore needs a row of its own and is
        // not satisfied by "↑ ↓, Home, End".
        for (const HelpBlock& block : topic("shortcuts").blocks)
            for (const HelpRow& row : block.rows) terms << row.term;
        for (const char* keys :
             {"F1", "F10", "Alt+letter", "Ctrl+F", "↑ ↓, Home, End", "Esc", "Ctrl+↑ or Esc", "← → ↑ ↓",
              "+ and −", "Home", "Space", "Return", "Delete", "Ctrl+A", "Menu key"})
            QVERIFY2(terms.contains(QString::fromUtf8(keys)), keys);
    }

    // Each translation of the manual is complete: the same topics, sections, symbols, block kinds, lists,
    // rows, links and commands as the English one, every text translated and its code spans kept.
    void translationsAreComplete_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : HelpContent::kTranslations) QTest::addRow("%s", language) << language;
    }
    void translationsAreComplete() {
        QFETCH(QString, language);
        // A language without a manual of its own gets the English resource, as "fr" does in
        // searchFindsTheTranslatedWords. Without this check the English text would be compared
        // with itself.
        QVERIFY(HelpContent::resourceFor(language) != QLatin1String(HelpContent::kResource));
        const std::vector<HelpTopic> english = HelpContent::load(QStringLiteral("en"));
        const std::vector<HelpTopic> translated = HelpContent::load(language);
        // Equal sizes have to be settled first, since the loop below uses one index for both
        // lists.
        QCOMPARE(translated.size(), english.size());
        static const QRegularExpression code(QStringLiteral("`[^`]*`"));
        // Collects the code spans of one block, repeats included. They are sorted because a
        // translated sentence may need them in another order, while each must still be there with
        // the same spelling.
        const auto spans = [](const QStringList& texts) {
            QStringList found;
            for (const QString& text : texts)
                for (const QRegularExpressionMatch& match : code.globalMatch(text)) found << match.captured();
            found.sort();
            return found;
        };
        int texts = 0;
        // Counts the texts that read as in English. Fewer than one in six may, and multiplying
        // avoids the rounding of an integer division: of 600 texts 99 pass, as 594 is less than
        // 600, and 100 fail. With no texts counted at all the check fails too, because 0 is not
        // less than 0.
        int same = 0;
        for (size_t t = 0; t < english.size(); ++t) {
            const HelpTopic& en = english[t];
            const HelpTopic& tr = translated[t];
            // The language and topic go into the failure message, since one row of the table walks
            // through a whole manual.
            const QByteArray where = (language + QLatin1Char(' ') + en.id).toUtf8();
            QCOMPARE(tr.id, en.id);
            QVERIFY2(tr.section == en.section && tr.symbol == en.symbol, where);
            // A title may rightly be the same in both languages, so it only has to be present. The
            // summary is a full sentence and has to differ.
            QVERIFY2(!tr.title.isEmpty() && tr.summary != en.summary, where);
            // Equal shapes also mean an equal number of blocks, which makes it valid to use the
            // English index on the translated blocks below.
            QCOMPARE(kinds(tr), kinds(en));
            for (qsizetype b = 0; b < en.blocks.size(); ++b) {
                const HelpBlock& eb = en.blocks[b];
                const HelpBlock& tb = tr.blocks[b];
                const QByteArray at = where + " block " + QByteArray::number(b);
                // The lists have to match in length before the links are compared by position.
                QVERIFY2(tb.items.size() == eb.items.size() && tb.rows.size() == eb.rows.size() &&
                             tb.links.size() == eb.links.size(),
                         at);
                // A command is copied and run as it stands; only its caption is translated.
                if (eb.kind == HelpBlock::Kind::command) QVERIFY2(tb.text == eb.text, at);
                // Where a link leads and which symbol it shows belong to the program and stay the
                // same. The title is the only part that a translator changes, and it must not be
                // left out.
                for (qsizetype l = 0; l < eb.links.size(); ++l)
                    QVERIFY2(tb.links[l].action == eb.links[l].action &&
                                 tb.links[l].symbol == eb.links[l].symbol && !tb.links[l].title.isEmpty(),
                             at);
                const QStringList enTexts = eb.searchTexts();
                const QStringList trTexts = tb.searchTexts();
                QVERIFY2(spans(trTexts) == spans(enTexts), at + " " + spans(trTexts).join(u' ').toUtf8());
                // The keys of the shortcut lists read the same everywhere; their meanings are counted.
                const bool keyRows =
                    en.id == QLatin1String("shortcuts") &&
                    (eb.kind == HelpBlock::Kind::table || eb.kind == HelpBlock::Kind::shortcuts);
                // In a block of key rows the texts alternate between key and meaning. The even
                // positions hold keys such as "Ctrl+Q", which are not counted as untranslated, and
                // the odd ones hold the meanings.
                for (qsizetype i = 0; i < enTexts.size(); ++i) {
                    // Bold text is opened and closed by the same two asterisks, so an odd number
                    // means a mark was lost in translation. This stands before the skip so that
                    // the keys are checked as well.
                    QVERIFY2(trTexts[i].count(QStringLiteral("**")) % 2 == 0, at);
                    if (keyRows && i % 2 == 0) continue;
                    ++texts;
                    if (trTexts[i] == enTexts[i]) ++same;
                }
            }
        }
        // Names, commands and keys read the same in every language; little else does.
        QVERIFY2(same * 6 < texts,
                 qPrintable(QStringLiteral("%1 of %2 texts as in English").arg(same).arg(texts)));
    }

    // The chosen language's manual is what search looks through.
    void searchFindsTheTranslatedWords() {
        const std::vector<HelpTopic> german = HelpContent::load(QStringLiteral("de"));
        // The query has capitals, an umlaut and blanks around it, so trimming and lower-casing
        // have to work beyond ASCII. Only the first result is fixed, and other topics may follow
        // it.
        QCOMPARE(ids(HelpSearch::matching(QStringLiteral("  Sicher AUFRÄUMEN "), german)).split(u' ').first(),
                 QStringLiteral("cleanup"));
        // More than one topic has to match, which shows that the search goes through the whole
        // list and does not stop at the first hit.
        QVERIFY(HelpSearch::matching(QStringLiteral("Belegungskarte"), german).size() > 1);
        // Without a second argument the search uses the manual in use and not the list loaded
        // above, so the German word finds nothing.
        QVERIFY(HelpSearch::matching(QStringLiteral("Papierkorb")).empty());
        QCOMPARE(HelpContent::resourceFor(QStringLiteral("en")), QLatin1String(HelpContent::kResource));
        // A language without a translation gets the same resource as English and not an empty
        // manual.
        QCOMPARE(HelpContent::resourceFor(QStringLiteral("fr")), QLatin1String(HelpContent::kResource));
    }

    // Where the prose names a command's keys, they are the keys the menus have.
    void shortcutsInTheProse_data() {
        // Each row pairs a topic with the id of a command its text mentions. "faq" appears twice
        // because it mentions two commands.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("command");
        QTest::addRow("first scan") << "first-scan"
                                    << "scanNow";
        QTest::addRow("schedule") << "schedule"
                                  << "settings";
        QTest::addRow("faq") << "faq"
                             << "scanNow";
        QTest::addRow("faq's update check") << "faq"
                                            << "checkForUpdates";
    }
    void shortcutsInTheProse() {
        QFETCH(QString, id);
        QFETCH(QString, command);
        // The commands are found by id in the menus' table. A renamed command gives null, which
        // fails the row here before the pointer is used.
        const MenuCommand* found = menuCommand(command);
        QVERIFY(found);
        const QString text = visibleText(*HelpTopic::topic(id));
        const QString keys = found->shortcut();
        // A command without keys has to be named by its place in the menu. That path is built with
        // the Help menu's name, so a row for such a command from another menu would need its own
        // wording here.
        if (keys.isEmpty()) {
            // Named by its menu and title instead.
            QVERIFY2(text.contains(QStringLiteral("Help › ") + QString::fromUtf8(found->title)),
                     qPrintable(text));
        } else {
            // Key names are printed in bold in the manual, and the marks keep a short name from
            // matching the start of a longer one, as Ctrl+R would in Ctrl+Return.
            QVERIFY2(text.contains(QStringLiteral("**") + keys + QStringLiteral("**")), qPrintable(keys));
        }
    }

    // Each figure the manual states, written as the code that keeps it has it.
    void figuresComeFromTheCode_data() {
        // Each row builds a phrase of the manual around values from the code, and the test looks
        // for it word for word. Rewording such a sentence in the English manual therefore means
        // changing the phrase here too, even when the figure stays.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected");

        // Health: the share of free space at which each badge starts, found from the engine itself.
        std::optional<int> healthyAbove;
        // The limits are found by trying each whole percentage. The last critical one is kept, and
        // the first healthy one is lowered by 1, since the manual says "more than". If health were
        // critical up to 10 and healthy from 21, the results would be 10 and 20.
        std::optional<int> criticalUpTo;
        for (int percent = 0; percent <= 100; ++percent) {
            DiskInfo disk;
            disk.total = 1000;
            // With a total of 1000, ten units are exactly one percent, so no share is rounded: 15
            // percent is 150 of 1000.
            disk.free = percent * 10;
            const std::optional<DiskHealth> health = diskHealth(disk);
            if (health == DiskHealth::critical) criticalUpTo = percent;
            // Only the first healthy percentage may set this. Without the second condition the
            // value would climb to 99 by the end of the loop.
            if (health == DiskHealth::healthy && !healthyAbove) healthyAbove = percent - 1;
        }
        // Guards the dereferences below. If one of the badges were not reached at any percentage,
        // its value would be empty, and the failure returns from this slot before any row is
        // added.
        QVERIFY(healthyAbove && criticalUpTo);
        QTest::addRow("healthy") << "overview"
                                 << QStringLiteral("**Healthy** (more than %1% free)").arg(*healthyAbove);
        // The middle badge has no search of its own: it is what lies between the two limits found
        // above. The percent sign after each placeholder is plain text.
        QTest::addRow("getting full") << "overview"
                                      << QStringLiteral("**Getting full** (more than %1% and up to %2% free)")
                                             .arg(*criticalUpTo)
                                             .arg(*healthyAbove);
        QTest::addRow("critical") << "overview"
                                  << QStringLiteral("**Critical** (%1% free or less)").arg(*criticalUpTo);

        // The limits are decimal, as Settings shows them.
        const NotificationSettings limits;
        // The limits are divided as doubles, so that one of 2,500,000,000 bytes would read 2.5 GB.
        // An integer division would give 2.
        constexpr double kDecimalGB = 1e9;
        QTest::addRow("low space") << "schedule"
                                   << QStringLiteral("below %1% of the disk or %2 GB")
                                          .arg(number(limits.lowSpaceFraction * 100))
                                          .arg(number(double(limits.lowSpaceBytes) / kDecimalGB));
        QTest::addRow("growth")
            << "schedule"
            << QStringLiteral("grew by %1 GB or more").arg(number(double(limits.growthBytes) / kDecimalGB));
        QTest::addRow("reclaimable")
            << "schedule"
            << QStringLiteral("items reach %1 GB").arg(number(double(limits.reclaimableBytes) / kDecimalGB));
        QTest::addRow("cooldown") << "schedule"
                                  << QStringLiteral("within %1 days").arg(number(limits.cooldownDays));

        // The code keeps this period in seconds and the manual gives days. A period of 604,800
        // seconds, divided by the 86,400 of a day, would read "7 days".
        QTest::addRow("undo") << "cleanup"
                              << QStringLiteral("Undo works for %1 days")
                                     .arg(number(TrashCoordinator::kRecentSeconds / 86'400));

        // The size limits are members of a scan's configuration, so one is made for the root
        // folder and the home to read them from. No scan is run.
        const ScanConfiguration scan("/", std::nullopt, QDir::homePath().toStdString());
        QTest::addRow("smaller items") << "map" << QStringLiteral("under %1 MB").arg(scan.minNodeSize / MB);
        // The same limit as in the row above. Two topics state it, so a change has to reach both.
        QTest::addRow("pruned tree") << "how-it-scans"
                                     << QStringLiteral("folders under %1 MB").arg(scan.minNodeSize / MB);
        // Two constants from different classes meet in this sentence: the scan's size threshold
        // and the number of files the pipeline keeps.
        QTest::addRow("large files") << "large-files"
                                     << QStringLiteral("every one of %1 MB or more (up to the %2 largest)")
                                            .arg(scan.largeFileThreshold / MB)
                                            .arg(ScanPipeline::kLargeFilesKept);
        // This row holds the manual to its wording only. That the program really counts this way
        // is checked by decimalUnitsAreTheSizeText.
        QTest::addRow("decimal units") << "how-it-scans" << QStringLiteral("1 GB = 1,000,000,000 bytes");

        QTest::addRow("history") << "history"
                                 << QStringLiteral("up to %1 entries").arg(ScanPipeline::kHistoryKept);
        // Three separate constants of the pipeline stand in this one phrase: how many folders are
        // sampled, from which size, and how many scans are kept.
        QTest::addRow("folder history")
            << "history"
            << QStringLiteral("the %1 biggest folders of %2 MB or more, last %3 scans")
                   .arg(ScanPipeline::kFolderSampleLimit)
                   .arg(ScanPipeline::kFolderSampleMinimum / MB)
                   .arg(ScanPipeline::kFolderSamplesKept);
        // This figure and the next belong to the controller that finds growing folders and not to
        // the pipeline that records the samples, so the two places can change independently.
        QTest::addRow("growing folders")
            << "history" << QStringLiteral("at least %1 recent scans").arg(ScanController::kTrendMinSamples);
        QTest::addRow("growing by")
            << "history" << QStringLiteral("grew by %1 MB or more").arg(ScanController::kTrendMinDelta / MB);

        QTest::addRow("duplicates of the scan")
            << "duplicates"
            << QStringLiteral("largest files (%1 MB and more)").arg(ToolsStore::kLargeFilesMinimum / MB);
        // The total and the size of one piece are kept in different classes. Changing either one
        // makes this sentence of the manual wrong.
        QTest::addRow("fingerprint") << "duplicates"
                                     << QStringLiteral(
                                            "quick %1 MB fingerprint (the first, middle and last %2 MB)")
                                            .arg(DuplicateFinder::kFingerprintCap / MB)
                                            .arg(FileFacts::kReadBlock / MB);
        // Four values fill one sentence, in the order of their numbers: the limit for reading a
        // file whole, the size of the end pieces, the number of samples between them and the most
        // that is read.
        QTest::addRow("sampled hash") << "duplicates"
                                      << QStringLiteral(
                                             "whole file for files up to %1 MB, or of the first and last "
                                             "%2 MB and %3 samples between them for bigger ones (at most "
                                             "%4 MB read)")
                                             .arg(FileFacts::kWholeFileLimit / MB)
                                             .arg(FileFacts::kReadBlock / MB)
                                             .arg(FileFacts::kSampleCount)
                                             .arg(DuplicateFinder::kSampledCap / MB);
        QTest::addRow("model fingerprint")
            << "ai-models" << QStringLiteral("three %1 MB pieces").arg(FileFacts::kReadBlock / MB);
        // The manual says "two weeks" in words, which fits 14 days only. For any other value the
        // phrase falls back to a number, such as "21 days", and the test fails until the manual
        // uses it.
        QTest::addRow("quiet leftovers")
            << "apps"
            << (ToolsStore::kOrphanQuietDays == 14
                    ? QStringLiteral("haven't changed in two weeks")
                    : QStringLiteral("%1 days").arg(ToolsStore::kOrphanQuietDays));

        // The values come from the command line tool's own constants, so its exit codes cannot be
        // renumbered without this sentence.
        QTest::addRow("exit codes") << "cli"
                                    << QStringLiteral(
                                           "Exit codes: `%1` ok, `%2` scan failed, `%3` another scan is "
                                           "running, `%4` no saved report, `%5` bad arguments.")
                                           .arg(cli::kExitOk)
                                           .arg(cli::kExitFailed)
                                           .arg(cli::kExitScanRunning)
                                           .arg(cli::kExitNoReport)
                                           .arg(cli::kExitUsage);
        // The manual quotes the message without its remark in brackets. section cuts at the first
        // blank followed by an opening bracket, so "Busy (try later)" would give "Busy", and a
        // message without one stays whole.
        const QString busy = QString::fromUtf8(PipelineError::kAlreadyScanning);
        QTest::addRow("scan lock") << "faq"
                                   << QString::fromUtf8("“%1”").arg(busy.section(QStringLiteral(" ("), 0, 0));
        // The version is a string view, which need not end in a null character, so its length is
        // passed along.
        QTest::addRow("protocol") << "agents"
                                  << QStringLiteral("MCP %1").arg(
                                         QString::fromUtf8(MCPServer::protocolVersion.data(),
                                                           qsizetype(MCPServer::protocolVersion.size())));
    }
    void figuresComeFromTheCode() {
        QFETCH(QString, id);
        QFETCH(QString, expected);
        const HelpTopic* found = HelpTopic::topic(id);
        QVERIFY(found);
        // The search covers the whole topic, developer notes included, since several of the
        // figures may stand in either place.
        QVERIFY2(visibleText(*found).contains(expected), qPrintable(expected));
    }

    void decimalUnitsAreTheSizeText() {
        // Had the size been divided by 1024 three times, this would read about 0.93. The C locale
        // is passed so that the decimal point does not depend on the system's language.
        QCOMPARE(bytes(1'000'000'000, QLocale::c()), QStringLiteral("1.00 GB"));
    }

    // Paths, unit names, files, commands and tool names the manual gives, taken from where the code makes
    // them.
    void namesComeFromTheCode() {
        {
            // The manual prints the default folders, and these variables would move them on a
            // machine that sets them. The inner braces limit the guards to this part of the test.
            const ScopedEnv data("XDG_DATA_HOME", nullptr);
            const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
            const QString dataFolder = homeRelative(platform::dataHome() + "/" + std::string(Product::name));
            // The expected path is checked against a literal first. If the helper or the product
            // name went wrong, the failure would show here and not as text missing from three
            // topics.
            QCOMPARE(dataFolder, QStringLiteral("~/.local/share/Corvalen"));
            for (const char* id : {"first-scan", "privacy", "cli"})
                QVERIFY2(visibleText(topic(id)).contains(dataFolder), id);
            QVERIFY(visibleText(topic("cleanup")).contains(homeRelative(platform::trashDirectory())));
            QVERIFY(visibleText(topic("schedule"))
                        .contains(homeRelative(Systemctl::standardUnitFolder().toStdString())));
        }

        // The unit details have to stand in the note for developers. Mentioning them in the
        // ordinary prose of the topic would not be enough.
        const QString schedule = textsOf(topic("schedule"), HelpBlock::Kind::developer);
        for (Preferences::Schedule which : {Preferences::Schedule::daily, Preferences::Schedule::weekly}) {
            // The ending is cut off, so that the bare name is looked for. "x.timer" would become
            // "x", which also matches a mention of the service.
            QVERIFY(schedule.contains(Scheduler::timerName(which).chopped(int(qstrlen(".timer")))));
            const QString timer = Scheduler::timerText(which);
            // Only the lines that say when the timer fires and whether a missed run is made up are
            // compared. The rest of the unit can change without touching the manual.
            for (const QString& line : timer.split(QLatin1Char('\n')))
                if (line.startsWith(QStringLiteral("OnCalendar=")) ||
                    line.startsWith(QStringLiteral("Persistent=")))
                    QVERIFY2(schedule.contains(line), qPrintable(line));
            // The path of the program is arbitrary, as none of the lines compared below holds it.
            // What matters here is the priority the service runs with.
            const QString service =
                Scheduler::serviceText(which, QStringLiteral("/opt/corvalen-app")).value();
            for (const QString& line : service.split(QLatin1Char('\n')))
                if (line.startsWith(QStringLiteral("Nice=")) ||
                    line.startsWith(QStringLiteral("IOSchedulingClass=")))
                    QVERIFY2(schedule.contains(line), qPrintable(line));
            // The service has to pass the same switch that Entry looks for. Otherwise the timer
            // would start the windowed program.
            QVERIFY(service.contains(QString::fromLatin1(Entry::kBackgroundScan)));
        }
        QVERIFY(schedule.contains(QString::fromLatin1(Entry::kBackgroundScan)));

        // The debugging commands name the timers, the log's identifier and the headless start.
        QStringList commands;
        // The commands are compared whole further down. An added option in the manual fails, as a
        // reader would paste the line as it stands.
        for (const HelpBlock& block : topic("cli").blocks)
            if (block.kind == HelpBlock::Kind::command) commands << block.text;
        const QString bundle =
            QString::fromUtf8(Product::bundleID.data(), qsizetype(Product::bundleID.size()));
        // The pattern covers the timers whose names begin with the bundle's id and a dot. The
        // quotes are part of the command, to keep the shell from expanding the asterisk.
        QVERIFY(commands.contains(QStringLiteral("systemctl --user list-timers '%1.*'").arg(bundle)));
        QVERIFY(commands.contains(QStringLiteral("journalctl --user -f -t %1").arg(bundle)));
        QVERIFY(commands.contains(
            QStringLiteral("corvalen-app %1").arg(QString::fromLatin1(Entry::kBackgroundScan))));

        // The data files the table explains are the store's own files.
        QStringList storeFiles;
        // The check goes from the manual to the code: each row has to name a file the store knows,
        // while the store may have files that the table leaves out.
        for (Store::File file : allCases<Store::File>())
            storeFiles << QString::fromLatin1(rawValue(file).data());
        int files = 0;
        for (const HelpBlock& block : topic("cli").blocks)
            for (const HelpRow& row : block.rows) {
                QVERIFY2(row.term.startsWith(u'`') && row.term.endsWith(u'`'), qPrintable(row.term));
                // The name stands between backticks. For `report.json`, 13 characters long, the
                // cut takes 11 from position 1 and leaves report.json.
                QVERIFY2(storeFiles.contains(row.term.mid(1, row.term.size() - 2)), qPrintable(row.term));
                ++files;
            }
        // Without any rows the loops above would pass without having checked anything.
        QVERIFY(files > 0);
        // The duplicate search's note names its hash cache as it lies in the data folder.
        const std::string_view cache = DuplicateCache::kFileName;
        // The backticks are part of the search, so the note has to give the file's name complete
        // and as code.
        QVERIFY(textsOf(topic("duplicates"), HelpBlock::Kind::developer)
                    .contains(u'`' + QString::fromLatin1(cache.data(), qsizetype(cache.size())) + u'`'));

        // Every tool of the MCP server is named in the agents' note.
        const QString agents = textsOf(topic("agents"), HelpBlock::Kind::developer);
        // The table of tools leads here, so a tool added to the server fails until the note names
        // it. The backticks keep a tool from being covered by another whose name merely contains
        // it.
        for (const MCPTool& tool : mcpToolTable())
            QVERIFY2(agents.contains(QStringLiteral("`%1`").arg(QString::fromStdString(tool.name))),
                     tool.name.c_str());

        // The storage bar's areas are bucket labels of the analysis.
        std::set<std::string_view> labels;
        for (const Analysis::BucketRule& rule : Analysis("/home/u").bucketRules()) labels.insert(rule.label);
        // The names are written out here and held against both sides: each has to be a label of
        // the analysis and appear in the topic. Labels that are not in this list are not demanded
        // of the manual.
        for (const char* label : {"Code projects", "AI models", "Package caches", "Docker & VMs"}) {
            QVERIFY2(labels.count(label), label);
            QVERIFY2(visibleText(topic("overview")).contains(QString::fromUtf8(label)), label);
        }
    }

    // The native commands are the ones the engine itself offers with its suggestions, and the installers
    // the manual calls safe are exactly the ones it suggests.
    void whatTheRulesSuggest() {
        // The rules are run on a made-up home and a small tree instead of the real disk, so the
        // result does not depend on the machine. The home given here has to match the folders of
        // the tree below.
        const CleanupRules rules("/home/u");
        std::set<std::string> offered;
        QStringList details;
        for (const CleanupRules::Rule& rule : rules.rules()) {
            // Commands come from two sources, fixed rules and items made while looking at a tree.
            // This loop takes the first kind and the one over the items adds the second.
            if (rule.command) offered.insert(*rule.command);
            details << QString::fromStdString(rule.detail);
        }
        // One Ollama model, one agent worktree and a few downloads, for what is made per item.
        const auto node = [](std::string name, std::vector<DiskNode> children = {}) {
            // A name with a dot and no children makes a file, so "setup.deb" is one. "w1" has no
            // dot and ".claude" has children, so both are folders. This is worked out before
            // children is moved into the node.
            const bool file = children.empty() && name.find('.') != std::string::npos;
            return DiskNode(std::move(name), MB, 1, 0, file ? DiskNode::Kind::file : DiskNode::Kind::folder,
                            std::move(children));
        };
        // These are candidates, not expectations. Each one becomes a download, and the rules
        // decide which are suggested. A format the rules learn to suggest has to be added here, or
        // the comparison at the end does not see it.
        const QStringList candidates = {"iso", "dmg", "pkg",      "mpkg", "xip",
                                        "deb", "rpm", "AppImage", "msi",  "zip"};
        std::vector<DiskNode> downloads;
        for (const QString& extension : candidates)
            downloads.push_back(node("setup." + extension.toStdString()));
        // The nesting spells out /home/u/.claude/worktrees/w1 and /home/u/Downloads/setup.iso and
        // so on, where the rules expect a worktree and the downloads of the home /home/u.
        const DiskNode tree =
            node("", {node("home", {node("u", {node(".claude", {node("worktrees", {node("w1")})}),
                                               node("Downloads", std::move(downloads))})})});
        ToolSnapshot tools;
        // The model's name returns below, where it replaces the manual's placeholder. Both have to
        // be the same, or the command made for this model is not recognised.
        tools.ollama = {{"llama3:8b", GB, 0, GB, {}, {}}};
        QStringList suggestedInstallers;
        for (const CleanupItem& item : rules.items(tree, {}, tools)) {
            if (item.command) offered.insert(*item.command);
            details << QString::fromStdString(item.detail);
            // Only items of the downloads category count as installers. The part after the last
            // dot is taken, so /home/u/Downloads/setup.deb gives "deb".
            if (item.category == CleanupCategory::downloads)
                suggestedInstallers << QString::fromStdString(item.path).section(u'.', -1);
        }

        int count = 0;
        for (const HelpBlock& block : topic("dev-clutter").blocks) {
            if (block.kind != HelpBlock::Kind::command) continue;
            ++count;
            // The manual writes <model> where the rules put a real name. Filling in llama3:8b
            // makes the two comparable. The replacement is done on a copy, because replace changes
            // the string it is called on.
            const std::string command = QString(block.text)
                                            .replace(QStringLiteral("<model>"), QStringLiteral("llama3:8b"))
                                            .toStdString();
            // Some commands are only mentioned in the explanation of a suggestion and not offered
            // as its command. There the manual's own text is looked for between backticks, without
            // filling in a model.
            const bool inDetail = std::any_of(details.begin(), details.end(), [&](const QString& detail) {
                return detail.contains(QLatin1Char('`') + block.text + QLatin1Char('`'));
            });
            QVERIFY2(offered.count(command) || inDetail, command.c_str());
        }
        // Nine is the number of command blocks in the row for this topic in blockKinds_data. It
        // also shows that the loop found the blocks it was meant to check.
        QCOMPARE(count, 9);

        QStringList listedInstallers;
        for (const HelpRow& row : topic("what-is-safe").blocks.front().rows) {
            // The row is chosen by its exact term. If it were renamed, the list would stay empty
            // and the comparison below would fail instead of passing unnoticed.
            if (row.term != QStringLiteral("Downloads installers")) continue;
            // Matches an extension written as code with its dot and captures it without either, so
            // `.deb` gives "deb" and compares with what the suggestions yielded.
            const QRegularExpression extension(QStringLiteral("`\\.(\\w+)`"));
            for (const QRegularExpressionMatch& match : extension.globalMatch(row.meaning))
                listedInstallers << match.captured(1);
        }
        // Sorted lists are compared, so the order in the manual is free but the content has to
        // agree both ways: a format the manual adds fails like one it forgets.
        std::sort(listedInstallers.begin(), listedInstallers.end());
        std::sort(suggestedInstallers.begin(), suggestedInstallers.end());
        QCOMPARE(listedInstallers, suggestedInstallers);
    }

    // The personal data the manual names is what the trash guard refuses, below the home folder.
    void personalDataIsRefused_data() {
        // The first column is the manual's wording and the second an example of what it stands
        // for, relative to the home folder. One phrase may have several rows: "browser profiles"
        // is tried with two browsers.
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("path");
        QTest::addRow("keyrings") << "Keyrings"
                                  << ".local/share/keyrings/login.keyring";
        QTest::addRow("ssh") << "SSH and GnuPG keys"
                             << ".ssh/id_ed25519";
        QTest::addRow("gnupg") << "SSH and GnuPG keys"
                               << ".gnupg/pubring.kbx";
        QTest::addRow("chrome") << "browser profiles"
                                << ".config/google-chrome/Default";
        QTest::addRow("firefox") << "browser profiles"
                                 << ".mozilla/firefox/abc.default";
        QTest::addRow("thunderbird") << "Thunderbird mail"
                                     << ".thunderbird/abc.default/Mail";
        QTest::addRow("password store") << "password stores"
                                        << ".password-store/mail.gpg";
        QTest::addRow("aws") << "`~/.aws`"
                             << ".aws/credentials";
        QTest::addRow("kube") << "`~/.kube`"
                              << ".kube/config";
        QTest::addRow("azure") << "`~/.azure`"
                               << ".azure/config";
        QTest::addRow("shell history") << "shell history"
                                       << ".bash_history";
    }
    void personalDataIsRefused() {
        QFETCH(QString, words);
        QFETCH(QString, path);
        // The promise is checked before the deed. The phrase has to stand in the manual, and then
        // the guard has to keep it for the path.
        QVERIFY2(visibleText(topic("privacy")).contains(words), qPrintable(words));
        const TempDir root;
        const std::string home = root / "home";
        // The guard gets a home, a store and a trash below the temporary folder and a list of
        // mounts that is read but empty, so nothing of the user's or the machine's state plays a
        // part. The paths asked about are not created, so the refusal has to come from the path
        // alone.
        const TrashService guard(home, Store(root / "data"), nullptr, {}, root / "Trash",
                                 [] { return std::optional(std::vector<platform::MountInfoEntry>{}); });
        // The whole message is compared. A refusal for another reason, such as a missing file,
        // would also block the path but would not show that it counts as personal data.
        QCOMPARE(guard.refusal(home + "/" + path.toStdString(), TrashService::Origin::suggestion),
                 std::optional<std::string>("Personal data \u2014 Corvalen never touches it"));
    }

    // No word of the manual names what this build doesn't have.
    void staysOnThisPlatform() {
        // The patterns are searched in the text as written, so letter case matters unless one
        // begins with (?i). The word boundaries are needed where a name is part of a common word:
        // without them "Dock" would be found in "Docker" and "Mac" in "Machine".
        const QStringList foreign = {
            QStringLiteral("\\bMac\\b"),
            QStringLiteral("macOS"),
            QStringLiteral("Finder"),
            QStringLiteral("⌘"),
            QStringLiteral("⌥"),
            QStringLiteral("⇧"),
            QStringLiteral("Full Disk Access"),
            QStringLiteral("launchd"),
            QStringLiteral("launchctl"),
            QStringLiteral("Xcode"),
            QStringLiteral("(?i)simulator"),
            QStringLiteral("iCloud"),
            QStringLiteral("(?i)keychain"),
            QStringLiteral("Time Machine"),
            QStringLiteral("App Store"),
            QStringLiteral("(?i)notari[sz]"),
            QStringLiteral("\\bDock\\b"),
            QStringLiteral("Library/"),
            QStringLiteral("Application Support"),
            QStringLiteral("SMAppService"),
            QStringLiteral("EdDSA"),
            QStringLiteral("Developer ID"),
            QStringLiteral("(?i)signed update"),
            QStringLiteral("tmutil"),
            QStringLiteral("xcrun"),
            QStringLiteral("Quick Look"),
            QStringLiteral("System Settings"),
            QStringLiteral("Safari"),
            QStringLiteral("Login Items"),
        };
        for (const HelpTopic& t : HelpTopic::all()) {
            const QString text = visibleText(t);
            for (const QString& pattern : foreign) {
                // The matched words go into the message, since a pattern such as (?i)notari[sz]
                // does not say what stood in the text.
                const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
                QVERIFY2(!match.hasMatch(), qPrintable(t.id + ": " + match.captured()));
            }
        }
        // Nor, in any language, the names the window is checked for.
        QStringList languages = {QStringLiteral("en")};
        // This second check uses another list of names and goes through the manual of each
        // language, while the patterns above are tried on the manual in use only.
        for (const char* language : HelpContent::kTranslations) languages << QString::fromLatin1(language);
        for (const QString& language : languages)
            for (const HelpTopic& t : HelpContent::load(language)) {
                const QRegularExpressionMatch match = otherSystemNames().match(visibleText(t));
                QVERIFY2(!match.hasMatch(), qPrintable(language + u' ' + t.id + ": " + match.captured()));
            }
    }

    // An expected list without a star is compared exactly and in order, which suits words that few
    // topics contain. The star is for common words, where further topics may match as the manual
    // grows.
    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("found");  // the ids, or "*" + an id that must be among them
        QTest::addRow("a word only in the shortcuts") << "Quit Corvalen"
                                                      << "shortcuts";
        QTest::addRow("capitals and blanks around") << " \tKEYBOARD\t "
                                                    << "shortcuts";
        QTest::addRow("a word of the welcome") << "docker"
                                               << "*welcome";
        // Search looks through developer notes even when they are not being shown, so the topic is
        // found by a word that stands only there.
        QTest::addRow("a word only in a developer note") << "IOSchedulingClass"
                                                         << "schedule";
        // The titles of links count as text. Both topics with this link are expected, in the order
        // of the manual and not ranked by how well they match.
        QTest::addRow("a link's title") << "Show data folder"
                                        << "privacy cli";
        QTest::addRow("only a linked topic's id") << "what-is-safe"
                                                  << "";
        QTest::addRow("a command and its caption") << "forget worktrees whose folder"
                                                   << "dev-clutter";
        QTest::addRow("nothing") << "zzzz"
                                 << "";
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QString, found);
        const QString result = ids(HelpSearch::matching(query));
        // The result is split at the blanks, so the id after the star has to be there as a whole.
        // Looking for it in the joined string would also accept a longer id that contains it.
        if (found.startsWith(u'*'))
            QVERIFY2(result.split(u' ').contains(found.mid(1)), qPrintable(result));
        else
            QCOMPARE(result, found);
    }

    void emptyAndBlankQueriesFindEverything() {
        for (const QString& query : {QString(), QStringLiteral("   "), QStringLiteral(" \t ")})
            QCOMPARE(HelpSearch::matching(query).size(), HelpTopic::all().size());
        // Line breaks are not trimmed.
        QCOMPARE(HelpSearch::matching(QStringLiteral("\n")).size(), HelpTopic::all().size());
        QVERIFY(HelpSearch::matching(QStringLiteral("\nzzzz")).empty());
    }

    void developerNotesAreSearched() {
        const HelpTopic& schedule = topic("schedule");
        // The note is lower-cased because searchText is. Compared as written, its capitals would
        // keep it from being found.
        const QString note = textsOf(schedule, HelpBlock::Kind::developer).toLower();
        QVERIFY(note.contains(QStringLiteral("ioschedulingclass")));
        QVERIFY(schedule.searchText().contains(note));
        // The same topic without its notes no longer contains the word, which shows that the note
        // alone supplies it. The copy leaves the manual's own topic unchanged.
        HelpTopic withoutNote = schedule;
        withoutNote.blocks.removeIf([](const HelpBlock& b) { return b.kind == HelpBlock::Kind::developer; });
        QVERIFY(!withoutNote.searchText().contains(QStringLiteral("ioschedulingclass")));
    }

    // The selection moves only when there are matches and the shown topic is not among them, and
    // then it goes to the first match. A query that finds nothing leaves the reader where they
    // were.
    void selectionAfterSearch_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("selected");  // empty: the selection stays
        QTest::addRow("only the shortcuts match") << "keyboard"
                                                  << "welcome"
                                                  << "shortcuts";
        QTest::addRow("the shown topic matches too") << "docker"
                                                     << "welcome"
                                                     << "";
        QTest::addRow("nothing matches") << "zzzz"
                                         << "welcome"
                                         << "";
        QTest::addRow("cleared") << ""
                                 << "shortcuts"
                                 << "";
        // An id the manual does not have cannot be among the matches, so it is treated like a
        // topic that was filtered out.
        QTest::addRow("an unknown id") << "keyboard"
                                       << "nope"
                                       << "shortcuts";
    }
    void selectionAfterSearch() {
        QFETCH(QString, query);
        QFETCH(QString, current);
        QFETCH(QString, selected);
        QCOMPARE(HelpSearch::selectionAfter(query, current).value_or(QString()), selected);
        HelpBook book;
        // The two functions answer differently. The search gives no value when the selection
        // stays, while the book gives QML the id to show in any case: for "docker" on "welcome"
        // that is "welcome" again.
        QCOMPARE(book.selectionAfter(query, current), selected.isEmpty() ? current : selected);
    }

    // The neighbours follow the order of the whole table. There is no wrapping at either end, and
    // an unknown id has no neighbours, so callers have to expect null in all these cases.
    void previousAndNext() {
        QCOMPARE(HelpTopic::previous(u"welcome"), nullptr);
        QCOMPARE(HelpTopic::next(u"welcome")->id, QStringLiteral("first-scan"));
        QCOMPARE(HelpTopic::previous(u"agents")->id, QStringLiteral("system-data"));
        QCOMPARE(HelpTopic::next(u"agents")->id, QStringLiteral("autopilot"));
        QCOMPARE(HelpTopic::previous(u"shortcuts")->id, QStringLiteral("faq"));
        QCOMPARE(HelpTopic::next(u"shortcuts"), nullptr);
        QCOMPARE(HelpTopic::previous(u"nope"), nullptr);
        QCOMPARE(HelpTopic::next(u"nope"), nullptr);
    }

    void lookupAndIdentity() {
        QCOMPARE(HelpTopic::topic(u"faq")->title, QStringLiteral("FAQ & troubleshooting"));
        // A lookup needs the exact id, letter case included. A miss is reported as null, unlike
        // shown, which turns to the welcome topic so that a page has something to display.
        for (const QString& id : {QStringLiteral("FAQ"), QString(), QStringLiteral("nope")})
            QCOMPARE(HelpTopic::topic(id), nullptr);
        QCOMPARE(HelpTopic::shown(u"nope")->id, QStringLiteral("welcome"));
        QCOMPARE(HelpTopic::shown(u"what-is-safe")->id, QStringLiteral("what-is-safe"));

        // Topics are equal when their ids are, whatever their title says. Comparing two topics
        // therefore tells nothing about their content, and the hash must follow the same rule or
        // sets and hash tables would lose topics.
        HelpTopic a;
        a.id = QStringLiteral("x");
        a.title = QStringLiteral("One");
        HelpTopic b = a;
        b.title = QStringLiteral("Two");
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));

        QCOMPARE(fromRaw<HelpTopic::Section>("Getting started"), std::optional(HelpTopic::Section::start));
        // Sections are read by their exact display name. The parser depends on it when it refuses
        // "tools" for "Tools".
        QCOMPARE(fromRaw<HelpTopic::Section>("getting started"), std::nullopt);
    }

    void searchTextOfOneTopic() {
        // Built by hand, so the expected string shows the whole rule: lower-cased title and
        // summary, then the blocks in order with a line break after each text. A command gives its
        // text before its caption.
        HelpTopic t;
        t.id = QStringLiteral("made");
        t.title = QStringLiteral("Made Up");
        t.summary = QStringLiteral("For Tests");
        HelpBlock command;
        command.kind = HelpBlock::Kind::command;
        command.text = QStringLiteral("npm ci");
        command.caption = QStringLiteral("Reinstall Packages");
        HelpBlock actions;
        actions.kind = HelpBlock::Kind::actions;
        // Only the title of a link goes into the search text. The topic it leads to, "faq", is
        // missing from the expected string, as a reader does not see it.
        actions.links = {
            {QStringLiteral("Open It"), QStringLiteral("gearshape"), HelpAction::showTopic("faq")}};
        HelpBlock note;
        note.kind = HelpBlock::Kind::developer;
        // The bold marks survive in the search text, so a query for "under the hood" would not
        // match this note.
        note.text = QStringLiteral("Under **The** Hood");
        t.blocks = {command, actions, note};
        QCOMPARE(
            t.searchText(),
            QStringLiteral("made up\nfor tests\nnpm ci\nreinstall packages\nopen it\nunder **the** hood"));
    }

    void parseRefuses_data() {
        QTest::addColumn<QByteArray>("json");
        // Head and tail form a topic that is in order apart from its blocks. Each row puts one
        // faulty block between them, so the refusal can only be due to that block.
        const QByteArray head =
            R"({"topics": [{"id": "a", "section": "Tools", "title": "A", "symbol": "brain", "summary": "S", "blocks": [)";
        const QByteArray tail = "]}]}";
        QTest::addRow("not JSON") << QByteArray("{\"topics\": [");
        QTest::addRow("no topics") << QByteArray(R"({"topics": []})");
        QTest::addRow("an unknown section") << QByteArray(
            R"({"topics": [{"id": "a", "section": "tools", "title": "A", "symbol": "b", "summary": "S", "blocks": [{"text": "x"}]}]})");
        QTest::addRow("a missing title") << QByteArray(
            R"({"topics": [{"id": "a", "section": "Tools", "symbol": "b", "summary": "S", "blocks": [{"text": "x"}]}]})");
        // With nothing between them the topic has an empty list of blocks, which is refused as
        // well.
        QTest::addRow("no blocks") << head + tail;
        QTest::addRow("an unknown kind") << head + R"({"paragraph": "x"})" + tail;
        // The key of a block names its kind, so a block with two such keys has no single meaning
        // and is refused instead of one being picked.
        QTest::addRow("two kinds") << head + R"({"text": "x", "tip": "y"})" + tail;
        QTest::addRow("an empty text") << head + R"({"text": ""})" + tail;
        QTest::addRow("an empty step") << head + R"({"steps": ["one", ""]})" + tail;
        QTest::addRow("a row of three") << head + R"({"table": [["a", "b", "c"]]})" + tail;
        QTest::addRow("a command without a caption") << head + R"({"command": "ls"})" + tail;
        QTest::addRow("a caption on a tip") << head + R"({"tip": "x", "caption": "y"})" + tail;
        QTest::addRow("an unknown action")
            << head + R"({"actions": [{"title": "T", "symbol": "gearshape", "action": "open"}]})" + tail;
        // Pages are named by their raw value, which is "map", as parseReadsEachKind shows. The
        // capital makes it unknown.
        QTest::addRow("a page that doesn't exist")
            << head +
                   R"({"actions": [{"title": "T", "symbol": "gearshape", "action": "go", "route": "Map"}]})" +
                   tail;
        QTest::addRow("a topic link without a topic")
            << head + R"({"actions": [{"title": "T", "symbol": "gearshape", "action": "topic"}]})" + tail;
        // A payload is accepted only with an action that uses it. The topic given here exists as
        // an id, so the combination is what is refused.
        QTest::addRow("a payload on Settings")
            << head +
                   R"({"actions": [{"title": "T", "symbol": "gearshape", "action": "settings", "topic": "faq"}]})" +
                   tail;
        // The scan action needs no payload, so ignoring the unknown key would give a working link
        // and hide the typing error.
        QTest::addRow("a misspelt key")
            << head +
                   R"({"actions": [{"title": "T", "symbol": "gearshape", "action": "scan", "topc": "faq"}]})" +
                   tail;
        // This command exists but has no shortcut to list, while the one in the next row does not
        // exist at all. Both are refused, as neither could make a row of keys.
        QTest::addRow("a command without keys") << head + R"({"shortcuts": {"about": "About"}})" + tail;
        QTest::addRow("no such command") << head + R"({"shortcuts": {"rescan": "Scan"}})" + tail;
        QTest::addRow("two topics with one id") << QByteArray(
            R"({"topics": [{"id": "a", "section": "Tools", "title": "A", "symbol": "b", "summary": "S", "blocks": [{"text": "x"}]},)"
            R"({"id": "a", "section": "Tools", "title": "B", "symbol": "b", "summary": "S", "blocks": [{"text": "y"}]}]})");
    }
    void parseRefuses() {
        QFETCH(QByteArray, json);
        QString error;
        // The parser has to refuse the text and also say why. The wording is left open, so each
        // row should hold one fault only, or it could pass because of the wrong one.
        QVERIFY(!HelpContent::parse(json, &error));
        QVERIFY(!error.isEmpty());
    }

    void parseReadsEachKind() {
        // One topic with a block of each kind, which has to be accepted whole. In the raw string
        // the \n inside the developer note is still two characters. The JSON parser turns it into
        // the line break that is expected further down.
        const QByteArray json =
            R"({"topics": [{"id": "a", "section": "For developers", "title": "A", "symbol": "cpu",
            "summary": "S", "blocks": [
              {"text": "t"}, {"heading": "h"}, {"steps": ["1", "2"]}, {"bullets": ["b"]}, {"tip": "ti"},
              {"caution": "c"}, {"table": [["term", "meaning"]]}, {"command": "ls", "caption": "list"},
              {"shortcuts": {"scanNow": "Scan"}}, {"developer": "d\n• e"},
              {"actions": [{"title": "Go", "symbol": "chart.pie", "action": "go", "route": "map"},
                           {"title": "FAQ", "symbol": "wrench.and.screwdriver", "action": "topic", "topic": "faq"}]}]}]})";
        QString error;
        const std::optional<std::vector<HelpTopic>> topics = HelpContent::parse(json, &error);
        // On a refusal the parser's own message is printed, and the test ends here before the
        // empty result is used.
        QVERIFY2(topics, qPrintable(error));
        const HelpTopic& t = topics->front();
        QCOMPARE(t.section, HelpTopic::Section::developers);
        QCOMPARE(kinds(t),
                 QStringLiteral(
                     "text heading steps bullets tip caution table command shortcuts developer actions"));
        // The positions follow the order of the kinds just compared: the steps are block 2, the
        // table block 6 and the links block 10.
        QCOMPARE(t.blocks[2].items, (QStringList{"1", "2"}));
        QCOMPARE(t.blocks[6].rows, (QList<HelpRow>{{"term", "meaning"}}));
        QCOMPARE(t.blocks[7].text, QStringLiteral("ls"));
        QCOMPARE(t.blocks[7].caption, QStringLiteral("list"));
        // The list also holds rows for the other menu commands, so only the row with the replaced
        // words is looked for. Its keys come from the menus and are not in the JSON.
        QVERIFY(t.blocks[8].rows.contains(HelpRow{"Ctrl+R", "Scan"}));
        QCOMPARE(t.blocks[9].text, QString::fromUtf8("d\n• e"));
        QCOMPARE(t.blocks[10].links,
                 (QList<HelpLink>{{"Go", "chart.pie", HelpAction::goTo(Route::map)},
                                  {"FAQ", "wrench.and.screwdriver", HelpAction::showTopic("faq")}}));
    }

    void theBookForQml() {
        HelpBook book;
        // QML gets plain maps and lists instead of the C++ types, so the keys read here as strings
        // are names that the QML side depends on.
        const QVariantList all = book.sections(QString());
        QCOMPARE(all.size(), 6);
        QCOMPARE(all.front().toMap().value("title").toString(), QStringLiteral("Getting started"));
        QCOMPARE(all.front().toMap().value("topics").toList().size(), 3);
        QVERIFY(book.sections(QStringLiteral("zzzz")).isEmpty());
        // Sections without a match are left out.
        const QVariantList keyboard = book.sections(QStringLiteral("keyboard"));
        // The word is found in "shortcuts" only, so a single section is left, with the title of
        // the section that topic belongs to.
        QCOMPARE(keyboard.size(), 1);
        QCOMPARE(keyboard.front().toMap().value("title").toString(), QStringLiteral("Troubleshooting"));
        QCOMPARE(book.matches(QStringLiteral("keyboard")), QStringList{"shortcuts"});

        // An unknown id gives the complete welcome topic, its neighbours included, so the page
        // needs no case of its own for it.
        const QVariantMap shown = book.topic(QStringLiteral("nope"));
        QCOMPARE(shown.value("id").toString(), QStringLiteral("welcome"));
        QCOMPARE(shown.value("previousId").toString(), QString());
        QCOMPARE(shown.value("nextTitle").toString(), QStringLiteral("Your first scan"));
        QCOMPARE(book.topic(QStringLiteral("cli")).value("developersSection").toBool(), true);
        QCOMPARE(book.shownId(QStringLiteral("nope")), QStringLiteral("welcome"));

        // Developer notes only with the switch, or in the developers' section.
        QCOMPARE(book.blocks(QStringLiteral("privacy"), false).size(), 3);
        const QVariantList privacy = book.blocks(QStringLiteral("privacy"), true);
        // The note is the fourth and last block, so it appears at index 3 when the switch is on,
        // and the three blocks before it are the same in both lists.
        QCOMPARE(privacy.size(), 4);
        QCOMPARE(privacy.back().toMap().value("kind").toString(), QStringLiteral("developer"));
        QCOMPARE(privacy.back().toMap().value("index").toInt(), 3);
        // For a topic of the developers' section the switch makes no difference, while "privacy"
        // follows it.
        QVERIFY(book.showsDeveloperNotes(QStringLiteral("cli"), false));
        QVERIFY(!book.showsDeveloperNotes(QStringLiteral("privacy"), false));

        const QVariantList welcome = book.blocks(QStringLiteral("welcome"), false);
        const QVariantList links = welcome.back().toMap().value("links").toList();
        QCOMPARE(links.size(), 3);
        // The kind of a link and what it leads to arrive under separate keys, so the page can
        // choose by "action" and read "payload" only where the kind has one.
        QCOMPARE(links[0].toMap().value("action").toString(), QStringLiteral("scan"));
        QCOMPARE(links[1].toMap().value("action").toString(), QStringLiteral("topic"));
        QCOMPARE(links[1].toMap().value("payload").toString(), QStringLiteral("first-scan"));
        // Block 2 of the welcome topic is its list of steps. The topic has no developer notes, so
        // hiding them does not shift the positions.
        QCOMPARE(welcome[2].toMap().value("items").toStringList().size(), 3);
        const QVariantList table =
            book.blocks(QStringLiteral("overview"), false)[1].toMap().value("rows").toList();
        QCOMPARE(table.front().toMap().value("term").toString(), QStringLiteral("Storage bar"));
        // The first six blocks of "faq" are three pairs of heading and text, which puts its
        // command at index 6.
        const QVariantMap command = book.blocks(QStringLiteral("faq"), false)[6].toMap();
        QCOMPARE(command.value("kind").toString(), QStringLiteral("command"));
        QCOMPARE(command.value("text").toString(), QStringLiteral("lsof +L1"));
        QVERIFY(!command.value("caption").toString().isEmpty());
    }
};

CORVALEN_APP_TEST(HelpContentTest)
}  // namespace help_content_test

#include "help_content_test.moc"

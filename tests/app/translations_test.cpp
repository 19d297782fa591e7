// The two string tables: lookups with the English key as fallback, "%lld" keys with their count, the
// engine texts of the "Kit" table, and the compiled tables chosen by language.
#include <QtTest/QtTest>

#include <algorithm>

#include "fixtures/temp_dir.h"

#include "notify/format.h"
#include "platform/linux_wording.h"
#include "rules/cleanup_item.h"
#include "rules/cleanup_rules.h"
#include "support/app_test.h"
#include "support/kit_texts.h"
#include "support/language_tables.h"
#include "support/metatypes.h"
#include "support/other_system_words.h"
#include "support/preferences.h"
#include "support/size_text.h"
#include "support/test_translator.h"
#include "support/texts.h"
#include "support/translations.h"
#include "views/relative_date.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace translations_test {

// One message of a table. A message that is not numerus gets one form for its translation element,
// possibly an empty string; a numerus message gets one form per numerusform child, so `forms` can
// be an empty list there.
struct Entry {
    QString context;
    QString source;
    bool unfinished = false;
    QStringList forms;  // the translation, or each plural form
    bool numerus = false;
};

// The entries of a .ts file as lupdate writes it.
QList<Entry> readTable(const QString& path) {
    QFile file(path);
    // A table that cannot be opened reads like one without entries;
    // tablesAreCompleteAndKeepTheirPlaceholders catches this by asking for more than 100 entries.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    // The outer loop walks the tokens flat, without tracking depth. atEnd() is also true after a
    // parse error, so broken XML ends the loop instead of repeating it.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            // The name stands before the messages of its context, so the last one read belongs to
            // each message that follows until the next name.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            const bool numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            Entry entry{context, {}, false, {}, numerus};
            // Visits the direct children of the message and stops at its end tag. This holds only
            // because each branch consumes its child to the end; a child left half read would make
            // the loop step into it or end too early.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    entry.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    // The attribute has to be read before the text: readElementText moves the
                    // reader on to the end tag, where the attributes are gone.
                    entry.unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
                    if (!numerus) {
                        entry.forms << xml.readElementText();
                        // Goes on with the next child of the message; readElementText has already
                        // consumed this one.
                        continue;
                    }
                    // The forms are kept in file order, because their position decides which count
                    // they are for: in the English table the first is for 1, the second for other
                    // counts.
                    while (xml.readNextStartElement()) {
                        if (xml.name() == u"numerusform")
                            entry.forms << xml.readElementText();
                        else
                            xml.skipCurrentElement();
                    }
                } else {
                    // Other children, such as source locations or translator comments, are passed
                    // over whole.
                    xml.skipCurrentElement();
                }
            }
            entries << entry;
        }
    }
    // A parse error only warns. The entries read before it are still returned, so a caller has to
    // judge from their number whether the table is whole.
    if (xml.hasError()) qWarning() << path << xml.errorString();
    return entries;
}

// The placeholders of a text, in order of their numbers: %1 .. %99, "%lld" and "%n".
QStringList placeholders(const QString& text) {
    // Up to two digits are taken, so "%12" is one placeholder and not "%1" followed by a 2.
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|lld|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) found << match.captured();
    // Sorting lets a translation move its placeholders: "%2 davon: %1." and "Mostly %1 (%2)." both
    // give %1, %2. Repeats stay in the list, so dropping one of two equal placeholders still shows
    // as a difference.
    found.sort();
    return found;
}

// The words of another system that the English (Linux) table words away, and names of its tools that read
// the same in every language. Each pattern also finds the word's hyphenated compounds
// ("Time-Machine-Snapshots").
const QList<QRegularExpression>& otherSystemWords() {
    // The word boundaries keep "Mac" from matching the German "Machen" and still let it match
    // before a hyphen. keptWords reports the pattern text itself, so a change to a pattern also
    // changes the results expected in keptWordsAreThoseTheEnglishRemoved_data.
    static const QList<QRegularExpression> words = {QRegularExpression(QStringLiteral("APFS")),
                                                    QRegularExpression(QStringLiteral("Finder")),
                                                    QRegularExpression(QStringLiteral("macOS")),
                                                    QRegularExpression(QStringLiteral("\\bMac\\b")),
                                                    QRegularExpression(QStringLiteral("Time[ -]Machine")),
                                                    QRegularExpression(QStringLiteral("Library")),
                                                    QRegularExpression(QStringLiteral("⌘")),
                                                    QRegularExpression(QStringLiteral("Xcode")),
                                                    QRegularExpression(QStringLiteral("\\biOS\\b")),
                                                    QRegularExpression(QStringLiteral("Raycast")),
                                                    QRegularExpression(QStringLiteral("Application Support")),
                                                    QRegularExpression(QStringLiteral("CorvalenKit"))};
    return words;
}

// The words of that list which `source` has, its English (Linux) wording removed, and a translation still
// says: a translation follows the English, not the text the English replaced.
QStringList keptWords(const QString& source, const QStringList& english, const QStringList& translation) {
    QStringList kept;
    for (const QRegularExpression& word : otherSystemWords()) {
        const auto says = [&word](const QString& text) { return word.match(text).hasMatch(); };
        // A word matters only if the source has it and none of the English forms does. With an
        // empty `english` list the second test is false, so each listed word of the source then
        // counts as removed.
        if (!says(source) || std::any_of(english.begin(), english.end(), says)) continue;
        // One form is enough: a word left in a single plural form is reported like one left in all
        // of them.
        if (std::any_of(translation.begin(), translation.end(), says)) kept << word.pattern();
    }
    return kept;
}

// What the window shows in English for an engine text: the engine's own words for this build.
QString englishOfEngine(const QString& source) {
    // The bytes need a named variable: a string_view owns nothing, so they have to live until the
    // result is copied into the QString below.
    const QByteArray text = source.toUtf8();
    const std::string_view worded = platform::wording(std::string_view(text.constData(), text.size()));
    return QString::fromUtf8(worded.data(), static_cast<qsizetype>(worded.size()));
}

// The engine's names for what another system's developer tools leave on a disk: shown only where such a
// folder is found (the suggestions for folders below ~/Library, the simulators Xcode's tools list), or
// (purgeable space) where the file system frees space on demand.
QStringList namedOnlyWhereFound() {
    // tablesAreCompleteAndKeepTheirPlaceholders excuses these texts from its search for another
    // system's names. They are compared whole with the table's source text, so an engine text that
    // is reworded has to be reworded here too.
    QStringList texts = {
        QStringLiteral("Xcode"),
        QStringLiteral("Simulators"),
        QStringLiteral("Xcode & simulators"),
        QStringLiteral("Simulator runtimes"),
        QStringLiteral("iOS, watchOS and visionOS Simulator system images downloaded by Xcode. Often 8–10 GB "
                       "each."),
        QStringLiteral("Purgeable space"),
        QStringLiteral("A simulator with the apps and data you installed in it. Xcode can create a fresh one "
                       "any time."),
        QStringLiteral("Its runtime is no longer installed — this simulator can't even boot."),
        QStringLiteral("%1 Simulator runtime"),
        QStringLiteral("A downloaded Simulator runtime. Keep the one you build against; remove older ones."),
        QStringLiteral("An Xcode build folder inside a project."),
    };
    // The rules are built for a made-up home folder, "/h", so that the ones below its Library can
    // be told by a fixed prefix on whatever machine the test runs.
    for (const CleanupRules::Rule& rule : CleanupRules("/h").rules()) {
        if (!rule.pattern.starts_with("/h/Library/")) continue;
        // A pattern with a * stands for several folders, and its key carries the place for a name:
        // a rule titled "T" is then listed as "T · %1", otherwise as plain "T".
        const bool named = rule.pattern.find('*') != std::string::npos;
        texts << QString::fromStdString(rule.title) + (named ? QStringLiteral(" · %1") : QString())
              << QString::fromStdString(rule.detail);
    }
    return texts;
}

// Whether the ' at `i` opens a character (or, in QML, a string): not a digit separator (10'000).
bool isQuote(const QString& code, qsizetype i) {
    // In 10'000 the mark follows a digit and opens nothing. The test for index 0 comes first, so
    // that code[i - 1] is not read before the start of the text.
    return code[i] == u'\'' && (i == 0 || !code[i - 1].isLetterOrNumber());
}

// `code` with its comments blanked out (strings and characters kept), so that a text in a comment is
// never taken for code.
QString withoutComments(const QString& code) {
    // Characters are overwritten, not removed, so the result has the length of `code` and a
    // position found in one is the same position in the other.
    QString out = code;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = code[i];
        // Strings are stepped over before comments are looked for, so the // inside a string such
        // as "a//b" does not blank the rest of its line.
        if (c == u'"' || isQuote(code, i)) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string. The inner loop stops on the closing quote, and the step after it moves past.
            for (++i; i < n && code[i] != c; ++i)
                if (code[i] == u'\\') ++i;
            ++i;
        } else if (code.mid(i, 2) == QLatin1String("//")) {
            // Stops at the line break and leaves it in place, so the lines stay apart.
            for (; i < n && code[i] != u'\n'; ++i) out[i] = u' ';
        } else if (code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i)
                if (code[i] != u'\n') out[i] = u' ';
        } else {
            ++i;
        }
    }
    return out;
}

// A call's arguments: where each begins and ends, split at the commas outside brackets and strings.
struct Arguments {
    // Half-open ranges of positions in the code, the blanks around an argument included: [first,
    // second), where `second` is the comma or the closing bracket.
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype end = -1;  // the closing bracket
};

// `open` has to be the position of the call's opening bracket: the first turn raises the depth to
// 1 there, and only commas at depth 1 split. For "f(a, g(b, c))" the spans are "a" and " g(b, c)",
// because the inner comma is met at depth 2.
Arguments argumentsAt(const QString& code, qsizetype open) {
    Arguments arguments;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"' || isQuote(code, i)) {
            // Ends on the closing quote, which the outer loop's own step then passes; a further
            // step here would skip the character behind it, perhaps a comma or a bracket.
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == u'\\') ++i;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (--depth == 0) {
                // A blank rest is not an argument: "f()" has no spans, and a comma right before
                // the closing bracket adds none.
                if (!code.mid(start, i - start).trimmed().isEmpty()) arguments.spans.append({start, i});
                arguments.end = i;
                return arguments;
            }
        } else if (c == u',' && depth == 1) {
            arguments.spans.append({start, i});
            start = i + 1;
        }
    }
    // Reached when the code ends before the bracket closes; `end` is then still -1, and the spans
    // are those finished so far.
    return arguments;
}

// The text of the string literals in `piece`, put together as the compiler does.
QString literalText(const QString& piece) {
    // Takes what is between the quotes and accepts escaped characters, which stay as written in
    // the code. A piece without a literal, such as the name of a constant, gives an empty text.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QString text;
    for (const QRegularExpressionMatch& match : literal.globalMatch(piece)) text += match.captured(1);
    return text;
}

// Every look-up of a "%lld" text in the application's code that does not pass its count (so that the table
// cannot choose the plural form), as "file: text" lines.
QStringList countLookupsWithoutCount(const QString& root) {
    // Each look-up by the argument that holds the text, and how many arguments pass the count too.
    struct Lookup {
        const char* name;
        // Counted from 0: in translate(context, text, ...) the text is argument 1.
        int text;
        int withCount;  // 0: never (a look-up or mark that cannot carry a count)
    };
    // tr takes its count as the third argument and translate as the fourth, hence 3 and 4. For the
    // two N_NOOP marks the number only has to differ from 0: they are told by their name below and
    // judged by where the marked text is used.
    static const Lookup lookups[] = {
        {"tr", 0, 3},
        {"qsTr", 0, 3},
        {"translate", 1, 4},
        {"qsTranslate", 1, 4},
        {"QT_TR_NOOP", 0, 0},
        {"QT_TRANSLATE_NOOP", 1, 0},
        {"QT_TRANSLATE_NOOP3", 1, 0},
        {"QT_TR_N_NOOP", 0, 1},
        {"QT_TRANSLATE_N_NOOP", 1, 2},
    };
    QStringList faults;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        // Reported as a fault, so that a file which could not be checked does not pass as one
        // without faults.
        if (!file.open(QIODevice::ReadOnly)) {
            faults << QStringLiteral("unreadable ") + path;
            continue;
        }
        const QString code = withoutComments(QString::fromUtf8(file.readAll()));
        // Paths are given relative to `root`, so that the messages do not depend on where the
        // folder lies; the test below compares them word for word.
        const QString where = QDir(root).relativeFilePath(path) + QStringLiteral(": ");
        // Where a marked text may go: the first argument of countText, or the text of a translate with
        // its count.
        QList<std::pair<qsizetype, qsizetype>> counted;
        static const QRegularExpression countCall(QStringLiteral("\\bcountText\\s*\\("));
        for (const QRegularExpressionMatch& call : countCall.globalMatch(code)) {
            // The match ends with the opening bracket, so its last position is the one argumentsAt
            // needs.
            const Arguments arguments = argumentsAt(code, call.capturedEnd() - 1);
            // Just the call with two arguments, text and count, is taken. The declaration or
            // definition of a function of that name may match as well, which does no harm unless a
            // marked text stands in it.
            if (arguments.spans.size() == 2) counted.append(arguments.spans[0]);
        }
        static const QRegularExpression translateCall(QStringLiteral("\\btranslate\\s*\\("));
        for (const QRegularExpressionMatch& call : translateCall.globalMatch(code)) {
            const Arguments arguments = argumentsAt(code, call.capturedEnd() - 1);
            // Four arguments mean that the count is passed; the text is the second of them.
            if (arguments.spans.size() == 4) counted.append(arguments.spans[1]);
        }
        // A position anywhere inside a counted argument will do, so a mark nested in an
        // expression, as in countText(n > 1 ? mark : "", n), is accepted.
        const auto isCounted = [&](qsizetype at) {
            return std::any_of(counted.begin(), counted.end(),
                               [at](const auto& span) { return at >= span.first && at < span.second; });
        };
        for (const Lookup& lookup : lookups) {
            // The word boundary in front and the bracket behind keep the names apart: "tr" is not
            // found in "qsTr(", nor QT_TRANSLATE_NOOP in QT_TRANSLATE_NOOP3.
            const QRegularExpression call(QStringLiteral("\\b%1\\s*\\(").arg(QLatin1String(lookup.name)));
            for (const QRegularExpressionMatch& match : call.globalMatch(code)) {
                const Arguments arguments = argumentsAt(code, match.capturedEnd() - 1);
                // Too few arguments to hold a text at that place, as in a call of an unrelated
                // function with the same name.
                if (arguments.spans.size() <= lookup.text) continue;
                const auto [from, to] = arguments.spans[lookup.text];
                const QString text = literalText(code.mid(from, to - from));
                // A look-up through a constant ends here, since its argument has no literal to
                // read. Such a text is followed from the place where the constant is marked.
                if (!text.contains(QStringLiteral("%lld"))) continue;
                const QString fault = where + text;
                if (lookup.withCount == 0) {
                    faults << fault + QStringLiteral(" (marked without plural forms)");
                } else if (QByteArray(lookup.name).contains("_N_NOOP")) {
                    // Marked for a count: looked up with one where it stands, or through the constant that
                    // holds it, wherever that is used.
                    if (isCounted(match.capturedStart())) continue;
                    // The pattern is tied to the end of the code before the mark, so it matches
                    // only where the mark is assigned directly: "kTwo = " gives kTwo.
                    static const QRegularExpression constant(QStringLiteral("(\\w+)\\s*=\\s*$"));
                    const QRegularExpressionMatch name = constant.match(code.left(match.capturedStart()));
                    if (!name.hasMatch()) {
                        faults << fault + QStringLiteral(" (not looked up with its count)");
                        continue;
                    }
                    // Searches the same file from the mark to its end, for the name as a whole
                    // word. Each use outside a counted argument adds its own line, so one text can
                    // be listed more than once.
                    const QRegularExpression use(QStringLiteral("\\b%1\\b").arg(name.captured(1)));
                    for (const QRegularExpressionMatch& used : use.globalMatch(code, match.capturedEnd()))
                        if (!isCounted(used.capturedStart()))
                            faults << fault + QStringLiteral(" (used without its count)");
                } else if (arguments.spans.size() < lookup.withCount) {
                    // For tr, qsTr, translate and qsTranslate the number of arguments decides:
                    // tr("%lld items") has one where three are needed, tr("%lld items", nullptr,
                    // n) has three.
                    faults << fault + QStringLiteral(" (looked up without its count)");
                }
            }
        }
    }
    return faults;
}

// Qt Test runs each slot as a test of its own, and a slot whose name ends in _data supplies the
// rows for its namesake. The default locale and the installed translators belong to the whole
// process, so a test that changes them has to undo that, also when it fails halfway.
class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void lookupsFallBackToTheEnglishKey() {
        TestTranslator translator;
        // The pair holds the text for counts in general and the one for 1, as
        // countKeysFillInTheirNumber shows; a text without a count leaves the second empty.
        translator.add("Kit", "Logs", {QStringLiteral("Protokolle"), {}});
        translator.add("Corvalen", "Review cleanup", {QStringLiteral("Aufräumen prüfen"), {}});
        QCOMPARE(kitText("Logs"), QStringLiteral("Protokolle"));
        // Engine texts without an entry stay English, in this build's words; a text with figures is read by
        // its pattern and keeps them.
        QCOMPARE(kitText("Only 3.2 GB free on your Mac"),
                 QStringLiteral("Only 3.2 GB free on your computer"));
        QCOMPARE(kitText("Used space grew by 2 GB since the last scan."),
                 QStringLiteral("Used space grew by 2 GB since the last scan."));
        QCOMPARE(kitText(""), QString());
        QCOMPARE(Corvalen::tr("Review cleanup"), QStringLiteral("Aufräumen prüfen"));
        // Each table has its own entries.
        QCOMPARE(Corvalen::tr("Logs"), QStringLiteral("Logs"));
        // The entry exists in the "Corvalen" context alone, so the engine's look-up still gives
        // the English key.
        QCOMPARE(kitText("Review cleanup"), QStringLiteral("Review cleanup"));
    }

    void enginePatternsAreTranslatedWithTheirFigures() {
        const Phrase title{"Only %1 free on your Mac", {{"3.2 GB"}}};
        // The flag marks "Logs" as a label to be looked up in the table; the size has none and is
        // put in as text.
        const Phrase body{"Mostly %1 (%2). Caches and build output that rebuild themselves.",
                          {{"Logs", true}, {"12 GB"}}};
        // The folder's name holds a placeholder on purpose. If the values were filled in one after
        // another over the same text, the "%1" that came with the name could be taken for a place
        // to fill.
        const Phrase change{"Used space grew by %1 since the last scan. Biggest change: %2 (+%3).",
                            {{"1 GB"}, {"Logs %1"}, {"5 B"}}};
        // Without a table: the English text as the engine fills it, in this build's words.
        QCOMPARE(kitText(title), QString::fromStdString(platform::worded(title)));
        // This text names nothing of another system, so the plain filled text is expected; the
        // title says "Mac" and needs the worded one.
        QCOMPARE(kitText(change), QString::fromStdString(change.filled()));
        TestTranslator translator;
        translator.add("Kit", "Only %1 free on your Mac", {QStringLiteral("Nur %1 frei"), {}});
        translator.add("Kit", "Logs", {QStringLiteral("Protokolle"), {}});
        // The translation names %2 first, which shows that values go by their number and not by
        // their place in the sentence.
        translator.add("Kit", "Mostly %1 (%2). Caches and build output that rebuild themselves.",
                       {QStringLiteral("%2 davon: %1."), {}});
        translator.add("Kit", "Used space grew by %1 since the last scan. Biggest change: %2 (+%3).",
                       {QStringLiteral("+%1; %2 (+%3)"), {}});
        QCOMPARE(kitText(title), QStringLiteral("Nur 3.2 GB frei"));
        // A label is translated and may move; a folder's name is put in as it is, "%1" and all.
        QCOMPARE(kitText(body), QStringLiteral("12 GB davon: Protokolle."));
        QCOMPARE(kitText(change), QStringLiteral("+1 GB; Logs %1 (+5 B)"));

        // A size the engine wrote in English is written again in the language chosen ("3,20 GB").
        const QLocale before;
        // A failing QCOMPARE returns from the function at once, so the locale is put back by a
        // guard and not by a last line. A default-constructed QLocale is a copy of the default in
        // force at that moment, here the one from before the change.
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // sizeArg is given the number of bytes, from which the German form can be written. The
        // title used before carries "3.2 GB" as mere text, so it keeps its English point in the
        // check that follows.
        QCOMPARE(kitText(Phrase{"Only %1 free on your Mac", {Format::sizeArg(3'200'000'000)}}),
                 QStringLiteral("Nur 3,20 GB frei"));
        QCOMPARE(kitText(title), QStringLiteral("Nur 3.2 GB frei"));
    }

    void countKeysFillInTheirNumber() {
        const char* key = "Moved %lld old cache and build folders to the Trash. Undo any time in Corvalen.";
        QCOMPARE(
            countText(key, 3),
            QStringLiteral("Moved 3 old cache and build folders to the Trash. Undo any time in Corvalen."));
        // English has no table of forms: one item still reads "1 ... folders".
        QCOMPARE(
            countText(key, 1),
            QStringLiteral("Moved 1 old cache and build folders to the Trash. Undo any time in Corvalen."));
        TestTranslator translator;
        // The first form serves counts in general and the second the count 1, as the next checks
        // show.
        translator.add("Corvalen", key,
                       {QStringLiteral("%lld alte Ordner verschoben."),
                        QStringLiteral("%lld alten Ordner verschoben.")});
        QCOMPARE(countText(key, 1), QStringLiteral("1 alten Ordner verschoben."));
        QCOMPARE(countText(key, 12), QStringLiteral("12 alte Ordner verschoben."));
        // The count is larger than 32 bits can hold: cut to that size it would read 705032704. The
        // digits are written without separators.
        QCOMPARE(countText(key, 5'000'000'000), QStringLiteral("5000000000 alte Ordner verschoben."));
        // Each "%lld" in the text is replaced, not just the first, and a negative number keeps its
        // sign.
        QCOMPARE(withCount(QStringLiteral("%lld of %lld"), -2), QStringLiteral("-2 of -2"));
    }

    void kitTableHoldsTheEngineLabels() {
        QStringList keys;
        for (const char* text : kitTexts()) keys << QString::fromUtf8(text);
        // Goes through the cases of the enum, so a new category whose label is not among the
        // engine's texts fails here.
        for (CleanupCategory category : allCases<CleanupCategory>()) {
            const std::string_view text = label(category);
            QVERIFY2(keys.contains(QString::fromUtf8(text.data(), text.size())), text.data());
        }
        QVERIFY(keys.contains(QStringLiteral("Caches and build output that rebuild themselves.")));
        // removeDuplicates returns how many it took out, so 0 means that no key is listed twice.
        // It changes the list and therefore comes last.
        QCOMPARE(keys.removeDuplicates(), 0);
    }

    // Every entry of every table translated, with the placeholders and product names of its English text;
    // the English table words nothing after another system.
    void tablesAreCompleteAndKeepTheirPlaceholders() {
        const QStringList tables = QDir(QStringLiteral(CORVALEN_TABLES_DIR))
                                       .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        // A new language has to be counted here. The fixed number also keeps the test from passing
        // when the folder is wrong and the loop below has nothing to check.
        QCOMPARE(tables.size(), 5);
        const QStringList products = {QStringLiteral("Corvalen"), QStringLiteral("Zadiridur"),
                                      QStringLiteral("Docker"), QStringLiteral("Ollama")};
        // The shared pattern is widened with further alternatives, so a match of either part
        // counts as naming another system.
        const QRegularExpression otherSystem(otherSystemNames().pattern() +
                                             QStringLiteral("|Quick Look|⌥|Full Disk Access"));
        const QStringList namedWhereFound = namedOnlyWhereFound();
        QStringList faults;
        for (const QString& table : tables) {
            const QList<Entry> entries = readTable(QStringLiteral(CORVALEN_TABLES_DIR "/") + table);
            // Ends the test at once, unlike the faults gathered below: a table that was not opened
            // or broke off early would otherwise show few faults or none.
            QVERIFY2(entries.size() > 100, qPrintable(table));
            for (const Entry& entry : entries) {
                const QString where =
                    table + QLatin1Char(' ') + entry.context + QStringLiteral(": ") + entry.source;
                if (entry.unfinished || entry.forms.isEmpty())
                    faults << QStringLiteral("unfinished ") + where;
                // A count's text is looked up with the count, so that a translation can pick its plural form.
                if (entry.source.contains(QStringLiteral("%lld")) && !entry.numerus)
                    faults << QStringLiteral("no plural forms for ") + where;
                // Each plural form is checked by itself, so the form for one has to keep its
                // "%lld" as well and cannot spell the number out.
                for (const QString& form : entry.forms) {
                    if (form.isEmpty())
                        faults << QStringLiteral("empty ") + where;
                    else if (placeholders(form) != placeholders(entry.source))
                        faults << QStringLiteral("placeholders of ") + where + QStringLiteral(" → ") + form;
                    for (const QString& product : products)
                        if (entry.source.contains(product) && !form.contains(product))
                            faults << product + QStringLiteral(" translated in ") + where;
                    // What follows concerns only the English table; for the other languages,
                    // translationsFollowTheEnglishTable looks for words of another system.
                    if (table != QStringLiteral("corvalen_en.ts")) continue;
                    // The English of an engine text is the engine's own wording for this build, so that the
                    // window says what the command line and the assistants are told.
                    const bool engine = entry.context == QLatin1String("Kit");
                    // An engine text has to stand in the English table unchanged, because its
                    // wording for this build is made in code and not by the table.
                    if (engine && form != entry.source)
                        faults << QStringLiteral("words of its own for the engine's text in ") + where;
                    // For an engine text the words to search are those the code makes of it; the
                    // table's form, equal to the source, may still name the other system.
                    const QString shown = engine ? englishOfEngine(entry.source) : form;
                    if (otherSystem.match(shown).hasMatch() &&
                        !(engine && namedWhereFound.contains(entry.source)))
                        faults << QStringLiteral("another system named in ") + where;
                }
            }
        }
        // A single fault fails the test, but the message lists at most the first 40 to stay
        // readable.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join(QLatin1Char('\n'))));
    }

    void keptWordsAreThoseTheEnglishRemoved_data() {
        QTest::addColumn<QString>("source");
        // Lists, because a text with a count has several forms; a plain text is a list of one.
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("translation");
        QTest::addColumn<QStringList>("kept");
        QTest::addRow("a clone kept")
            << "APFS clones are recognised" << QStringList{"Copy-on-write clones are recognised"}
            << QStringList{"APFS-Klone werden erkannt"} << QStringList{"APFS"};
        // The expected value is the pattern and not the word found, since keptWords returns the
        // pattern's text.
        QTest::addRow("a hyphenated compound")
            << "Local Time Machine snapshots" << QStringList{"Local backup snapshots"}
            << QStringList{"Lokale Time-Machine-Snapshots"} << QStringList{"Time[ -]Machine"};
        QTest::addRow("followed") << "Reveal in Finder" << QStringList{"Show in Folder"}
                                  << QStringList{"Im Ordner zeigen"} << QStringList{};
        // The English form still says Finder, so nothing was worded away and the translation may
        // say it too.
        QTest::addRow("kept by the English too")
            << "Use Finder" << QStringList{"Use Finder"} << QStringList{"Finder verwenden"} << QStringList{};
        QTest::addRow("Mac only as a word") << "Scan my Mac" << QStringList{"Scan my computer"}
                                            << QStringList{"Machen Sie einen Scan"} << QStringList{};
        // Only Xcode is expected: "simulators" is left out of the English as well, but it is not
        // on the list of words.
        QTest::addRow("a tool's name")
            << "finds Xcode leftovers, simulators" << QStringList{"finds caches, build folders"}
            << QStringList{"findet Xcode-Reste, Simulatoren"} << QStringList{"Xcode"};
        // The first Turkish form follows the English and the second does not, which is enough for
        // the word to be reported.
        QTest::addRow("in one plural form")
            << "Undo (⌘Z)" << QStringList{"Undo (Ctrl+Z)", "Undo (Ctrl+Z)"}
            << QStringList{"Geri Al (Ctrl+Z)", "Geri Al (⌘Z)"} << QStringList{"⌘"};
    }
    void keptWordsAreThoseTheEnglishRemoved() {
        QFETCH(QString, source);
        QFETCH(QStringList, english);
        QFETCH(QStringList, translation);
        QFETCH(QStringList, kept);
        QCOMPARE(keptWords(source, english, translation), kept);
    }

    // Every translation says what the English (Linux) table says, not what the text it replaced said.
    void translationsFollowTheEnglishTable() {
        const QString folder = QStringLiteral(CORVALEN_TABLES_DIR "/");
        // Keyed by context and source together, so that the same English text in two contexts
        // keeps two entries.
        QHash<QString, QStringList> english;
        for (const Entry& entry : readTable(folder + QStringLiteral("corvalen_en.ts")))
            english.insert(entry.context + QLatin1Char('\n') + entry.source,
                           entry.context == QLatin1String("Kit") ? QStringList{englishOfEngine(entry.source)}
                                                                 : entry.forms);
        // Without the English table each listed word in a source would count as worded away, and
        // the faults below would be misleading.
        QVERIFY(!english.isEmpty());
        QStringList faults;
        for (const QString& table : QDir(folder).entryList({QStringLiteral("corvalen_*.ts")}, QDir::Files)) {
            if (table == QStringLiteral("corvalen_en.ts")) continue;
            for (const Entry& entry : readTable(folder + table)) {
                // An entry the English table does not have gives an empty list here, and keptWords
                // then treats each listed word of its source as removed.
                const QStringList words =
                    keptWords(entry.source, english.value(entry.context + QLatin1Char('\n') + entry.source),
                              entry.forms);
                if (!words.isEmpty())
                    faults << table + QStringLiteral(" keeps ") + words.join(QStringLiteral(", ")) +
                                  QStringLiteral(" in ") + entry.source;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A "%lld" text looked up without its number gets one form for every count, in every language: each
    // look-up in the code passes it.
    void everyCountLookupPassesItsCount() {
        const QString app = QStringLiteral(CORVALEN_TABLES_DIR "/..");
        // A file known to exist shows that the path is right; in a wrong folder the search would
        // find no code, hence no faults, and the test would pass without checking anything.
        QVERIFY(QFileInfo::exists(app + QStringLiteral("/pages/settings_form.cpp")));
        const QStringList faults = countLookupsWithoutCount(app);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // The check itself, on code of each kind.
        TempDir tmp;
        // In these lines b passes its count and e marks its text inside countText, so both are
        // accepted, and the comment is ignored. The constant kTwo is used rightly in c and without
        // a count in d, which gives one fault. The mark in f sits in a withCount call, which is
        // not a place where the text is looked up.
        writeFile(tmp / "bad.cpp",
                  "// Corvalen::tr(\"%lld in a comment\")\n"
                  "QString a() { return Corvalen::tr(\"%lld items · %1\"); }\n"
                  "QString b(int n) { return Corvalen::tr(\"%lld items · %1\", nullptr, n); }\n"
                  "const char* const kOne = QT_TRANSLATE_NOOP(\"Corvalen\", \"%lld one\");\n"
                  "const char* const kTwo = QT_TRANSLATE_N_NOOP(\"Corvalen\", \"%lld two\");\n"
                  "QString c(int n) { return countText(kTwo, n); }\n"
                  "QString d() { return QCoreApplication::translate(\"Corvalen\", kTwo); }\n"
                  "QString e(int n) { return countText(n > 1 ? QT_TRANSLATE_N_NOOP(\"Corvalen\", \"%lld x\") "
                  ": \"\", n); }\n"
                  "QString f() { return withCount(QT_TRANSLATE_N_NOOP(\"Corvalen\", \"%lld y\"), 2); }\n");
        // The first look-up has two arguments, and the .arg(1) behind the call is not one of them;
        // the second has the four that are needed.
        writeFile(tmp / "View.qml",
                  "Text { text: qsTranslate(\"Corvalen\", \"%lld z\").arg(1) }\n"
                  "Text { text: qsTranslate(\"Corvalen\", \"%lld w\", \"\", count) }\n");
        QStringList found = countLookupsWithoutCount(QString::fromStdString(tmp.path()));
        // The order in which a folder is listed is not fixed, so the lines are sorted before they
        // are compared. Capitals sort before small letters, which puts View.qml ahead of bad.cpp.
        found.sort();
        QCOMPARE(found, (QStringList{"View.qml: %lld z (looked up without its count)",
                                     "bad.cpp: %lld items · %1 (looked up without its count)",
                                     "bad.cpp: %lld one (marked without plural forms)",
                                     "bad.cpp: %lld two (used without its count)",
                                     "bad.cpp: %lld y (not looked up with its count)"}));
    }

    // The English (Linux) table's forms: the one for 1 is never the longer one ("1 item", not "1 items"),
    // and a count looked up in it reads right for one and for many.
    void englishPluralFormsFollowTheirCount() {
        const QList<Entry> entries = readTable(QStringLiteral(CORVALEN_TABLES_DIR "/corvalen_en.ts"));
        QStringList faults;
        int differing = 0;
        for (const Entry& entry : entries) {
            if (!entry.numerus) continue;
            // English has two plural forms, the one for 1 first. The entry is left here if the
            // number differs, since both forms are read by index below.
            if (entry.forms.size() != 2) {
                faults << QStringLiteral("not two forms: ") + entry.source;
                continue;
            }
            // Counts the entries with two distinct forms. A table with the same text in both
            // places would pass the comparison of lengths, and only the minimum asked for after
            // the loop shows it up.
            if (entry.forms[0] != entry.forms[1]) ++differing;
            // Length stands in for grammar: the singular is expected to be no longer than the
            // plural, as with "copy" and "copies". Equal lengths pass, since some texts do not
            // change with their count.
            if (entry.forms[0].size() > entry.forms[1].size())
                faults << QStringLiteral("the form for one is the longer: ") +
                              entry.forms.join(QStringLiteral(" | "));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(differing > 20);

        LanguageTables english(QStringLiteral("en"));
        // Checked before the look-ups: with no table loaded they would fall back to the key and
        // read "1 items", which would look like a wrong plural form.
        QCOMPARE(english.loaded, QStringLiteral("en"));
        QCOMPARE(countText("%lld items", 1), QStringLiteral("1 item"));
        QCOMPARE(countText("%lld items", 2), QStringLiteral("2 items"));
        // In English, zero takes the form for many.
        QCOMPARE(countText("%lld items", 0), QStringLiteral("0 items"));
        QCOMPARE(countText("Move %lld extra copies to the Trash?", 1),
                 QStringLiteral("Move 1 extra copy to the Trash?"));
        QCOMPARE(countText("%lld scans recorded", 3), QStringLiteral("3 scans recorded"));
    }

    void compiledTablesByLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("found");
        QTest::addRow("de") << "de" << true;
        // QTranslator tries the less specific names of a locale as well, so the table for de
        // serves de-CH.
        QTest::addRow("de-CH falls back to de") << "de-CH" << true;
        QTest::addRow("zh-Hans") << "zh-Hans" << true;
        QTest::addRow("ja") << "ja" << true;
        QTest::addRow("tr") << "tr" << true;
        QTest::addRow("en") << "en" << true;
        QTest::addRow("fr has none") << "fr" << false;
    }
    void compiledTablesByLanguage() {
        QFETCH(QString, locale);
        QFETCH(bool, found);
        QTranslator translator;
        // Loads from the resources built into the program, so a table left out of the build fails
        // here even if its source file exists. The translator is not installed and changes no
        // text.
        QCOMPARE(translator.load(QLocale(locale), QStringLiteral("corvalen"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n")),
                 found);
    }

    void tablesLoadedForALanguage_data() {
        QTest::addColumn<QString>("locale");
        // The language loadTables reports for the application's own table, which can differ from
        // the one asked for.
        QTest::addColumn<QString>("ours");
        // Whether Qt's own table, for the texts of its standard dialogs and the like, is loaded
        // too.
        QTest::addColumn<bool>("qt");
        QTest::addRow("de") << "de_DE"
                            << "de" << true;
        // The locale names a region and the table a script: zh_CN has to lead to zh_Hans.
        QTest::addRow("zh-Hans") << "zh_CN"
                                 << "zh_Hans" << true;
        QTest::addRow("ja") << "ja_JP"
                            << "ja" << true;
        QTest::addRow("tr") << "tr_TR"
                            << "tr" << true;
        QTest::addRow("en has no Qt table") << "en_GB"
                                            << "en" << false;
        // The application falls back to English here, so Qt's table has to stay empty too;
        // otherwise French texts from Qt would stand among English ones.
        QTest::addRow("fr falls back to English") << "fr_FR"
                                                  << "en" << false;
    }
    void tablesLoadedForALanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, ours);
        QFETCH(bool, qt);
        QTranslator ourTable;
        QTranslator qtTable;
        QCOMPARE(loadTables(ourTable, qtTable, QLocale(locale),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 ours);
        QCOMPARE(!qtTable.isEmpty(), qt);
        // Only the first two letters are compared, because Qt's table may name the same language
        // differently, by region and not by script.
        if (qt) QVERIFY2(qtTable.language().startsWith(ours.left(2)), qPrintable(qtTable.language()));
    }

    // `loaded` is the language of the table in use, `current` the desktop's locale, and `expected`
    // the locale dates should follow. The desktop's region is kept only where its language fits
    // the table.
    void datesFollowTheLanguageOfTheTable_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        QTest::addRow("German on an English desktop") << "de"
                                                      << "en_US"
                                                      << "de_DE";
        QTest::addRow("German on a Swiss German desktop keeps its region") << "de"
                                                                           << "de_CH"
                                                                           << "de_CH";
        QTest::addRow("no table for French: English") << "en"
                                                      << "fr_FR"
                                                      << "en_US";
        QTest::addRow("English on a British desktop") << "en"
                                                      << "en_GB"
                                                      << "en_GB";
        // Both are Chinese, but the scripts differ, so the desktop's region cannot be kept as it
        // is for German in Switzerland.
        QTest::addRow("Simplified over Traditional Chinese") << "zh_Hans"
                                                             << "zh_TW"
                                                             << "zh_CN";
        QTest::addRow("nothing loaded") << ""
                                        << "tr_TR"
                                        << "tr_TR";
    }
    void datesFollowTheLanguageOfTheTable() {
        QFETCH(QString, loaded);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        // name() gives language and region without the script, hence zh_CN for the Simplified
        // table.
        QCOMPARE(localeForTables(loaded, QLocale(current)).name(), expected);
    }

    // German chosen on an English desktop: dates, sizes and numbers read in German too, not only the words.
    void theChosenLanguageReachesDatesAndSizes() {
        const QLocale before;
        // Starts from a known English default, so that the German results below can only come from
        // the language chosen and not from the machine's own settings.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([&before] {
            // The translators are found as children of the application object. They are taken out
            // of use before they are deleted, and findChildren returns a list of its own, so
            // deleting them does not disturb the loop. Left in place, they would turn the texts of
            // later tests German.
            for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
                QCoreApplication::removeTranslator(translator);
                delete translator;
            }
            QLocale::setDefault(before);
        });
        QCOMPARE(installTranslations(interfaceLocale(Preferences::Language::de)), QStringLiteral("de"));
        QCOMPARE(QLocale().language(), QLocale::German);
        // A fixed moment is passed in as "now", so the results do not depend on when the test
        // runs.
        const QDateTime now(QDate(2025, 6, 12), QTime(10, 0), Qt::UTC);
        QCOMPARE(RelativeDate::text(now.addSecs(-21 * 60), now), QStringLiteral("vor 21 Minuten"));
        QCOMPARE(RelativeDate::text(now.addDays(-3), now), QStringLiteral("vor 3 Tagen"));
        // Sizes count in powers of ten: 38,900,000,000 bytes are 38.9 GB, where units of 1024
        // would give about 36.2.
        QCOMPARE(bytes(38'900'000'000), QStringLiteral("38,9 GB"));
        QCOMPARE(QLocale().toString(1234567), QStringLiteral("1.234.567"));
        // The mark hands the text through unchanged and lets lupdate find it with its plural
        // forms. The percent sign after "%lld" is part of the text; the German table puts a space
        // before it.
        QCOMPARE(countText(QT_TRANSLATE_N_NOOP("Corvalen", "%lld% of your disk"), 37),
                 QStringLiteral("37 % Ihrer Festplatte"));
    }

    void theStoredLanguageChoosesTheLocale_data() {
        QTest::addColumn<Preferences::Language>("language");
        QTest::addColumn<QLocale::Language>("expected");
        QTest::addRow("de") << Preferences::Language::de << QLocale::German;
        QTest::addRow("zh-Hans") << Preferences::Language::zhHans << QLocale::Chinese;
        QTest::addRow("ja") << Preferences::Language::ja << QLocale::Japanese;
        QTest::addRow("tr") << Preferences::Language::tr << QLocale::Turkish;
        QTest::addRow("en") << Preferences::Language::en << QLocale::English;
        // The expected language is asked of the machine when the rows are built, so this row holds
        // on whatever system runs it.
        QTest::addRow("system") << Preferences::Language::system << QLocale::system().language();
    }
    void theStoredLanguageChoosesTheLocale() {
        QFETCH(Preferences::Language, language);
        QFETCH(QLocale::Language, expected);
        const QLocale locale = interfaceLocale(language);
        QCOMPARE(locale.language(), expected);
        // The language alone is Chinese for both scripts, so only the script shows that Simplified
        // was chosen.
        if (language == Preferences::Language::zhHans)
            QCOMPARE(locale.script(), QLocale::SimplifiedHanScript);
    }
};

// The class is declared in a .cpp file, so the moc file included at the very end is needed: it
// holds the code generated for Q_OBJECT, through which Qt Test finds the slots.
CORVALEN_APP_TEST(TranslationsTest)
}  // namespace translations_test

#include "translations_test.moc"

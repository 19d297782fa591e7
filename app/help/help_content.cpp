/*
 * Reads the manual's JSON into HelpTopic values and refuses the whole document at the first
 * mistake. load() picks the resource for a language and hands its bytes to parse(), which descends
 * through topic() and block() to the readers of lists, rows, links and shortcuts. Each reader
 * receives `where`, the path to its value, and reports a mistake by throwing; parse() turns that
 * into an error text, and load() logs it and returns no topics. Menu titles in shortcut tables are
 * translated during parsing, so the translations must be installed before load() runs.
 */
#include "help/help_content.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QtDebug>

#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "menu_commands.h"
#include "support/json_coding.h"
#include "support/texts.h"

namespace corvalen::HelpContent {

namespace {

// Thrown by the readers below and caught in parse(), so it does not reach parse()'s callers.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Builds messages that lead to the spot, such as: topic 2 "scan" block 3.caption: empty text.
// Topics and blocks are counted from 1, list entries from 0.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ContentError(where + ": " + what);
}

QString text(const Json& value, const std::string& where) {
    // The type is checked first because get_ref() throws the library's own error for a value that
    // is not a string, and that error would lack the path.
    if (!value.is_string()) fail(where, "expected a text");
    const std::string& s = value.get_ref<const std::string&>();
    if (s.empty()) fail(where, "empty text");
    return utf8Text(s);
}

QString field(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) fail(where, std::string("missing \"") + key + "\"");
    return text(*it, where + "." + key);
}

// Refuses every key of `object` not in `allowed`, so a misspelt key is an error rather than lost text.
void onlyKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed) known = known || key == name;
        if (!known) fail(where, "unexpected \"" + key + "\"");
    }
}

// An empty list is refused as well, so a block of steps or bullets has at least one item.
QStringList texts(const Json& value, const std::string& where) {
    if (!value.is_array() || value.empty()) fail(where, "expected a list of texts");
    QStringList list;
    for (size_t i = 0; i < value.size(); ++i) list << text(value[i], where + "[" + std::to_string(i) + "]");
    return list;
}

QList<HelpRow> tableRows(const Json& value, const std::string& where) {
    if (!value.is_array() || value.empty()) fail(where, "expected a list of rows");
    QList<HelpRow> rows;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        // Exactly two cells: a third would otherwise be dropped unnoticed, and a missing second
        // one would be read past the end.
        if (!value[i].is_array() || value[i].size() != 2) fail(at, "expected [term, meaning]");
        rows.append({text(value[i][0], at), text(value[i][1], at)});
    }
    return rows;
}

QList<HelpLink> links(const Json& value, const std::string& where) {
    if (!value.is_array() || value.empty()) fail(where, "expected a list of links");
    QList<HelpLink> list;
    for (size_t i = 0; i < value.size(); ++i) {
        const std::string at = where + "[" + std::to_string(i) + "]";
        const Json& link = value[i];
        if (!link.is_object()) fail(at, "expected an object");
        onlyKeys(link, {"title", "symbol", "action", "route", "topic"}, at);
        const QString kind = field(link, "action", at);
        QString payload;
        if (link.contains("route")) payload = field(link, "route", at);
        if (link.contains("topic")) payload = field(link, "topic", at);
        // Without this check the topic would silently replace the route read just before it.
        if (link.contains("route") && link.contains("topic")) fail(at, "both a route and a topic");
        const std::optional<HelpAction> action = HelpAction::fromRaw(kind, payload);
        if (!action)
            fail(at, "unknown action \"" + kind.toStdString() + "\" \"" + payload.toStdString() + "\"");
        // Only `go` and topic links carry a payload; with any other action a route or topic in the
        // content is taken as a mistake, even if fromRaw() accepted it.
        if (!payload.isEmpty() && action->kind() != HelpAction::go && action->kind() != HelpAction::topicLink)
            fail(at, "an action that takes no route or topic");
        list.append({field(link, "title", at), field(link, "symbol", at), *action});
    }
    return list;
}

// The object only supplies meanings that replace menu titles. The rows come from the whole menu,
// so a command with a shortcut appears even when it is not listed here.
QList<HelpRow> shortcuts(const Json& value, const std::string& where) {
    if (!value.is_object()) fail(where, "expected an object of meanings by command");
    std::map<QString, QString> meanings;
    for (const auto& [id, meaning] : value.items()) {
        const QString command = QString::fromStdString(id);
        const MenuCommand* found = menuCommand(command);
        // shortcutRows() looks meanings up by command, so the text under an unknown id or a
        // command without keys would vanish without a message.
        if (!found || found->shortcut().isEmpty()) fail(where, "no command \"" + id + "\" with a shortcut");
        meanings[command] = text(meaning, where + "." + id);
    }
    const std::vector<HelpRow> rows = shortcutRows(meanings);
    return QList<HelpRow>(rows.begin(), rows.end());
}

// A block has no field for its kind: the one key that names a kind decides it, and that key's
// value is the content.
HelpBlock block(const Json& value, const std::string& where) {
    if (!value.is_object()) fail(where, "expected an object");
    std::optional<HelpBlock::Kind> kind;
    for (HelpBlock::Kind candidate : allCases<HelpBlock::Kind>()) {
        if (!value.contains(std::string(rawValue(candidate)))) continue;
        // The loop goes on after the first find so that a block with two kinds is refused instead
        // of the earlier kind winning.
        if (kind) fail(where, "more than one kind");
        kind = candidate;
    }
    if (!kind) fail(where, "no known kind");
    const std::string key(rawValue(*kind));
    const Json& payload = value.at(key);
    const std::string at = where + "." + key;

    HelpBlock result;
    result.kind = *kind;
    // The only kind with a second key; its caption is required. It returns early because the check
    // below allows a single key.
    if (*kind == HelpBlock::Kind::command) {
        onlyKeys(value, {"command", "caption"}, where);
        result.text = text(payload, at);
        result.caption = field(value, "caption", where);
        return result;
    }
    if (value.size() != 1) fail(where, "unexpected keys beside \"" + key + "\"");
    switch (*kind) {
        case HelpBlock::Kind::steps:
        case HelpBlock::Kind::bullets:
            result.items = texts(payload, at);
            break;
        case HelpBlock::Kind::table:
            result.rows = tableRows(payload, at);
            break;
        case HelpBlock::Kind::shortcuts:
            result.rows = shortcuts(payload, at);
            break;
        case HelpBlock::Kind::actions:
            result.links = links(payload, at);
            break;
        // The remaining kinds hold one text.
        default:
            result.text = text(payload, at);
            break;
    }
    return result;
}

HelpTopic topic(const Json& value, const std::string& where) {
    if (!value.is_object()) fail(where, "expected an object");
    onlyKeys(value, {"id", "section", "title", "symbol", "summary", "blocks"}, where);
    HelpTopic result;
    result.id = field(value, "id", where);
    // The id is read first, so that every later message about this topic can name it besides
    // giving its position.
    const std::string at = where + " \"" + result.id.toStdString() + "\"";
    const std::optional<HelpTopic::Section> section =
        fromRaw<HelpTopic::Section>(field(value, "section", at).toStdString());
    if (!section) fail(at, "unknown section");
    result.section = *section;
    result.title = field(value, "title", at);
    result.symbol = field(value, "symbol", at);
    result.summary = field(value, "summary", at);
    auto blocks = value.find("blocks");
    if (blocks == value.end() || !blocks->is_array() || blocks->empty())
        fail(at, "expected a list of blocks");
    for (size_t i = 0; i < blocks->size(); ++i)
        result.blocks.append(block((*blocks)[i], at + " block " + std::to_string(i + 1)));
    return result;
}

// A menu title without its mnemonic marks ("Scan &Now"); "&&" is a literal "&", and a "&" before a space
// ("Privacy & Security") is one too.
QString withoutMnemonic(const QString& title) {
    QString plain;
    for (qsizetype i = 0; i < title.size(); ++i) {
        // A "&" at the very end has nothing to mark and is kept.
        if (title[i] == u'&' && i + 1 < title.size()) {
            if (title[i + 1] == u'&') {
                plain += u'&';
                // Steps over the second sign; otherwise "A && B" would keep both, as the second
                // one stands before a space.
                ++i;
                continue;
            }
            if (title[i + 1].isLetterOrNumber()) continue;
        }
        plain += title[i];
    }
    return plain;
}

// The command's title as its menu shows it, in the interface language.
QString shownTitle(const MenuCommand& command) {
    if (const std::optional<Route> page = command.route()) return page->title();
    // Translated before the marks are removed, because the string tables are looked up by the
    // title with its marks. A command without a title gives an empty text.
    return withoutMnemonic(QCoreApplication::translate("Corvalen", command.title ? command.title : ""));
}

}  // namespace

std::optional<std::vector<HelpTopic>> parse(const QByteArray& json, QString* error) {
    try {
        // With exceptions turned off, malformed input gives a discarded value, which is reported
        // in the same form as the other mistakes.
        const Json document = Json::parse(json.begin(), json.end(), nullptr, false);
        if (document.is_discarded()) fail("content", "not JSON");
        if (!document.is_object()) fail("content", "expected an object");
        onlyKeys(document, {"topics"}, "content");
        auto list = document.find("topics");
        if (list == document.end() || !list->is_array() || list->empty()) fail("content", "expected topics");
        std::vector<HelpTopic> topics;
        QSet<QString> ids;
        for (size_t i = 0; i < list->size(); ++i) {
            HelpTopic parsed = topic((*list)[i], "topic " + std::to_string(i + 1));
            // Topics are linked and selected by id, so each id must name one topic.
            if (ids.contains(parsed.id)) fail("topic " + std::to_string(i + 1), "a second topic with its id");
            ids.insert(parsed.id);
            topics.push_back(std::move(parsed));
        }
        // `error` is left untouched on success.
        return topics;
    } catch (const std::exception& problem) {
        // Errors thrown by the JSON library end here too, not only ContentError. The caller may
        // pass null when it doesn't need the text.
        if (error) *error = QString::fromUtf8(problem.what());
        return std::nullopt;
    }
}

QString resourceFor(const QString& language) {
    for (const char* translated : kTranslations) {
        // The comparison is exact. A language that is not listed, or is listed but has no file,
        // gets the default resource.
        if (language != QLatin1String(translated)) continue;
        const QString resource = QStringLiteral(":/corvalen/help/topics_%1.json").arg(language);
        if (QFile::exists(resource)) return resource;
    }
    return QString::fromLatin1(kResource);
}

QString sectionTitle(HelpTopic::Section section) {
    // The sections' titles are the manual's keys; their translations are in the string tables.
    static constexpr const char* kTitles[] = {
        QT_TRANSLATE_NOOP("Corvalen", "Getting started"), QT_TRANSLATE_NOOP("Corvalen", "Using Corvalen"),
        QT_TRANSLATE_NOOP("Corvalen", "Tools"),           QT_TRANSLATE_NOOP("Corvalen", "Safety & privacy"),
        QT_TRANSLATE_NOOP("Corvalen", "For developers"),  QT_TRANSLATE_NOOP("Corvalen", "Troubleshooting")};
    // The array is not read at run time: it lets the translation tools find the titles. The cast
    // keeps the compiler from warning about it.
    static_cast<void>(kTitles);
    const std::string raw(rawValue(section));
    // The raw value is the lookup key, so it must match a title above letter for letter. Without a
    // translation the raw value itself is shown.
    return QCoreApplication::translate("Corvalen", raw.c_str());
}

std::vector<HelpTopic> load(const QString& language) {
    QFile file(resourceFor(language));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("The help content is missing: %s", qPrintable(file.errorString()));
        return {};
    }
    QString error;
    std::optional<std::vector<HelpTopic>> topics = parse(file.readAll(), &error);
    if (!topics) {
        qCritical("The help content can't be read: %s", qPrintable(error));
        return {};
    }
    return std::move(*topics);
}

// Walks the commands in menu order and gives one row for each, except that neighbouring pages with
// consecutive digits share a row.
std::vector<HelpRow> shortcutRows(const std::map<QString, QString>& meanings) {
    // A run of page commands with the same keys but for a last digit, each one more than the one before.
    struct Run {
        QString prefix;
        QChar first;
        QChar last;
        QStringList pages;
    };
    std::vector<HelpRow> rows;
    std::optional<Run> run;
    // Writes the open run, if there is one, and closes it; with none open it does nothing, so it
    // can be called before any row. A run of one page shows its keys alone, not a range.
    const auto endRun = [&] {
        if (!run) return;
        if (run->pages.size() == 1)
            rows.push_back({run->prefix + run->first, run->pages.front()});
        else
            rows.push_back({run->prefix + run->first + QString::fromUtf8(" – ") + run->prefix + run->last,
                            run->pages.join(QStringLiteral(", "))});
        run.reset();
    };

    for (const MenuCommand& command : menuCommands()) {
        const QString keys = command.shortcut();
        // Keys must not be empty, as back() below needs a last character. A command skipped here
        // does not end a run.
        if (command.isDivider() || keys.isEmpty()) continue;
        const auto meaning = meanings.find(command.id);
        const QChar last = keys.back();
        // A page with a meaning of its own gets its own row, since a joined row has room only for
        // titles.
        if (command.route() && meaning == meanings.end() && last.isDigit()) {
            const QString prefix = keys.chopped(1);
            // Ctrl+1, Ctrl+2 and Ctrl+3 become one row, "Ctrl+1 – Ctrl+3": at Ctrl+2 the prefix is
            // the same and 1 + 1 is 2. A gap, another prefix, or Ctrl+0 after Ctrl+9 (10 is not 0)
            // starts a new run.
            if (run && run->prefix == prefix && run->last.digitValue() + 1 == last.digitValue()) {
                run->last = last;
                run->pages << shownTitle(command);
                continue;
            }
            endRun();
            run = Run{prefix, last, last, {shownTitle(command)}};
            continue;
        }
        // The run is written first so that the rows stay in menu order.
        endRun();
        rows.push_back({keys, meaning != meanings.end() ? meaning->second : shownTitle(command)});
    }
    // A run that reaches the last command is still open here and would be lost.
    endRun();
    return rows;
}

}  // namespace corvalen::HelpContent

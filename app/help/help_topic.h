// The built-in manual: topics in display order, each a list of typed blocks. The table is read once from
// the application's help resource (help_content.h) and never changes afterwards; other pages open a topic
// by its id. Plain values; the table may be read from any thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "help/help_topics.h"
#include "support/raw_values.h"

namespace corvalen {

// A row of a table or of a shortcut list: the term (or key combination) and what it means.
struct HelpRow {
    QString term;
    QString meaning;
    bool operator==(const HelpRow&) const = default;
};

// One button of an actions block.
struct HelpLink {
    QString title;
    QString symbol;  // a symbol name of support/symbols.h
    HelpAction action;
    bool operator==(const HelpLink&) const = default;
};

struct HelpBlock {
    enum class Kind {
        text,
        heading,
        steps,
        bullets,
        tip,
        caution,
        table,
        command,
        shortcuts,
        developer,
        actions
    };

    Kind kind = Kind::text;
    // The paragraph, heading, tip, caution or developer note; the command line of a command.
    QString text;
    QString caption;        // command
    QStringList items;      // steps, bullets
    QList<HelpRow> rows;    // table, shortcuts
    QList<HelpLink> links;  // actions

    // What search looks at, in order: the text (and a command's caption), every item, term and meaning of
    // every row, the title of every link. Never a link's symbol or action.
    QStringList searchTexts() const;

    bool operator==(const HelpBlock&) const = default;
};

struct HelpTopic {
    enum class Section { start, usingCorvalen, tools, safety, developers, troubleshooting };

    QString id;
    Section section = Section::start;
    QString title;
    QString symbol;
    QString summary;
    QList<HelpBlock> blocks;

    // Topics are the same topic when their ids are.
    bool operator==(const HelpTopic& other) const { return id == other.id; }

    // Title, summary and the search texts of every block (developer notes included), one per line, in
    // lower case. Computed on every call.
    QString searchText() const;
    bool hasDeveloperNote() const;
    // Whether the article shows its developer notes: always in the developers' section, else when the
    // reader's switch is on.
    bool showsDeveloperNotes(bool switchOn) const;

    // The manual, in display order; empty only when the help resource is damaged.
    static const std::vector<HelpTopic>& all();
    // The topic with exactly this id (case-sensitive), or null.
    static const HelpTopic* topic(QStringView id);
    // The topic the Help page shows for `id`: that topic, else the first one; null only for an empty manual.
    static const HelpTopic* shown(QStringView id);
    // The topics before and after the one with `id` in the whole manual; null at either end or for an id
    // no topic has.
    static const HelpTopic* previous(QStringView id);
    static const HelpTopic* next(QStringView id);
};

size_t qHash(const HelpTopic& topic, size_t seed = 0) noexcept;

// The section titles are the raw values (and what the sidebar shows).
template <>
struct RawValues<HelpTopic::Section> {
    static constexpr std::array<std::pair<HelpTopic::Section, std::string_view>, 6> table = {{
        {HelpTopic::Section::start, "Getting started"},
        {HelpTopic::Section::usingCorvalen, "Using Corvalen"},
        {HelpTopic::Section::tools, "Tools"},
        {HelpTopic::Section::safety, "Safety & privacy"},
        {HelpTopic::Section::developers, "For developers"},
        {HelpTopic::Section::troubleshooting, "Troubleshooting"},
    }};
};

template <>
struct RawValues<HelpBlock::Kind> {
    static constexpr std::array<std::pair<HelpBlock::Kind, std::string_view>, 11> table = {{
        {HelpBlock::Kind::text, "text"},
        {HelpBlock::Kind::heading, "heading"},
        {HelpBlock::Kind::steps, "steps"},
        {HelpBlock::Kind::bullets, "bullets"},
        {HelpBlock::Kind::tip, "tip"},
        {HelpBlock::Kind::caution, "caution"},
        {HelpBlock::Kind::table, "table"},
        {HelpBlock::Kind::command, "command"},
        {HelpBlock::Kind::shortcuts, "shortcuts"},
        {HelpBlock::Kind::developer, "developer"},
        {HelpBlock::Kind::actions, "actions"},
    }};
};

}  // namespace corvalen

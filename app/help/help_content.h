// The manual's text, kept as a JSON resource of the application and read once into HelpTopic values. The
// resource holds {"topics": [...]}; each topic has id, section (its title), title, symbol, summary and
// blocks, and each block is an object with one key naming its kind:
//   {"text": "..."} {"heading": "..."} {"tip": "..."} {"caution": "..."} {"developer": "..."}
//   {"steps": ["...", ...]} {"bullets": ["...", ...]} {"table": [["term", "meaning"], ...]}
//   {"command": "...", "caption": "..."}
//   {"actions": [{"title": "...", "symbol": "...", "action": "topic", "topic": "faq"}, ...]}
//   {"shortcuts": {"commandId": "meaning", ...}}
// A shortcut list is made from the menu commands' table when the manual is read, so it always names the
// shortcuts the menus have; the object only gives some commands a longer meaning than their title.
// Pure functions; any thread.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "help/help_topic.h"
#include "support/translations.h"

namespace corvalen::HelpContent {

inline constexpr const char* kResource = ":/corvalen/help/topics.json";

// The languages the manual is translated into, besides English: each has its own resource of the same form,
// ":/corvalen/help/topics_LANG.json", with the same topics, sections, block kinds, links and commands.
inline constexpr std::array<const char*, 4> kTranslations = {"de", "ja", "tr", "zh_Hans"};

// The resource of the manual in `language` (a table's language, "de", "zh_Hans"): its translation where
// there is one, else the English manual.
QString resourceFor(const QString& language);

// The topics of a document in that form, in order. Nothing, and the reason in `error`, for anything else:
// not JSON, a missing or mistyped field, an unknown section, block kind or link action, a block with two
// kinds, an empty text or list, two topics with one id, a shortcut meaning for a command without a
// shortcut. Whether a linked topic exists is not checked here (the Help page shows the first topic for an
// unknown id).
std::optional<std::vector<HelpTopic>> parse(const QByteArray& json, QString* error = nullptr);

// The manual in `language`, by default the language of the tables installed at start; empty, with the
// reason logged, when the resource is missing or damaged.
std::vector<HelpTopic> load(const QString& language = installedLanguage());

// The title a section shows, in the interface language.
QString sectionTitle(HelpTopic::Section section);

// The shortcut rows of the menu commands, in menu order: one row per command with a shortcut, its title in
// the interface language as the meaning unless `meanings` has one for its id. Page commands whose keys differ
// only in consecutive last digits share one row ("Ctrl+1 – Ctrl+5") whose meaning names the pages in order.
std::vector<HelpRow> shortcutRows(const std::map<QString, QString>& meanings = {});

}  // namespace corvalen::HelpContent

// The application's two string tables. Texts of the shell and the views are keys of the main table
// (context "Corvalen"): `Corvalen::tr("English text")` in C++, `qsTranslate("Corvalen", "English text")` in
// QML. English texts that come from the engine go through the table "Kit" with the engine text as key.
// Without an entry for the current language a lookup gives the English key back. Keys that hold a whole
// number use "%lld" and are looked up with the number, so that a translation can pick its plural form.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

#include "notify/notification.h"

class Corvalen {
    Q_DECLARE_TR_FUNCTIONS(Corvalen)
};

namespace corvalen {

// An engine text (UTF-8) as it is, without a lookup. Any thread.
QString utf8Text(std::string_view text);

// The last component of a path as text ("/a/b/" gives "b", "/" gives "/"). Any thread.
QString lastPathComponent(std::string_view path);

// The engine text through the "Kit" table: a key as it is, or a text the engine filled in by the most
// specific key it reads as ("Rust target · rust-cli" by "Rust target · %1"), the names and figures it holds
// put into the translation as they are. Without an entry, and in English, this build's words for the
// engine's text (platform/linux_wording.h). Any thread.
QString kitText(std::string_view english);
// The same as bytes: the names it holds as they are, before they are decoded for the view.
std::string kitBytes(std::string_view english);

// The engine's pattern through the "Kit" table with its arguments put in, each label argument through
// "Kit" too; the English text, in this build's words, when the table has no entry. Any thread.
QString kitText(const Phrase& phrase);

// `text` with every "%lld" replaced by `count`. Any thread.
QString withCount(QString text, qint64 count);

// A "%lld" key of the main table looked up for `count` (which picks the plural form) and filled in.
// Only for keys that lupdate finds elsewhere (QT_TRANSLATE_N_NOOP or a direct Corvalen::tr call).
QString countText(const char* key, qint64 count);

// What a row says in place of a size when removing its item frees nothing because other items hold all of
// it (a model whose blobs another Ollama tag names): "Shared with llama3.2:3b", "Shared with 2 others";
// empty when `freed` is above 0 or `sharedWith` is empty. Any thread.
QString sharedText(qint64 freed, const std::vector<std::string>& sharedWith);

}  // namespace corvalen

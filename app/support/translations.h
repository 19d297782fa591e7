// The interface language, chosen once at start: the language stored in the settings, else the desktop's
// languages. The tables are compiled into the application (":/i18n/corvalen_LANG.qm"); English is the key
// of every text and the fallback when a table has no entry. A language without a table of ours gets the
// English table, which words for Linux what the keys name for another system. Qt's own texts come from
// Qt's installed translations for the same language.
#pragma once

#include <QLocale>
#include <QString>

#include "support/preferences.h"

class QTranslator;

namespace corvalen {

// The locale whose languages are tried for `language`: the system's for `system`.
QLocale interfaceLocale(Preferences::Language language);

// Loads into `ours` the table of the first language of `locale` that has one, else the English table, and
// into `qt` Qt's translations for that language from `qtFolder` (none for English). Returns the language
// of the table loaded ("de", "zh_Hans", "en"), empty when none could be loaded.
QString loadTables(QTranslator& ours, QTranslator& qt, const QLocale& locale, const QString& qtFolder);

// The locale dates and numbers follow once the table of `loaded` is installed: `current` when it speaks that
// language already (its region kept), else the table's language, so that "2 days ago" reads in the language
// of the words around it.
QLocale localeForTables(const QString& loaded, const QLocale& current);

// Installs the tables `loadTables` picks for `locale`, with Qt's from its installed translations. Returns
// the language installed, empty when none, and makes `localeForTables` the default locale. Call once, on the
// main thread, after the application object exists.
QString installTranslations(const QLocale& locale);

// The language `installTranslations` installed ("de", "zh_Hans", "en"); empty before it ran or when it
// found none. Any thread once it has run.
QString installedLanguage();

}  // namespace corvalen

// The interface language, chosen once at start: the language stored in the settings, else the desktop's
// languages. The tables are compiled into the application (":/i18n/corvalen_LANG.qm"); English is the key
// of every text and the fallback when no table matches or a table has no entry.
#pragma once

#include <QLocale>

#include "services/preferences.h"

namespace corvalen {

// The locale whose languages are tried for `language`: the system's for `system`.
QLocale interfaceLocale(Preferences::Language language);

// Installs the translator of the first language of `locale` that has a table. Returns whether one was
// installed. Call once, on the main thread, after the application object exists.
bool installTranslations(const QLocale& locale);

}  // namespace corvalen

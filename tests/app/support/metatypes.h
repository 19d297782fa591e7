// The types the app tests hand through Qt Test's data tables, declared once for every test file.
#pragma once

#include <QMetaType>

#include <optional>

#include "help/help_topics.h"
#include "model/file_kind.h"
#include "rules/cleanup_item.h"
#include "services/profile_store.h"
#include "support/named_colors.h"
#include "support/preferences.h"
#include "tools/app_leftover.h"

Q_DECLARE_METATYPE(corvalen::CleanupCategory)
Q_DECLARE_METATYPE(corvalen::FileKind)
Q_DECLARE_METATYPE(corvalen::LeftoverKind)
Q_DECLARE_METATYPE(corvalen::NamedColor)
Q_DECLARE_METATYPE(corvalen::Preferences::Appearance)
Q_DECLARE_METATYPE(corvalen::Preferences::Language)
Q_DECLARE_METATYPE(corvalen::Preferences::Schedule)
Q_DECLARE_METATYPE(corvalen::ProfileStore::Details)
Q_DECLARE_METATYPE(std::optional<corvalen::HelpAction>)
Q_DECLARE_METATYPE(std::optional<corvalen::ProfileStore::PhotoError>)

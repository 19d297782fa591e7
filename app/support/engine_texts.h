// The application's display texts of a few engine types: the engine's English labels through the "Kit"
// table, and the sentences built around them through the main table. Any thread (the tables loaded at
// start apply).
#pragma once

#include <QString>

#include "analysis/recommendation.h"
#include "rules/cleanup_item.h"
#include "tools/app_leftover.h"

namespace corvalen {

// The category's label through "Kit" ("JavaScript & Node").
QString localized(CleanupCategory category);
// A suggestion's title through "Kit", the name it holds kept ("Rust target · rust-cli" by the key
// "Rust target · %1"); a title made of names alone (an installer's file name, a simulator's name and
// runtime) stays as it is.
QString localizedTitle(const CleanupItem& item);
// The same title as a screen reader reads it (spokenName): the names it holds with their bytes told apart.
QString spokenTitle(const CleanupItem& item);
// The leftover kind's label through "Kit" ("Container (app data)").
QString localized(LeftoverKind kind);
// "Clear Xcode" or "Xcode unused for 6+ months", with the category's localised label.
QString localizedTitle(const Recommendation& recommendation);
// The detail line with the number of the recommendation's paths ("%lld items that rebuild automatically —
// nothing to lose."); the English text keeps the plural even for one item.
QString localizedDetail(const Recommendation& recommendation);

}  // namespace corvalen

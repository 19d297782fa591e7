/*
 * Turns engine values into the texts the application shows or speaks. Fixed labels and cleanup
 * titles go through the "Kit" lookup, while titles that are purely names skip it, and titleIsName
 * makes that choice for both the shown and the spoken title. Recommendation sentences take their
 * wording from the main "Corvalen" table and put in a category label that has already been
 * localised. Nothing here keeps state between calls.
 */
#include "support/engine_texts.h"

#include "support/paths.h"
#include "support/spoken_name.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The titles the engine makes of names alone: an installer's file name, a simulator's name and runtime.
bool titleIsName(const CleanupItem& item) {
    // A download's title counts as a name only when it equals the file name in its path:
    // "tool.dmg" for ".../Downloads/tool.dmg" is kept, while a differing title still goes through
    // "Kit".
    if (item.category == CleanupCategory::downloads) return item.title == lastComponent(item.path);
    // The category alone is not enough, because simulator items such as "Simulator caches" have
    // fixed, translatable titles. Only a path with something below CoreSimulator/Devices/ marks a
    // single simulator's own name.
    return item.category == CleanupCategory::simulators &&
           item.path.find("/Library/Developer/CoreSimulator/Devices/") != std::string::npos;
}

// The macro only marks the text for extraction as a plural form and leaves the plain literal, so
// the lookup happens in localizedDetail at each call and follows the tables loaded by then.
const char* const kSafeDetail =
    QT_TRANSLATE_N_NOOP("Corvalen", "%lld items that rebuild automatically — nothing to lose.");
const char* const kStaleDetail =
    QT_TRANSLATE_N_NOOP("Corvalen", "%lld items you haven't touched in half a year. Check, then remove.");

}  // namespace

QString localized(CleanupCategory category) {
    return kitText(label(category));
}

QString localizedTitle(const CleanupItem& item) {
    return titleIsName(item) ? utf8Text(item.title) : kitText(item.title);
}

QString spokenTitle(const CleanupItem& item) {
    // Both branches hand over the title's bytes and not a QString, since converting to QString
    // first could turn different invalid UTF-8 bytes into the same replacement character.
    return spokenName(titleIsName(item) ? item.title : kitBytes(item.title));
}

QString localized(LeftoverKind kind) {
    return kitText(title(kind));
}

QString localizedTitle(const Recommendation& recommendation) {
    const QString category = localized(recommendation.category);
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added kind here. Until it gets a case, such a kind shows the bare category label from the
    // return below.
    switch (recommendation.kind) {
        case Recommendation::Kind::safe:
            return Corvalen::tr("Clear %1").arg(category);
        case Recommendation::Kind::stale:
            return Corvalen::tr("%1 unused for 6+ months").arg(category);
    }
    return category;
}

QString localizedDetail(const Recommendation& recommendation) {
    const auto count = static_cast<qint64>(recommendation.paths.size());
    // With 12 paths the safe text begins "12 items that rebuild automatically". Any kind other
    // than safe takes the stale wording, so a new kind needs a choice here as well as in
    // localizedTitle, and no switch warning will point to this line.
    return countText(recommendation.kind == Recommendation::Kind::safe ? kSafeDetail : kStaleDetail, count);
}

}  // namespace corvalen

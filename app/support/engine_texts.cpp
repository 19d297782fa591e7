#include "support/engine_texts.h"

#include "support/texts.h"

namespace corvalen {

namespace {

const char* const kSafeDetail =
    QT_TRANSLATE_N_NOOP("Corvalen", "%lld items that rebuild automatically — nothing to lose.");
const char* const kStaleDetail =
    QT_TRANSLATE_N_NOOP("Corvalen", "%lld items you haven't touched in half a year. Check, then remove.");

}  // namespace

QString localized(CleanupCategory category) {
    return kitText(label(category));
}

QString localized(LeftoverKind kind) {
    return kitText(title(kind));
}

QString localizedTitle(const Recommendation& recommendation) {
    const QString category = localized(recommendation.category);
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
    return countText(recommendation.kind == Recommendation::Kind::safe ? kSafeDetail : kStaleDetail, count);
}

}  // namespace corvalen

/*
 * Turns the figures of one scan and the remembered state into at most one notification and the
 * state that follows from it. The tests run in a fixed order, low space, then growth, then safe
 * cleanup, and the first that passes wins. Nothing is changed in place: the next state is a copy,
 * and a cooldown takes effect only once the caller saves that copy.
 */
#include "notify/notification_policy.h"

#include <algorithm>
#include <string>

#include "notify/format.h"
#include "support/paths.h"
#include "support/saturating.h"

namespace corvalen {

namespace {

constexpr int64_t kEarlyRepeatDrop = 5'368'709'120;  // 5 GiB
constexpr double kSecondsPerDay = 86'400;

Notification lowSpace(const ScanFacts& facts) {
    // A total of 0 counts as 1, so the division stays defined. With 50 GB free of 500 GB the text
    // says 90%.
    double total = static_cast<double>(std::max<int64_t>(facts.total, 1));
    int64_t percent = clampedInt64((1.0 - static_cast<double>(facts.free) / total) * 100.0);
    Phrase body = facts.reclaimableSafe >= GB
                      ? Phrase{"Your disk is %1% full. You can safely free %2 right now.",
                               {{std::to_string(percent)}, Format::sizeArg(facts.reclaimableSafe)}}
                      : Phrase{"Your disk is %1% full.", {{std::to_string(percent)}}};
    return Notification::fromPhrases(Notification::Kind::lowSpace,
                                     {"Only %1 free on your Mac", {Format::sizeArg(facts.free)}}, body);
}

Notification growth(const ScanFacts& facts, int64_t usedDelta) {
    const Phrase::Arg grew = Format::sizeArg(usedDelta);
    // The folder is named only if it grew by at least one byte, and by its last path component
    // alone.
    Phrase body = facts.topGrowth && facts.topGrowth->delta >= 1
                      ? Phrase{"Used space grew by %1 since the last scan. Biggest change: %2 (+%3).",
                               {grew,
                                {std::string(lastComponent(withoutTrailingSlashes(facts.topGrowth->path)))},
                                Format::sizeArg(facts.topGrowth->delta)}}
                      : Phrase{"Used space grew by %1 since the last scan.", {grew}};
    return Notification::fromPhrases(Notification::Kind::growth, {"Your disk grew %1", {grew}}, body);
}

Notification reclaimable(const ScanFacts& facts) {
    Phrase body = facts.topCategory
                      ? Phrase{"Mostly %1 (%2). Caches and build output that rebuild themselves.",
                               {{facts.topCategory->label, true}, Format::sizeArg(facts.topCategory->size)}}
                      : Phrase{"Caches and build output that rebuild themselves.", {}};
    return Notification::fromPhrases(
        Notification::Kind::reclaimable,
        {"%1 of safe cleanup available", {Format::sizeArg(facts.reclaimableSafe)}}, body);
}

}  // namespace

NotificationPolicy::Decision NotificationPolicy::decide(const ScanFacts& facts,
                                                        const NotificationState& state, double now) const {
    const NotificationSettings& p = settings;
    if (!p.enabled) return {std::nullopt, state};

    const double cooldown = p.cooldownDays * kSecondsPerDay;
    auto coolingDown = [&](Notification::Kind kind) {
        auto sent = state.lastSent.find(std::string(rawValue(kind)));
        // A kind with no recorded date was never sent and is free to go.
        if (sent == state.lastSent.end()) return false;
        // A date in the future keeps the kind cooling down whatever the cooldown setting says.
        return sent->second > now || now - sent->second < cooldown;
    };

    std::optional<Notification> notification;
    // With the defaults a 500 GB disk is low below 60 GB, while a 100 GB disk uses the 25 GB floor
    // because its share is only 12 GB.
    const int64_t threshold =
        std::max(p.lowSpaceBytes, clampedInt64(static_cast<double>(facts.total) * p.lowSpaceFraction));
    // During the cooldown the warning repeats only if free space fell more than 5 GiB below the
    // previous scan's figure, not the last warning's. Otherwise control falls through, so a low
    // disk can still report growth or cleanup.
    if (facts.free < threshold && (!coolingDown(Notification::Kind::lowSpace) ||
                                   facts.free < subtractingSaturated(state.lastFree, kEarlyRepeatDrop))) {
        notification = lowSpace(facts);
    } else if (facts.usedDelta && *facts.usedDelta >= p.growthBytes &&
               !coolingDown(Notification::Kind::growth)) {
        notification = growth(facts, *facts.usedDelta);
    } else if (facts.reclaimableSafe >= p.reclaimableBytes &&
               facts.reclaimableSafe >= addingSaturated(state.lastReclaimable, p.reclaimableStep) &&
               !coolingDown(Notification::Kind::reclaimable)) {
        notification = reclaimable(facts);
    }

    NotificationState next = state;
    next.lastFree = facts.free;
    if (!notification) {
        // Without a notification the baseline may only sink. After a reminder at 20 GB, 22 GB
        // leaves it at 20, so slow growth still reaches the 25 GB mark; a cleanup down to 3 GB
        // lowers it to 3.
        next.lastReclaimable = std::min(state.lastReclaimable, facts.reclaimableSafe);
        return {std::nullopt, next};
    }
    next.lastSent[std::string(rawValue(notification->kind))] = now;
    // A reminder sets the baseline to the amount it told; another kind can only raise it, which
    // also puts off the next reminder.
    next.lastReclaimable = notification->kind == Notification::Kind::reclaimable
                               ? facts.reclaimableSafe
                               : std::max(state.lastReclaimable, facts.reclaimableSafe);
    return {notification, next};
}

}  // namespace corvalen

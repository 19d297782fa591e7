/*
 * Builds link actions and reads them from a link's two texts. The factories start from a default
 * action and set only what their kind needs; the other fields keep their defaults, which matters
 * because equality compares every field.
 */
#include "help/help_topics.h"

#include "support/texts.h"

namespace corvalen {

HelpAction HelpAction::of(Kind kind) {
    HelpAction action;
    action.kind_ = kind;
    return action;
}

HelpAction HelpAction::goTo(Route route) {
    HelpAction action;
    action.kind_ = go;
    action.route_ = route;
    return action;
}

HelpAction HelpAction::showTopic(QString id) {
    HelpAction action;
    action.kind_ = topicLink;
    action.topic_ = std::move(id);
    return action;
}

std::optional<HelpAction> HelpAction::fromRaw(std::string_view kind, std::string_view argument) {
    const auto parsed = corvalen::fromRaw<Kind>(kind);
    if (!parsed) return std::nullopt;
    switch (*parsed) {
        case go:
            if (auto route = Route::fromRaw(argument)) return goTo(*route);
            return std::nullopt;
        case topicLink:
            if (argument.empty()) return std::nullopt;
            return showTopic(utf8Text(argument));
        default:
            // The other kinds carry no payload, so an argument given with them is ignored.
            return of(*parsed);
    }
}

std::optional<HelpAction> HelpAction::fromRaw(const QString& kind, const QString& argument) {
    // The byte arrays need names of their own: the views below point into them during the call.
    const QByteArray kindText = kind.toUtf8();
    const QByteArray argumentText = argument.toUtf8();
    return fromRaw(std::string_view(kindText.constData(), static_cast<size_t>(kindText.size())),
                   std::string_view(argumentText.constData(), static_cast<size_t>(argumentText.size())));
}

}  // namespace corvalen

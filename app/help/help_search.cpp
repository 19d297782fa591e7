/*
 * Narrows the manual by a plain substring and decides whether the selection has to move.
 * selectionAfter() goes through matching(), which goes through normalized(), so the topic it picks
 * is one that the same query finds.
 */
#include "help/help_search.h"

namespace corvalen::HelpSearch {

QString normalized(QStringView query) {
    qsizetype start = 0;
    qsizetype end = query.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(query[start])) ++start;
    while (end > start && blank(query[end - 1])) --end;
    return query.mid(start, end - start).toString().toLower();
}

std::vector<const HelpTopic*> matching(QStringView query, const std::vector<HelpTopic>& topics) {
    const QString needle = normalized(query);
    std::vector<const HelpTopic*> found;
    // The results point into `topics`, so the caller's vector must outlive them and stay unchanged
    // meanwhile.
    for (const HelpTopic& topic : topics)
        if (needle.isEmpty() || topic.searchText().contains(needle)) found.push_back(&topic);
    return found;
}

std::optional<QString> selectionAfter(QStringView query, QStringView current,
                                      const std::vector<HelpTopic>& topics) {
    const std::vector<const HelpTopic*> found = matching(query, topics);
    if (found.empty()) return std::nullopt;
    for (const HelpTopic* topic : found)
        if (topic->id == current) return std::nullopt;
    return found.front()->id;
}

}  // namespace corvalen::HelpSearch

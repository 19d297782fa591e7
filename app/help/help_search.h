// The Help page's search: which topics a query finds, and which topic stays selected while the query
// changes. A query is trimmed of spaces and tabs at both ends (not of line breaks), lower-cased, and found
// as a plain substring of a topic's search text; there is no word matching and no ranking. Pure; any
// thread.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include "help/help_topic.h"

namespace corvalen::HelpSearch {

// The query as it is compared: trimmed of spaces and tabs at both ends, lower-cased.
QString normalized(QStringView query);

// The topics of `topics` (the manual by default) that the query finds, in table order; every topic for a
// query that is empty once trimmed.
std::vector<const HelpTopic*> matching(QStringView query,
                                       const std::vector<HelpTopic>& topics = HelpTopic::all());

// The topic to select after the query changed while `current` was selected: nothing when nothing matches
// or `current` is among the matches, else the first match.
std::optional<QString> selectionAfter(QStringView query, QStringView current,
                                      const std::vector<HelpTopic>& topics = HelpTopic::all());

}  // namespace corvalen::HelpSearch

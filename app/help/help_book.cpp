/*
 * Turns the manual's typed topics into the plain maps and lists that QML can read. Questions about
 * a query go through HelpSearch. Questions about an id first ask HelpTopic::shown() which topic
 * stands for it, so the header, the blocks and the developer-notes answer agree on one topic for
 * the same id. The object keeps no state of its own between calls.
 */
#include "help/help_book.h"

#include "help/help_content.h"

#include "help/help_search.h"
#include "help/help_topic.h"
#include "support/texts.h"

namespace corvalen {

namespace {

// The payload is the route's id for `go` and the topic's id for a topic link; for any other action
// it stays empty.
QVariantMap linkMap(const HelpLink& link) {
    QString payload;
    if (link.action.kind() == HelpAction::go) payload = link.action.routeId();
    if (link.action.kind() == HelpAction::topicLink) payload = link.action.topic();
    return {{QStringLiteral("title"), link.title},
            {QStringLiteral("symbol"), link.symbol},
            {QStringLiteral("action"), utf8Text(rawValue(link.action.kind()))},
            {QStringLiteral("payload"), payload}};
}

// Each key is present whatever the kind, so reading `rows` on a block without a table gives an
// empty list rather than an undefined value.
QVariantMap blockMap(const HelpBlock& block, int index) {
    QVariantList rows;
    for (const HelpRow& row : block.rows)
        rows.append(
            QVariantMap{{QStringLiteral("term"), row.term}, {QStringLiteral("meaning"), row.meaning}});
    QVariantList links;
    for (const HelpLink& link : block.links) links.append(linkMap(link));
    return {{QStringLiteral("index"), index},       {QStringLiteral("kind"), utf8Text(rawValue(block.kind))},
            {QStringLiteral("text"), block.text},   {QStringLiteral("caption"), block.caption},
            {QStringLiteral("items"), block.items}, {QStringLiteral("rows"), rows},
            {QStringLiteral("links"), links}};
}

}  // namespace

HelpBook::HelpBook(QObject* parent) : QObject(parent) {}

QVariantList HelpBook::sections(const QString& query) const {
    // One search serves all sections; within a section the topics keep the order in which the
    // search returned them.
    const std::vector<const HelpTopic*> found = HelpSearch::matching(query);
    QVariantList result;
    for (HelpTopic::Section section : allCases<HelpTopic::Section>()) {
        QVariantList topics;
        for (const HelpTopic* topic : found) {
            if (topic->section != section) continue;
            topics.append(QVariantMap{{QStringLiteral("id"), topic->id},
                                      {QStringLiteral("title"), topic->title},
                                      {QStringLiteral("symbol"), topic->symbol}});
        }
        // A section without a match is left out, so the sidebar gets no heading with nothing under
        // it.
        if (topics.isEmpty()) continue;
        result.append(QVariantMap{{QStringLiteral("title"), HelpContent::sectionTitle(section)},
                                  {QStringLiteral("topics"), topics}});
    }
    return result;
}

QStringList HelpBook::matches(const QString& query) const {
    QStringList ids;
    for (const HelpTopic* topic : HelpSearch::matching(query)) ids << topic->id;
    return ids;
}

QString HelpBook::selectionAfter(const QString& query, const QString& current) const {
    // No answer from the search means the selection stays as it is.
    return HelpSearch::selectionAfter(query, current).value_or(current);
}

QString HelpBook::shownId(const QString& id) const {
    const HelpTopic* topic = HelpTopic::shown(id);
    return topic ? topic->id : QString();
}

QVariantMap HelpBook::topic(const QString& id) const {
    const HelpTopic* topic = HelpTopic::shown(id);
    if (!topic) return {};
    // The neighbours are asked for by the shown topic's id, because `id` itself may belong to no
    // topic.
    const HelpTopic* previous = HelpTopic::previous(topic->id);
    const HelpTopic* next = HelpTopic::next(topic->id);
    return {{QStringLiteral("id"), topic->id},
            {QStringLiteral("section"), HelpContent::sectionTitle(topic->section)},
            {QStringLiteral("title"), topic->title},
            {QStringLiteral("symbol"), topic->symbol},
            {QStringLiteral("summary"), topic->summary},
            {QStringLiteral("developersSection"), topic->section == HelpTopic::Section::developers},
            {QStringLiteral("previousId"), previous ? previous->id : QString()},
            {QStringLiteral("previousTitle"), previous ? previous->title : QString()},
            {QStringLiteral("nextId"), next ? next->id : QString()},
            {QStringLiteral("nextTitle"), next ? next->title : QString()}};
}

QVariantList HelpBook::blocks(const QString& id, bool developerDetails) const {
    const HelpTopic* topic = HelpTopic::shown(id);
    if (!topic) return {};
    const bool notes = topic->showsDeveloperNotes(developerDetails);
    QVariantList result;
    for (int i = 0; i < topic->blocks.size(); ++i) {
        const HelpBlock& block = topic->blocks[i];
        // A hidden note is skipped but still counted: if block 1 of 0, 1, 2 is hidden, the result
        // carries the indexes 0 and 2. A block thus keeps its index when the switch changes.
        if (block.kind == HelpBlock::Kind::developer && !notes) continue;
        result.append(blockMap(block, i));
    }
    return result;
}

bool HelpBook::showsDeveloperNotes(const QString& id, bool developerDetails) const {
    const HelpTopic* topic = HelpTopic::shown(id);
    // Without a topic the answer is false.
    return topic && topic->showsDeveloperNotes(developerDetails);
}

}  // namespace corvalen

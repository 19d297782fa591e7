// The QML singleton `HelpBook`: the manual as the Help page reads it. The sidebar's sections with the
// topics a search finds, the selection a search keeps, a topic's header with its previous and next
// topics, and its blocks with their kind and fields. Every answer is computed from the fixed table on each
// call; the chosen topic itself lives in the app model (`App.helpTopic`). GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace corvalen {

class HelpBook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    explicit HelpBook(QObject* parent = nullptr);

    // Each section (in order) that holds a topic the query finds: {title, topics: [{id, title, symbol}]}.
    // Nothing when no topic matches.
    Q_INVOKABLE QVariantList sections(const QString& query) const;
    // The ids of the topics the query finds, in order.
    Q_INVOKABLE QStringList matches(const QString& query) const;
    // The id to select after the query changed while `current` was selected: `current` unless no match is
    // `current` and some topic matches, then the first match.
    Q_INVOKABLE QString selectionAfter(const QString& query, const QString& current) const;
    // The id of the topic shown for `id`: itself when a topic has it, else the first topic's.
    Q_INVOKABLE QString shownId(const QString& id) const;
    // The topic shown for `id`: {id, section, title, symbol, summary, developersSection, previousId,
    // previousTitle, nextId, nextTitle} (previous and next empty at the ends); empty for an empty manual.
    Q_INVOKABLE QVariantMap topic(const QString& id) const;
    // The blocks of the topic shown for `id`, in order, each {index, kind, text, caption, items,
    // rows: [{term, meaning}], links: [{title, symbol, action, payload}]}; `action` and `payload` are what
    // App.perform() takes. Developer notes are left out unless the topic shows them with the switch as given.
    Q_INVOKABLE QVariantList blocks(const QString& id, bool developerDetails) const;
    // Whether the topic shown for `id` shows its developer notes with the switch as given.
    Q_INVOKABLE bool showsDeveloperNotes(const QString& id, bool developerDetails) const;
};

}  // namespace corvalen

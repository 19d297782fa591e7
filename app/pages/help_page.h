// The Help page's state: the search of the sidebar, the developer-details switch (stored under
// "help.developerDetails"), and what the article shows for the app model's chosen topic. The chosen topic
// is not the page's own: it is `App.helpTopic`, so another page or a menu opens a topic by setting it and
// the page follows. The sidebar is a flat list of section headers and topic rows for the search. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

#include "pages/model_page.h"

namespace corvalen {

class AppModel;

// The sidebar's rows: a header for each section that holds a topic the search finds, then those topics.
class HelpSidebarModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by HelpPage")

  public:
    enum Role { kindRole = Qt::UserRole + 1, idRole, titleRole, symbolRole };

    struct Row {
        bool header = false;
        QString id;  // topics only
        QString title;
        QString symbol;
    };

    explicit HelpSidebarModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row>& rows() const { return rows_; }
    // The rows for a query; resets only when they differ.
    void setQuery(const QString& query);
    // The row of the topic `id`, or -1.
    Q_INVOKABLE int rowOf(const QString& id) const;
    // The topic `step` topic rows after (or before, for a negative step) `id`; `id` itself at either end.
    Q_INVOKABLE QString neighbour(const QString& id, int step) const;

  private:
    std::vector<Row> rows_;
};

class HelpPage : public corvalen::ModelPage {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(
        bool developerDetails READ developerDetails WRITE setDeveloperDetails NOTIFY developerDetailsChanged)
    Q_PROPERTY(corvalen::HelpSidebarModel* sidebar READ sidebar CONSTANT)
    // "No topics match “…”" with the search as typed; empty while some topic matches.
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY searchChanged)
    // The topic shown: App.helpTopic when a topic has that id, else the first one.
    Q_PROPERTY(QString topicId READ topicId NOTIFY topicChanged)
    // {id, section, title, symbol, summary, developersSection, previousId, previousTitle, nextId, nextTitle}
    Q_PROPERTY(QVariantMap topic READ topic NOTIFY topicChanged)
    // Every block of the topic, developer notes included (the article hides those it does not show).
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY topicChanged)
    // Whether the article shows its developer notes: the switch, or a topic for developers.
    Q_PROPERTY(bool showsDeveloperNotes READ showsDeveloperNotes NOTIFY notesChanged)
    // The welcome banner's line that points at the switch: while the notes are hidden.
    Q_PROPERTY(bool showsDeveloperHint READ showsDeveloperHint NOTIFY notesChanged)

  public:
    static constexpr const char* kDeveloperDetailsKey = "help.developerDetails";

    explicit HelpPage(QObject* parent = nullptr);

    const QString& search() const { return search_; }
    // Keeps the chosen topic among the results: when it is not one of them and some topic matches, the
    // first match is chosen; when nothing matches, nothing changes.
    void setSearch(const QString& search);
    bool developerDetails() const { return developerDetails_; }
    // Stored at once.
    void setDeveloperDetails(bool on);
    HelpSidebarModel* sidebar() { return &sidebar_; }
    QString noMatchText() const;
    const QString& topicId() const { return topicId_; }
    QVariantMap topic() const;
    QVariantList blocks() const;
    bool showsDeveloperNotes() const;
    bool showsDeveloperHint() const;

    // Chooses a topic (a sidebar row, a footer link); an empty id changes nothing.
    Q_INVOKABLE void choose(const QString& id);
    // A help text's inline Markdown as HTML, links in `linkColor`; and as plain text for screen readers.
    Q_INVOKABLE QString richText(const QString& markdown, const QString& linkColor = QString()) const;
    Q_INVOKABLE QString plainText(const QString& markdown) const;
    // A command's caption, whose Markdown may hold paragraphs and lists.
    Q_INVOKABLE QString captionText(const QString& markdown, const QString& linkColor = QString()) const;
    // A command cut in the middle ("git …--force") to at most `characters` characters, the ellipsis included.
    Q_INVOKABLE QString shortCommand(const QString& command, int characters) const;
    // Opens a link of a help text in the browser: http and https addresses only. False when refused.
    Q_INVOKABLE bool openLink(const QString& address);

  signals:
    void searchChanged();
    void developerDetailsChanged();
    void topicChanged();
    void notesChanged();

  private:
    void attach(AppModel* model) override;
    void followTopic();

    QString search_;
    bool developerDetails_ = false;
    QString topicId_;
    HelpSidebarModel sidebar_;
};

}  // namespace corvalen

/*
 * Keeps the help sidebar and the article in step with the topic id that the app model holds.
 * Choosing a topic, or searching in a way that drops the current one, writes the new id to the
 * model; the model's signal then brings it back to followTopic, which updates topicId_ and
 * notifies the views. The sidebar's rows depend on the search text alone and know nothing of the
 * chosen topic. The article's map and blocks are built from topicId_ when read, so that field has
 * to change before a signal is emitted.
 */
#include "pages/help_page.h"

#include "help/help_content.h"

#include <QUrl>

#include <algorithm>

#include "app_model.h"
#include "help/help_book.h"
#include "help/help_search.h"
#include "help/help_topic.h"
#include "support/preferences.h"
#include "support/settings_writer.h"
#include "support/texts.h"
#include "views/inline_markdown.h"

namespace corvalen {

namespace {

// Header rows carry an empty id, so the title is what tells two headers apart. The symbol is not
// compared: in rows built by setQuery it comes from the same topic as the id.
bool sameRows(const std::vector<HelpSidebarModel::Row>& a, const std::vector<HelpSidebarModel::Row>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].header != b[i].header || a[i].id != b[i].id || a[i].title != b[i].title) return false;
    return true;
}

}  // namespace

HelpSidebarModel::HelpSidebarModel(QObject* parent) : QAbstractListModel(parent) {
    // HelpPage::setSearch returns early while the text equals its initial empty search, so the
    // rows for that search have to be built here.
    setQuery(QString());
}

int HelpSidebarModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HelpSidebarModel::data(const QModelIndex& index, int role) const {
    // Rejects an index that is out of range or belongs to another model, so the lookup in rows_
    // stays within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row& row = rows_[static_cast<size_t>(index.row())];
    switch (role) {
        case kindRole:
            return row.header ? QStringLiteral("header") : QStringLiteral("topic");
        case idRole:
            return row.id;
        case Qt::DisplayRole:
        case titleRole:
            return row.title;
        case symbolRole:
            return row.symbol;
        default:
            return {};
    }
}

QHash<int, QByteArray> HelpSidebarModel::roleNames() const {
    return {{kindRole, "kind"}, {idRole, "topicId"}, {titleRole, "title"}, {symbolRole, "symbol"}};
}

// Regroups the matches by section while keeping the search's order inside a section. If the search
// finds A (section 2), B (section 1) and C (section 2), and section 1 comes first, the rows are
// header 1, B, header 2, A, C.
void HelpSidebarModel::setQuery(const QString& query) {
    const std::vector<const HelpTopic*> found = HelpSearch::matching(query);
    std::vector<Row> rows;
    for (HelpTopic::Section section : allCases<HelpTopic::Section>()) {
        bool headed = false;
        for (const HelpTopic* topic : found) {
            if (topic->section != section) continue;
            // Added at a section's first match, so a section without matches gets no header.
            if (!headed) rows.push_back({true, QString(), HelpContent::sectionTitle(section), QString()});
            headed = true;
            rows.push_back({false, topic->id, topic->title, topic->symbol});
        }
    }
    // A reset makes views rebuild their delegates and lose the current item, so typing that leaves
    // the rows as they were must not cause one.
    if (sameRows(rows, rows_)) return;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int HelpSidebarModel::rowOf(const QString& id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (!rows_[i].header && rows_[i].id == id) return static_cast<int>(i);
    return -1;
}

// Steps through topic rows alone, so headers are never landed on. With topics a, b, c, a step of 5
// from b aims at index 6, is clamped to 2 and gives c. An empty list gives `id` back.
QString HelpSidebarModel::neighbour(const QString& id, int step) const {
    std::vector<const Row*> topics;
    for (const Row& row : rows_)
        if (!row.header) topics.push_back(&row);
    if (topics.empty()) return id;
    qsizetype at = -1;
    for (size_t i = 0; i < topics.size(); ++i)
        if (topics[i]->id == id) at = static_cast<qsizetype>(i);
    // From a topic the list does not hold, a step lands on the first or last row.
    if (at < 0) return step < 0 ? topics.back()->id : topics.front()->id;
    const qsizetype to = std::clamp<qsizetype>(at + step, 0, static_cast<qsizetype>(topics.size()) - 1);
    return topics[static_cast<size_t>(to)]->id;
}

HelpPage::HelpPage(QObject* parent) : ModelPage(parent) {
    developerDetails_ = Preferences().boolean(QString::fromLatin1(kDeveloperDetailsKey)).value_or(false);
    followTopic();
}

void HelpPage::attach(AppModel* model) {
    // The signal reports later changes only; the call below picks up the topic the model already
    // has.
    if (model) watch(model, &AppModel::helpTopicChanged, this, &HelpPage::followTopic);
    followTopic();
}

void HelpPage::setSearch(const QString& search) {
    if (search == search_) return;
    search_ = search;
    // Must come before searchChanged: noMatchText is reread on that signal and looks at the
    // sidebar's row count.
    sidebar_.setQuery(search_);
    emit searchChanged();
    if (!model()) return;
    if (std::optional<QString> chosen = HelpSearch::selectionAfter(search_, model()->helpTopic()))
        model()->setHelpTopic(*chosen);
}

void HelpPage::setDeveloperDetails(bool on) {
    if (on == developerDetails_) return;
    developerDetails_ = on;
    writeSettings([on](Preferences& preferences) {
        preferences.setValue(QString::fromLatin1(kDeveloperDetailsKey), on);
    });
    emit developerDetailsChanged();
    // Sent without comparing, so a topic whose notes look the same either way is simply read
    // again.
    emit notesChanged();
}

QString HelpPage::noMatchText() const {
    // The sidebar holds the rows of this search already.
    if (sidebar_.rowCount() > 0) return {};
    return Corvalen::tr("No topics match “%1”").arg(search_);
}

QVariantMap HelpPage::topic() const {
    return HelpBook().topic(topicId_);
}

QVariantList HelpPage::blocks() const {
    return HelpBook().blocks(topicId_, true);
}

bool HelpPage::showsDeveloperNotes() const {
    const HelpTopic* topic = HelpTopic::shown(topicId_);
    return topic ? topic->showsDeveloperNotes(developerDetails_) : developerDetails_;
}

bool HelpPage::showsDeveloperHint() const {
    return !showsDeveloperNotes();
}

void HelpPage::choose(const QString& id) {
    if (id.isEmpty() || !model()) return;
    model()->setHelpTopic(id);
}

QString HelpPage::richText(const QString& markdown, const QString& linkColor) const {
    InlineMarkdown::Options options;
    options.linkColor = linkColor;
    return InlineMarkdown::toHtml(markdown, options);
}

QString HelpPage::plainText(const QString& markdown) const {
    return InlineMarkdown::toPlain(markdown);
}

QString HelpPage::captionText(const QString& markdown, const QString& linkColor) const {
    InlineMarkdown::Options options;
    options.linkColor = linkColor;
    return InlineMarkdown::blocksToHtml(markdown, options);
}

// One character goes to the ellipsis and the head gets the larger half of the rest. For 10
// characters, 9 remain: head 5, tail 4. A limit below 3 returns the command uncut. Lengths count
// UTF-16 units.
QString HelpPage::shortCommand(const QString& command, int characters) const {
    if (characters < 3 || command.size() <= characters) return command;
    qsizetype head = (characters - 1 + 1) / 2;
    qsizetype tail = characters - 1 - head;
    // Never half of a surrogate pair at either cut.
    if (head > 0 && command[head - 1].isHighSurrogate()) --head;
    if (tail > 0 && command[command.size() - tail].isLowSurrogate()) --tail;
    return command.first(head) + QChar(0x2026) + command.last(tail);
}

bool HelpPage::openLink(const QString& address) {
    if (!InlineMarkdown::opensInBrowser(address) || !model() || !model()->services().desktop) return false;
    return model()->services().desktop->openUrl(QUrl(address));
}

void HelpPage::followTopic() {
    const HelpTopic* topic = HelpTopic::shown(model() ? model()->helpTopic() : QString());
    const QString id = topic ? topic->id : QString();
    if (id == topicId_) return;
    // Read before topicId_ changes, because showsDeveloperNotes looks the topic up by that field;
    // the comparison below needs the old answer.
    const bool notes = showsDeveloperNotes();
    topicId_ = id;
    emit topicChanged();
    if (notes != showsDeveloperNotes()) emit notesChanged();
}

}  // namespace corvalen

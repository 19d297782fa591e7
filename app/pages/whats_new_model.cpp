/*
 * Serves release notes as rows of a list model, with their inline Markdown already turned into
 * HTML and plain text. Attaching an application sets everything going: the update signal is
 * relayed, the page is marked seen, and the notes come either from the process-wide shelf or from
 * a reading in the thread pool. Both ways end in show(), which swaps notes_ and rendered_ together
 * inside a model reset, so a row number always fits both. The shelf is locked because pool threads
 * fill it while models look things up.
 */
#include "pages/whats_new_model.h"

#include <QFile>
#include <QThreadPool>

#include <map>
#include <mutex>

#include "app_model.h"
#include "support/product.h"
#include "support/run_in_pool.h"
#include "support/texts.h"
#include "views/inline_markdown.h"

namespace corvalen {

namespace {

using Notes = std::shared_ptr<const std::vector<ReleaseNote>>;

// The notes of each folder and language as first read: a newer application replaces the folder, and the
// process with it.
class Shelf {
  public:
    // The local static is built on first use, which C++ makes safe even when several threads
    // arrive at once.
    static Shelf& instance() {
        static Shelf shelf;
        return shelf;
    }
    Notes find(const QString& folder) {
        // The lock covers only the lookup; the caller gets its own shared pointer to notes that
        // are const, so it can read them without the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = notes_.find(folder);
        return found == notes_.end() ? nullptr : found->second;
    }
    // The notes kept for `folder`: these, unless another reading came first.
    Notes keep(const QString& folder, Notes notes) {
        std::lock_guard<std::mutex> lock(mutex_);
        // emplace() leaves an existing entry alone, so two models that read the same key at the
        // same time both end up with the first reading, and the second is dropped.
        return notes_.emplace(folder, std::move(notes)).first->second;
    }

  private:
    std::mutex mutex_;
    std::map<QString, Notes> notes_;
};

}  // namespace

WhatsNewModel::WhatsNewModel(QObject* parent) : QAbstractListModel(parent) {}

WhatsNewModel::WhatsNewModel(AppModel* app, QObject* parent) : QAbstractListModel(parent) {
    attach(app);
}

WhatsNewModel::~WhatsNewModel() = default;

QObject* WhatsNewModel::app() const {
    return app_.data();
}

void WhatsNewModel::setApp(QObject* app) {
    // While an application is attached, further calls do nothing, so its update signal is not
    // connected twice. An object of another type becomes null in the cast, and attach() then
    // returns without a change.
    if (app_ || !app) return;
    attach(qobject_cast<AppModel*>(app));
}

void WhatsNewModel::attach(AppModel* app) {
    if (!app) return;
    app_ = app;
    emit appChanged();
    connect(app->updates(), &UpdateController::availableChanged, this, &WhatsNewModel::updateChanged);
    // The controller may have known of a release before the connection was made, so bindings are
    // told to read the banner again now.
    emit updateChanged();
    app->markWhatsNewSeen();

    const QString folder = app->services().releaseNotes;
    const QString language = app->services().releaseNotesLanguage;
    // One shelf entry per folder and language.
    const QString key = folder + QLatin1Char('\n') + language;
    // Without a folder an empty list is shown straight away, which still sets `loaded` and so lets
    // the page reach its empty state.
    if (folder.isEmpty()) {
        show(std::make_shared<const std::vector<ReleaseNote>>());
    } else if (Notes shelved = Shelf::instance().find(key)) {
        show(std::move(shelved));
    } else {
        // The work captures its strings by value and touches only the shelf; the model itself is
        // changed solely in the second function.
        runInPool(
            QThreadPool::globalInstance(), this,
            [folder, language, key] {
                return Shelf::instance().keep(
                    key, std::make_shared<const std::vector<ReleaseNote>>(ReleaseNotes::load(
                             QFile::encodeName(folder).toStdString(), language.toStdString())));
            },
            [this](Notes notes) { show(std::move(notes)); });
    }
}

void WhatsNewModel::show(Notes notes) {
    beginResetModel();
    notes_ = std::move(notes);
    current_ = QString::fromStdString(Product::version());
    rendered_.clear();
    for (const ReleaseNote& note : *notes_) {
        Rendered row;
        if (note.intro) {
            const QString intro = QString::fromStdString(*note.intro);
            row.intro = InlineMarkdown::toHtml(intro, InlineMarkdown::boldAndCode());
            row.introText = InlineMarkdown::toPlain(intro, InlineMarkdown::boldAndCode());
        }
        for (const std::string& item : note.items) {
            const QString markdown = QString::fromStdString(item);
            row.items.append(InlineMarkdown::toHtml(markdown, InlineMarkdown::boldAndCode()));
            row.itemTexts.append(InlineMarkdown::toPlain(markdown, InlineMarkdown::boldAndCode()));
        }
        rendered_.push_back(std::move(row));
    }
    // The reset ends before `loaded` is announced, so whoever reacts to loadedChanged finds the
    // rows in place.
    endResetModel();
    loaded_ = true;
    emit loadedChanged();
}

bool WhatsNewModel::updateAvailable() const {
    return app_ && app_->updates()->available();
}

QString WhatsNewModel::updateText() const {
    // This check must come first: the next line dereferences the optional, which holds a value
    // only while an update is known.
    if (!updateAvailable()) return {};
    return Corvalen::tr("Corvalen %1 is available").arg(*app_->updates()->available());
}

int WhatsNewModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, meaning a row, has no children.
    return parent.isValid() ? 0 : static_cast<int>(notes_->size());
}

QVariant WhatsNewModel::data(const QModelIndex& index, int role) const {
    // Past this check the row is within rowCount(), so it can index notes_ and rendered_ directly.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto row = static_cast<size_t>(index.row());
    const ReleaseNote& note = (*notes_)[row];
    switch (role) {
        case VersionRole:
            return QString::fromStdString(note.version);
        case Qt::DisplayRole:
        case HeadlineRole:
            return QString::fromStdString(note.headline);
        case IntroRole:
            return rendered_[row].intro;
        case IntroTextRole:
            return rendered_[row].introText;
        case ItemsRole:
            return rendered_[row].items;
        case ItemTextsRole:
            return rendered_[row].itemTexts;
        case CurrentRole:
            // The texts must match exactly: a note for "2.1" is not current when the running
            // version is "2.1.0".
            return QString::fromStdString(note.version) == current_;
        default:
            return {};
    }
}

QHash<int, QByteArray> WhatsNewModel::roleNames() const {
    return {{VersionRole, "version"},     {HeadlineRole, "headline"}, {IntroRole, "intro"},
            {IntroTextRole, "introText"}, {ItemsRole, "items"},       {ItemTextsRole, "itemTexts"},
            {CurrentRole, "current"}};
}

}  // namespace corvalen

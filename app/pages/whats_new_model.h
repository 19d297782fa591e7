// What the What's New page shows: the release notes that ship with the application, one row per version,
// newest first, the running version's row marked current; and the banner of a newer release while the
// update controller knows one.
//
// One model is made for each showing of the page, and making it (with its app) marks What's New seen, also
// when there are no notes. The notes are read in the interface's language where they are translated (the
// English originals elsewhere; ReleaseNotes::load), once per process, folder and language, off the GUI
// thread: until they are in, the model has no rows and is not `loaded`, so the page shows neither cards nor
// its empty state.
// Intro and items come as HTML from our own converter (inline Markdown: bold, code, escapes), every
// character of the note escaped. GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "support/release_notes.h"

namespace corvalen {

class AppModel;

class WhatsNewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    // The App singleton; set once, when the page is made.
    Q_PROPERTY(QObject* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // Loaded, and no note to show.
    Q_PROPERTY(bool empty READ empty NOTIFY loadedChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateChanged)
    // "Corvalen 2.1 is available", or "" without a newer release.
    Q_PROPERTY(QString updateText READ updateText NOTIFY updateChanged)

  public:
    enum Role {
        VersionRole = Qt::UserRole + 1,
        HeadlineRole,   // plain text
        IntroRole,      // HTML, "" without an intro
        ItemsRole,      // a list of HTML
        CurrentRole,    // the running version's note
        IntroTextRole,  // the intro as it reads without styles, "" without an intro
        ItemTextsRole,  // the items as they read without styles
    };

    explicit WhatsNewModel(QObject* parent = nullptr);
    explicit WhatsNewModel(AppModel* app, QObject* parent = nullptr);
    ~WhatsNewModel() override;

    QObject* app() const;
    void setApp(QObject* app);

    bool loaded() const { return loaded_; }
    bool empty() const { return loaded_ && notes_->empty(); }
    bool updateAvailable() const;
    QString updateText() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void appChanged();
    void loadedChanged();
    void updateChanged();

  private:
    void attach(AppModel* app);
    void show(std::shared_ptr<const std::vector<ReleaseNote>> notes);

    QPointer<AppModel> app_;
    bool loaded_ = false;
    std::shared_ptr<const std::vector<ReleaseNote>> notes_ =
        std::make_shared<const std::vector<ReleaseNote>>();
    // Per row: the intro and the items as HTML, made once.
    struct Rendered {
        QString intro;
        QString introText;
        QStringList items;
        QStringList itemTexts;
    };
    std::vector<Rendered> rendered_;
    QString current_;
};

}  // namespace corvalen

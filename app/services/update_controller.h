// The application's own updates: a check of the release feed (its address is the setting
// "updates.feedURL"; none is built in, and without one there is no update checking at all), the newer
// release it found remembered across launches, and the state the pages show. A check only reads the feed:
// a newer release is offered as its release page, opened in the browser at the user's request; nothing is
// downloaded or run.
//
// A check the user starts ends in one of the window's dialogs: "You're up to date!" (upToDate), the offer
// of a release (releaseOffered, answered by openReleasePage, skipOfferedRelease or dismissOffer), or a
// failure (checkFailed). Automatic checks run at most once a day and show nothing; a release they find
// appears as `available`. The feed is a JSON object:
//   {"version": "1.4", "build": "140", "page": "https://example.org/releases/1.4"}
// GUI thread.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <optional>

#include "platform/services.h"

namespace corvalen {

class UpdateController final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasController READ hasController CONSTANT)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY canCheckChanged)
    Q_PROPERTY(QString available READ availableText NOTIFY availableChanged)
    Q_PROPERTY(bool automaticallyChecks READ automaticallyChecks WRITE setAutomaticallyChecks NOTIFY
                   automaticallyChecksChanged)
    Q_PROPERTY(bool automaticallyDownloads READ automaticallyDownloads WRITE setAutomaticallyDownloads NOTIFY
                   automaticallyDownloadsChanged)
    Q_PROPERTY(QDateTime lastCheck READ lastCheckDate NOTIFY lastCheckChanged)

  public:
    // One release as the feed describes it.
    struct Release {
        QString version;  // the display version
        QString build;    // compared with the running build
        QUrl page;        // the release page, always https
        bool operator==(const Release&) const = default;
    };

    struct Options {
        QString runningBuild = UpdateController::runningBuild();
        // When the first automatic check may run after the start, and how often it is considered again;
        // negative: never (tests run it by hand).
        int firstAutomaticCheckMs = 60'000;
        int automaticCheckPollMs = 60 * 60'000;
    };

    // A check this recent answers "You're up to date!" without asking the feed again.
    static constexpr double kRecentSeconds = 60;
    static constexpr double kAutomaticIntervalSeconds = 24 * 60 * 60;
    static constexpr qsizetype kMaxFieldLength = 64;

    explicit UpdateController(Services services, QObject* parent = nullptr);
    UpdateController(Services services, Options options, QObject* parent = nullptr);

    // Whether update checking is set up: a feed address of the kind the feed fetches from.
    bool hasController() const { return feedUrl_.has_value(); }
    bool canCheck() const { return canCheck_; }
    const std::optional<QString>& available() const { return available_; }
    QString availableText() const { return available_.value_or(QString()); }
    bool automaticallyChecks() const { return automaticallyChecks_; }
    // Stored; without a controller it stays false.
    void setAutomaticallyChecks(bool checks);
    // Always false: this updater never downloads. Setting it changes nothing.
    bool automaticallyDownloads() const { return false; }
    void setAutomaticallyDownloads(bool downloads);
    // The time of the last check that read the feed, in seconds since 1970; none without a controller.
    std::optional<double> lastCheck() const;
    QDateTime lastCheckDate() const;

    // The user asks to check: "You're up to date!" at once when no newer release is known (a skipped one
    // counts) and the last check is less than a minute old; otherwise a check of the feed. Nothing without a
    // controller or while a check runs.
    Q_INVOKABLE void checkNow();
    // The answers to the offer of a release: open its page (the release stays known), skip it (forgotten,
    // and automatic checks no longer offer it), or close the offer (the release stays known).
    Q_INVOKABLE void openReleasePage();
    Q_INVOKABLE void skipOfferedRelease();
    Q_INVOKABLE void dismissOffer();
    // The release the last check the user started offers, until it is answered.
    const std::optional<Release>& offered() const { return offered_; }

    // Runs an automatic check when one is due: automatic checks on, none running, and a day since the
    // last check and since the last automatic attempt (a check dated in the future counts as old).
    void checkAutomaticallyIfDue();

    // Whether `build` orders after the running build, comparing runs of digits by value ("1.10" after
    // "1.9"); equal is not newer.
    static bool isNewer(const QString& build);
    static bool isNewer(const QString& build, const QString& running);
    // The build number compiled in, "0" when none was.
    static QString runningBuild();
    // The feed document read strictly: none when it is not a JSON object of the three fields, a field is
    // empty, too long or holds control characters, or the page is not an https address.
    static std::optional<Release> parseFeed(const QByteArray& bytes);

    // The texts of the up-to-date dialog.
    Q_INVOKABLE static QString upToDateTitle();
    Q_INVOKABLE static QString upToDateText();
    // The texts of the offer of a newer release, by its display version.
    Q_INVOKABLE static QString offerTitle(const QString& version);
    Q_INVOKABLE static QString offerText(const QString& version);

  signals:
    void canCheckChanged();
    void availableChanged();
    void automaticallyChecksChanged();
    void automaticallyDownloadsChanged();
    void lastCheckChanged();
    void upToDate();
    void releaseOffered(const QString& version, const QUrl& page);
    void checkFailed(const QString& message);

  private:
    void check(bool userInitiated);
    void finishCheck(bool userInitiated, const UpdateFeed::Fetched& fetched);
    void remember(const std::optional<Release>& release);
    void setCanCheck(bool can);
    double now() const;

    Services services_;
    Options options_;
    std::optional<QUrl> feedUrl_;
    bool canCheck_ = false;
    std::optional<QString> available_;
    bool automaticallyChecks_ = false;
    bool checking_ = false;
    std::optional<double> lastAutomaticAttempt_;
    std::optional<Release> offered_;
    QTimer automaticTimer_;
};

}  // namespace corvalen

/*
 * Asks a feed for a newer release, on the user's request or by a timer, and holds the one offered
 * until it is opened, skipped or dismissed. Both routes meet in check(), whose fetch hands its
 * result to finishCheck(), where the feed is parsed and its build compared with the running one.
 * Preferences carry the last check, the skipped build and the available release from one run to
 * the next. While checking_ is set, neither route starts another fetch.
 */
#include "services/update_controller.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "support/preferences.h"
#include "support/product.h"
#include "support/texts.h"

namespace corvalen {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The end of the run of digits that starts at `from`.
qsizetype digitsEnd(const QString& text, qsizetype from) {
    while (from < text.size() && isDigit(text[from])) ++from;
    return from;
}

// Orders texts the way version numbers read: runs of digits by their value (of any length, so no number
// overflows), everything else character by character.
int compareVersions(const QString& a, const QString& b) {
    // Example: "1.10" against "1.9" matches up to the dot, then the runs "10" and "9" are compared
    // as numbers, so "1.10" is the later one.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // Leading zeros are skipped but the last digit of a run always stays, so "007" equals
            // "7" and "00" equals "0".
            const qsizetype endA = digitsEnd(a, i), endB = digitsEnd(b, j);
            while (i < endA - 1 && a[i] == QLatin1Char('0')) ++i;
            while (j < endB - 1 && b[j] == QLatin1Char('0')) ++j;
            // Without leading zeros, the longer run is the larger number; runs of equal length are
            // decided by their first differing digit.
            if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
            for (; i < endA; ++i, ++j) {
                if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
            }
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    // One text has ended with no difference found, so the one with characters left over is the
    // later: "1.2" comes before "1.2.0".
    const qsizetype restA = a.size() - i, restB = b.size() - j;
    return restA == restB ? 0 : (restA < restB ? -1 : 1);
}

// A field of the feed: a text of 1 to kMaxFieldLength characters, none of them a control character.
std::optional<QString> field(const QJsonObject& object, const char* name) {
    // A missing name gives an undefined value, which is no string, so it is refused just like a
    // value of the wrong type.
    const QJsonValue value = object.value(QLatin1String(name));
    if (!value.isString()) return std::nullopt;
    // Trimming comes before the length test, so a text of spaces alone counts as empty.
    const QString text = value.toString().trimmed();
    if (text.isEmpty() || text.size() > UpdateController::kMaxFieldLength) return std::nullopt;
    for (const QChar c : text) {
        // Invisible format characters and the line and paragraph separators are refused too: they
        // could reorder or break the text in which the version is shown.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return std::nullopt;
    }
    return text;
}

}  // namespace

UpdateController::UpdateController(Services services, QObject* parent)
    : UpdateController(std::move(services), Options(), parent) {}

UpdateController::UpdateController(Services services, Options options, QObject* parent)
    : QObject(parent), services_(std::move(services)), options_(std::move(options)) {
    Preferences preferences;
    if (const std::optional<QString> address = preferences.updateFeedAddress()) {
        const QUrl url(*address, QUrl::StrictMode);
        // The address is kept only when a feed exists and accepts it; check() later dereferences
        // both without testing them again.
        if (services_.updateFeed && services_.updateFeed->accepts(url)) feedUrl_ = url;
    }
    canCheck_ = hasController();
    automaticallyChecks_ = hasController() && preferences.updatesAutomaticallyCheck();

    preferences.removeManualChecks();
    const std::optional<QString> build = preferences.availableBuild();
    if (build && isNewer(*build, options_.runningBuild)) {
        available_ = preferences.availableVersion();
    } else {
        // Updated to the remembered release or beyond: it is news no more.
        remember(std::nullopt);
    }

    if (hasController() && options_.firstAutomaticCheckMs >= 0) {
        // The timer fires once and is started again here, so the first wait can differ from the
        // later ones. With a poll time of 0 or less, there is just the first attempt.
        connect(&automaticTimer_, &QTimer::timeout, this, [this] {
            checkAutomaticallyIfDue();
            if (options_.automaticCheckPollMs > 0) automaticTimer_.start(options_.automaticCheckPollMs);
        });
        automaticTimer_.setSingleShot(true);
        automaticTimer_.start(options_.firstAutomaticCheckMs);
    }
}

double UpdateController::now() const {
    return services_.clock ? services_.clock->now() : SystemClock().now();
}

void UpdateController::setAutomaticallyChecks(bool checks) {
    if (!hasController()) return;
    // The choice is stored even when it equals the current one; only a real change is signalled.
    Preferences().setUpdatesAutomaticallyCheck(checks);
    if (checks == automaticallyChecks_) return;
    automaticallyChecks_ = checks;
    emit automaticallyChecksChanged();
}

void UpdateController::setAutomaticallyDownloads(bool) {}

std::optional<double> UpdateController::lastCheck() const {
    if (!hasController()) return std::nullopt;
    return Preferences().lastUpdateCheck();
}

QDateTime UpdateController::lastCheckDate() const {
    const std::optional<double> seconds = lastCheck();
    if (!seconds) return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*seconds * 1000.0));
}

void UpdateController::setCanCheck(bool can) {
    if (can == canCheck_) return;
    canCheck_ = can;
    emit canCheckChanged();
}

void UpdateController::remember(const std::optional<Release>& release) {
    const std::optional<QString> version = release ? std::optional<QString>(release->version) : std::nullopt;
    // Stored before the early return below, so a new build under an unchanged version text is
    // still saved, although no signal follows.
    Preferences().setAvailableUpdate(release ? std::optional(std::pair(release->version, release->build))
                                             : std::nullopt);
    if (version == available_) return;
    available_ = version;
    emit availableChanged();
}

void UpdateController::checkNow() {
    if (!hasController() || checking_) return;
    const double current = now();
    const std::optional<double> last = lastCheck();
    // A date after now means the clock was set back: that check says nothing about now.
    const bool recent = last && *last <= current && current - *last < kRecentSeconds;
    // A skipped release is still newer than this one: "up to date" would not be true.
    const std::optional<QString> skipped = Preferences().skippedUpdateBuild();
    const bool knowsNewer = available_ || (skipped && isNewer(*skipped, options_.runningBuild));
    if (!knowsNewer && recent) {
        emit upToDate();
        return;
    }
    check(true);
}

void UpdateController::checkAutomaticallyIfDue() {
    if (!hasController() || !automaticallyChecks_ || checking_) return;
    const double current = now();
    // A time counts as long ago when there is none, when it lies after now (the clock was set
    // back), or when the full interval has passed.
    const auto longAgo = [current](const std::optional<double>& time) {
        return !time || *time > current || current - *time >= kAutomaticIntervalSeconds;
    };
    // Both times are needed: lastCheck() moves on only after a valid answer, so without the
    // attempt's time a failing feed would be asked again at every poll.
    if (!longAgo(lastCheck()) || !longAgo(lastAutomaticAttempt_)) return;
    lastAutomaticAttempt_ = current;
    check(false);
}

void UpdateController::check(bool userInitiated) {
    // Set before the fetch starts, so that finishCheck() has the last word on both states however
    // soon the answer comes.
    checking_ = true;
    setCanCheck(false);
    services_.updateFeed->fetch(*feedUrl_, this, [this, userInitiated](UpdateFeed::Fetched fetched) {
        finishCheck(userInitiated, fetched);
    });
}

void UpdateController::finishCheck(bool userInitiated, const UpdateFeed::Fetched& fetched) {
    checking_ = false;
    setCanCheck(true);
    // A failed fetch and an unreadable feed both end up as no release; only the message below
    // tells them apart.
    const std::optional<Release> release = fetched.bytes ? parseFeed(*fetched.bytes) : std::nullopt;
    if (!release) {
        // A failed check is no check: it never makes a later one count as recent.
        if (userInitiated) {
            emit checkFailed(Corvalen::tr("Couldn't check for updates: ") +
                             (fetched.bytes ? Corvalen::tr("the update feed is not valid.") : fetched.error));
        }
        return;
    }
    // Any valid answer counts as a check, also one that brings nothing newer.
    Preferences().setLastUpdateCheck(now());
    emit lastCheckChanged();

    // Skipping silences automatic checks only, and only for that exact build: a user who asks is
    // offered it again, and a later build is announced as usual.
    const bool skipped = !userInitiated && Preferences().skippedUpdateBuild() == release->build;
    if (!isNewer(release->build, options_.runningBuild) || skipped) {
        remember(std::nullopt);
        if (userInitiated) emit upToDate();
        return;
    }
    remember(release);
    if (userInitiated) {
        // Set before the signal, so a slot that answers the offer at once finds it. An automatic
        // check only remembers the release and offers nothing.
        offered_ = release;
        emit releaseOffered(release->version, release->page);
    }
}

void UpdateController::openReleasePage() {
    if (!offered_) return;
    // Copied first, because the reset destroys the offer; a second call then finds nothing to
    // open.
    const QUrl page = offered_->page;
    offered_.reset();
    if (services_.desktop) services_.desktop->openUrl(page);
}

void UpdateController::skipOfferedRelease() {
    if (!offered_) return;
    // The build must be read before the reset. Forgetting the release afterwards also withdraws it
    // as the available update.
    Preferences().setSkippedUpdateBuild(offered_->build);
    offered_.reset();
    remember(std::nullopt);
}

void UpdateController::dismissOffer() {
    // Nothing is stored here, so the release stays available and a later check by the user can
    // offer it again.
    offered_.reset();
}

bool UpdateController::isNewer(const QString& build) {
    return isNewer(build, runningBuild());
}

bool UpdateController::isNewer(const QString& build, const QString& running) {
    // An equal build is not newer, so the release already running is never offered.
    return compareVersions(build, running) > 0;
}

QString UpdateController::runningBuild() {
#ifdef CORVALEN_BUILD
    const QString compiled = QStringLiteral(CORVALEN_BUILD);
    if (!compiled.isEmpty()) return compiled;
#endif
    // Without a compiled build number, "0" stands in, and a feed build such as "1" then counts as
    // newer.
    return QStringLiteral("0");
}

std::optional<UpdateController::Release> UpdateController::parseFeed(const QByteArray& bytes) {
    // The size is tested before parsing, so an oversized answer costs no parsing work.
    if (bytes.size() > UpdateFeed::kMaxBytes) return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<QString> version = field(object, "version");
    const std::optional<QString> build = field(object, "build");
    const QJsonValue pageValue = object.value(QLatin1String("page"));
    if (!version || !build || !pageValue.isString()) return std::nullopt;
    const QString pageText = pageValue.toString();
    if (pageText.size() > 2048) return std::nullopt;
    const QUrl page(pageText, QUrl::StrictMode);
    if (!page.isValid() || page.scheme() != QLatin1String("https") || page.host().isEmpty() ||
        !page.userInfo().isEmpty())
        return std::nullopt;
    return Release{*version, *build, page};
}

QString UpdateController::upToDateTitle() {
    return Corvalen::tr("You're up to date!");
}

namespace {

QString productName() {
    return utf8Text(Product::name);
}

}  // namespace

QString UpdateController::upToDateText() {
    return Corvalen::tr("%1 is currently the newest version available.")
        .arg(productName() + QLatin1Char(' ') + QString::fromStdString(Product::version()));
}

QString UpdateController::offerTitle(const QString&) {
    return Corvalen::tr("A new version of %1 is available!").arg(productName());
}

QString UpdateController::offerText(const QString& version) {
    // All three texts go in by one arg() call, which replaces the markers in a single pass: a "%3"
    // inside the feed's version stays as it is.
    return Corvalen::tr(
               "%1 %2 is out — you have %3. Its release page tells what's new and how to install it.")
        .arg(productName(), version, QString::fromStdString(Product::version()));
}

}  // namespace corvalen

// The update check against a feed served by this test on the loopback interface: the newer-build rule,
// the release remembered across starts, the one-minute rule, the answers to an offer, automatic checks,
// and feeds that are broken, hostile or too large.
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QtTest>

#include "services/update_controller.h"
#include "support/app_test.h"
#include "support/fakes.h"
#include "support/preferences.h"
#include "support/product.h"
#include "support/settings_folder.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace update_controller_test {

// JSON written with single quotes, for legibility.
QByteArray quoted(const char* text) {
    // The replacement covers the whole text, so a feed written this way can't hold a literal
    // apostrophe: {'build': '120'} comes out as {"build": "120"}.
    return QByteArray(text).replace('\'', '"');
}

// Counts the fetches started through it; the feed it wraps does the rest.
class CountingFeed final : public UpdateFeed {
  public:
    // Shares ownership of the wrapped feed, so it lives at least as long as this wrapper.
    explicit CountingFeed(std::shared_ptr<UpdateFeed> feed) : feed_(std::move(feed)) {}
    // Passed on unchanged, so the controller judges an address just as it would without the
    // wrapper.
    bool accepts(const QUrl& url) const override { return feed_->accepts(url); }
    void fetch(const QUrl& url, QObject* receiver, std::function<void(Fetched)> done) override {
        // Counted before the call goes on, so a fetch that fails or goes to another host shows up
        // here too, where FeedServer's own count would miss it.
        ++fetches;
        feed_->fetch(url, receiver, std::move(done));
    }
    int fetches = 0;

  private:
    std::shared_ptr<UpdateFeed> feed_;
};

// An HTTP server of one document. Counts the requests it answered.
class FeedServer : public QObject {
  public:
    // Sent byte for byte and read at the moment of the answer, so a test can change it between two
    // checks.
    QByteArray body;
    int status = 200;
    // Without a length the body ends when the connection closes.
    bool sendLength = true;
    // Goes up once a request's headers are complete; a connection that sends less is not counted.
    int requests = 0;
    QByteArray lastRequest;  // the request line and headers of the last request

    FeedServer() {
        // No port is given, so the system picks a free one and tests running side by side don't
        // collide. url() reads the chosen port back.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            // Takes every connection that is waiting, as more than one may be pending when the
            // signal is handled.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // TCP may deliver the headers in pieces, so they are gathered per socket until
                    // the blank line that ends them. A GET has no body, so nothing further needs
                    // reading.
                    request_[socket] += socket->readAll();
                    if (!request_[socket].contains("\r\n\r\n")) return;
                    // take() also removes the entry, so the hash keeps no key for an answered
                    // socket, which deletes itself once disconnected.
                    lastRequest = request_.take(socket);
                    answer(socket);
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/feed.json").arg(server_.serverPort()); }
    void serve(const char* build, const char* version = nullptr) {
        // The two-argument arg() fills both places of %1 in one pass, so the version appears in
        // the field and in the page address alike.
        body = QString::fromUtf8(
                   quoted("{'version': '%1', 'build': '%2', 'page': 'https://example.org/releases/%1'}"))
                   .arg(QString::fromLatin1(version ? version : build), QString::fromLatin1(build))
                   .toUtf8();
    }

  private:
    // Writes the whole response and ends the connection, so one connection carries one request and
    // each check connects anew.
    void answer(QTcpSocket* socket) {
        ++requests;
        QByteArray head =
            "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\n";
        // The length is left out when a test wants the client to find out the body's size while
        // reading it.
        if (sendLength) head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        socket->write(head + "Connection: close\r\n\r\n" + body);
        // Closes after the pending bytes are written, so the body is not cut off. For a response
        // without a length, this close is what marks its end.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    // Header bytes received so far, by connection, for requests not yet answered.
    QHash<QTcpSocket*, QByteArray> request_;
};

// What a test needs around a controller. Members are built in this order, so the server is already
// listening when the constructor stores its address, and they are destroyed in reverse, so the
// settings folder goes last.
struct UpdateFixture {
    SettingsFolder settings;
    FeedServer server;
    // Stands still until advance() moves it, so the timing rules can be checked to the second
    // without waiting.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(1'800'000'000.0);
    std::shared_ptr<FakeDesktopOpener> desktop = std::make_shared<FakeDesktopOpener>();

    // Stored before a controller exists; a test that needs another address has to replace it
    // before it builds one.
    UpdateFixture() { Preferences().setValue(QStringLiteral("updates.feedURL"), server.url()); }

    // The clock and the desktop are the fixture's own objects, so a test can move the time under a
    // running controller and read which pages it opened. Plain http is allowed on loopback by
    // default because FeedServer speaks no TLS.
    Services services(
        NetworkUpdateFeed::Transport transport = NetworkUpdateFeed::Transport::httpsOrLoopbackHttp) {
        Services services;
        services.clock = clock;
        services.updateFeed = std::make_shared<NetworkUpdateFeed>(transport, 10'000);
        services.desktop = desktop;
        return services;
    }
    // Runs as build 119 unless told otherwise: a feed with 120 is then an update and one with 119
    // is not.
    std::unique_ptr<UpdateController> controller(const QString& running = QStringLiteral("119")) {
        UpdateController::Options options;
        options.runningBuild = running;
        // The tests compare exact request counts, so a check that starts on its own would upset
        // them; they trigger the automatic check themselves with checkAutomaticallyIfDue().
        options.firstAutomaticCheckMs = -1;
        return std::make_unique<UpdateController>(services(), options);
    }
    // Negative seconds set the clock back, which one test relies on.
    void advance(double seconds) { clock->set(clock->now() + seconds); }
};

// Waits until the controller's check has ended.
#define SETTLE(controller) QTRY_VERIFY_WITH_TIMEOUT((controller).canCheck(), 15'000)

// Functions ending in _data fill the table for the test of the same name, which Qt Test runs once
// per row. Tests that need a fixture build it inside the function, so no server, clock or
// controller carries over from one run to the next.
class UpdateControllerTest : public QObject {
    Q_OBJECT

  private slots:
    void newerBuilds_data() {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("newer");
        // The parts between dots compare as numbers: 10 is more than 9, though as text "1.10"
        // sorts before "1.9".
        QTest::addRow("1.10 after 1.9") << "1.10"
                                        << "1.9" << true;
        QTest::addRow("1.9 before 1.10") << "1.9"
                                         << "1.10" << false;
        QTest::addRow("equal builds") << "119"
                                      << "119" << false;
        QTest::addRow("120 after 119") << "120"
                                       << "119" << true;
        QTest::addRow("10 after 9") << "10"
                                    << "9" << true;
        QTest::addRow("leading zeros count for nothing") << "010"
                                                         << "10" << false;
        // The first two parts are equal, so the additional third part decides.
        QTest::addRow("a longer version") << "1.2.1"
                                          << "1.2" << true;
        // Both values are beyond the range of a 64-bit integer, about 1.8 × 10^19, so converting
        // them would fail. Comparing them as text would fail too, since "1" sorts before "9".
        QTest::addRow("numbers beyond 64 bits") << "100000000000000000000000"
                                                << "99999999999999999999999" << true;
        QTest::addRow("anything after the unknown build 0") << "1"
                                                            << "0" << true;
        // A missing build is no update, even for the lowest running build.
        QTest::addRow("an empty build") << ""
                                        << "0" << false;
    }
    void newerBuilds() {
        QFETCH(QString, build);
        QFETCH(QString, running);
        QFETCH(bool, newer);
        // The candidate comes first and the running build second; swapped, the answers for unequal
        // builds would turn round.
        QCOMPARE(UpdateController::isNewer(build, running), newer);
    }

    // The remembered release is version 1.2, build 120. Build 119 still lacks it, while 120 has
    // reached it and 121 has passed it, so for those two it must be forgotten.
    void theRememberedReleaseAtStart_data() {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("available");
        QTest::addRow("still newer") << "119"
                                     << "1.2";
        QTest::addRow("updated to it") << "120"
                                       << "";
        QTest::addRow("updated beyond it") << "121"
                                           << "";
    }
    void theRememberedReleaseAtStart() {
        QFETCH(QString, running);
        QFETCH(QString, available);
        UpdateFixture f;
        // Stored before the controller is built, as it is the constructor that must decide what to
        // keep. The pair holds the version first, then the build.
        Preferences().setAvailableUpdate(std::pair(QStringLiteral("1.2"), QStringLiteral("120")));
        // A leftover key, planted so that the check below can show the controller removes it at
        // start.
        Preferences().setValue(QStringLiteral("updates.manualChecks"), true);
        const auto controller = f.controller(running);
        QCOMPARE(controller->availableText(), available);
        // Version and build must be kept or dropped together, so both are compared with the same
        // condition.
        QCOMPARE(Preferences().availableBuild().has_value(), !available.isEmpty());
        QCOMPARE(Preferences().availableVersion().has_value(), !available.isEmpty());
        QVERIFY(!Preferences().settings().contains(QStringLiteral("updates.manualChecks")));
        // The decision comes from the stored release and the running build, without asking the
        // feed.
        QCOMPARE(f.server.requests, 0);
    }

    // Four checks on one clock: at 0 s one request, at 10 s an answer without a request, at 61 s a
    // second request, and after the clock goes back an hour a third. The signal comes all four
    // times.
    void aCheckWithinAMinuteIsAnsweredAtOnce() {
        UpdateFixture f;
        f.server.serve("119");
        const auto controller = f.controller();
        QSignalSpy upToDate(controller.get(), &UpdateController::upToDate);
        QVERIFY(!controller->lastCheck());

        controller->checkNow();
        // Shows that a check is really under way. SETTLE waits for canCheck(), which would hold at
        // once if nothing had started.
        QVERIFY(!controller->canCheck());
        SETTLE(*controller);
        QCOMPARE(f.server.requests, 1);
        QCOMPARE(upToDate.size(), 1);
        QCOMPARE(controller->lastCheck(), std::optional<double>(f.clock->now()));

        f.advance(10);
        controller->checkNow();
        // No waiting here: the signal has to arrive within the call itself, as there is no answer
        // to wait for.
        QCOMPARE(upToDate.size(), 2);
        QCOMPARE(f.server.requests, 1);

        // 10 + 51 = 61 seconds since the last fetch, just past the minute.
        f.advance(51);
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(f.server.requests, 2);
        QCOMPARE(upToDate.size(), 3);

        // The clock was set back: a check "in the future" is not recent.
        f.advance(-3'600);
        // The last check now lies 3,600 seconds ahead, an age of -3,600. A plain "less than a
        // minute old" comparison would take that for recent and skip the fetch.
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(f.server.requests, 3);
        QCOMPARE(upToDate.size(), 4);
        QCOMPARE(UpdateController::upToDateTitle(), QStringLiteral("You're up to date!"));
        QVERIFY(UpdateController::upToDateText().startsWith(QLatin1String("Corvalen ")));
        QVERIFY(UpdateController::upToDateText().endsWith(
            QLatin1String(" is currently the newest version available.")));
    }

    // The one-minute shortcut must not apply once a newer release is known: answering "up to date"
    // would be false, so the feed is asked again and the release offered again.
    void aKnownReleaseIsAlwaysAskedFor() {
        UpdateFixture f;
        f.server.serve("120", "1.2");
        const auto controller = f.controller();
        QSignalSpy offered(controller.get(), &UpdateController::releaseOffered);
        QSignalSpy available(controller.get(), &UpdateController::availableChanged);
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(offered.size(), 1);
        // The signal carries the version first and the page second.
        QCOMPARE(offered[0][0].toString(), QStringLiteral("1.2"));
        QCOMPARE(offered[0][1].toUrl(), QUrl(QStringLiteral("https://example.org/releases/1.2")));
        QCOMPARE(controller->availableText(), QStringLiteral("1.2"));
        QCOMPARE(Preferences().availableBuild(), std::optional<QString>(QStringLiteral("120")));
        QCOMPARE(available.size(), 1);

        // Five seconds is well within the minute, yet the request count below rises to 2.
        f.advance(5);
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(f.server.requests, 2);
        QCOMPARE(offered.size(), 2);
        // The same version again is no change.
        QCOMPARE(available.size(), 1);
    }

    // Goes through the answers in turn with a single controller, so the counts add up: three
    // manual checks, then two automatic ones. The clock stands still during the manual checks;
    // they reach the server because a release is known or, the first time, because nothing was
    // checked yet.
    void theAnswersToAnOffer() {
        UpdateFixture f;
        f.server.serve("120", "1.2");
        const auto controller = f.controller();
        QSignalSpy offered(controller.get(), &UpdateController::releaseOffered);

        // Closing the offer keeps the release known.
        controller->checkNow();
        SETTLE(*controller);
        controller->dismissOffer();
        QCOMPARE(controller->availableText(), QStringLiteral("1.2"));
        QVERIFY(Preferences().availableBuild());

        // The page goes to the browser; nothing else is fetched.
        controller->checkNow();
        SETTLE(*controller);
        controller->openReleasePage();
        QCOMPARE(f.desktop->opened,
                 std::vector<QUrl>({QUrl(QStringLiteral("https://example.org/releases/1.2"))}));
        QCOMPARE(f.server.requests, 2);
        QCOMPARE(controller->availableText(), QStringLiteral("1.2"));

        // Skipped: forgotten, and automatic checks keep quiet about it.
        controller->checkNow();
        SETTLE(*controller);
        // Has to follow a manual check, as it acts on the release offered by it.
        controller->skipOfferedRelease();
        QCOMPARE(controller->availableText(), QString());
        QVERIFY(!Preferences().availableBuild());
        QVERIFY(!Preferences().availableVersion());
        f.advance(UpdateController::kAutomaticIntervalSeconds);
        controller->checkAutomaticallyIfDue();
        // Proves the automatic check was due and started; otherwise the empty text below would
        // show nothing about the skipped build.
        QVERIFY(!controller->canCheck());
        SETTLE(*controller);
        // Three manual checks and one automatic.
        QCOMPARE(f.server.requests, 4);
        QCOMPARE(controller->availableText(), QString());
        // A newer one than the skipped is news again.
        f.server.serve("121", "1.2.1");
        f.advance(UpdateController::kAutomaticIntervalSeconds);
        controller->checkAutomaticallyIfDue();
        SETTLE(*controller);
        QCOMPARE(controller->availableText(), QStringLiteral("1.2.1"));
        // Still the three offers of the manual checks: the automatic one found 1.2.1 and
        // remembered it without raising an offer.
        QCOMPARE(offered.size(), 3);
        // Answers without an offer change nothing.
        controller->openReleasePage();
        // 1.2.1 is known but was not offered, so there is nothing to skip and it must stay
        // remembered.
        controller->skipOfferedRelease();
        QCOMPARE(f.desktop->opened.size(), size_t(1));
        QCOMPARE(controller->availableText(), QStringLiteral("1.2.1"));
    }

    // Skipping quiets the automatic checks only: the user who asks is offered the release again, at once
    // and a minute later, never told "up to date".
    void aSkippedReleaseIsOfferedAgainWhenTheUserAsks() {
        UpdateFixture f;
        f.server.serve("120", "1.2");
        const auto controller = f.controller();
        QSignalSpy offered(controller.get(), &UpdateController::releaseOffered);
        QSignalSpy upToDate(controller.get(), &UpdateController::upToDate);
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(offered.size(), 1);
        controller->skipOfferedRelease();

        // The first step falls within the minute after the previous check, the second is as long
        // as the recent span itself. Both must ask the feed and offer 1.2.
        for (const double later : {10.0, UpdateController::kRecentSeconds}) {
            f.advance(later);
            controller->checkNow();
            SETTLE(*controller);
            QCOMPARE(upToDate.size(), 0);
            QCOMPARE(offered.last()[0].toString(), QStringLiteral("1.2"));
            QCOMPARE(controller->availableText(), QStringLiteral("1.2"));
            // Skipped again so that the next round also starts from a skipped release.
            controller->skipOfferedRelease();
        }
        // One offer before the loop and one in each of its two rounds; the request count below
        // matches, so none came from memory.
        QCOMPARE(offered.size(), 3);
        QCOMPARE(f.server.requests, 3);
    }

    // A find changes availableText() but raises neither releaseOffered nor upToDate; those signals
    // answer a user who asked.
    void automaticChecksRunAtMostDailyAndShowNothing() {
        UpdateFixture f;
        f.server.serve("120", "1.2");
        const auto controller = f.controller();
        QVERIFY(controller->automaticallyChecks());
        QSignalSpy offered(controller.get(), &UpdateController::releaseOffered);
        QSignalSpy upToDate(controller.get(), &UpdateController::upToDate);

        controller->checkAutomaticallyIfDue();
        SETTLE(*controller);
        QCOMPARE(f.server.requests, 1);
        QCOMPARE(controller->availableText(), QStringLiteral("1.2"));
        QCOMPARE(offered.size(), 0);

        // One second short of the interval is too early; the single second added below makes it
        // exactly the interval, which counts as due.
        f.advance(UpdateController::kAutomaticIntervalSeconds - 1);
        controller->checkAutomaticallyIfDue();
        QCOMPARE(f.server.requests, 1);
        f.advance(1);
        // The same build as the running one, so the 1.2 found before no longer stands.
        f.server.serve("119");
        controller->checkAutomaticallyIfDue();
        SETTLE(*controller);
        QCOMPARE(f.server.requests, 2);
        // Found nothing newer: the remembered release is dropped, quietly.
        QCOMPARE(controller->availableText(), QString());
        QCOMPARE(upToDate.size(), 0);

        // A failed automatic check is not tried again the same day.
        f.server.status = 500;
        f.advance(UpdateController::kAutomaticIntervalSeconds);
        controller->checkAutomaticallyIfDue();
        SETTLE(*controller);
        // An hour after the failure, far less than the interval: the failed attempt counts as the
        // day's check.
        f.advance(3'600);
        controller->checkAutomaticallyIfDue();
        QCOMPARE(f.server.requests, 3);

        controller->setAutomaticallyChecks(false);
        QVERIFY(!Preferences().updatesAutomaticallyCheck());
        // Twice the interval, so a check would be due if the setting were still on.
        f.advance(2 * UpdateController::kAutomaticIntervalSeconds);
        controller->checkAutomaticallyIfDue();
        QCOMPARE(f.server.requests, 3);
        // A second controller reads the stored setting, which shows that the choice outlasts the
        // first one.
        QVERIFY(!f.controller()->automaticallyChecks());
    }

    // The request says which Corvalen asks, as the Settings text promises, and nothing more: no system
    // version and not the desktop's language.
    void theRequestCarriesOnlyTheVersion() {
        // Reads the raw request as FeedServer recorded it, so headers added by Qt itself are
        // checked along with the controller's own.
        UpdateFixture f;
        f.server.serve("119");
        auto controller = f.controller();
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(f.server.requests, 1);
        QList<QByteArray> lines = f.server.lastRequest.split('\n');
        QVERIFY(lines.takeFirst().startsWith("GET /feed.json HTTP/1.1"));
        QMap<QByteArray, QByteArray> headers;
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
        // Header names the request may carry, in lower case because the names were lowered above;
        // HTTP ignores their case. A name outside this set fails the test and is printed. The two
        // that could tell something about the user are compared by value below.
        const QSet<QByteArray> transport = {"host",   "connection", "accept-encoding", "cache-control",
                                            "pragma", "user-agent", "accept-language"};
        for (auto it = headers.cbegin(); it != headers.cend(); ++it)
            QVERIFY2(transport.contains(it.key()), it.key().constData());
        QCOMPARE(headers.value("user-agent"),
                 QByteArray("Corvalen/") + QByteArray::fromStdString(Product::version()));
        // "*" accepts any language, so the desktop's own is not given away.
        QCOMPARE(headers.value("accept-language"), QByteArray("*"));
    }

    void badFeedsGiveNoUpdate_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sendLength");
        // A well-formed feed with a newer build and 70 × 1,024 = 71,680 bytes of filler, so its
        // size is the one reason to refuse it.
        const QByteArray big =
            quoted("{'version': '9', 'build': '900', 'page': 'https://example.org/', 'x': '") +
            QByteArray(70 * 1024, 'a') + quoted("'}");
        QTest::addRow("not JSON") << QByteArray("<html>") << 200 << true;
        QTest::addRow("cut short") << quoted("{'version': '9', 'build': '9") << 200 << true;
        // The body alone would be a valid update; the 404 has to be enough to reject it.
        QTest::addRow("an error status")
            << quoted("{'version': '9', 'build': '900', 'page': 'https://e.org/'}") << 404 << true;
        QTest::addRow("oversized, announced") << big << 200 << true;
        // Without a Content-Length the excess can't be seen from the headers, only while the body
        // arrives.
        QTest::addRow("oversized, unannounced") << big << 200 << false;
        QTest::addRow("empty") << QByteArray() << 200 << true;
    }
    // Whatever the fault, the result is the same: one checkFailed with a message for the user, no
    // "up to date", no release and no recorded check.
    void badFeedsGiveNoUpdate() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, sendLength);
        UpdateFixture f;
        f.server.body = body;
        f.server.status = status;
        f.server.sendLength = sendLength;
        const auto controller = f.controller();
        QSignalSpy failed(controller.get(), &UpdateController::checkFailed);
        QSignalSpy upToDate(controller.get(), &UpdateController::upToDate);
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(failed.size(), 1);
        QVERIFY(failed[0][0].toString().startsWith(QLatin1String("Couldn't check for updates: ")));
        QCOMPARE(upToDate.size(), 0);
        QCOMPARE(controller->availableText(), QString());
        // A check that failed is no reason to say "up to date" a moment later.
        QVERIFY(!controller->lastCheck());
        // The clock has not moved, so a recorded check would be answered at once as recent. The
        // second failure shows that the feed was asked again.
        controller->checkNow();
        SETTLE(*controller);
        QCOMPARE(failed.size(), 2);
    }

    // One table for the parser alone, without server or controller. Most rejected rows spoil a
    // single thing in an otherwise valid feed, so a row that fails points to the rule that broke.
    void theFeedIsReadStrictly_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::addRow("the three fields")
            << quoted("{'version': '1.2', 'build': '120', 'page': 'https://example.org/r'}") << true;
        QTest::addRow("other fields are ignored")
            << quoted("{'version': '1.2', 'build': '120', 'page': 'https://example.org/', 'notes': 3}")
            << true;
        QTest::addRow("an array") << quoted("[{'version': '1.2'}]") << false;
        QTest::addRow("no build") << quoted("{'version': '1.2', 'page': 'https://example.org/'}") << false;
        // The build must be a JSON string; 120 without quotes is not converted.
        QTest::addRow("a number for a build")
            << quoted("{'version': '1.2', 'build': 120, 'page': 'https://example.org/'}") << false;
        // The version is a single space, so blank text counts as empty.
        QTest::addRow("an empty version")
            << quoted("{'version': ' ', 'build': '120', 'page': 'https://example.org/'}") << false;
        QTest::addRow("a control character")
            << quoted("{'version': '1.2\\u0007', 'build': '120', 'page': 'https://example.org/'}") << false;
        // U+202E makes the text after it display from right to left, so a version holding it could
        // look like something else in the offer.
        QTest::addRow("a bidi override")
            << quoted("{'version': '1.2\\u202e', 'build': '120', 'page': 'https://example.org/'}") << false;
        // 65 characters is too long for a version. The filler is joined between two separately
        // quoted pieces.
        QTest::addRow("a long version") << quoted("{'version': '") + QByteArray(65, '1') +
                                               quoted("', 'build': '120', 'page': 'https://example.org/'}")
                                        << false;
        // The page is opened in the user's browser, so this row and the ones after it allow
        // nothing but an https address without a user name or password.
        QTest::addRow("a plain http page")
            << quoted("{'version': '1.2', 'build': '120', 'page': 'http://example.org/'}") << false;
        QTest::addRow("a script page")
            << quoted("{'version': '1.2', 'build': '120', 'page': 'javascript:alert(1)'}") << false;
        QTest::addRow("a file page")
            << quoted("{'version': '1.2', 'build': '120', 'page': 'file:///etc/passwd'}") << false;
        QTest::addRow("a page with credentials")
            << quoted("{'version': '1.2', 'build': '120', 'page': 'https://a:b@example.org/'}") << false;
    }
    void theFeedIsReadStrictly() {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QCOMPARE(UpdateController::parseFeed(json).has_value(), valid);
    }

    void withoutAUsableFeedAddressThereIsNoChecking_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("httpsOnly");
        QTest::addRow("no address") << "" << false;
        // A loopback address is refused as well when the feed takes https only.
        QTest::addRow("plain http") << "http://127.0.0.1:9/feed.json" << true;
        // The looser transport stretches to loopback, not to plain http on other hosts.
        QTest::addRow("plain http elsewhere, even in tests") << "http://example.org/feed.json" << false;
        QTest::addRow("a file") << "file:///tmp/feed.json" << false;
        // The space in the host makes the URL invalid.
        QTest::addRow("not an address") << "https://exa mple.org/feed" << false;
    }
    void withoutAUsableFeedAddressThereIsNoChecking() {
        QFETCH(QString, address);
        QFETCH(bool, httpsOnly);
        UpdateFixture f;
        // The fixture has already stored its server's address, so it must be removed or replaced
        // before the controller is built.
        if (address.isEmpty()) {
            Preferences().remove(QStringLiteral("updates.feedURL"));
        } else {
            Preferences().setValue(QStringLiteral("updates.feedURL"), address);
        }
        // A check this recent would normally be answered "up to date" at once. Storing one shows
        // that an unusable address rules out that answer too, and that lastCheck() hides the
        // stored time.
        Preferences().setLastUpdateCheck(f.clock->now());
        UpdateController::Options options;
        options.firstAutomaticCheckMs = -1;
        Services services = f.services(httpsOnly ? NetworkUpdateFeed::Transport::httpsOnly
                                                 : NetworkUpdateFeed::Transport::httpsOrLoopbackHttp);
        // The rows point to other addresses than the fixture's server, so its request count could
        // not show a fetch; the wrapper counts them where they start.
        auto feed = std::make_shared<CountingFeed>(services.updateFeed);
        services.updateFeed = feed;
        UpdateController controller(services, options);
        QSignalSpy upToDate(&controller, &UpdateController::upToDate);
        QVERIFY(!controller.hasController());
        QVERIFY(!controller.canCheck());
        QVERIFY(!controller.automaticallyChecks());
        QVERIFY(!controller.lastCheck());
        // A check would start its fetch, or say "up to date", within the call.
        controller.checkNow();
        controller.checkAutomaticallyIfDue();
        QCOMPARE(feed->fetches, 0);
        QCOMPARE(upToDate.size(), 0);
        QCOMPARE(f.server.requests, 0);
    }

    void theRealFeedFetchesOverHttpsOnly() {
        // Without arguments the feed takes https only, so even the loopback address below is
        // refused.
        const NetworkUpdateFeed feed;
        QVERIFY(feed.accepts(QUrl(QStringLiteral("https://updates.example.org/corvalen.json"))));
        QVERIFY(!feed.accepts(QUrl(QStringLiteral("http://updates.example.org/corvalen.json"))));
        QVERIFY(!feed.accepts(QUrl(QStringLiteral("http://127.0.0.1/feed.json"))));
        QVERIFY(!feed.accepts(QUrl(QStringLiteral("ftp://updates.example.org/feed.json"))));
        const NetworkUpdateFeed local(NetworkUpdateFeed::Transport::httpsOrLoopbackHttp);
        QVERIFY(local.accepts(QUrl(QStringLiteral("http://127.0.0.1:8000/feed.json"))));
        QVERIFY(local.accepts(QUrl(QStringLiteral("http://[::1]:8000/feed.json"))));
        // An address on a private network is still another machine, not loopback.
        QVERIFY(!local.accepts(QUrl(QStringLiteral("http://192.168.1.2/feed.json"))));
        // The host merely begins with "localhost"; comparing a prefix would let it through.
        QVERIFY(!local.accepts(QUrl(QStringLiteral("http://localhost.example.org/feed.json"))));
    }

    // The setter must ignore a request to turn downloads on: the value stays false and no change
    // is signalled, so nothing bound to it sees a switch that didn't happen.
    void automaticallyDownloadsStaysOff() {
        UpdateFixture f;
        const auto controller = f.controller();
        QSignalSpy changed(controller.get(), &UpdateController::automaticallyDownloadsChanged);
        controller->setAutomaticallyDownloads(true);
        QVERIFY(!controller->automaticallyDownloads());
        QCOMPARE(changed.size(), 0);
    }
};

CORVALEN_APP_TEST(UpdateControllerTest)
}  // namespace update_controller_test

#include "update_controller_test.moc"

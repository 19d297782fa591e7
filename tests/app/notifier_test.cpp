// Posting to a fake notification server on this test's own session bus: the request's fields, the texts
// through "Kit", one notification per kind replaced by the id remembered for it, and the server's signals
// coming back. The server runs on a connection of its own, served by this thread; posts run on a worker,
// as they do in the application.
#include <QtTest/QtTest>

#include "fixtures/temp_dir.h"
#include "services/notifier.h"
#include "support/app_test.h"
#include "support/fake_desktop.h"
#include "support/test_translator.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace notifier_test {

const Notification kLowSpace{Notification::Kind::lowSpace, "Only 3.2 GB free on your Mac",
                             "Your disk is 97% full."};
const Notification kLowerSpace{Notification::Kind::lowSpace, "Only 1.1 GB free on your Mac",
                               "Your disk is 99% full."};
const Notification kGrowth{Notification::Kind::growth, "Your disk grew 12 GB",
                           "Used space grew by 12 GB since the last scan."};

struct NotifierFixture {
    TempDir tmp;
    QString memory = QString::fromStdString(tmp / "runtime/Corvalen/notifications.ini");
    std::shared_ptr<DBusNotificationBus> bus = std::make_shared<DBusNotificationBus>();

    std::optional<uint> post(const Notification& note) const {
        Notifier notifier(bus, memory);
        auto future = onWorker([notifier, note] { return notifier.post(note); });
        if (!QTest::qWaitFor([&] { return future.isFinished(); }, kTryTimeout)) return std::nullopt;
        return future.result();
    }
    bool allowed() const {
        Notifier notifier(bus, memory);
        auto future = onWorker([notifier] { return notifier.isAllowed(); });
        return QTest::qWaitFor([&] { return future.isFinished(); }, kTryTimeout) && future.result();
    }
};

// A notification server on a connection of its own.
struct Server {
    PeerBus peer;
    FakeNotificationServer fake{peer.connection()};
};

class NotifierTest : public QObject {
    Q_OBJECT

  private slots:
    void postsTheRequestWithKitTexts() {
        NotifierFixture f;
        Server server;
        QVERIFY(server.fake.registered());
        TestTranslator translator;
        translator.add("Kit", "Caches and build output that rebuild themselves.",
                       {QStringLiteral("[Kit] body"), {}});
        translator.add("Kit", "Save space", {QStringLiteral("[Kit] title"), {}});
        translator.add("Corvalen", "Review cleanup", {QStringLiteral("[Corvalen] Review cleanup"), {}});

        const auto id = f.post({Notification::Kind::reclaimable, "Save space",
                                "Caches and build output that rebuild themselves."});
        QVERIFY(id);
        const auto& calls = server.fake.calls();
        QCOMPARE(calls.size(), size_t(1));
        const FakeNotificationServer::Call& call = calls[0];
        QCOMPARE(call.id, *id);
        QCOMPARE(call.appName, QStringLiteral("Corvalen"));
        QCOMPARE(call.summary, QStringLiteral("[Kit] title"));
        QCOMPARE(call.body, QStringLiteral("[Kit] body"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.actions, (QStringList{"default", "", "review", "[Corvalen] Review cleanup"}));
        QCOMPARE(call.hints.value(QStringLiteral("x-corvalen-kind")).toString(),
                 QStringLiteral("reclaimable"));
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("com.morvex.Corvalen"));
        QCOMPARE(call.expireTimeout, -1);

        // A text with figures is read by its pattern and arrives with them, in this build's words.
        QVERIFY(f.post(kLowSpace));
        QCOMPARE(calls.back().summary, QStringLiteral("Only 3.2 GB free on your computer"));
        QCOMPARE(calls.back().body, QStringLiteral("Your disk is 97% full."));
        QCOMPARE(calls.back().hints.value(QStringLiteral("x-corvalen-kind")).toString(),
                 QStringLiteral("lowSpace"));
    }

    // Installed, the icon theme has it by name; run where it was built, the notification carries the
    // icon built into the application by the path of a copy beside the memory file.
    void theIconFromTheThemeOrTheApplication() {
        NotifierFixture f;
        Server server;
        QVERIFY(server.fake.registered());
        QFile resource(QString::fromLatin1(Notifier::kIconResource));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray icon = resource.readAll();
        QVERIFY(icon.contains("<svg"));
        const QString copy = QFileInfo(f.memory).absolutePath() + QStringLiteral("/com.morvex.Corvalen.svg");

        QVERIFY(f.post(kLowSpace));
        QCOMPARE(server.fake.calls().back().appIcon, QUrl::fromLocalFile(copy).toString());
        QCOMPARE(QByteArray::fromStdString(readFile(copy.toStdString())), icon);
        // A copy that is out of date is written again.
        writeFile(copy.toStdString(), "<svg/>");
        QVERIFY(f.post(kGrowth));
        QCOMPARE(server.fake.calls().back().appIcon, QUrl::fromLocalFile(copy).toString());
        QCOMPARE(QByteArray::fromStdString(readFile(copy.toStdString())), icon);

        // Nowhere to keep a copy: the theme name is all there is.
        NotifierFixture nowhere;
        nowhere.memory.clear();
        QVERIFY(nowhere.post(kLowSpace));
        QCOMPARE(server.fake.calls().back().appIcon, QStringLiteral("com.morvex.Corvalen"));

        // In an icon theme of the desktop: by name.
        TempDir data;
        ScopedEnv dataHome("XDG_DATA_HOME", data.path().c_str());
        writeFile(data / Notifier::kThemeIcon, icon.toStdString());
        QVERIFY(f.post(kLowSpace));
        QCOMPARE(server.fake.calls().back().appIcon, QStringLiteral("com.morvex.Corvalen"));
        QCOMPARE(server.fake.calls().back().hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("com.morvex.Corvalen"));
    }

    void oneNotificationPerKind() {
        NotifierFixture f;
        Server server;
        QVERIFY(server.fake.registered());
        const auto& calls = server.fake.calls();
        const auto first = f.post(kLowSpace);
        const auto second = f.post(kLowerSpace);
        QVERIFY(first && second);
        QCOMPARE(calls[1].replacesId, *first);
        QCOMPARE(*second, *first);
        QCOMPARE(server.fake.shown().size(), size_t(1));
        QCOMPARE(server.fake.shown().at(*first).summary, QStringLiteral("Only 1.1 GB free on your computer"));

        // Another kind stands beside it.
        const auto growth = f.post(kGrowth);
        QVERIFY(growth && *growth != *first);
        QCOMPARE(calls[2].replacesId, 0u);
        QCOMPARE(server.fake.shown().size(), size_t(2));

        // The ids outlive the process that posted: a later run replaces the same notification.
        NotifierFixture later;
        later.memory = f.memory;
        QVERIFY(later.post(kLowSpace));
        QCOMPARE(calls[3].replacesId, *first);
        QCOMPARE(server.fake.shown().size(), size_t(2));
    }

    void idsOfAnEarlierServerRunAreNotReused() {
        NotifierFixture f;
        {
            Server server;
            QVERIFY(server.fake.registered());
            QVERIFY(f.post(kLowSpace));
        }
        // A restarted server counts from 1 again: id 1 may now be another program's notification.
        Server restarted;
        QTRY_VERIFY(restarted.fake.registered());
        QVERIFY(f.post(kLowSpace));
        const auto& calls = restarted.fake.calls();
        QCOMPARE(calls[0].replacesId, 0u);
        QVERIFY(f.post(kLowSpace));
        QCOMPARE(calls[1].replacesId, calls[0].id);
    }

    void permissionFollowsTheServer() {
        NotifierFixture f;
        QVERIFY(!f.allowed());
        // Without a server the post fails quietly.
        QVERIFY(!f.post(kLowSpace));
        {
            Server server;
            QVERIFY(server.fake.registered());
            QVERIFY(f.allowed());
        }
        QTRY_VERIFY(!f.allowed());

        // A damaged memory file is no obstacle.
        QVERIFY(QDir().mkpath(QFileInfo(f.memory).absolutePath()));
        QFile file(f.memory);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x01\x02[[[not ini\nserver=\nlowSpace=-1\n");
        file.close();
        Server server;
        QVERIFY(server.fake.registered());
        QVERIFY(f.post(kLowSpace));
        QCOMPARE(server.fake.calls()[0].replacesId, 0u);
    }

    void theServersSignalsComeBack() {
        NotifierFixture f;
        Server server;
        QVERIFY(server.fake.registered());
        const auto id = f.post(kLowSpace);
        QVERIFY(id);
        QSignalSpy actions(f.bus.get(), &NotificationBus::actionInvoked);
        QSignalSpy closes(f.bus.get(), &NotificationBus::notificationClosed);
        server.fake.invoke(*id, QStringLiteral("review"));
        server.fake.close(*id, 2);
        QTRY_COMPARE(actions.size(), 1);
        QCOMPARE(actions[0][0].toUInt(), *id);
        QCOMPARE(actions[0][1].toString(), QStringLiteral("review"));
        QTRY_COMPARE(closes.size(), 1);
        QCOMPARE(closes[0][1].toUInt(), 2u);
        QVERIFY(Notifier::opensCleanup(QStringLiteral("review")));
        QVERIFY(Notifier::opensCleanup(QStringLiteral("default")));
        QVERIFY(!Notifier::opensCleanup(QStringLiteral("Review")));
    }
};

CORVALEN_APP_TEST(NotifierTest)
}  // namespace notifier_test

#include "notifier_test.moc"

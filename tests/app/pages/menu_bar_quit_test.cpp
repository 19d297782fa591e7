// Quitting (the panel's "Quit Corvalen" and every other quit): a running scan is stopped first, and a
// move to the Trash in progress is journaled before the application ends; the wait has a limit.
#include <QCoreApplication>
#include <QEvent>
#include <QtTest/QtTest>

#include <memory>

#include "fixtures/trash_home.h"
#include "services/quit_gate.h"
#include "services/trash_coordinator.h"
#include "support/app_fixture.h"
#include "support/app_test.h"
#include "support/page_fixture.h"
#include "support/window_fixture.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace menu_bar_quit_test {

struct Fixture {
    TrashHome home;
    std::shared_ptr<HeldTrasher> trasher = std::make_shared<HeldTrasher>(home.trashFolder());
    std::unique_ptr<TrashCoordinator> coordinator;

    Fixture() {
        Services services;
        services.home = [h = home.home()] { return h; };
        services.store = [s = home.store()] { return s; };
        services.clock = std::make_shared<FixedClock>(1'800'000'000.0);
        services.trasher = trasher;
        coordinator = std::make_unique<TrashCoordinator>(services);
    }
    ~Fixture() { trasher->release = true; }

    std::string file(const std::string& relative) const {
        writeFile(home / relative, "data");
        return home / relative;
    }
};

class QuitGateTest : public QObject {
    Q_OBJECT

  private slots:
    void aQuitWaitsUntilTheMoveIsJournaled() {
        Fixture f;
        int quits = 0;
        size_t journaledAtQuit = 0;
        QuitGate gate(nullptr, f.coordinator.get(), QuitGate::kLimit, [&] {
            ++quits;
            journaledAtQuit = f.home.journal().size();
        });
        QVERIFY(gate.admits());  // nothing runs: quit at once

        f.coordinator->trash({{f.file("Documents/a.txt"), 4, TrashService::Origin::userChoice}});
        QTRY_VERIFY(f.trasher->started);
        QVERIFY(!gate.admits());
        QVERIFY(gate.isHolding());
        QVERIFY(!gate.admits());  // asked again: still one wait
        // Only the move's end, or the limit half a minute away, lets it go; a quit already on its way (a
        // posted call, a timer run out) comes with the events at hand.
        QCoreApplication::processEvents();
        QCOMPARE(quits, 0);

        f.trasher->release = true;
        QTRY_COMPARE(quits, 1);
        QCOMPARE(journaledAtQuit, size_t(1));
        QVERIFY(!gate.isHolding());

        // The application turned that quit down (the quit came back: a window refused to close). The gate
        // stays closed: the next quit during a move waits for it again.
        QTRY_VERIFY(!f.coordinator->isTrashing());
        f.trasher->release = false;
        f.trasher->started = false;
        f.coordinator->trash({{f.file("Documents/b.txt"), 4, TrashService::Origin::userChoice}});
        QTRY_VERIFY(f.trasher->started);
        QVERIFY(!gate.admits());
        QVERIFY(gate.isHolding());
        f.trasher->release = true;
        QTRY_COMPARE(quits, 2);
        QCOMPARE(journaledAtQuit, size_t(2));
    }

    void theQuitEventIsHeldAsWell() {
        Fixture f;
        int quits = 0;
        QuitGate gate(nullptr, f.coordinator.get(), QuitGate::kLimit, [&] { ++quits; });
        gate.install();
        f.coordinator->trash({{f.file("Documents/a.txt"), 4, TrashService::Origin::userChoice}});
        QTRY_VERIFY(f.trasher->started);
        // What QCoreApplication::quit and the last window's closing send.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QVERIFY(gate.isHolding());
        QVERIFY(!quit.isAccepted());
        f.trasher->release = true;
        QTRY_COMPARE(quits, 1);
    }

    void theWaitIsBounded() {
        Fixture f;
        int quits = 0;
        QuitGate gate(nullptr, f.coordinator.get(), std::chrono::milliseconds(100), [&] { ++quits; });
        f.coordinator->trash({{f.file("Documents/a.txt"), 4, TrashService::Origin::userChoice}});
        QTRY_VERIFY(f.trasher->started);
        QVERIFY(!gate.admits());
        QTRY_COMPARE(quits, 1);
        QVERIFY(f.coordinator->isTrashing());
        QVERIFY(!gate.isHolding());
    }

    void aRunningScanIsStoppedFirst() {
        HeldScan held;
        PageFixture f;
        QVERIFY(f.openModel(held.seams()));
        f.model->scanner()->scan();
        QTRY_VERIFY(f.model->scanner()->progress().has_value());
        QuitGate gate(f.model->scanner(), f.model->trash(), QuitGate::kLimit, [] {});
        QVERIFY(gate.admits());
        QTRY_VERIFY(!f.model->scanner()->isScanning());
    }
};

CORVALEN_APP_TEST(QuitGateTest)
}  // namespace menu_bar_quit_test

#include "menu_bar_quit_test.moc"

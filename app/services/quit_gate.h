// Every quit of the windowed application passes here. A running scan is stopped first. While a move to
// the Trash runs, the quit waits until the move has been written to the journal (a move stopped between
// the Trash and the journal could never be undone), and goes on at the latest after `limit`. The wait
// keeps the event loop running: the move's end arrives as usual. GUI thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace corvalen {

class ScanController;
class TrashCoordinator;

class QuitGate final : public QObject {
    Q_OBJECT
  public:
    static constexpr std::chrono::milliseconds kLimit{30'000};

    // `quit`: ends the application once the gate lets it (QCoreApplication::quit by default).
    QuitGate(ScanController* scanner, TrashCoordinator* trash, std::chrono::milliseconds limit = kLimit,
             std::function<void()> quit = {}, QObject* parent = nullptr);

    // Watches the application's quit requests.
    void install();

    // Whether a quit asked for now may go on. When not, the gate holds it and quits by itself later.
    bool admits();
    bool isHolding() const { return holding_; }

  signals:
    // A quit is being held until the move to the Trash is journaled.
    void holdingChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void release();

    QPointer<ScanController> scanner_;
    QPointer<TrashCoordinator> trash_;
    std::function<void()> quit_;
    QTimer limit_;
    bool holding_ = false;
    bool released_ = false;
};

}  // namespace corvalen

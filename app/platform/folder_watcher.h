// Tells its owner, after a quiet period, that the entries of one folder changed: an entry created,
// deleted or renamed in it (which is how every data file is written: a temporary file renamed into place),
// or the folder itself deleted or moved. A file changed in place does not count. On inotify: one watch,
// read when the kernel says there is something to read (no polling, no file reads), and one timer that
// every event restarts, so a burst of writes gives one call `kQuietMs` after its last event.
//
// Lives on the thread that makes it (which needs an event loop) and calls `changed()` there; reading the
// watch never blocks. If the folder is deleted or moved, the watch follows it and never opens the path
// again.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <memory>

namespace corvalen {

class FolderWatcher final : public QObject {
    Q_OBJECT

  public:
    static constexpr int kQuietMs = 600;

    // A running watcher of the folder at `path`, or nothing when the folder cannot be watched (missing, not
    // a folder, no permission, no inotify instance left).
    static std::unique_ptr<FolderWatcher> watch(const QString& path, QObject* parent = nullptr);

    // Stops watching and closes the descriptor; a call still waiting for its quiet period is dropped.
    ~FolderWatcher() override;

    // Whether a change has been seen and its call waits for the quiet period (for tests).
    bool isWaiting() const { return quiet_.isActive(); }

  signals:
    // Once per burst of changes, `kQuietMs` after its last event.
    void changed();

  private:
    FolderWatcher(int fd, QObject* parent);
    void drain();

    int fd_;
    QSocketNotifier notifier_;
    QTimer quiet_;
};

}  // namespace corvalen

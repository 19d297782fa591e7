#include "platform/folder_watcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

namespace corvalen {

namespace {

// Entries appearing, going or being renamed, and the folder itself going away. IN_MODIFY and IN_ATTRIB are
// left out: a file changed in place leaves the folder's list of entries as it was.
constexpr uint32_t kEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

}  // namespace

std::unique_ptr<FolderWatcher> FolderWatcher::watch(const QString& path, QObject* parent) {
    const QByteArray native = path.toLocal8Bit();
    if (native.isEmpty()) return nullptr;
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return nullptr;
    if (inotify_add_watch(fd, native.constData(), kEvents) < 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderWatcher>(new FolderWatcher(fd, parent));
}

FolderWatcher::FolderWatcher(int fd, QObject* parent)
    : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read) {
    quiet_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, inside the quiet period a burst is given.
    quiet_.setTimerType(Qt::PreciseTimer);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, &FolderWatcher::changed);
    connect(&notifier_, &QSocketNotifier::activated, this, &FolderWatcher::drain);
}

FolderWatcher::~FolderWatcher() {
    notifier_.setEnabled(false);
    ::close(fd_);
}

void FolderWatcher::drain() {
    // The events themselves are not looked at: any of them restarts the quiet period. Read until the queue
    // is empty so that the notifier does not fire again for the same events.
    alignas(struct inotify_event) char buffer[16384];
    bool any = false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            any = true;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    if (any) quiet_.start();
}

}  // namespace corvalen

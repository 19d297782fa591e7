// In-process stand-ins for the services of the application (see app/platform/services.h). Each records
// what it was asked and is safe to call from the scan's worker thread.
#pragma once

#include <QString>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "actions/system_trasher.h"
#include "actions/trasher.h"
#include "platform/app_launcher.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop_opener.h"
#include "platform/log_sink.h"
#include "platform/notification_bus.h"
#include "platform/syscalls.h"
#include "support/error.h"

namespace corvalen::testing {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(double now) : now_(now) {}
    double now() const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return now_;
    }
    void set(double now) {
        std::lock_guard<std::mutex> lock(mutex_);
        now_ = now;
    }

  private:
    mutable std::mutex mutex_;
    double now_;
};

class RecordingLog final : public LogSink {
  public:
    struct Line {
        Level level;
        std::string category;
        std::string message;
    };
    void write(Level level, std::string_view category, std::string_view message) override {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back({level, std::string(category), std::string(message)});
    }
    std::vector<Line> lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // The messages alone, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> result;
        for (const Line& line : lines()) result.push_back(line.message);
        return result;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// A notification server that answers every call itself: ids count up from 1, and `available` says
// whether it is on the bus. `failing` makes every Notify fail as the call to a server that the bus could
// not start does.
class FakeNotificationBus final : public NotificationBus {
  public:
    bool isAvailable() override {
        std::lock_guard<std::mutex> lock(mutex_);
        ++availabilityChecks_;
        return available_;
    }
    int availabilityChecks() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return availabilityChecks_;
    }
    QString serverIdentity() override { return QStringLiteral(":1.42"); }
    std::optional<uint> notify(const Request& request) override {
        uint id = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            sent_.push_back(request);
            if (failing_) return std::nullopt;
            id = nextId_++;
        }
        if (afterNotify) afterNotify(id);
        return id;
    }
    // Runs on the caller's thread after each notify, before it returns.
    std::function<void(uint id)> afterNotify;

    void setAvailable(bool available) {
        std::lock_guard<std::mutex> lock(mutex_);
        available_ = available;
    }
    void setFailing(bool failing) {
        std::lock_guard<std::mutex> lock(mutex_);
        failing_ = failing;
    }
    std::vector<Request> sent() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return sent_;
    }

  private:
    mutable std::mutex mutex_;
    bool available_ = true;
    bool failing_ = false;
    int availabilityChecks_ = 0;
    uint nextId_ = 1;
    std::vector<Request> sent_;
};

// Counts the requests to open the Cleanup page and finishes each at once.
class FakeAppLauncher final : public AppLauncher {
  public:
    void openCleanup(std::function<void()> done) override {
        ++opened;
        done();
    }
    int opened = 0;
};

// A Trash that refuses every item.
class RefusingTrasher final : public Trasher {
  public:
    std::optional<std::string> trash(const std::string&) override {
        throw Error("Operation not permitted", 1);
    }
    void restore(const std::string&, const std::string&) override {
        throw Error("Operation not permitted", 1);
    }
};

// The real calls, but putting a journal in place fails with `error` after the first time since this was
// called: a batch's record is written before its moves, and completing it after them fails.
inline platform::Syscalls journalCompletionFails(int error) {
    // Process-wide: the move runs on a worker thread.
    static std::atomic<int> failure = 0;
    static std::atomic<int> renames = 0;
    failure = error;
    renames = 0;
    platform::Syscalls calls = platform::realSyscalls();
    calls.rename = [](const char* from, const char* to) {
        if (std::string_view(from).find("trash-journal.json.tmp-") != std::string_view::npos && ++renames > 1)
            return errno = failure.load(), -1;
        return ::rename(from, to);
    };
    return calls;
}

// The system Trash in `folder`, holding each move until the test lets it go (`release`).
class HeldTrasher final : public Trasher {
  public:
    explicit HeldTrasher(const std::string& folder) : inner_(folder) {}
    ~HeldTrasher() override { release = true; }
    std::optional<std::string> trash(const std::string& path) override {
        started = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return inner_.trash(path);
    }
    void restore(const std::string& from, const std::string& to) override { inner_.restore(from, to); }

    std::atomic<bool> started = false;
    std::atomic<bool> release = false;

  private:
    SystemTrasher inner_;
};

// Records the addresses, folders, revealed items and Trash views it is asked to show; opens nothing. GUI
// thread.
class FakeDesktopOpener final : public DesktopOpener {
  public:
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return isWebAddress(url);
    }
    // Both answer later, as the desktop does: a folder opens when it is one and `foldersOpen` says so.
    void openFolder(const QString& path, std::function<void(bool)> done) override {
        folders.push_back(path);
        answerLater(std::move(done), foldersOpen && isFolder(path));
    }
    void reveal(const QString& path, std::function<void(bool)> done) override {
        revealed.push_back(path);
        answerLater(std::move(done), foldersOpen);
    }
    // Answers later, as the desktop does, with `trashOpens`.
    void openTrash(const QString& trashFolder, std::function<void(bool)> done) override {
        trashes.push_back(trashFolder);
        answerLater(std::move(done), trashOpens);
    }
    // How many of those answers have been given (and their callbacks run): what a test waits for before it
    // checks that an answer changed nothing.
    std::shared_ptr<int> answered = std::make_shared<int>(0);
    std::vector<QUrl> opened;
    std::vector<QString> folders;
    std::vector<QString> revealed;
    std::vector<QString> trashes;
    bool trashOpens = true;
    bool foldersOpen = true;

  private:
    void answerLater(std::function<void(bool)> done, bool opens) {
        QTimer::singleShot(0, [done = std::move(done), opens, answered = answered] {
            done(opens);
            ++*answered;
        });
    }
};

// A clipboard in memory: what it holds, and each call in order ("clear", "set"). GUI thread.
class FakeClipboard final : public Clipboard {
  public:
    void clear() override {
        calls.push_back(QStringLiteral("clear"));
        text.reset();
    }
    void setText(const QString& value) override {
        calls.push_back(QStringLiteral("set"));
        text = value;
    }
    std::vector<QString> calls;
    std::optional<QString> text;
};

// Holds a worker until the test opens it; counts the workers that reached it.
class Gate {
  public:
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        ++waiting_;
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    int waiting() {
        std::lock_guard<std::mutex> lock(mutex_);
        return waiting_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    int waiting_ = 0;
    bool open_ = false;
};

}  // namespace corvalen::testing

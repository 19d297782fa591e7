// The release feed of the update check: one small document fetched from a web address. UpdateFeed is
// what the update controller uses; NetworkUpdateFeed is the real one over QtNetwork, which fetches over
// HTTPS only (redirects included), gives up after a time limit, and refuses a document larger than the
// limit. It only ever reads the feed: nothing it fetches is stored or run.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace corvalen {

class UpdateFeed {
  public:
    // A feed is a few hundred bytes; anything beyond this is not one.
    static constexpr qint64 kMaxBytes = 64 * 1024;

    struct Fetched {
        std::optional<QByteArray> bytes;  // the whole document, or none
        QString error;                    // why there is none
    };

    virtual ~UpdateFeed() = default;
    // Whether `url` is an address this feed fetches from.
    virtual bool accepts(const QUrl& url) const = 0;
    // Starts fetching `url` and returns at once; `done` runs later on the receiver's thread, exactly once
    // unless the receiver is gone by then. GUI thread.
    virtual void fetch(const QUrl& url, QObject* receiver, std::function<void(Fetched)> done) = 0;
};

class NetworkUpdateFeed final : public UpdateFeed {
  public:
    enum class Transport {
        httpsOnly,
        // Plain http to a loopback address as well: for tests with a local server, nothing else.
        httpsOrLoopbackHttp,
    };
    static constexpr int kTimeoutMs = 30'000;

    explicit NetworkUpdateFeed(Transport transport = Transport::httpsOnly, int timeoutMs = kTimeoutMs);
    ~NetworkUpdateFeed() override;

    bool accepts(const QUrl& url) const override;
    void fetch(const QUrl& url, QObject* receiver, std::function<void(Fetched)> done) override;

  private:
    Transport transport_;
    int timeoutMs_;
    // Made on the first fetch, so that a process that never checks never sets up networking.
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace corvalen

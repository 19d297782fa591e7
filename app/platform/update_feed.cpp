/*
 * Fetches one document over the network and hands the caller either its bytes or an error text.
 * fetch() checks the address, sends the request and returns; the handlers on the reply then
 * enforce the size limit and sort the outcome into a Fetched. The same address rule, acceptsFor(),
 * is applied before the request and again to the final address after redirects.
 */
#include "platform/update_feed.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "support/product.h"

namespace corvalen {

namespace {

// Queues the failure so that done does not run inside fetch(). With receiver as the context
// object, the call is dropped if receiver is destroyed first.
void deliverLater(QObject* receiver, std::function<void(UpdateFeed::Fetched)> done, QString error) {
    QMetaObject::invokeMethod(
        receiver,
        [done = std::move(done), error = std::move(error)] {
            done({std::nullopt, error});
        },
        Qt::QueuedConnection);
}

// Refuses an address without a host or with a user name or password in it, whatever its scheme.
bool acceptsFor(NetworkUpdateFeed::Transport transport, const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()) return false;
    if (url.scheme() == QLatin1String("https")) return true;
    if (transport != NetworkUpdateFeed::Transport::httpsOrLoopbackHttp ||
        url.scheme() != QLatin1String("http"))
        return false;
    // Only a literal IP address parses here, and no name is looked up, so plain http to
    // "localhost" is refused.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

}  // namespace

NetworkUpdateFeed::NetworkUpdateFeed(Transport transport, int timeoutMs)
    : transport_(transport), timeoutMs_(timeoutMs) {}

NetworkUpdateFeed::~NetworkUpdateFeed() = default;

bool NetworkUpdateFeed::accepts(const QUrl& url) const {
    return acceptsFor(transport_, url);
}

void NetworkUpdateFeed::fetch(const QUrl& url, QObject* receiver, std::function<void(Fetched)> done) {
    if (!accepts(url)) {
        deliverLater(receiver, std::move(done),
                     QStringLiteral("The update feed's address is not an https address."));
        return;
    }
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        // A local test server must be reached directly, whatever proxy the environment names.
        if (transport_ == Transport::httpsOrLoopbackHttp) network_->setProxy(QNetworkProxy::NoProxy);
    }

    QNetworkRequest request(url);
    // Never from https down to http on a redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Qt counts this as time without any data moving, so a slow but steady transfer is not cut off
    // by it.
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QString::fromStdString("Corvalen/" + Product::version()));
    // Qt would name the desktop's languages here; the request carries Corvalen's version and nothing else.
    request.setRawHeader("Accept-Language", "*");
    QNetworkReply* reply = network_->get(request);

    // The mark must come before abort(), which emits finished() at once; the handler would
    // otherwise report a cancelled operation instead of the size.
    const auto tooLarge = [reply] {
        reply->setProperty("corvalenTooLarge", true);
        reply->abort();
    };
    // Stops early when the server announces its length. A reply without that header is caught by
    // the progress check below.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxBytes) tooLarge();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [tooLarge](qint64 received, qint64) {
        if (received > kMaxBytes) tooLarge();
    });
    // Captures the transport by value and not the feed itself, so this handler does not touch the
    // NetworkUpdateFeed.
    QObject::connect(
        reply, &QNetworkReply::finished, receiver, [transport = transport_, reply, done = std::move(done)] {
            Fetched fetched;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->property("corvalenTooLarge").toBool()) {
                fetched.error = QStringLiteral("The update feed is larger than a feed can be.");
            } else if (reply->error() != QNetworkReply::NoError) {
                fetched.error = reply->errorString();
            } else if (status != 200) {
                fetched.error = QStringLiteral("The update server answered with status %1.").arg(status);
            } else if (!acceptsFor(transport, reply->url())) {
                fetched.error =
                    QStringLiteral("The update feed was redirected to an address that is not https.");
            } else {
                // Reading one byte past the limit tells a full document from an oversized one:
                // 65536 bytes pass, 65537 do not.
                QByteArray bytes = reply->read(kMaxBytes + 1);
                if (bytes.size() > kMaxBytes) {
                    fetched.error = QStringLiteral("The update feed is larger than a feed can be.");
                } else {
                    fetched.bytes = std::move(bytes);
                }
            }
            done(std::move(fetched));
        });
    // Tied to the reply rather than the receiver, so it is freed even when the receiver has gone
    // and done never runs.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

}  // namespace corvalen

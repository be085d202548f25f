/*
 * Sends HTTP requests, each with its own network manager and event loop on the thread that waits
 * for it. `Send` starts a worker thread that runs `SendBlocking` and posts the response to the
 * main queue; `SendBlocking` can also be called directly. The address and headers are checked
 * before anything is sent, and the pinned key and redirects while the exchange runs. Failures come
 * back as a response with `Error` set.
 */
#include "platform/common/qt_http.h"

#include "engine/core/main_queue.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslKey>
#include <QTimer>

namespace Platform {
namespace {

bool IsSecure(const QUrl& url)
{
    return url.scheme() == "https";
}

bool IsLoopback(const QUrl& url)
{
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool IsPermitted(const QUrl& url, const HttpRequest& request)
{
    // Plain HTTP shows no certificate to compare a pin with, so a request with a pinned key needs
    // HTTPS even on this machine.
    return IsSecure(url) || (url.scheme() == "http" && IsLoopback(url) && request.PinnedKey.empty());
}

bool MayFollow(const QUrl& from, const QUrl& to, const HttpRequest& request)
{
    const bool sameOrigin = from.scheme() == to.scheme() && from.host() == to.host() && from.port() == to.port();
    const bool confidential = !request.Headers.empty() || !request.PinnedKey.empty();
    // A request with headers or a pin stays on its origin, since both are meant for that server.
    // Others may go to any HTTPS address, but from HTTPS never to plain HTTP. Ports are compared
    // as written, so an explicit 443 differs from none.
    return sameOrigin || (!confidential && (IsSecure(to) || (!IsSecure(from) && IsPermitted(to, request))));
}

/// Qt gives a key behind a header that names its algorithm. A pin is the part after that header.
bool BearsKey(const QSslCertificate& certificate, const std::string& pinnedKey)
{
    // The header's length for every key of 2048 bits or more.
    constexpr qsizetype HeaderLength = 24;
    const QSslKey key = certificate.publicKey();
    return key.algorithm() == QSsl::Rsa &&
           key.toDer().mid(HeaderLength).toHex() == QByteArray::fromStdString(pinnedKey).toLower();
}

/// A line break in a value would let it add headers of its own, and values can come from a server.
bool HasSoundHeaders(const HttpRequest& request)
{
    return std::ranges::all_of(request.Headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") == std::string::npos;
    });
}

QNetworkRequest ToQt(const QUrl& url, const HttpRequest& request, const std::string& authority)
{
    QNetworkRequest result(url);
    for (const auto& [name, value] : request.Headers)
        result.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // Under the first policy Qt holds each redirect until `Await` allows it; under the second the
    // redirect itself is returned as the response.
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.FollowRedirects
                                                                      ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                                      : QNetworkRequest::ManualRedirectPolicy);
    // Over HTTP/2, Qt sends the request without waiting for the verdict on the pin.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, request.PinnedKey.empty());
    if (!authority.empty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Replaces the default authorities and does not add to them, so only certificates issued
        // under the given one are accepted.
        tls.setCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(authority)));
        result.setSslConfiguration(tls);
    }
    return result;
}

HttpResponse FromQt(QNetworkReply& reply)
{
    // Qt reports an error status as an error too. Those come with a whole answer; these do not.
    const QNetworkReply::NetworkError error = reply.error();
    // Qt numbers connection and proxy errors up to `UnknownProxyError` and those for HTTP statuses
    // above it. A 404 therefore passes as a response with its body, while a refused connection
    // becomes an `Error`.
    const bool broken = (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError) ||
                        error == QNetworkReply::ProtocolFailure;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (broken || status == 0)
        return {.Error = reply.errorString().toStdString()};

    HttpResponse response{.Status = status, .Body = reply.readAll().toStdString()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.Headers[name.toStdString()] = value.toStdString();
    return response;
}

HttpResponse Await(QNetworkReply& reply, const HttpRequest& request, const std::stop_token& stop)
{
    QEventLoop loop;
    std::string failure;
    const auto fail = [&](const char* reason) {
        failure = reason;
        reply.abort();
    };

    // Queued, so that the quit arrives as an event of the running loop; a direct call before
    // `exec` would be lost.
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    QObject::connect(&reply, &QNetworkReply::encrypted, &loop, [&] {
        if (!request.PinnedKey.empty() && !BearsKey(reply.sslConfiguration().peerCertificate(), request.PinnedKey))
            fail("The server's key is not the pinned one");
    });
    QObject::connect(&reply, &QNetworkReply::redirected, &loop, [&, from = reply.url()](const QUrl& to) mutable {
        // `from` moves on with every hop, so each redirect is judged against the address that sent
        // it and not against the first one.
        if (MayFollow(std::exchange(from, to), to, request))
            emit reply.redirectAllowed();
        else
            fail("The redirect is not safe to follow");
    });
    QTimer::singleShot(request.Timeout, Qt::PreciseTimer, &loop, [&] { fail("The request timed out"); });
    // The stop may be requested on another thread, and a reply may only be touched on its own, so
    // the abort is queued to the loop. Declared last, the callback is destroyed first, before the
    // loop and `failure` that it refers to.
    const std::stop_callback onStop(stop, [&] {
        QMetaObject::invokeMethod(
            &loop, [&] { fail("The request was cancelled"); }, Qt::QueuedConnection);
    });

    loop.exec();
    // An abort also leaves an error in the reply, so the reason noted by `fail` takes precedence.
    return failure.empty() ? FromQt(reply) : HttpResponse{.Error = failure};
}

} // namespace

void QtHttp::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    // Clears out finished workers on each new request, so that the list does not grow without end.
    // `Done` is the last thing a worker sets, so joining one here hardly waits.
    Workers_.remove_if([](const Worker& worker) { return worker.Done.load(); });

    Worker& worker = Workers_.emplace_back();
    // The thread keeps a reference to its list entry, so the entry must stay where it is until the
    // thread has ended. The main queue is looked up here, on the caller's thread.
    worker.Thread = std::jthread([this, &worker, &mainQueue = MainQueue::Current(), request = std::move(request),
                                  onDone = std::move(onDone)](const std::stop_token& stop) mutable {
        HttpResponse response = SendBlocking(request, stop);
        // After a stop request `onDone` is not called at all.
        if (!stop.stop_requested())
            mainQueue.Post(std::bind_front(std::move(onDone), std::move(response)));
        worker.Done = true;
    });
}

HttpResponse QtHttp::SendBlocking(const HttpRequest& request, std::stop_token stop)
{
    const QUrl url(QString::fromStdString(request.Url), QUrl::TolerantMode);
    if (!url.isValid() || !IsPermitted(url, request))
        return {.Error = "The address is neither HTTPS nor on this machine"};
    if (!HasSoundHeaders(request))
        return {.Error = "A header holds a line break"};

    // Made here because a manager must be used on the thread that created it. It owns the reply,
    // which goes with it on return.
    QNetworkAccessManager manager;
    const QNetworkRequest outgoing = ToQt(url, request, Authority_);
    // Qt's own `post` would add a content type to a request that has none.
    QNetworkReply* reply = request.Verb == HttpVerb::Get
                               ? manager.get(outgoing)
                               : manager.sendCustomRequest(outgoing, "POST", QByteArray::fromStdString(request.Body));
    return Await(*reply, request, stop);
}

void QtHttp::FinishExchanges()
{
    // Joins without asking for a stop, so running requests finish or time out and still post their
    // responses.
    for (Worker& worker : Workers_)
        worker.Thread.join();
    Workers_.clear();
}

} // namespace Platform

/*
 * Runs an HTTP or HTTPS server on a thread of its own, bound to the loopback address. Every GET
 * and POST goes to `State::Serve`, which records the request, asks the handler for an answer and
 * sends it late or cut short if told to. For HTTPS, a key and a certificate are made first, and
 * their text forms are kept for the client. One mutex guards the request list and the ending flag,
 * and the destructor uses that flag to wake delayed answers.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr const char* Address = "127.0.0.1";

// Makes the freeing function part of the type, so the pointer needs no deleter object and cannot
// be given the wrong one.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

Owned<X509, X509_free> MakeCertificate(EVP_PKEY* key)
{
    constexpr long Day = 24 * 60 * 60;
    Owned<X509, X509_free> certificate(X509_new());
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from a day ago to a day ahead, which leaves room for clocks that differ.
    X509_gmtime_adj(X509_getm_notBefore(x509), -Day);
    X509_gmtime_adj(X509_getm_notAfter(x509), Day);
    X509_set_pubkey(x509, key);

    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(x509, name);
    // Clients compare an address with the IP entries of this extension, so the common name alone
    // would not do.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, fmt::format("IP:{}", Address).c_str()));
    X509_add_ext(x509, names.get(), -1);

    // The signature covers all the fields above, so it must come last.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

std::string ToPem(X509* certificate)
{
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(memory.get(), certificate);
    char* text = nullptr;
    const auto length = static_cast<size_t>(BIO_get_mem_data(memory.get(), &text));
    // `text` points into the memory of the BIO, so it is copied before that is freed.
    return {text, length};
}

std::string PublicKeyInHex(EVP_PKEY* key)
{
    // The first call only measures. The second moves the pointer it is given past the bytes
    // written, hence the separate `cursor`.
    std::vector<unsigned char> der(static_cast<size_t>(i2d_PublicKey(key, nullptr)));
    unsigned char* cursor = der.data();
    i2d_PublicKey(key, &cursor);
    // Two capital digits for each byte and nothing between them: the bytes 48 and 10 become
    // "300A".
    return fmt::format("{:02X}", fmt::join(der, ""));
}

} // namespace

std::string ServedRequest::Header(const std::string& name) const
{
    const auto found = Headers.find(name);
    return found == Headers.end() ? std::string() : found->second;
}

struct LoopbackServer::State {
    Handler Answer;
    std::string Origin;
    std::string Certificate;
    std::string PublicKey;
    std::unique_ptr<httplib::Server> Server;
    std::thread Listener;

    std::mutex Mutex;
    std::condition_variable Ended;
    bool IsEnding = false;
    std::vector<ServedRequest> Requests;

    std::unique_ptr<httplib::Server> MakeSecureServer()
    {
        const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_RSA_gen(2048));
        const auto certificate = MakeCertificate(key.get());
        Certificate = ToPem(certificate.get());
        PublicKey = PublicKeyInHex(key.get());
        return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    }

    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(Mutex);
        Requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // The lock is held during the call, which keeps handlers one at a time and the reference
        // into `Requests` valid. A handler must therefore not call `LoopbackServer::Requests`,
        // which takes the same lock.
        const ServedAnswer answer = Answer(Requests.back());
        // Waiting releases the lock, so other requests are served during the delay.
        Ended.wait_for(lock, answer.Delay, [this] { return IsEnding; });

        response.status = answer.Status;
        response.headers.insert(answer.Headers.begin(), answer.Headers.end());
        if (!answer.Truncated) {
            response.body = answer.Body;
            return;
        }
        // The full length is announced but only half is written, 5 bytes of 10 for example, and
        // `false` breaks the connection off. The body is copied because `answer` is gone when this
        // runs.
        response.set_content_provider(answer.Body.size(), "text/plain",
                                      [body = answer.Body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme) : State_(std::make_unique<State>())
{
    const bool secure = scheme == Scheme::Https;
    State_->Answer = std::move(handler);
    State_->Server = secure ? State_->MakeSecureServer() : std::make_unique<httplib::Server>();

    httplib::Server& server = *State_->Server;
    const auto serve = std::bind_front(&State::Serve, State_.get());
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    // Binding before the thread starts makes the port known, so `Url` works as soon as the
    // constructor returns.
    State_->Origin = fmt::format("{}://{}:{}", secure ? "https" : "http", Address, server.bind_to_any_port(Address));
    State_->Listener = std::thread([&server] { server.listen_after_bind(); });

    // A server cannot be stopped before it runs.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the lock, so that a request about to wait cannot miss it. Only then can the
        // delayed answers end and the listener be joined.
        const std::lock_guard lock(State_->Mutex);
        State_->IsEnding = true;
    }
    State_->Ended.notify_all();
    State_->Server->stop();
    State_->Listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return State_->Origin + path;
}

std::vector<ServedRequest> LoopbackServer::Requests() const
{
    const std::lock_guard lock(State_->Mutex);
    return State_->Requests;
}

const std::string& LoopbackServer::Certificate() const
{
    // Needs no lock, since it is written only in the constructor, before the listener starts. It
    // is empty for HTTP.
    return State_->Certificate;
}

const std::string& LoopbackServer::PublicKey() const
{
    return State_->PublicKey;
}

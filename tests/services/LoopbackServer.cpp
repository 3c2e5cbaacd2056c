/*
 * Runs a web server on a thread of its own, at a free port of the local host, and notes each post
 * before answering in the chosen manner. The constructor returns once the server is running, so
 * the address can be used at once. Handlers and tests share the list of posts under a mutex.
 */
#include "services/LoopbackServer.h"

#include <future>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace {

constexpr char kHost[] = "127.0.0.1";

// The certificate is in date and names the host, so its signer is all that is wrong with it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Parts {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::promise<void> closing;
    std::mutex mutex;
    std::vector<Post> posts;
};

LoopbackServer::LoopbackServer(Manner manner) : m_parts(std::make_unique<Parts>()) {
    const bool isSecure = manner == Manner::Untrusted;
    m_parts->server = isSecure ? MakeSelfSignedServer() : std::make_unique<httplib::Server>();
    httplib::Server& server = *m_parts->server;
    server.set_keep_alive_max_count(1);
    // The handler is stored as a copyable function, and a plain future can't be copied, so it
    // captures a shared one.
    server.Post(".*", [=, this, closing = m_parts->closing.get_future().share()](const httplib::Request& request,
                                                                                 httplib::Response& response) {
        {
            // The lock ends before the wait below; otherwise Posts would hang for as long as an
            // answer is stalled.
            const std::lock_guard lock(m_parts->mutex);
            m_parts->posts.push_back({request.target, request.get_header_value("Content-Type"), request.body});
        }
        if (manner == Manner::Stalls) closing.wait();
        response.status = manner == Manner::Fails ? 500 : 200;
        response.set_content("thanks", "text/plain");
    });
    // The port is bound here, before the thread starts, so the address is known when the
    // constructor returns.
    m_url =
        std::string(isSecure ? "https://" : "http://") + kHost + ':' + std::to_string(server.bind_to_any_port(kHost));
    m_parts->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stalled handlers are released first, since the thread can't finish while one of them is
    // still waiting.
    m_parts->closing.set_value();
    m_parts->server->stop();
    m_parts->thread.join();
}

std::vector<LoopbackServer::Post> LoopbackServer::Posts() const {
    const std::lock_guard lock(m_parts->mutex);
    return m_parts->posts;
}

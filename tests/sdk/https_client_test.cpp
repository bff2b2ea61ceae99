/*
 * Runs the HTTPS client against a real TLS server on a loopback port, served by a background
 * thread. The server writes its self-signed certificate to a temporary PEM file, and each test
 * decides whether the client gets that file to trust. The helper get() turns the callback into a
 * return value by blocking on a future, with nullopt for a failure. The server's destructor joins
 * its thread, so a client that holds the connection must be gone first.
 */
#include "sdk/local/https_client.h"
#include "support/engine_test.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <future>

using namespace std::chrono_literals;
using sdk::local::HttpsClient;

namespace {

/// A TLS server on loopback, with a certificate of its own making, that serves one connection.
class Server {
public:
    /// With an empty response it keeps the connection open and says nothing.
    explicit Server(std::string response, const char* certifiedName = "localhost") {
        // Writing to a connection that the client has already dropped raises SIGPIPE, which would
        // end the whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        setenv("no_proxy", "localhost", 1);
        certify(certifiedName);

        // Port 0 lets the kernel choose a free port, which getsockname() then reads back. The
        // socket listens before the thread starts, so a client may connect as soon as the
        // constructor returns.
        sockaddr_in place{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&place), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&place), &size);
        port = ntohs(place.sin_port);
        thread = std::thread([this, response = std::move(response)] { serve(response); });
    }

    ~Server() {
        // Wakes an accept() that no client has answered, which makes serve() return; without it
        // join() would wait for ever. The descriptor is closed after the join, so the thread can't
        // use a number that has been given out again.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
        SSL_CTX_free(context);
    }

    std::string address() const { return fmt::format("https://localhost:{}/", port); }
    std::filesystem::path certificate() const { return folder.path / "server.pem"; }

    std::promise<std::string> request;

private:
    void certify(const char* name) {
        EVP_PKEY* const key = EVP_EC_gen("P-256");
        X509* const made = X509_new();
        X509_gmtime_adj(X509_getm_notBefore(made), -60);
        X509_gmtime_adj(X509_getm_notAfter(made), 3600);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // An issuer equal to the subject, signed with the certificate's own key, means that
        // trusting this one file is enough.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        X509_set_pubkey(made, key);
        X509_sign(made, key, EVP_sha256());
        SSL_CTX_use_certificate(context, made);
        SSL_CTX_use_PrivateKey(context, key);

        BIO* const file = BIO_new_file(certificate().c_str(), "w");
        PEM_write_bio_X509(file, made);
        BIO_free(file);
        X509_free(made);
        EVP_PKEY_free(key);
    }

    void serve(const std::string& response) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) return;
        SSL* const tls = SSL_new(context);
        SSL_set_fd(tls, connection);
        char bytes[1024];
        // A client that rejects the certificate fails the handshake, so the request is left unset
        // and a wait on it would block.
        const int count = SSL_accept(tls) == 1 ? SSL_read(tls, bytes, sizeof bytes) : 0;
        if (count > 0) {
            request.set_value({bytes, static_cast<std::size_t>(count)});
            if (!response.empty()) SSL_write(tls, response.data(), static_cast<int>(response.size()));
            // Until the client hangs up.
            SSL_read(tls, bytes, sizeof bytes);
        }
        SSL_free(tls);
        close(connection);
    }

    TemporaryFolder folder;
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::thread thread;
};

std::string page(const std::string& body, int status = 200) {
    return fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::optional<std::string> get(const std::string& address, const std::filesystem::path& trusted,
                               std::chrono::milliseconds timeout = 60s) {
    std::promise<std::optional<std::string>> reply;
    HttpsClient client(trusted);
    client.Get(address, timeout, [&](const auto& body) { reply.set_value(body); });
    return reply.get_future().get();
}

TEST(HttpsClientTest, GetsAPageFromAServerThatItTrusts) {
    Server server(page("loc=RU\n"));
    ASSERT_EQ(get(server.address(), server.certificate()), "loc=RU\n");
    EXPECT_THAT(server.request.get_future().get(), testing::StartsWith("GET / "));
}

TEST(HttpsClientTest, RefusesWhatIsNotProvenToBeTheServerAskedFor) {
    // Each server breaks one condition: the first has the right name but its certificate isn't
    // given to the client, the second is trusted but certified for another host.
    const Server unknown(page("x")), misnamed(page("x"), "elsewhere.invalid");
    EXPECT_EQ(get(unknown.address(), {}), std::nullopt);
    EXPECT_EQ(get(misnamed.address(), misnamed.certificate()), std::nullopt);
    // The file exists, so its absence can't explain the failure.
    EXPECT_EQ(get("file://" + unknown.certificate().string(), {}), std::nullopt);
}

TEST(HttpsClientTest, AnErrorPageAnOverlongPageAndSilenceAreAllFailures) {
    for (const std::string& response : {page("x", 404), page(std::string(HttpsClient::kMaxReplyBytes + 1, 'x'))}) {
        const Server server(response);
        EXPECT_EQ(get(server.address(), server.certificate()), std::nullopt);
    }
    const Server silent("");
    EXPECT_EQ(get(silent.address(), silent.certificate(), 200ms), std::nullopt);
}

TEST(HttpsClientTest, QuittingDropsARequestThatWouldNeverEnd) {
    // Declared before the client and so destroyed after it: the client has to hang up before the
    // server's join() can finish.
    Server silent("");
    HttpsClient client(silent.certificate());
    client.Get(silent.address(), 24h, [](const auto&) { ADD_FAILURE() << "a dropped request got a reply"; });
    // The request has arrived before the client is destroyed, so there is one to drop.
    silent.request.get_future().wait();
}

} // namespace

#pragma once

#include "sdk/network.h"

#include <filesystem>
#include <thread>
#include <vector>

namespace sdk::local {

/// Fetches pages over HTTPS, each on a thread of its own. Requests still under way when it goes are dropped at once,
/// without a reply.
class HttpsClient : public Network {
public:
    static constexpr std::size_t kMaxReplyBytes = 16 * 1024;

    /// Servers are checked against the system's certificates, or else against those in the given file.
    explicit HttpsClient(std::filesystem::path trustedCertificates = {}) : trusted(std::move(trustedCertificates)) {}

    /// The other services are on this computer, so nothing is gained by asking the system.
    bool IsReachable() const override { return true; }
    void Get(const std::string& address, std::chrono::milliseconds timeout, Reply done) override;

private:
    std::filesystem::path trusted;
    std::vector<std::jthread> requests;
};

} // namespace sdk::local

#pragma once

#include "sdk/services.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace sdk {

/// The device's way to the internet.
class Network {
public:
    /// Nothing when the request failed in any way.
    using Reply = std::function<void(std::optional<std::string> body)>;

    virtual ~Network() = default;
    virtual bool IsReachable() const = 0;
    virtual void Get(const std::string& address, std::chrono::milliseconds timeout, Reply done) = 0;
};

inline bool isNetworkReachable() {
    return services().network && services().network->IsReachable();
}

/// A phone's two-letter country codes. Either may be empty, and asking may throw.
class Telephony {
public:
    virtual ~Telephony() = default;
    virtual std::string getSimCountryIso() const = 0;
    virtual std::string getNetworkCountryIso() const = 0;
};

} // namespace sdk

#pragma once

#include <functional>
#include <optional>

namespace sdk {

/// Asks the player, where the law requires it, whether ads may be personalised, and remembers the answer.
class Consent {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained, Declined };
    struct RequestParameters {
        bool TagForUnderAgeOfConsent = false;
    };
    struct FormError {
        int ErrorCode = 0;
    };
    using Callback = std::function<void(std::optional<FormError>)>;

    virtual ~Consent() = default;
    virtual void Update(const RequestParameters& parameters, Callback done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Callback done) = 0;
    virtual Status ConsentStatus() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;
};

} // namespace sdk

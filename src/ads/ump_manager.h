#pragma once

#include "ads/main_loop_client.h"
#include "sdk/consent.h"

/// Settles the player's consent at start-up, and starts the ads if they are allowed.
class UmpManager : public MainLoopClient {
public:
    /// The service's code for being out of reach.
    static constexpr int FormErrorInternetError = 2;
    /// Real seconds that the title waits for the service. A form on the screen waits for the player instead.
    static constexpr double kUpdateTimeout = 10;

    UmpManager(sdk::Consent& consentService, std::function<void()> startProvider)
        : service(consentService), startAds(std::move(startProvider)) {}

    void Init();
    /// Forgets the stored answer, so that the next run asks again.
    void Reset();

    /// The flow has ended, whatever its outcome.
    bool Initialized() const { return ended || timedOut(); }
    bool CanRequestAds() const { return adsAllowed; }
    /// Ads may be personalised.
    bool HasUserConsentForMediation() const;

    /// The flow ended without an error that rules ads out.
    bool ConsentCheckVerified = false;

private:
    using Outcome = std::optional<sdk::Consent::FormError>;

    bool timedOut() const;
    void onUpdated(const Outcome& error);
    void onFormDone(const Outcome& error);
    void end(bool verified);
    void requestAds();

    sdk::Consent& service;
    std::function<void()> startAds;
    /// Set while the update's answer is awaited, and left set if it doesn't come in time.
    std::optional<double> updateDeadline;
    bool _skipUmpDueToUnreachable = false;
    bool _consentRetryInProgress = false;
    bool ended = false;
    bool adsAllowed = false;
};

/*
 * Runs the consent flow in steps: `Init` asks the service for an update, `onUpdated` moves on to
 * the form, and `onFormDone` settles the result. `end` records how it went, and `requestAds` lets
 * the ads start a frame later. The service's answers return through `onMainLoop`.
 */
#include "ads/ump_manager.h"

#include "ads/device_country_detector.h"
#include "core/startup_diagnostics.h"
#include "engine/base/clock.h"

void UmpManager::Init() {
    StartupDiagnostics::SetPhase("ump.init");
    // A second call during a running flow stops here; `end` opens the way again.
    if (std::exchange(_consentRetryInProgress, true)) return;

    const auto phase = StartupDiagnostics::Scope("ump.update");
    updateDeadline = engine::clock().realTime() + kUpdateTimeout;
    service.Update({.TagForUnderAgeOfConsent = false}, onMainLoop([this](const Outcome& error) { onUpdated(error); }));
}

void UmpManager::Reset() {
    service.Reset();
    _skipUmpDueToUnreachable = _consentRetryInProgress = ConsentCheckVerified = false;
}

bool UmpManager::HasUserConsentForMediation() const {
    using Status = sdk::Consent::Status;
    // With the service unreachable there is no consent status to go by, so the country guess
    // decides.
    if (_skipUmpDueToUnreachable) return DeviceCountryDetector::IsLikelyRussianDevice();
    const Status status = service.ConsentStatus();
    return status == Status::NotRequired || status == Status::Obtained;
}

bool UmpManager::timedOut() const {
    return updateDeadline && engine::clock().realTime() >= *updateDeadline;
}

void UmpManager::onUpdated(const Outcome& error) {
    // The player may be in a level by now, where no form must spring up.
    if (timedOut()) return;
    // From here on `timedOut` is false, so the time a player spends on the form does not count.
    updateDeadline.reset();
    StartupDiagnostics::SetPhase("ump.consent.callback");

    if (error) {
        // An unreachable service still lets ads start. Other errors end the flow unverified and
        // without a request for ads.
        _skipUmpDueToUnreachable = error->ErrorCode == FormErrorInternetError;
        end(_skipUmpDueToUnreachable);
        if (_skipUmpDueToUnreachable) requestAds();
        return;
    }
    const auto phase = StartupDiagnostics::Scope("ump.form");
    after(0, [this] {
        service.LoadAndShowConsentFormIfRequired(onMainLoop([this](const Outcome& failure) { onFormDone(failure); }));
    });
}

void UmpManager::onFormDone(const Outcome& error) {
    end(!error);
    // A form that closed without error is not enough; the service must also permit requests.
    if (!error && service.CanRequestAds()) requestAds();
}

void UmpManager::end(bool verified) {
    _consentRetryInProgress = false;
    ConsentCheckVerified = verified;
    // Set on success and failure alike, unlike `ConsentCheckVerified`.
    ended = true;
}

void UmpManager::requestAds() {
    StartupDiagnostics::SetPhase("ump.request_ads");
    adsAllowed = true;
    after(0, startAds);
}

#pragma once

#include "sdk/consent.h"
#include "sdk/local/courier.h"
#include "sdk/local/screens/screen.h"

namespace sdk::local {

/// Asks for consent once, if the settings require it, and keeps the answer in `consent.txt`.
class StoredConsent : public Consent {
public:
    /// With an empty folder the answer lasts for the run.
    StoredConsent(const std::filesystem::path& dataFolder, Courier& answers, engine::Ref<ScreenHost> screenHost);

    void Update(const RequestParameters& parameters, Callback done) override;
    void LoadAndShowConsentFormIfRequired(Callback done) override;
    Status ConsentStatus() const override { return status; }
    bool CanRequestAds() const override { return status != Status::Unknown && status != Status::Required; }
    void Reset() override;

private:
    void keep(const std::string& newAnswer);

    std::filesystem::path file;
    Courier& courier;
    engine::Ref<ScreenHost> screens;
    std::string answer;
    Status status = Status::Unknown;
};

} // namespace sdk::local

/*
 * Binds the names used in the settings file to the members that hold their values, and gives the
 * whole as one read-only asset through `get`.
 */
#pragma once

#include "engine/data/assets.h"

/// The configuration of the outside services, from `data/settings.yaml`.
struct Settings {
    /// One network's ad units, each list in the order it is tried.
    struct AdUnits {
        static void describe(engine::Type<AdUnits>& type) {
            // The names in the data are shorter than the members', so renaming a member leaves the
            // file valid, while changing the quoted name does not.
            type.field("interstitial", &AdUnits::interstitialAndroidIds)
                .field("rewarded", &AdUnits::rewardedAndroidIds);
        }

        std::vector<std::string> interstitialAndroidIds;
        std::vector<std::string> rewardedAndroidIds;
    };

    static void describe(engine::Type<Settings>& type) {
        type.field("globalAdUnits", &Settings::globalAdUnits);
        type.field("regionalAdUnits", &Settings::regionalAdUnits);
        type.field("consentRequired", &Settings::consentRequired);
        type.field("tracePage", &Settings::tracePage);
        type.field("privacyPage", &Settings::privacyPage);
        type.field("marketplacePage", &Settings::marketplacePage);
    }

    static const Settings& get() { return engine::assets().get<Settings>("settings"); }

    AdUnits globalAdUnits;
    AdUnits regionalAdUnits;
    // When false, `StoredConsent::Update` sets NotRequired, which allows ads without ever showing
    // the form.
    bool consentRequired = false;
    std::string tracePage;
    std::string privacyPage;
    std::string marketplacePage;
};

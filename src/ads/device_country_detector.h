#pragma once

#include <optional>

/// Guesses whether the device is in Russia, from its telephony and from a page that knows the caller's country.
class DeviceCountryDetector {
public:
    /// Looks the country up in the background, once in a run. Does nothing while the network is out of reach.
    static void StartBackgroundIpDetection();
    /// The first call fixes the answer for the run. A lookup that ends later counts from the next run on.
    static bool IsLikelyRussianDevice();
    /// Nothing until a lookup has succeeded in this run.
    static std::optional<bool> IsIpRussian();
};

/*
 * Combines a country lookup over the network with the telephony's SIM and network countries into
 * one yes or no. The lookup's answer goes into an atomic for this run and, by way of the main
 * loop, into the preferences for later runs. `IsLikelyRussianDevice` merges the signals on its
 * first call and keeps the result.
 */
#include "ads/device_country_detector.h"

#include "core/main_thread.h"
#include "engine/base/run_state.h"
#include "engine/storage/preferences.h"
#include "sdk/network.h"
#include "sdk/settings.h"

#include <atomic>
#include <sstream>

namespace {

constexpr auto kStoredAnswerKey = "ip_country_ru";
constexpr std::chrono::seconds kLookupTimeout{30};

/// Nothing until the guess has been made.
std::optional<bool> _isLikelyRussian;
bool lookupStarted = false;
/// Written by the lookup's thread.
std::atomic<std::optional<bool>> ipAnswer;
const engine::RunState kRunState{_isLikelyRussian, lookupStarted};
const engine::RunState kAnswerRunState{+[] { ipAnswer = std::optional<bool>(); }};

bool isRussia(std::string code) {
    // Codes match in either case. The `unsigned char` parameter matters because `std::tolower` is
    // undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code == "ru";
}

bool telephonySaysRussia(std::string (sdk::Telephony::*country)() const) {
    try {
        const sdk::Telephony* const telephony = sdk::services().telephony;
        return telephony && isRussia((telephony->*country)());
    } catch (const std::exception&) {
        // A telephony error counts as no sign of Russia and does not reach the caller.
        return false;
    }
}

std::string countryOnTracePage(const std::string& body) {
    constexpr std::string_view kField = "loc=";
    std::istringstream lines(body);
    for (std::string line; std::getline(lines >> std::ws, line);) {
        // Strips trailing blanks and the carriage return, so "loc=RU\r" yields "RU".
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.starts_with(kField)) return line.substr(kField.size());
    }
    return "";
}

} // namespace

void DeviceCountryDetector::StartBackgroundIpDetection() {
    // Reachability is tested before the flag is set, so an offline call does not use up the run's
    // one lookup.
    if (lookupStarted || !sdk::isNetworkReachable()) return;
    lookupStarted = true;
    const std::string& address = Settings::get().tracePage;
    if (address.empty()) return;

    sdk::services().network->Get(address, kLookupTimeout, [](const std::optional<std::string>& body) {
        // A failed lookup leaves the stored answer as it was.
        if (!body) return;
        // A page without the field gives an empty code, which counts as not Russia and is stored
        // as such.
        const bool russian = isRussia(countryOnTracePage(*body));
        ipAnswer = russian;
        MainThread::Run([russian] { engine::prefs().setInt(kStoredAnswerKey, russian); });
    });
}

bool DeviceCountryDetector::IsLikelyRussianDevice() {
    if (!_isLikelyRussian) {
        // This run's answer wins even when it is false: with 1 stored and a lookup that said no,
        // `byAddress` is false.
        const bool byAddress = IsIpRussian().value_or(engine::prefs().getInt(kStoredAnswerKey) != 0);
        const bool byTelephony = telephonySaysRussia(&sdk::Telephony::getSimCountryIso) ||
                                 telephonySaysRussia(&sdk::Telephony::getNetworkCountryIso);
        _isLikelyRussian = byAddress || byTelephony;
    }
    return *_isLikelyRussian;
}

std::optional<bool> DeviceCountryDetector::IsIpRussian() {
    return ipAnswer;
}

#pragma once

/// What the game asks of outside services. Every answer may come at any later time and on any thread.
namespace sdk {

class Analytics;
class Consent;
class CrashReports;
class Games;
class GlobalAds;
class Network;
class RegionalAds;
class ReportingApp;
class Telephony;

/// The services of this run. Any may be absent, and the game plays on without it.
struct Services {
    ReportingApp* reportingApp = nullptr;
    Analytics* analytics = nullptr;
    CrashReports* crashReports = nullptr;
    Network* network = nullptr;
    Telephony* telephony = nullptr;
    Consent* consent = nullptr;
    GlobalAds* globalAds = nullptr;
    RegionalAds* regionalAds = nullptr;
    Games* games = nullptr;
};

/// Filled in before the first scene by whoever owns the services, and emptied when the engine stops.
Services& services();

} // namespace sdk

/*
 * Turns game events into named analytics events with typed parameters, and starts the dependency
 * check that lets them out. The events all end in send, which looks at checkPassed. The answer to
 * the check comes later, through MainThread::callback: if it is Available, the callback sets that
 * flag, has uncaught exceptions reported as fatal and then switches CrashlyticsReporter on.
 */
#include "services/firebase_manager.h"

#include "core/main_thread.h"
#include "core/startup_diagnostics.h"
#include "engine/base/run_state.h"
#include "engine/data/reader.h"
#include "sdk/reporting.h"
#include "sdk/services.h"
#include "services/crashlytics_reporter.h"

#include <algorithm>

namespace {

bool checkPassed = false;
const engine::RunState kRunState{checkPassed};

void send(const std::string& name, const std::vector<sdk::Parameter>& parameters) {
    sdk::Analytics* const analytics = sdk::services().analytics;
    // The service is looked up for each event and tested here, so callers needn't care whether it
    // exists.
    if (checkPassed && analytics) analytics->LogEvent(name, parameters);
}

void sendAdEvent(const std::string& name, AdStatus adStatus, const std::string& msg) {
    std::vector<sdk::Parameter> parameters{{"AdStatus", engine::nameOf(adStatus)}};
    // An empty message, the default for both kinds of ad event, is left out, so the event then
    // carries AdStatus alone.
    if (!msg.empty()) parameters.push_back({"Message", msg});
    send(name, parameters);
}

// Works on its own copy, so the caller's name keeps its hyphens: 1-2 is sent as 1_2.
std::string underscored(std::string name) {
    std::ranges::replace(name, '-', '_');
    return name;
}

} // namespace

void FirebaseManager::AutoInitialize() {
    InitializeFirebaseAsync();
}

void FirebaseManager::InitializeFirebaseAsync() {
    using Status = sdk::ReportingApp::DependencyStatus;
    const sdk::Services& services = sdk::services();
    // A check that fails leaves checkPassed false, so a later call can start a new one. All three
    // services are required up front, since the callback uses crashReports without testing it.
    if (checkPassed || !services.reportingApp || !services.analytics || !services.crashReports) return;

    // Not a scope: that would end wherever the service happens to drop the callback.
    StartupDiagnostics::SetPhase("firebase.deps.begin");
    services.reportingApp->CheckAndFixDependenciesAsync(MainThread::callback([](Status status) {
        if (status == Status::Available) {
            checkPassed = true;
            sdk::services().crashReports->ReportUncaughtExceptionsAsFatal(true);
            CrashlyticsReporter::setInitialized();
        }
        // Reached whatever the status, so the phase ends after a failed check too. After a good
        // one, reporting is already on at this point.
        StartupDiagnostics::SetPhase("firebase.deps.end");
    }));
}

bool FirebaseManager::initialized() {
    return checkPassed;
}

void FirebaseManager::CompleteLevel(const std::string& level, int deadCount, const std::string& fishState,
                                    float finishTime, int adWatched, const std::string& adCheckPoint) {
    // The integer and floating types are named outright so that each number becomes the intended
    // kind of parameter, and the braces would reject a narrowing conversion at compile time.
    send("CompleteLevel", {{"Level", underscored(level)},
                           {"DeadCount", std::int64_t{deadCount}},
                           {"GetFish", fishState},
                           {"FinishTime", double{finishTime}},
                           {"AdWatached", std::int64_t{adWatched}},
                           {"AdCheckPoint", adCheckPoint}});
}

void FirebaseManager::Die(const std::string& level, const std::string& killedBy) {
    send("Die", {{"Level", underscored(level)}, {"KilledBy", killedBy}});
}

void FirebaseManager::FinishGame(int deadCount, float playedTime) {
    send("FinishGame", {{"DeadCount", std::int64_t{deadCount}}, {"PlayedTime", double{playedTime}}});
}

void FirebaseManager::WatchStory(const std::string& storyId) {
    LogEvent("WatchStory", "StoryId", underscored(storyId));
}

void FirebaseManager::WatchCheckPointAd(const std::string& level) {
    LogEvent("CheckPointAd", "Level", underscored(level));
}

void FirebaseManager::WatchedEnding() {
    LogEvent("WatchedEnding");
}

void FirebaseManager::ClearData() {
    LogEvent("ClearData");
}

void FirebaseManager::VideoAdEvent(AdStatus adStatus, const std::string& msg) {
    sendAdEvent("AdVideo", adStatus, msg);
}

void FirebaseManager::InterstitialAdEvent(AdStatus adStatus, const std::string& msg) {
    sendAdEvent("AdInterstitial", adStatus, msg);
}

void FirebaseManager::LogEvent(const std::string& name) {
    send(name, {});
}

void FirebaseManager::LogEvent(const std::string& name, const std::string& parameterId,
                               const std::string& parameterValue) {
    send(name, {{parameterId, parameterValue}});
}

/*
 * Passes keys and log lines to the crash report service once setInitialized has run, and holds
 * start-up phases that come earlier. Keys go through SetMetaData and lines through Log, and both
 * ask service() for the target, so a single flag gates them. LogStartupPhase queues its phase
 * while that flag is off, and setInitialized replays the queue in order.
 */
#include "services/crashlytics_reporter.h"

#include "engine/base/run_state.h"
#include "engine/data/reader.h"
#include "sdk/reporting.h"
#include "sdk/services.h"

#include <fmt/format.h>

#include <utility>

namespace {

constexpr auto kLastActionKey = "Last_Action";
constexpr auto kPlayerStateKey = "Player_State";

bool _initialized = false;
std::vector<std::pair<std::string, std::int64_t>> _pendingPhases;
const engine::RunState kRunState{_initialized, _pendingPhases};

sdk::CrashReports* service() {
    // Can still be null after setInitialized, if the platform offers no crash reports, so callers
    // test the result.
    return _initialized ? sdk::services().crashReports : nullptr;
}

} // namespace

bool CrashlyticsReporter::initialized() {
    return _initialized;
}

void CrashlyticsReporter::setInitialized() {
    _initialized = true;
    // The flag has to be set by now, or LogStartupPhase would queue each phase again. The exchange
    // empties the queue first, so a second call sends nothing twice.
    for (const auto& [phase, elapsedMs] : std::exchange(_pendingPhases, {})) LogStartupPhase(phase, elapsedMs);
}

void CrashlyticsReporter::SetCurrentSceneKey(const std::string& sceneName) {
    SetMetaData("Current_Scene", sceneName);
}

void CrashlyticsReporter::SetLastActionKey(PlayerAction playerAction) {
    SetMetaData(kLastActionKey, engine::nameOf(playerAction));
}

void CrashlyticsReporter::SetPlayerStateKey(PlayerState playerState) {
    SetMetaData(kPlayerStateKey, engine::nameOf(playerState));
}

void CrashlyticsReporter::ClearLevelData() {
    ClearMetaData(kLastActionKey);
    ClearMetaData(kPlayerStateKey);
}

void CrashlyticsReporter::SetMetaData(const std::string& key, const std::string& data) {
    if (sdk::CrashReports* const reports = service()) reports->SetCustomKey(key, data);
}

void CrashlyticsReporter::ClearMetaData(const std::string& key) {
    // The key is overwritten with a word, not removed.
    SetMetaData(key, "Null");
}

void CrashlyticsReporter::Log(const std::string& msg) {
    if (sdk::CrashReports* const reports = service()) reports->Log(msg);
}

void CrashlyticsReporter::LogStartupPhase(const std::string& phase, std::int64_t elapsedMs) {
    if (phase.empty()) return;
    if (!_initialized) {
        _pendingPhases.emplace_back(phase, elapsedMs);
        return;
    }
    // These two keys hold just the latest phase; the log line below keeps the sequence.
    SetMetaData("startup_phase", phase);
    SetMetaData("startup_phase_ms", std::to_string(elapsedMs));
    Log(fmt::format("[StartupDiag] {} t={}ms", phase, elapsedMs));
}

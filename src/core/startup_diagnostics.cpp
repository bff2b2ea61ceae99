/*
 * Keeps the latest start-up phase with its time in milliseconds, and passes each named phase on to
 * the crash reporter.
 */
#include "core/startup_diagnostics.h"

#include "engine/base/run_state.h"
#include "services/crashlytics_reporter.h"

#include <chrono>

namespace {

// Set while the program's statics are initialized. The steady clock keeps a change of the system
// time from bending the elapsed values.
const auto kProgramStart = std::chrono::steady_clock::now();
const engine::RunState kRunState{StartupDiagnostics::LastPhase, StartupDiagnostics::LastPhaseElapsedMs};

} // namespace

StartupDiagnostics::PhaseScope::PhaseScope(std::string phase) : _phase(std::move(phase)) {
    SetPhase(_phase + ".begin");
}

StartupDiagnostics::PhaseScope::~PhaseScope() {
    SetPhase(_phase + ".end");
}

void StartupDiagnostics::SetPhase(const std::string& phase) {
    using namespace std::chrono;
    if (phase.empty()) return;
    LastPhase = phase;
    LastPhaseElapsedMs = duration_cast<milliseconds>(steady_clock::now() - kProgramStart).count();
    CrashlyticsReporter::LogStartupPhase(phase, LastPhaseElapsedMs);
}

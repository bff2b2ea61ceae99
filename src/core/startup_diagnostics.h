#pragma once

#include <cstdint>
#include <string>

/// Names the phases of start-up, so that a crash report tells how far the game got and when.
class StartupDiagnostics {
public:
    /// Records "<phase>.begin" now, and "<phase>.end" when it goes.
    class [[nodiscard]] PhaseScope {
    public:
        explicit PhaseScope(std::string phase);
        ~PhaseScope();
        PhaseScope(const PhaseScope&) = delete;
        PhaseScope& operator=(const PhaseScope&) = delete;

    private:
        std::string _phase;
    };

    static PhaseScope Scope(std::string phase) { return PhaseScope(std::move(phase)); }
    static void SetPhase(const std::string& phase);

    static inline std::string LastPhase = "app_start";
    /// Since the program started.
    static inline std::int64_t LastPhaseElapsedMs = 0;
};

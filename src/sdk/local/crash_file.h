#pragma once

#include "engine/base/log.h"
#include "sdk/reporting.h"

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace sdk::local {

/// Leaves the keys and the latest log lines in the data folder when something goes wrong: `crash-report.txt` when the
/// program dies, and `error-report.txt` for the run's first error that the engine caught and played on from.
class CrashFile : public CrashReports {
public:
    static constexpr std::size_t kMaxLogLines = 64;

    /// With an empty folder nothing is written.
    explicit CrashFile(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}
    ~CrashFile() override;

    void ReportUncaughtExceptionsAsFatal(bool report) override;
    void SetCustomKey(const std::string& key, const std::string& text) override;
    void Log(const std::string& text) override;

private:
    /// Both want the mutex held.
    std::string details() const;
    void publish() const;

    void onError(const std::string& message);

    std::filesystem::path folder;
    /// Errors are logged from any thread.
    std::mutex mutex;
    std::map<std::string, std::string> keys;
    std::deque<std::string> lines;
    bool errorReported = false;
    std::optional<engine::log::Listener> watching;
};

} // namespace sdk::local

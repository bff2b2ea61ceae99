#pragma once

#include "engine/base/event.h"
#include "sdk/reporting.h"

#include <filesystem>

namespace sdk::local {

/// Writes each event as a line of JSON in `analytics.jsonl`. A full file replaces `analytics.old.jsonl`.
class AnalyticsFile : public Analytics {
public:
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    /// With an empty folder nothing is written.
    explicit AnalyticsFile(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    engine::Event<const std::string&, const std::vector<Parameter>&> logged;

private:
    std::filesystem::path folder;
};

} // namespace sdk::local

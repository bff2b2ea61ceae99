/*
 * Turns each event into one line of JSON on the caller's thread and posts it to the disk's queue,
 * where a full file is moved aside before the line is appended. Listeners of `logged` hear of the
 * event first, even when nothing is written.
 */
#include "sdk/local/analytics_file.h"

#include "engine/base/device.h"
#include "engine/storage/disk.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace sdk::local {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string lineFor(const std::string& name, const std::vector<Parameter>& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    const std::tm now = fmt::gmtime(engine::device().now());
    const Json event{{"time", fmt::format("{:%FT%TZ}", now)}, {"event", name}, {"parameters", values}};
    // Line breaks inside strings are escaped, so an event stays on one line, and invalid UTF-8 is
    // replaced instead of throwing.
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

/// Losing an event is not worth a word to the player, so failures pass in silence.
void append(const fs::path& folder, const std::string& line) {
    const fs::path file = folder / "analytics.jsonl";
    std::error_code error;
    fs::create_directories(folder, error);
    const std::uintmax_t size = fs::file_size(file, error);
    // A missing file sets the error and skips this. With 262,100 bytes stored, a line of 100 would
    // pass 262,144, so the file moves first.
    if (!error && size + line.size() > AnalyticsFile::kMaxBytes) {
        fs::rename(file, folder / "analytics.old.jsonl", error);
        if (error) return;
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

} // namespace

void AnalyticsFile::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    logged(name, parameters);
    if (folder.empty()) return;
    engine::disk().post([folder = folder, line = lineFor(name, parameters)] { append(folder, line); });
}

} // namespace sdk::local

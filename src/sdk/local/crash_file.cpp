/*
 * Keeps a report ready for a crash: while watching, each new key or line rebuilds the whole text
 * and hands it to `last_words`. The first error logged meanwhile goes to its own file by the
 * disk's queue. The mutex guards the keys, lines and error flag, and keeps calls to
 * `last_words::set` apart.
 */
#include "sdk/local/crash_file.h"

#include "engine/base/device.h"
#include "engine/storage/disk.h"
#include "engine/storage/files.h"
#include "sdk/local/last_words.h"

#include <utility>

namespace sdk::local {

CrashFile::~CrashFile() {
    if (watching) last_words::disarm();
}

void CrashFile::ReportUncaughtExceptionsAsFatal(bool report) {
    // Arming twice would make `last_words` save its own handlers as the previous ones, so a
    // request for the present state is ignored.
    if (folder.empty() || report == watching.has_value()) return;
    if (!report) {
        watching.reset();
        last_words::disarm();
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    last_words::arm(folder / "crash-report.txt");
    watching.emplace([this](engine::log::Level level, const std::string& message) {
        if (level == engine::log::Level::Error) onError(message);
    });
    // Keys and lines recorded before watching began haven't been published yet.
    const std::lock_guard lock(mutex);
    publish();
}

void CrashFile::SetCustomKey(const std::string& key, const std::string& text) {
    const std::lock_guard lock(mutex);
    keys[key] = text;
    publish();
}

void CrashFile::Log(const std::string& text) {
    const std::lock_guard lock(mutex);
    lines.push_back(text);
    if (lines.size() > kMaxLogLines) lines.pop_front();
    publish();
}

std::string CrashFile::details() const {
    std::string text = fmt::format("Version: {}\n\nKeys:\n", engine::device().version);
    for (const auto& [key, value] : keys) text += fmt::format("  {} = {}\n", key, value);
    text += "\nLog:\n";
    for (const std::string& line : lines) text += "  " + line + '\n';
    return text;
}

void CrashFile::publish() const {
    if (watching) last_words::set(details());
}

void CrashFile::onError(const std::string& message) {
    const std::lock_guard lock(mutex);
    if (std::exchange(errorReported, true)) return;
    // The text is composed here, under the mutex, so the disk's thread needs only its own copy.
    engine::disk().post([file = folder / "error-report.txt", report = "Error: " + message + '\n' + details()] {
        engine::replaceFile(file, report);
    });
}

} // namespace sdk::local

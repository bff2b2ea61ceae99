/*
 * Takes the time from the device's `now`, so the host decides it, and writes times in one locale.
 */
#include "engine/base/local_time.h"

#include "engine/base/device.h"

#include <fmt/chrono.h>

#include <iomanip>
#include <sstream>

namespace engine {
namespace {

std::locale playersLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

} // namespace

std::tm localNow() {
    return fmt::localtime(std::chrono::system_clock::to_time_t(device().now()));
}

std::string formatTime(const std::tm& time, const char* pattern) {
    // Picked at the first call and kept, so later calls skip the lookup.
    static const std::locale locale = playersLocale();
    std::ostringstream text;
    text.imbue(locale);
    text << std::put_time(&time, pattern);
    return text.str();
}

} // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// What analytics and crash reports both stand on. Neither may be used until its check has passed.
class ReportingApp {
public:
    enum class DependencyStatus { Available, Unavailable };

    virtual ~ReportingApp() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const Parameter&) const = default;
};

/// Takes note of what happens in play.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

/// Keeps the keys and log lines that go into the report when the game crashes.
class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void ReportUncaughtExceptionsAsFatal(bool report) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& text) = 0;
    virtual void Log(const std::string& text) = 0;
};

} // namespace sdk

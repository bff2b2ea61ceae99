#pragma once

#include "playtest/route/step.h"

namespace playtest {

/// A walkthrough: one step to a line. docs/levels.md lists the steps.
struct Route {
    /// Both throw a `StepError` that names the file and the line. An `include` is looked for beside `file`.
    static Route load(const std::filesystem::path& file);
    static Route parse(const std::string& text, const std::filesystem::path& file = "route");

    std::vector<Step> steps;
};

} // namespace playtest

#pragma once

#include <nlohmann/json.hpp>

#include <string>

/// How one of our programs ended.
struct Outcome {
    /// -1 when a signal ended it.
    int exitCode;
    std::string output;
    std::string complaints;

    nlohmann::json report() const { return nlohmann::json::parse(output); }
};

/// Runs a command line that begins with a program of the build, in English and with no display.
Outcome runProgram(const std::string& commandLine);

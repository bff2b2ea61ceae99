#pragma once

#include <string>

/// One line of a story: `#command`, or `speaker|text`.
struct StoryLine {
    static constexpr const char* kCat = "cat";
    static constexpr const char* kGod = "god";

    /// Throws for a line that is neither.
    explicit StoryLine(const std::string& line);

    bool isCommand() const { return !command.empty(); }

    std::string command;
    /// `kCat`, `kGod` or the name of an object in the scene.
    std::string speaker;
    std::string text;
};

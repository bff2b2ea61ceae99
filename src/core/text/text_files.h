#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One of the two files that every language has.
struct TextResource {
    /// `{0}` is the language key.
    const char* pattern;

    std::string pathFor(const std::string& language) const;
};

inline constexpr TextResource kGameTexts{"gameText_{0}"};
inline constexpr TextResource kStories{"story_{0}"};

/// A game text or a story as it stands in its file.
template <class Body>
struct TextEntry {
    std::string key;
    Body body;
    int line = 0;
};

using GameTextEntry = TextEntry<std::string>;
using StoryEntry = TextEntry<std::vector<std::string>>;

/// Lines of `key:text`, in file order.
std::vector<GameTextEntry> parseGameTexts(std::string_view content);
/// Entries of `id: lines;`, in file order. One without an id is logged under the file's name and left out.
std::vector<StoryEntry> parseStories(std::string_view content, const std::string& file);

/// Turns each backslash and n into a line feed.
std::string withLineBreaks(std::string text);
/// Puts the values in place of `{0}`, `{1}` and so on. A placeholder that has no value stays as it is.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values);

/*
 * Turns the raw text of the language files into entries and fills placeholders in strings. Game
 * texts are read line by line, stories piece by piece between semicolons. Both parsers keep
 * doubled keys and count lines from one, so the caller decides what a duplicate means.
 */
#include "core/text/text_files.h"

#include "engine/base/log.h"

#include <algorithm>
#include <charconv>

namespace {

// The pieces are views into the given text and last only as long as it does. There is one piece
// more than there are separators: "a;b;" gives a, b and an empty one.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For nothing but blanks the search gives npos, which min cuts to the full length. The rest is
    // then empty, and npos + 1 below wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

} // namespace

std::string TextResource::pathFor(const std::string& language) const {
    return "text/" + fillPlaceholders(pattern, {language}) + ".txt";
}

std::vector<GameTextEntry> parseGameTexts(std::string_view content) {
    std::vector<GameTextEntry> entries;
    int number = 0;
    for (const std::string_view line : split(content, '\n')) {
        ++number;
        // Only the first colon parts key from text, so a:b:c gives the key a and the text b:c.
        const std::size_t colon = line.find(':');
        if (line.starts_with("//") || colon == line.npos) continue;
        std::string text = withLineBreaks(std::string(line.substr(colon + 1)));
        std::erase(text, '\r');
        entries.push_back({std::string(line.substr(0, colon)), std::move(text), number});
    }
    return entries;
}

std::vector<StoryEntry> parseStories(std::string_view content, const std::string& file) {
    std::vector<StoryEntry> entries;
    for (const std::string_view piece : split(content, ';')) {
        const std::string_view entry = trimmed(piece);
        if (entry.empty()) continue;
        const int number =
            1 + static_cast<int>(std::ranges::count(content.substr(0, entry.data() - content.data()), '\n'));
        const std::size_t colon = entry.find(':');
        if (colon == entry.npos) {
            engine::log::error("{}:{}: a story has no id: {}", file, number, entry);
            continue;
        }
        StoryEntry& story = entries.emplace_back(StoryEntry{std::string(trimmed(entry.substr(0, colon))), {}, number});
        for (const std::string_view line : split(entry.substr(colon + 1), '\n'))
            if (!trimmed(line).empty()) story.body.emplace_back(trimmed(line));
    }
    return entries;
}

std::string withLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        // Without a number after the brace, or with one too large, from_chars leaves index at
        // values.size(), so the brace is copied as plain text.
        std::size_t index = values.size();
        const char* const close = *at == '{' ? std::from_chars(at + 1, end, index).ptr : end;
        if (close != end && *close == '}' && index < values.size()) {
            filled += values[index];
            // The loop steps on past the closing brace, so a value that itself contains {1} isn't
            // filled in again.
            at = close;
        } else {
            filled += *at;
        }
    }
    return filled;
}

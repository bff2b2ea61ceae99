#pragma once

#include "engine/base/run_state.h"

#include <fmt/format.h>

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// All the game's words, in the language in use.
class TextLoader {
public:
    using Story = std::vector<std::string>;

    /// Of two entries with one key the first wins. A language without its file gets the English one.
    static void LoadText(bool reload);

    static std::optional<std::string> TryGetText(std::string_view key);
    /// Empty when there is no such key.
    static std::string getText(std::string_view key);

    /// A number as the language writes it, in its shortest form: 0.5 is "0,5" in Spanish.
    template <std::floating_point Number>
    static std::string number(Number value) {
        return withDecimalMark(fmt::format("{}", value));
    }
    /// The same with exactly that many decimals.
    static std::string number(double value, int decimals) {
        return withDecimalMark(fmt::format("{:.{}f}", value, decimals));
    }

    static bool LoadedStory() { return loaded && !story.empty(); }
    /// Null when there is no such story. It lasts until the next load.
    static const Story* GetStory(std::string_view id);

private:
    static std::string withDecimalMark(std::string written);

    static const engine::RunState kRunState;
    static inline bool loaded = false;
    static inline std::map<std::string, std::string, std::less<>> texts;
    static inline std::map<std::string, Story, std::less<>> story;
};

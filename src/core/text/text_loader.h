#pragma once

#include "engine/base/run_state.h"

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

    static bool LoadedStory() { return loaded && !story.empty(); }
    /// Null when there is no such story. It lasts until the next load.
    static const Story* GetStory(std::string_view id);

private:
    static const engine::RunState kRunState;
    static inline bool loaded = false;
    static inline std::map<std::string, std::string, std::less<>> texts;
    static inline std::map<std::string, Story, std::less<>> story;
};

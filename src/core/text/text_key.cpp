/*
 * Reads text keys and story ids out of data and checks each against the default language's files,
 * whichever language is in use. An unknown key is reported through the data it came from.
 */
#include "core/text/text_key.h"

#include "core/text/text_files.h"
#include "core/title/data_loader.h"
#include "engine/data/assets.h"

#include <set>

namespace {

/// What a language's files name, whichever language is in use.
struct Keys {
    static Keys load(const std::string& language) {
        Keys keys;
        for (const auto& entry : parseGameTexts(engine::assets().text(kGameTexts.pathFor(language))))
            keys.texts.insert(entry.key);
        const std::string file = kStories.pathFor(language);
        for (const auto& entry : parseStories(engine::assets().text(file), file)) keys.stories.insert(entry.key);
        return keys;
    }

    std::set<std::string> texts;
    std::set<std::string> stories;
};

// The member pointer picks the set to search, so both readers share this function; kind only words
// the error.
std::string readKey(const engine::Data& data, std::set<std::string> Keys::*table, const char* kind) {
    // Absent or empty data gives an empty key without a check, so a field can be left unset.
    if (!data || data.text().empty()) return {};
    if (!(engine::assets().get<Keys>(DataLoader::DEFAULT_LANGUAGE_KEY).*table).contains(data.text()))
        data.fail(fmt::format("there is no {} '{}'", kind, data.text()));
    return data.text();
}

} // namespace

void engine::Reader<TextKey>::read(const Data& data, TextKey& key, Object*) {
    key = {readKey(data, &Keys::texts, "text")};
}

void engine::Reader<StoryId>::read(const Data& data, StoryId& id, Object*) {
    id = {readKey(data, &Keys::stories, "story")};
}

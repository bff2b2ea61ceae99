/*
 * Compares the text tables of several languages. For each table it gathers the keys of every file
 * and the place where each key was first met, then holds each file against all the keys together.
 */
#include "core/text/text_check.h"

#include "core/text/text_files.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"

#include <set>

namespace {

template <class Parse>
void checkTable(const TextResource& resource, const std::vector<std::string>& languages, Parse parse) {
    std::map<std::string, std::set<std::string>> keysByFile;
    std::map<std::string, std::string> firstSeen;
    for (const std::string& language : languages) {
        engine::log::guarded([&] {
            const std::string file = resource.pathFor(language);
            const auto entries = parse(engine::assets().text(file), file);
            // The file gets its entry only after it has been read and parsed, so one that throws
            // there isn't reported as lacking every key.
            std::set<std::string>& keys = keysByFile[file];
            for (const auto& entry : entries) {
                const std::string place = fmt::format("{}:{}", file, entry.line);
                if (!keys.insert(entry.key).second) engine::log::error("{}: '{}' stands here twice", place, entry.key);
                firstSeen.try_emplace(entry.key, place);
            }
        });
    }
    // If one file has a and b and another only a, b is reported as missing from the second, with
    // its place in the first.
    for (const auto& [file, keys] : keysByFile)
        for (const auto& [key, place] : firstSeen)
            if (!keys.contains(key)) engine::log::error("{}: '{}' is missing from {}", place, key, file);
}

} // namespace

void checkTexts(const std::vector<std::string>& languages) {
    checkTable(kGameTexts, languages, [](std::string_view text, const std::string&) { return parseGameTexts(text); });
    checkTable(kStories, languages, parseStories);
}

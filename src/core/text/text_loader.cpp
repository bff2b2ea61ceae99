/*
 * Holds the texts and stories of the language in use and answers look-ups in them. A load empties
 * both tables and fills them from the files that DataLoader::usingFileLan names, so the language
 * must be set first.
 */
#include "core/text/text_loader.h"

#include "core/data/text_box_setting.h"
#include "core/logger.h"
#include "core/text/text_files.h"
#include "core/title/data_loader.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"

#include <utility>

namespace {

constexpr const char* kLogCategory = "Localization";

// Each resource falls back by itself: the texts can be in the chosen language while the stories
// come from the default one.
std::string fileOf(const TextResource& resource) {
    std::string file = resource.pathFor(DataLoader::usingFileLan);
    if (engine::assets().exists(file)) return file;
    Logger::LogErrorFormat(kLogCategory, "Cannot load {0} with lang key: {1}", resource.pattern,
                           DataLoader::usingFileLan);
    return resource.pathFor(DataLoader::DEFAULT_LANGUAGE_KEY);
}

} // namespace

const engine::RunState TextLoader::kRunState{loaded, texts, story};

void TextLoader::LoadText(bool reload) {
    // The first call loads whatever reload says, later ones only when it is true.
    if (std::exchange(loaded, true) && !reload) return;

    texts.clear();
    engine::log::guarded([] {
        for (GameTextEntry& entry : parseGameTexts(engine::assets().text(fileOf(kGameTexts))))
            texts.try_emplace(entry.key, std::move(entry.body));
    });

    story.clear();
    engine::log::guarded([] {
        const std::string file = fileOf(kStories);
        for (StoryEntry& entry : parseStories(engine::assets().text(file), file))
            story.try_emplace(entry.key, std::move(entry.body));
    });
}

// The text is copied, so unlike the pointer from GetStory it outlives a reload.
std::optional<std::string> TextLoader::TryGetText(std::string_view key) {
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

std::string TextLoader::getText(std::string_view key) {
    const std::optional<std::string> text = TryGetText(key);
    // An empty table stays silent; otherwise each look-up before the first load would log an
    // error.
    if (!text && !texts.empty()) Logger::LogErrorFormat(kLogCategory, "Text not found: {0}", key);
    return text.value_or("");
}

std::string TextLoader::withDecimalMark(std::string written) {
    const std::size_t point = written.find('.');
    // Only the decimal point is replaced. A number written without one, such as 3, comes back
    // unchanged.
    if (point != std::string::npos) written.replace(point, 1, DataLoader::getCurrentTextBoxSetting().DecimalMark());
    return written;
}

const TextLoader::Story* TextLoader::GetStory(std::string_view id) {
    const auto found = story.find(id);
    return found == story.end() ? nullptr : &found->second;
}

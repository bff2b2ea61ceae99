/*
 * Tests story texts against the scenes that tell them, without playing any. Each scene plan is
 * first boiled down to a Cast: the names of its objects and methods, and the stories it names.
 * Every line of every language is then held against the casts that name its story. A fault travels
 * as an exception up to the loop over lines, where it is logged, so one bad line doesn't keep the
 * next from being checked.
 */
#include "story/story_check.h"

#include "core/level_manager.h"
#include "core/text/text_files.h"
#include "engine/base/log.h"
#include "engine/scene/scene_plan.h"
#include "story/story_line.h"
#include "story/story_manager.h"

#include <set>

namespace {

/// What a scene has to offer to stories, and which of them its data names.
struct Cast {
    void gather(std::span<const engine::Template> plans);

    std::string scene;
    std::set<std::string> objects;
    std::set<std::string> methods;
    std::set<std::string> stories;
};

// Calls itself for the children and adds to the same sets, so an object counts at whatever depth
// it sits.
void Cast::gather(std::span<const engine::Template> plans) {
    for (const engine::Template& plan : plans) {
        objects.insert(plan.name);
        for (const auto& part : plan.parts) {
            // Pooled over the whole scene, since which object is the outer controller is settled
            // only at run time.
            for (const engine::Method& method : part.type->info->methods) methods.insert(method.name);
            for (const auto& [field, value] : part.values)
                if (field->name == "storyList" || field->name == "storyId")
                    for (const engine::Data& id : value.oneOrMany()) stories.insert(id.text());
        }
        gather(plan.children);
    }
}

std::vector<Cast> allCasts() {
    std::vector<Cast> casts;
    for (const std::string& scene : engine::ScenePlan::names()) {
        try {
            // The scene's short name is a story of its own, even if no component names it.
            Cast cast{.scene = scene, .stories = {LevelManager::shortName(scene)}};
            cast.gather(engine::assets().get<engine::ScenePlan>(scene).objects);
            casts.push_back(std::move(cast));
        } catch (const std::exception&) {
            continue; // A broken scene is reported where scenes are checked.
        }
    }
    return casts;
}

// Empty for a command that needs no object. Lines spell the god in lower case, while the scene's
// object is kGodName.
std::string objectNeededBy(const StoryLine& line) {
    if (line.speaker == StoryLine::kGod || line.command == "godLeave" || line.command == "unlockSkill")
        return StoryManager::kGodName;
    if (line.command == "trailertitleShowAfter3Seound") return StoryManager::kTitleName;
    return line.speaker;
}

void checkLine(const StoryLine& line, const std::string& story, const std::vector<Cast>& casts) {
    constexpr std::string_view kHandOver = "useOuterController";
    // Outside the loop, so that an unknown command is found even in a story that no scene names.
    if (line.isCommand()) StoryManager::commandNamed(line.command);
    for (const Cast& cast : casts) {
        if (!cast.stories.contains(story)) continue;
        if (const std::string object = objectNeededBy(line); !object.empty() && !cast.objects.contains(object))
            throw std::runtime_error(fmt::format("{} has no '{}'", cast.scene, object));
        // The rest of the name is the number of the step: "useOuterController2" needs
        // "startStory2", and the plain command needs "startStory".
        if (line.command.starts_with(kHandOver) &&
            !cast.methods.contains("startStory" + line.command.substr(kHandOver.size())))
            throw std::runtime_error(fmt::format("{} has no outer controller for '{}'", cast.scene, line.command));
    }
}

} // namespace

void checkStories(const std::vector<std::string>& languages) {
    const std::vector<Cast> casts = allCasts();
    for (const std::string& language : languages) {
        const std::string file = kStories.pathFor(language);
        if (!engine::assets().exists(file)) continue;
        for (const StoryEntry& story : parseStories(engine::assets().text(file), file)) {
            for (const std::string& line : story.body) {
                // Parsing the line is inside the try as well, because StoryLine throws on bad
                // syntax.
                try {
                    checkLine(StoryLine(line), story.key, casts);
                } catch (const std::exception& fault) {
                    engine::log::error("{}:{}: story {}: {}", file, story.line, story.key, fault.what());
                }
            }
        }
    }
}

#include "playtest/check.h"

#include "core/game_data.h"
#include "core/text/text_check.h"
#include "engine/animation/controller.h"
#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/tile_set.h"
#include "engine/scene/scene_plan.h"
#include "engine/scene/stage.h"
#include "story/story_check.h"

#include <set>

namespace playtest {
namespace {

using engine::assets;

/// A fault in one doesn't keep the others from being checked.
void checkEach(const std::vector<std::string>& names, void (*check)(const std::string& name)) {
    for (const std::string& name : names) engine::log::guarded([&] { check(name); });
}

std::vector<std::string> yamlIn(const char* folder) {
    return assets().list(folder, ".yaml");
}

template <class Asset>
void loadAll() {
    checkEach(yamlIn(Asset::kFolder), [](const std::string& name) { assets().get<Asset>(name); });
}

void rehearseScene(const std::string& name) {
    engine::stage().rehearse(assets().get<engine::ScenePlan>(name).objects);
}

void noteTemplatesUsed(std::span<const engine::Template> plans, std::set<std::string>& used) {
    for (const engine::Template& plan : plans) {
        if (const engine::Data name = plan.source["template"]) used.insert(name.text());
        noteTemplatesUsed(plan.children, used);
    }
}

/// Those that are no part of another template. The rest may need their surroundings, and are rehearsed within them.
std::vector<std::string> wholeTemplates() {
    std::vector<std::string> names = yamlIn(engine::Template::kFolder);
    std::set<std::string> used;
    for (const std::string& name : names)
        engine::log::guarded([&] { noteTemplatesUsed(assets().get<engine::Template>(name).children, used); });
    std::erase_if(names, [&](const std::string& name) { return used.contains(name); });
    return names;
}

void rehearseTemplate(const std::string& name) {
    engine::stage().rehearse({&assets().get<engine::Template>(name), 1});
}

/// A data asset has the type of the field that names it, so its content is checked along with that field's scene.
void parseData(const std::string& name) {
    assets().document("data/" + name + ".yaml");
}

void checkOfferedLanguages() {
    std::vector<std::string> languages;
    for (const TextBoxSetting& style : assets().get<GameData>("game").textBoxObjSettings)
        if (!style.LanKey().empty()) languages.push_back(style.LanKey());
    checkTexts(languages);
    checkStories(languages);
}

} // namespace

void checkAssets() {
    engine::log::guarded(checkOfferedLanguages);
    checkEach(yamlIn("data"), parseData);
    loadAll<engine::Material>();
    loadAll<engine::AnimationController>();
    loadAll<engine::TileSet>();
    checkEach(wholeTemplates(), rehearseTemplate);
    checkEach(engine::ScenePlan::names(), rehearseScene);
}

} // namespace playtest

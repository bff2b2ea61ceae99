/*
 * Builds a scene plan from its document in layers: a copy of the base, then the file's margin and
 * legend, its objects, what its maps place and finally the changes under `with`. Reading an object
 * is guarded one by one, so a faulty one is logged and left out while the rest load.
 */
#include "engine/scene/scene_plan.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/scene/level_map.h"

namespace engine {
namespace {

constexpr std::array kFolders{"scenes", "levels"};

Data documentOf(const std::string& name) {
    // The folders are tried in order, so a name found in both comes from `scenes`.
    for (const char* folder : kFolders)
        if (const std::string path = fmt::format("{}/{}.yaml", folder, name); assets().exists(path))
            return assets().document(path);
    throw MissingAsset(fmt::format("there is no scene '{}'", name));
}

} // namespace

ScenePlan ScenePlan::load(const std::string& name) {
    const Data file = documentOf(name);
    file.allowOnly({"base", "origin", "cell", "margin", "map", "overlay", "legend", "objects", "with"});

    ScenePlan scene = file["base"] ? *read<const ScenePlan*>(file["base"]) : ScenePlan();
    scene.margin = readOr(file["margin"], scene.margin);
    for (const auto& [key, meaning] : file["legend"].entries()) {
        if (key.text().size() != 1) key.fail("a legend's keys are single characters");
        scene.legend[key.text().front()] = meaning;
    }

    // The map may paint and place the file's own objects, but what it creates is made before them.
    const std::size_t inherited = scene.objects.size();
    for (const Data& object : file["objects"].items())
        log::guarded([&] { scene.objects.push_back(Template::parse(object)); });
    std::vector<Template> placed;
    for (const char* key : {"map", "overlay"}) {
        if (!file[key]) continue;
        LevelMap map(file[key], readOr(file["origin"], Vec2(0)), readOr(file["cell"], 1.f));
        // With both a map and an overlay, the overlay's area is the one that stays.
        scene.area = map.area();
        map.carryOut(scene, placed);
    }
    // With 3 objects from the base, 2 placed and 4 of the file's own, the placed ones go in at
    // index 3, giving base, placed, own.
    scene.objects.insert(scene.objects.begin() + static_cast<std::ptrdiff_t>(inherited), placed.begin(), placed.end());

    // Last, so that `with` can reach inherited, placed and own objects alike.
    changePlans(scene.objects, file["with"]);
    return scene;
}

std::vector<std::string> ScenePlan::names() {
    std::vector<std::string> all;
    for (const char* folder : kFolders) std::ranges::copy(assets().list(folder, ".yaml"), std::back_inserter(all));
    return all;
}

} // namespace engine

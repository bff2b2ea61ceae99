/*
 * Keeps a pool of drifting clouds. update() spawns one when the timer runs out, moves those in
 * clouds, and parks the ones that have passed the left end in unusedClouds, from where spawn()
 * takes them before it makes new ones. A Cloud is copied between the lists, so a live one should
 * be in just one of them after each update.
 */
#include "world/scenery/cloud_maker.h"

#include "engine/base/dice.h"
#include "engine/scene/stage.h"

#include <ranges>

namespace {

/// Clouds begin this far to the maker's right and end as far to its left, at a height within the range; world units.
constexpr float kReach = 8;
constexpr engine::Vec2 kHeightRange{-4, 0.5f};
/// A wide view shows both ends of their way, so they fade over this distance there.
constexpr float kFadeDistance = 1.5f;

} // namespace

void CloudMaker::describe(engine::Type<CloudMaker>& type) {
    type.field("cloudPrefab", &CloudMaker::cloudPrefab)
        .field("sprites", &CloudMaker::sprites)
        .field("speedRange", &CloudMaker::speedRange)
        .field("spawnRange", &CloudMaker::spawnRange)
        .field("spawnCloud", &CloudMaker::spawnCloud);
}

void CloudMaker::validate() const {
    if (!cloudPrefab || sprites.empty()) throw std::invalid_argument("a cloud maker needs a cloudPrefab and sprites");
}

void CloudMaker::awake() {
    // A new maker clears the previous one's clouds before it takes its place.
    if (_instance) _instance->cleanAllCloud();
    _instance = this;
}

void CloudMaker::start() {
    spawnTimer = engine::random().range(spawnRange);
}

void CloudMaker::update() {
    // The timer stands still while spawnCloud is off. Spawning comes before the drift loop, so a
    // new cloud gets its faded alpha in the same frame.
    if (spawnCloud && (spawnTimer -= engine::deltaTime()) < 0) {
        spawnTimer = engine::random().range(spawnRange);
        spawn();
    }
    for (Cloud& cloud : clouds | std::views::reverse) {
        // A cloud destroyed elsewhere is skipped here and dropped by the erase below.
        if (!cloud.cloudGameObject) continue;
        drift(cloud);
        if (cloud.ShouldRemove) unusedClouds.push_back(cloud);
    }
    std::erase_if(clouds, [](const Cloud& cloud) { return !cloud.cloudGameObject || cloud.ShouldRemove; });
}

void CloudMaker::cleanAllCloud() {
    for (std::vector<Cloud>* list : {&clouds, &unusedClouds}) {
        for (const Cloud& cloud : *list)
            if (cloud.cloudGameObject) cloud.cloudGameObject->destroy();
        list->clear();
    }
}

void CloudMaker::spawn() {
    Cloud cloud = parkedOrNew();
    cloud.cloudGameObject->setParent(&object());
    cloud.cloudGameObject->setPosition(position() + engine::Vec3(kReach, engine::random().range(kHeightRange), 0));
    cloud.cloudGameObject->setActive(true);
    cloud.speed = engine::random().range(speedRange);
    cloud.spriteRenderer->sprite = sprites[engine::random().index(sprites.size())];
    // A parked cloud was stored with this flag set.
    cloud.ShouldRemove = false;
    clouds.push_back(cloud);
}

CloudMaker::Cloud CloudMaker::parkedOrNew() {
    // Parked clouds may have been destroyed meanwhile, and spawn() uses the result unchecked.
    std::erase_if(unusedClouds, [](const Cloud& cloud) { return !cloud.cloudGameObject; });
    if (unusedClouds.empty()) {
        const engine::Ref<engine::Object> made = engine::stage().instantiate(*cloudPrefab, &object());
        const auto renderer = made->get<engine::SpriteRenderer>();
        // The alpha is read now because drift() overwrites it; a parked cloud keeps the value
        // stored here.
        return {.cloudGameObject = made, .spriteRenderer = renderer, .opacity = renderer->color.a};
    }
    const Cloud parked = unusedClouds.back();
    unusedClouds.pop_back();
    return parked;
}

void CloudMaker::drift(Cloud& cloud) {
    cloud.cloudGameObject->move({-cloud.speed * engine::deltaTime(), 0});
    const float x = cloud.cloudGameObject->local().position.x;
    // Alpha is 0 at x = 8, half at 7.25 and full from 6.5 inwards, and likewise on the left.
    cloud.spriteRenderer->color.a = cloud.opacity * glm::clamp((kReach - std::abs(x)) / kFadeDistance, 0.f, 1.f);
    cloud.ShouldRemove = x < -kReach;
    if (cloud.ShouldRemove) cloud.cloudGameObject->setActive(false);
}

/*
 * Blows the cat and loose objects along a direction, and shows it with blades, sound and
 * particles. The trigger events keep track of who is inside, and the fixed update adds velocity to
 * them on each physics step while the wind is on. The frame update only eases the blades and times
 * the sound. The collider takes its final shape in awake(), since the streaks read its size in
 * start() to fit their particles to it.
 */
#include "world/machines/wind_area.h"

#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "engine/math/angle.h"
#include "engine/physics/collider.h"
#include "world/cat/player_platformer_controller.h"
#include "world/objects/moveable.h"
#include "world/tags.h"

using engine::Vec2;

namespace {

constexpr float kSpinUpTime = 1;   // seconds
constexpr float kSpinDownTime = 2; // seconds

} // namespace

void WindArea::describe(engine::Type<WindArea>& type) {
    type.field("driection", &WindArea::driection)
        .field("speed", &WindArea::speed)
        .field("reach", &WindArea::reach)
        .field("blockMultiply", &WindArea::blockMultiply)
        .field("maxSpeed", &WindArea::maxSpeed)
        .field("defaultActive", &WindArea::defaultActive)
        .field("playSoundThreshold", &WindArea::playSoundThreshold)
        .field("animator", &WindArea::animator);
    type.method("Activate", &WindArea::Activate);
}

void WindArea::validate() const {
    if (!object().parent() || !get<engine::BoxCollider>())
        throw std::runtime_error("a wind area needs a parent and a BoxCollider");
}

void WindArea::awake() {
    if (reach <= 0) return;
    const auto box = get<engine::BoxCollider>();
    object().setAngle(engine::angleOf(driection));
    // The near edge stays put while the box grows along its own x axis. With an offset of 1 and a
    // width of 2 the edge is at 0, so a reach of 6 gives a width of 6 and an offset of 3.
    const float mouth = box->offset().x - box->size().x / 2;
    box->setSize({reach, box->size().y});
    box->setOffset({mouth + reach / 2, 0});
}

void WindArea::start() {
    if (GameManager::_instance) GameManager::_instance->RegisterObj(*this);
    Activate(switchedOn);
    // A fan that already blows at the start counts as having sounded and turns at full speed at
    // once, so loading a level doesn't set off its start-up sound.
    _soundPlayed = activing;
    aniSpeed = activing ? 1 : 0;
    if (animator) animator->speed = aniSpeed;
}

void WindArea::onDestroy() {
    if (GameManager::_instance) GameManager::_instance->UnregisterObj(*this);
}

void WindArea::Activate(bool on) {
    switchedOn = on;
    // With defaultActive set, off blows and on stops; without it, on blows.
    activing = on != defaultActive;
    if (const auto root = object().parent()->get<Moveable>()) root->setCanAttach(!activing);
    if (const auto particles = object().parent()->getInChildren<engine::ParticleSystem>())
        activing ? particles->play() : particles->stop();
}

void WindArea::UpdateM() {
    if (!animator) return;
    aniSpeed = glm::clamp(aniSpeed + engine::deltaTime() / (activing ? kSpinUpTime : -kSpinDownTime), 0.f, 1.f);
    animator->speed = aniSpeed;

    // Only blades at a standstill arm the sound again, so switching the fan off and on while they
    // still turn doesn't repeat it.
    if (!activing && aniSpeed == 0) _soundPlayed = false;
    // The exchange comes last, so the flag is set only in the frame in which the blades reach the
    // threshold.
    if (!activing || aniSpeed < playSoundThreshold || std::exchange(_soundPlayed, true)) return;
    if (SoundManager::_instance) SoundManager::_instance->objectSound("fan");
}

void WindArea::FixedUpdateM() {
    if (!activing) return;
    const Vec2 push = driection * speed * engine::clock().step();
    if (const auto& cat = PlayerPlatformerController::_instance; cat && effectPlayer) cat->addVelocity(push, true);
    for (const auto& blown : effectedObjs) {
        const auto body = blown ? blown->Rb2d() : nullptr;
        // Nothing would ever stop a lantern that hangs in the air.
        if (!body || body->kind() != engine::Body::Kind::Dynamic) continue;
        // The limit is tested before the push, so it can be passed by one step's worth: with a
        // limit of 5, a block at 4.9 that gains 0.4 ends at 5.3 and is then left alone.
        if (glm::dot(body->velocity(), driection) > maxSpeed) continue;
        body->setVelocity(body->velocity() + push * blockMultiply);
        blown->Dirty = true;
    }
}

void WindArea::onTriggerEnter(engine::Collider& other) {
    if (isCat(other)) effectPlayer = true;
    if (other.object().tag != tags::kObject || object().parent() == &other.object()) return;
    const auto blown = other.get<BaseMapObject>();
    // An object that enters with a second collider must not be listed twice, or it would be pushed
    // twice in each step.
    if (std::ranges::count(effectedObjs, blown) == 0) effectedObjs.push_back(blown);
}

void WindArea::onTriggerExit(engine::Collider& other) {
    if (isCat(other)) effectPlayer = false;
    // Also clears out references whose object is gone.
    std::erase_if(effectedObjs, [&](const auto& blown) { return !blown || &blown->object() == &other.object(); });
}

void WindStreaks::describe(engine::Type<WindStreaks>& type) {
    type.field("wind", &WindStreaks::wind).field("density", &WindStreaks::density);
}

void WindStreaks::start() {
    const auto particles = get<engine::ParticleSystem>();
    const auto box = wind->get<engine::BoxCollider>();
    const float angle = wind->object().angle();
    const Vec2 area = box->size() * glm::abs(wind->object().world().scale);
    const float heading = engine::angleOf(wind->driection) - angle;
    const Vec2 flight = engine::direction(heading) * particles->speed.y * particles->life.y;

    // They are born so far upwind that they die at the edge.
    object().setAngle(angle);
    object().setXy(box->bounds().centre() - engine::rotated(flight, angle) / 2.f);
    // The area of birth is shortened by the flight. In an area 10 long with a flight of 4,
    // particles are born from -5 to 1 around its centre and die from -1 to 5. A flight longer than
    // the area leaves a size of 0, not a negative one. The division undoes the object's own scale.
    particles->shape.size = glm::max(area - glm::abs(flight), 0.f) / glm::abs(object().world().scale);
    particles->direction = Vec2(heading);
    particles->rate = density * area.x * area.y;
}

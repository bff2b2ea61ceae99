/*
 * Emits particles on a clock of the system's own and computes where each one is only when it is
 * drawn. Once a frame lateUpdate moves that clock on, and advance emits whatever fell due since
 * the last frame, stamped with its exact birth time, then drops the dead. Nothing about a particle
 * is updated in flight: draw derives its place, size, colour and turn from its age. Origins are
 * kept in world coordinates, or in the object's frame for Local, which draw applies.
 */
#include "engine/graphics/particles.h"

#include <fmt/format.h>

#include <numbers>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Weather is spread over a field of this size, which repeats without end.
constexpr Vec2 kWeatherField{18, 10};

/// The value at a share of the way through evenly spread keys.
template <class T>
T overLife(const std::vector<T>& keys, float share) {
    // One is the neutral factor: without keys, size and colour stay as they are.
    if (keys.empty()) return T(1);
    const std::size_t last = keys.size() - 1;
    const float place = glm::clamp(share, 0.f, 1.f) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    // With three keys, a share of 0.75 gives place 1.5, halfway between keys 1 and 2. At share 1
    // `before` is already the last key, so the index after it must be held back.
    return glm::mix(keys[before], keys[std::min(before + 1, last)], glm::fract(place));
}

} // namespace

void ParticleShape::describe(Type<ParticleShape>& type) {
    type.field("kind", &ParticleShape::kind)
        .field("radius", &ParticleShape::radius)
        .field("radiusMode", &ParticleShape::radiusMode)
        .field("radiusSpeed", &ParticleShape::radiusSpeed)
        .field("size", &ParticleShape::size)
        .field("angle", &ParticleShape::angle);
}

// `showsAt` isn't among these fields; it is set from code.
void ParticleSystem::describe(Type<ParticleSystem>& type) {
    using P = ParticleSystem;
    type.field("sprite", &P::sprites).field("shape", &P::shape).field("space", &P::space);
    type.field("playOnAwake", &P::playOnAwake).field("looping", &P::looping).field("duration", &P::duration);
    type.field("rate", &P::rate).field("burst", &P::burst).field("prewarm", &P::prewarm);
    type.field("realTime", &P::realTime).field("destroyWhenDone", &P::destroyWhenDone);
    type.field("life", &P::life).field("speed", &P::speed).field("direction", &P::direction);
    type.field("radial", &P::radial).field("size", &P::size);
    type.field("angle", &P::angle).field("spin", &P::spin).field("aligned", &P::aligned);
    type.field("gravity", &P::gravity).field("drag", &P::drag).field("sway", &P::sway).field("swayRate", &P::swayRate);
    type.field("colorOverLife", &P::colorOverLife).field("sizeOverLife", &P::sizeOverLife);
    type.method("play", &P::play).method("stop", &P::stop).base<Renderer>();
}

void ParticleSystem::validate() const {
    // A duration of 0 or less would never move `nextBurst` forward, and the burst loop of a
    // looping system would not end.
    if (duration <= 0) throw std::invalid_argument("a particle system's duration must be above 0");
    if (std::min(life.x, life.y) <= 0) throw std::invalid_argument("a particle's life must be above 0");
}

void ParticleSystem::awake() {
    // Its own dice, so that how things look never changes how the game plays.
    const Cell place(xy() * 64.f);
    // The position, in steps of 1/64 unit, tells apart systems that share a path and wake in the
    // same frame.
    dice =
        Random(clock().frame() ^ std::hash<std::string>()(fmt::format("{} {} {}", object().path(), place.x, place.y)));
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
    // Emptying the list also lets a prewarmed system warm up again when it is next enabled.
    clear();
}

void ParticleSystem::play() {
    // A system that doesn't loop may be played again in mid-round, which starts the round over.
    if ((emitting && looping) || duration <= 0) return;
    emitting = hasPlayed = true;
    const bool warm = prewarm && looping && particles.empty();
    // A warm start lies one longest life in the past, and the next advance catches up on it. With
    // a life of 2 to 4 and a rate of 5, it emits about 20 particles at once and drops those whose
    // life is already over.
    began = nextBirth = nextBurst = now - (warm ? std::max(life.x, life.y) : 0);
}

void ParticleSystem::lateUpdate() {
    // While idle, `now` stands still, which does no harm because play counts from it. `hasPlayed`
    // keeps a system that is still waiting for its first play from destroying its object.
    if (emitting || !particles.empty())
        advance(realTime ? clock().realDelta() : clock().delta());
    else if (destroyWhenDone && hasPlayed)
        object().destroy();
}

void ParticleSystem::advance(float seconds) {
    now += seconds;
    if (emitting) {
        // The end itself is excluded, so a single round bursts once, at its start, and not again
        // at `began + duration`.
        const double end = looping ? std::numeric_limits<double>::infinity() : began + duration;
        for (; nextBurst <= now && nextBurst < end; nextBurst += duration)
            for (int i = 0; i < burst; ++i) emit(nextBurst);
        // Without this, raising the rate from 0 later would release all the births missed in the
        // meantime.
        if (rate <= 0) nextBirth = now;
        // Births keep their own times, so a long frame doesn't bunch them together. A round of 1
        // second at a rate of 4 emits at 0, 0.25, 0.5 and 0.75.
        for (; rate > 0 && nextBirth <= now && nextBirth < end; nextBirth += 1.0 / rate) emit(nextBirth);
        emitting = now < end;
    }
    if (now < nextDeath) return;
    // Built anew from the survivors, since the earliest death noted so far may belong to a
    // particle that goes now.
    nextDeath = kNever;
    std::erase_if(particles, [&](const Particle& particle) {
        if (now - particle.born >= particle.life) return true;
        noteDeath(particle);
        return false;
    });
}

void ParticleSystem::noteDeath(const Particle& particle) {
    // The margin makes the scan come slightly early, never late. A particle found with a moment
    // left is kept and noted again.
    nextDeath = std::min(nextDeath, particle.born + particle.life - kDeathMargin);
}

Vec2 ParticleSystem::pointInShape(float playedFor) {
    // Braces fix the order of the two draws, x before y, so one seed gives the same places
    // everywhere.
    const auto inBox = [&](Vec2 box) { return Vec2{dice.range(-0.5f, 0.5f), dice.range(-0.5f, 0.5f)} * box; };
    if (space == Space::Weather) return inBox(kWeatherField);

    // Without a radius, the looping cases below would divide by zero.
    const bool runs = shape.radiusMode == RadiusMode::Loop && shape.radius > 0;
    const float travelled = playedFor * shape.radiusSpeed;
    switch (shape.kind) {
    case ParticleShape::Kind::Point: break;
    case ParticleShape::Kind::Box: return inBox(shape.size);
    case ParticleShape::Kind::Circle:
        // Distance over radius is the angle in radians: at radius 2 and speed 1, 3 seconds give
        // 1.5, about 86 degrees. A looping point stays on the rim.
        return shape.radius *
               (runs ? engine::direction(glm::degrees(travelled / shape.radius)) : dice.insideUnitCircle());
    case ParticleShape::Kind::Edge:
        // With radius 0.5, a distance of 1.3 wraps to 0.3 and lands at x = -0.2. At the far end
        // the point jumps back to the start.
        return {(runs ? glm::mod(travelled, 2 * shape.radius) : dice.range(0.f, 2 * shape.radius)) - shape.radius, 0};
    }
    return Vec2(0);
}

void ParticleSystem::emit(double born) {
    const Transform& place = object().world();
    const Vec2 scale = space == Space::Weather ? Vec2(1) : place.scale;
    // Scaled after the turn, so the stretch follows the object's axes and not the shape's.
    Vec2 origin = rotated(pointInShape(static_cast<float>(born - began)), shape.angle) * scale;
    // A particle born right at the centre has no way outward, so it takes a drawn direction. Only
    // the sign of the scale counts here: it mirrors the heading without changing the speed.
    Vec2 heading =
        radial && origin != Vec2(0) ? normalized(origin) : engine::direction(dice.range(direction)) * glm::sign(scale);
    // World particles take on the object's pose at birth and don't follow it afterwards.
    if (space == Space::World) {
        origin = Vec2(place.position) + rotated(origin, place.angle);
        heading = rotated(heading, place.angle);
    }
    // The initialisers run in member order, so reordering them changes which draw goes to which
    // value.
    noteDeath(particles.emplace_back(
        Particle{.born = born,
                 .life = dice.range(life),
                 .origin = origin,
                 .velocity = heading * dice.range(speed),
                 .size = dice.range(size),
                 .angle = dice.range(angle) + (aligned ? glm::degrees(std::atan2(heading.y, heading.x)) : 0),
                 .spin = dice.range(spin),
                 .swayPhase = dice.range(0.f, kFullTurn),
                 .sprite = sprites.empty() ? nullptr : sprites[dice.index(sprites.size())]}));
}

Vec2 ParticleSystem::positionOf(const Particle& particle, float age) const {
    // How far a unit of speed, and a unit of acceleration, have carried it against the drag.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // At age 1, a drag of 1 gives 0.632 for `coasted` and 0.368 here; without drag they are 1 and
    // 0.5.
    const float pulled = drag > 0 ? (age - coasted) / drag : age * age / 2;
    // Subtracting the sine at birth makes the swing start at 0, so the particle appears exactly at
    // its origin.
    const float swing = std::sin(particle.swayPhase + kFullTurn * swayRate * age) - std::sin(particle.swayPhase);
    return particle.origin + particle.velocity * coasted + Vec2(sway * swing, gravity * pulled);
}

void ParticleSystem::shift(Vec2 by) {
    for (Particle& particle : particles) particle.origin += by;
}

void ParticleSystem::draw(Mesh& mesh, const Rect& visible) const {
    const Brush plain = brush();
    // The object's scale is left out, as emit has already applied it to the origin.
    const Transform frame = space == Space::Local ? Transform{position(), object().angle()} : Transform{};
    for (const Particle& particle : particles) {
        if (!particle.sprite) continue;
        const auto age = static_cast<float>(now - particle.born);
        // Width sets the scale for both axes: a sprite 2 units wide drawn at size 0.5 is scaled by
        // 0.25, and its height follows.
        const float scale = particle.size * overLife(sizeOverLife, age / particle.life) / particle.sprite->size().x;
        // The full diagonal, so that no turn makes a sprite vanish while part of it still shows.
        const float reach = glm::length(particle.sprite->size() * scale);
        const Rect near = Rect::between(visible.min() - reach, visible.max() + reach);
        const auto drawAt = [&](Vec2 point) {
            const Color faded = plain.color * overLife(colorOverLife, age / particle.life);
            const float turned = frame.angle + particle.angle + particle.spin * age;
            drawSprite(mesh, *particle.sprite, {{point, 0}, turned, Vec2(scale)}, {faded, additive, plain.material});
        };

        const Vec2 point = frame.apply(positionOf(particle, age));
        if (space == Space::Weather) {
            // Finds the leftmost, lowest copy in reach. With the near edge at -10, a point at x =
            // 12 gives mod(22, 18) = 4, so copies start at -6 and the next is at 12. A view wider
            // than the field shows several.
            const Vec2 first = near.min() + glm::mod(point - near.min(), kWeatherField);
            for (float y = first.y; y < near.max().y; y += kWeatherField.y)
                for (float x = first.x; x < near.max().x; x += kWeatherField.x)
                    if (!showsAt || showsAt({x, y})) drawAt({x, y});
        } else if (near.contains(point)) {
            drawAt(point);
        }
    }
}

} // namespace engine

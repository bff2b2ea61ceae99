#pragma once

#include "engine/graphics/renderer.h"
#include "engine/math/random.h"

namespace engine {

/// How places along an edge, or round a circle, are chosen: by chance, or by a point that runs along it.
enum class RadiusMode { Random, Loop };

constexpr auto enumNames(RadiusMode) {
    return std::array{"random", "loop"};
}

/// Where particles are born, around their system's object.
struct ParticleShape {
    enum class Kind { Point, Circle, Box, Edge };
    friend constexpr auto enumNames(Kind) { return std::array{"point", "circle", "box", "edge"}; }
    static void describe(Type<ParticleShape>& type);

    Kind kind = Kind::Point;
    /// Of a circle; an edge reaches this far to either side along x.
    float radius = 0.5f;
    RadiusMode radiusMode = RadiusMode::Random;
    /// Units per second at which a looping point runs.
    float radiusSpeed = 1;
    /// Of a box.
    Vec2 size{1};
    /// Degrees by which the shape is turned.
    float angle = 0;
};

/// Sends out sprites that drift and fade. A `Vec2` among its fields is a range, from which each particle draws its own
/// value. The object's scale stretches the shape, and nothing else.
class ParticleSystem : public Renderer {
public:
    /// What the particles stay with: the world, the object, or the view, around whose edges they wrap like weather.
    enum class Space { World, Local, Weather };
    friend constexpr auto enumNames(Space) { return std::array{"world", "local", "weather"}; }
    static void describe(Type<ParticleSystem>& type);

    /// Each particle shows one of them.
    std::vector<const Sprite*> sprites;
    ParticleShape shape;
    Space space = Space::World;

    /// It plays whenever it is switched on.
    bool playOnAwake = true;
    bool looping = true;
    /// Seconds of one round.
    float duration = 1;
    /// Particles per second, and at the start of each round.
    float rate = 0;
    int burst = 0;
    /// A looping system begins as if it had been playing for a while.
    bool prewarm = false;
    /// It goes on while time stands still.
    bool realTime = false;
    /// Destroys its object once it has played and the last particle is gone.
    bool destroyWhenDone = false;

    /// Seconds.
    Vec2 life{1};
    Vec2 speed{0};
    /// Degrees from the object's x axis.
    Vec2 direction{0, 360};
    /// They fly straight out from the shape's centre instead, or into it with a negative speed.
    bool radial = false;
    /// The sprite's width, in world units.
    Vec2 size{0.2f};
    /// Degrees at birth, and degrees per second.
    Vec2 angle{0};
    Vec2 spin{0};
    /// The angle counts from the direction they set out in.
    bool aligned = false;

    /// Units per second squared, along y: below 0 they fall.
    float gravity = 0;
    /// How fast they lose their speed, per second.
    float drag = 0;
    /// How far they swing from side to side, and how often in a second.
    float sway = 0;
    float swayRate = 0.5f;
    /// Spread evenly from birth to death, and multiplied with `color` and `size`.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    /// Of weather: whether a particle may show at that point of the world, as where a roof keeps it off. Everywhere
    /// when unset.
    std::function<bool(Vec2)> showsAt;

    /// Begins a round, unless it is looping already.
    void play();
    /// Makes no more particles; those in flight live on.
    void stop() { emitting = false; }
    /// It is making particles.
    bool isPlaying() const { return emitting; }
    void clear() {
        particles.clear();
        nextDeath = kNever;
    }
    /// Moves the particles in flight, as when the view jumps along a world that comes round to itself.
    void shift(Vec2 by);
    std::size_t particleCount() const { return particles.size(); }

    void validate() const override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    bool showsIn(const Rect&) const override { return !particles.empty(); }
    void draw(Mesh& mesh, const Rect& visible) const override;

private:
    /// Only its birth is kept. Where it is now follows from its age, so a particle costs nothing until it is drawn.
    struct Particle {
        double born;
        float life;
        Vec2 origin;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float swayPhase;
        const Sprite* sprite;
    };

    static constexpr double kNever = std::numeric_limits<double>::infinity();
    /// Far more than rounding can take from a particle's age, and far less than a frame.
    static constexpr double kDeathMargin = 1e-6;

    void advance(float seconds);
    void emit(double born);
    void noteDeath(const Particle& particle);
    Vec2 pointInShape(float playedFor);
    Vec2 positionOf(const Particle& particle, float age) const;

    std::vector<Particle> particles;
    Random dice;
    double now = 0;
    double began = 0;
    double nextBirth = 0;
    double nextBurst = 0;
    /// No particle dies before then, so the list isn't read until it comes: it may hold hundreds.
    double nextDeath = kNever;
    bool emitting = false;
    bool hasPlayed = false;
};

} // namespace engine

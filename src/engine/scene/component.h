#pragma once

#include "engine/base/clock.h"
#include "engine/data/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <bitset>

namespace engine {

class Collider;
class Gizmos;
struct Collision;
struct ComponentType;

/// The callbacks that the stage makes of every component in each frame.
enum class FrameCall { FixedUpdate, Update, Animate, LateUpdate };
constexpr std::size_t kFrameCalls = 4;

constexpr std::size_t frameCallIndex(FrameCall call) {
    return static_cast<std::size_t>(call);
}

/// A behaviour or a property of an object. What a callback throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *owner; }
    Vec3 position() const { return owner->position(); }
    Vec2 xy() const { return owner->xy(); }

    template <class T>
    Ref<T> get() const {
        return owner->get<T>();
    }

    bool enabled() const { return switchedOn; }
    void setEnabled(bool on);
    /// Enabled, on an active object.
    bool activeAndEnabled() const { return live; }

    /// Runs the routine up to its first wait, and the rest in later frames. It ends when the object is switched off.
    RoutineRef run(Routine routine);
    void stopRoutines();

    /// Throws the reason why the loaded fields can't work. Called before any `awake`, when all fields are set.
    virtual void validate() const {}
    /// Once, when the object first becomes active. All objects of its scene or template exist by then.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first frame callback.
    virtual void start() {}
    /// Those that a component's class doesn't override are never made.
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void animate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    /// Only after an `awake`.
    virtual void onDestroy() {}
    /// The object's place in the world has changed. For keeping caches; it must not move anything.
    virtual void onMoved() {}

    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    /// The game goes to the background, or comes back.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    /// For `playtest --map`.
    virtual void drawGizmos(Gizmos&) const {}

    const ComponentType& type() const { return *kind; }
    /// The address that the fields and methods of `type()` take.
    void* self() { return dynamic_cast<void*>(this); }

    /// Runs `work`, logging what it throws under this component's name.
    template <class Work>
    void guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& failure) {
            report(failure);
        }
    }

private:
    friend class Object;
    friend class Stage;

    /// Sends whichever of `awake`, `onEnable` and `onDisable` are due.
    void refresh();
    void advanceRoutines();
    void report(const std::exception& failure) const;

    Object* owner = nullptr;
    const ComponentType* kind = nullptr;
    std::vector<Routine> routines;
    bool switchedOn = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    /// Counts the components made before it.
    std::uint64_t serial = 0;
    bool listedAsRunning = false;
};

/// What a component's class makes something of, so that the stage and the physics pass by the many that want none.
struct Hearing {
    std::bitset<kFrameCalls> frameCalls;
    bool moves = false;
    /// Any of the collision and trigger callbacks.
    bool contacts = false;
};

template <class T>
Hearing hearingOf() {
    const auto overridden = [](auto method, auto base) { return !std::is_same_v<decltype(method), decltype(base)>; };
    Hearing hearing;
    hearing.frameCalls[frameCallIndex(FrameCall::FixedUpdate)] = overridden(&T::fixedUpdate, &Component::fixedUpdate);
    hearing.frameCalls[frameCallIndex(FrameCall::Update)] = overridden(&T::update, &Component::update);
    hearing.frameCalls[frameCallIndex(FrameCall::Animate)] = overridden(&T::animate, &Component::animate);
    hearing.frameCalls[frameCallIndex(FrameCall::LateUpdate)] = overridden(&T::lateUpdate, &Component::lateUpdate);
    hearing.moves = overridden(&T::onMoved, &Component::onMoved);
    hearing.contacts = overridden(&T::onCollisionEnter, &Component::onCollisionEnter) ||
                       overridden(&T::onCollisionStay, &Component::onCollisionStay) ||
                       overridden(&T::onCollisionExit, &Component::onCollisionExit) ||
                       overridden(&T::onTriggerEnter, &Component::onTriggerEnter) ||
                       overridden(&T::onTriggerStay, &Component::onTriggerStay) ||
                       overridden(&T::onTriggerExit, &Component::onTriggerExit);
    return hearing;
}

/// The object that a name in data means: `self`, `parent`, or the nearest one so named, looking first below `owner`,
/// then below each of its ancestors, then through the whole scene.
Object& resolveObject(const Data& name, Object* owner);

/// A field that refers to an object, or to a component on it, is written as that object's name.
template <class T>
struct Reader<Ref<T>> {
    static void read(const Data& data, Ref<T>& value, Object* owner) {
        value = nullptr;
        if (!data) return;
        Object& object = resolveObject(data, owner);
        if constexpr (std::same_as<T, Object>)
            value = &object;
        else if (!(value = object.get<T>()))
            data.fail("'" + data.text() + "' lacks the component that is wanted here");
    }
};

} // namespace engine

/*
 * Keeps the tree of objects with two transforms each: `own`, relative to the parent, and `placed`,
 * in the world. Setters change one, derive the other and pass the result down the branch through
 * `place`. Activity works alike: `inPlay` is worked out from the switches down the branch, and the
 * components are refreshed where it changes. Adding components and destroying objects go through
 * the stage.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// Divides, except by zero: nothing can be recovered from a flattened space.
Vec2 unscaled(Vec2 v, Vec2 scale) {
    return {scale.x == 0 ? v.x : v.x / scale.x, scale.y == 0 ? v.y : v.y / scale.y};
}

/// A mirrored parent turns its children the other way.
float handedness(Vec2 scale) {
    return scale.x * scale.y < 0 ? -1.f : 1.f;
}

} // namespace

Vec2 Transform::unapply(Vec2 point) const {
    // Undoes `apply` in reverse order: position, then angle, then scale.
    return unscaled(rotated(point - Vec2(position), -angle), scale);
}

// Under a parent at 90 degrees with scale (-1, 1), a local angle of 30 becomes 90 - 30 = 60;
// `unapply` gives (60 - 90) * -1 = 30 again.
Transform Transform::apply(const Transform& local) const {
    return {{apply(Vec2(local.position)), position.z + local.position.z},
            angle + local.angle * handedness(scale),
            scale * local.scale};
}

Transform Transform::unapply(const Transform& placed) const {
    return {{unapply(Vec2(placed.position)), placed.position.z - position.z},
            (placed.angle - angle) * handedness(scale),
            unscaled(placed.scale, scale)};
}

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

void Object::setLocal(const Transform& transform) {
    own = transform;
    place(parentObject ? parentObject->placed.apply(own) : own);
}

void Object::setPosition(Vec3 position) {
    const Transform moved{position, placed.angle, placed.scale};
    // Only the position is written back, so the local angle and scale gather no rounding errors
    // from repeated moves.
    own.position = parentObject ? parentObject->placed.unapply(moved).position : position;
    place(moved);
}

void Object::setAngle(float degrees) {
    const Transform turned{placed.position, degrees, placed.scale};
    own.angle = parentObject ? parentObject->placed.unapply(turned).angle : degrees;
    place(turned);
}

void Object::place(const Transform& transform) {
    // Children are placed from this transform and their own, so an unchanged one ends the walk
    // here.
    if (transform.position == placed.position && transform.angle == placed.angle && transform.scale == placed.scale)
        return;
    placed = transform;
    if (movesHeard > 0)
        for (const auto& component : parts)
            if (component->type().hears.moves) component->onMoved();
    // Children follow after this object's `onMoved`, which therefore still sees them at their old
    // places.
    for (Object* below : childObjects) below->place(placed.apply(below->own));
}

void Object::setParent(const Ref<Object>& parent) {
    if (parent == parentObject) return;
    // `isWithin` counts the object itself, so it can't become its own parent either. The check
    // precedes all changes, so a throw leaves the tree as it was.
    if (parent && parent->isWithin(*this)) throw std::logic_error(path() + " can't be its own ancestor");
    ++reparented;
    link(parent.get());
    // `placed` stays as it is, so `place` would find no change and tell nobody; `onMoved` is sent
    // directly below instead.
    own = parent ? parent->placed.unapply(placed) : placed;
    // Its place in the tree has changed, and with it the body that its colliders belong to.
    for (const Ref<Component>& component : getAll<Component>()) component->onMoved();
    refreshActive();
}

void Object::link(Object* parent) {
    if (parentObject) std::erase(parentObject->childObjects, this);
    parentObject = parent;
    if (parent) parent->childObjects.push_back(this);
}

Ref<Object> Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<Object*> queue = childObjects;
    // Breadth first, so nearer descendants win. Where the rest of a path isn't found below one
    // match, the search goes on to later ones.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* const candidate = queue[i];
        if (candidate->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return candidate;
            if (Ref<Object> found = candidate->find(path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), candidate->childObjects.begin(), candidate->childObjects.end());
    }
    return nullptr;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parentObject && parentObject->isWithin(ancestor));
}

std::string Object::path() const {
    return parentObject ? parentObject->path() + "/" + name : name;
}

void Object::setActive(bool on) {
    switchedOn = on;
    refreshActive();
}

void Object::refreshActive() {
    // The whole branch changes before anyone is told, so that callbacks see it as it now is.
    std::vector<Component*> affected;
    markActive(affected);
    for (Component* component : affected) component->refresh();
}

void Object::markActive(std::vector<Component*>& affected) {
    const bool now = switchedOn && (!parentObject || parentObject->inPlay);
    // Below an object whose state stays the same nothing needs to change: a child that is itself
    // switched off ends the walk when its parent comes on.
    if (now == inPlay) return;
    inPlay = now;
    for (const auto& component : parts) affected.push_back(component.get());
    for (Object* below : childObjects) below->markActive(affected);
}

Component& Object::add(const std::type_info& type) {
    Component& component = stage().attach(*this, registry().of(type));
    component.refresh();
    return component;
}

void Object::send(std::string_view message, const Value& argument) {
    if (!trySend(message, argument)) log::error("{} has no receiver for '{}'", path(), message);
}

bool Object::trySend(std::string_view message, const Value& argument) {
    const bool withArgument = !std::holds_alternative<std::monostate>(argument);
    bool received = false;
    // By index, because a called method may add a component and grow `parts`.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Component& component = *parts[i];
        const Method* method = component.type().info->findMethod(message, withArgument);
        // A message with an argument falls back on a method listed without one.
        if (!method) method = component.type().info->findMethod(message, false);
        if (!method) continue;
        received = true;
        component.guarded([&] { method->call(component.self(), argument); });
    }
    return received;
}

void Object::destroy() {
    // The exchange lets only the first call reach the stage.
    if (!std::exchange(destroying, true)) stage().destroySoon(*this);
}

void Object::destroy(float delay) {
    stage().destroyLater(*this, delay);
}

void Object::keepAcrossScenes() {
    setParent(nullptr);
    kept = true;
}

} // namespace engine

/*
 * Turns a key into a parser, a getter and a setter for one property. The constructor settles which
 * property is meant without needing an object; bind() then finds the object and component below a
 * given root, so one channel can serve many animators. Errors in both steps are reported through
 * the key.
 */
#include "engine/animation/channel.h"

#include "engine/scene/registry.h"

namespace engine {

// The last slash ends the path and the first dot after it ends the component's name. Without a
// slash the path stays empty, which bind() takes as the root itself.
Channel::Channel(const Data& key) : source(key) {
    std::string_view property = key.text();
    if (const std::size_t slash = property.rfind('/'); slash != property.npos) {
        path = property.substr(0, slash);
        property.remove_prefix(slash + 1);
    }
    if (const std::size_t dot = property.find('.'); dot != property.npos)
        driveComponent(property.substr(0, dot), property.substr(dot + 1));
    else
        driveObject(property);
}

// The same T is used to parse, get and set, so a rest value and a key of one channel hold the same
// alternative of Value.
template <class T, class Get, class Set>
void Channel::drive(Get get, Set set) {
    parseValue = readValue<T>;
    getter = [get](Object& object, Component*) { return toValue<T>(get(object)); };
    setter = [set](Object& object, Component*, const Value& value) { set(object, fromValue<T>(value)); };
}

void Channel::driveObject(std::string_view property) {
    if (property == "at") {
        drive<Vec2>([](Object& o) { return Vec2(o.local().position); },
                    [](Object& o, Vec2 at) {
                        o.setLocalPosition({at, o.local().position.z});
                    });
    } else if (property == "x" || property == "y" || property == "z") {
        // `y` gives axis 1. The setter reads the whole position back and changes one axis, so
        // separate tracks for x and y don't overwrite each other.
        const int axis = property.front() - 'x';
        drive<float>([axis](Object& o) { return o.local().position[axis]; },
                     [axis](Object& o, float value) {
                         Vec3 position = o.local().position;
                         position[axis] = value;
                         o.setLocalPosition(position);
                     });
    } else if (property == "angle") {
        drive<float>([](Object& o) { return o.local().angle; }, std::mem_fn(&Object::setLocalAngle));
    } else if (property == "scale") {
        drive<Vec2>([](Object& o) { return o.local().scale; }, std::mem_fn(&Object::setLocalScale));
    } else if (property == "active") {
        drive<bool>(std::mem_fn(&Object::activeSelf), std::mem_fn(&Object::setActive));
    } else {
        source.fail(fmt::format("an object has no property '{}'", property));
    }
}

void Channel::driveComponent(std::string_view component, std::string_view name) {
    type = registry().find(component);
    if (!type) source.fail(fmt::format("unknown component '{}'", component));
    if (name == "enabled") {
        parseValue = readValue<bool>;
        getter = [](Object&, Component* target) { return Value(target->enabled()); };
        setter = [](Object&, Component* target, const Value& on) { target->setEnabled(std::get<bool>(on)); };
        return;
    }
    // The getter and setter keep this pointer, so the type's description must outlive the channel.
    const Field* field = type->info->findField(name);
    if (!field || !field->handling.set) source.fail(fmt::format("{} has no field '{}' to animate", component, name));
    parseValue = field->handling.parse;
    getter = [field](Object&, Component* target) { return field->handling.get(field->locate(target->self())); };
    setter = [field](Object&, Component* target, const Value& value) {
        void* const member = field->locate(target->self());
        // A track sets its value every frame, even while it holds still; leaving here keeps
        // `changed` from being called for nothing.
        if (field->handling.get(member) == value) return;
        field->handling.set(member, value);
        if (field->changed) field->changed(target->self());
    };
}

Channel::Target Channel::bind(Object& root) const {
    const Ref<Object> object = path.empty() ? Ref<Object>(&root) : root.find(path);
    if (!object) source.fail(fmt::format("'{}' has no child '{}'", root.name, path));
    if (!type) return {object, nullptr};
    // The first component of exactly this type is taken; one of a derived type doesn't match.
    for (const auto& component : object->components())
        if (&component->type() == type) return {object, component.get()};
    source.fail(fmt::format("'{}' has no {}", object->name, type->name));
}

} // namespace engine

#pragma once

#include "engine/scene/component.h"

namespace engine {

/// One thing that an animation drives, written as a path below the animator and a property: `bell/angle`,
/// `glow/SpriteRenderer.color`. An object's own properties are `at`, `x`, `y`, `z`, `angle`, `scale` and `active`.
class Channel {
public:
    /// The channel's place below one animator.
    struct Target {
        Ref<Object> object;
        Ref<Component> component;
    };

    explicit Channel(const Data& key);

    const std::string& name() const { return source.text(); }
    Value parse(const Data& data) const { return parseValue(data); }
    Target bind(Object& root) const;
    Value get(const Target& target) const { return getter(*target.object, target.component.get()); }
    void set(const Target& target, const Value& value) const {
        if (target.object) setter(*target.object, target.component.get(), value);
    }

private:
    template <class T, class Get, class Set>
    void drive(Get get, Set set);
    void driveObject(std::string_view property);
    void driveComponent(std::string_view component, std::string_view field);

    Data source;
    std::string path;
    const ComponentType* type = nullptr;
    Value (*parseValue)(const Data&) = nullptr;
    std::function<Value(Object&, Component*)> getter;
    std::function<void(Object&, Component*, const Value&)> setter;
};

} // namespace engine

/*
 * Keeps component types in a map keyed by name, so finding one by type id means walking the
 * entries.
 */
#include "engine/scene/registry.h"

namespace engine {

void Registry::add(ComponentType type) {
    // A copy, since `type` has been moved from by the time the message needs its name.
    const std::string name = type.name;
    if (!types.emplace(name, std::move(type)).second) throw std::logic_error("two components are named " + name);
}

const ComponentType* Registry::find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

const ComponentType& Registry::of(std::type_index id) const {
    for (const auto& [name, type] : types)
        if (type.id == id) return type;
    throw std::logic_error(std::string("a component is not listed: ") + id.name());
}

} // namespace engine

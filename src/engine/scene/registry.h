#pragma once

#include "engine/base/service.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"

#include <typeindex>

namespace engine {

/// A class of component as data knows it.
struct ComponentType {
    std::string name;
    std::type_index id;
    const TypeInfo* info;
    std::unique_ptr<Component> (*create)();
    Hearing hears;
};

/// All the components that scenes may use, by name.
class Registry : public Service<Registry> {
public:
    template <class T>
    Registry& add(const std::string& name) {
        add({name, typeid(T), &typeOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
             hearingOf<T>()});
        return *this;
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType& of(std::type_index id) const;

private:
    void add(ComponentType type);

    std::map<std::string, ComponentType, std::less<>> types;
};

inline Registry& registry() {
    return Registry::current();
}

} // namespace engine

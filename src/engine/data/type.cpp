/*
 * Looks up, reads and inherits the fields and methods that classes list about themselves. Reading
 * and prefetching walk the data alike: a lone value goes to the first field, and otherwise each
 * key is matched to a field by name. Inherited entries forward to the base's own, after turning
 * `self` into the base's address.
 */
#include "engine/data/type.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

// The first of equal names wins, so a class that lists a field before calling `base` hides the
// base's field of that name.
const Field* TypeInfo::findField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

// Two methods may share a name if just one of them takes an argument.
const Method* TypeInfo::findMethod(std::string_view name, bool withArgument) const {
    for (const Method& method : methods)
        if (method.name == name && (method.parseArgument != nullptr) == withArgument) return &method;
    return nullptr;
}

void TypeInfo::read(const Data& data, void* self, Object* owner) const {
    if (data.isText() && !fields.empty()) return fields.front().read(data, self, owner);
    for (const auto& [key, value] : data.entries()) {
        const Field* field = findField(key.text());
        if (!field) key.fail(fmt::format("unknown field '{}'", key.text()));
        field->read(value, self, owner);
    }
}

void prefetchFields(const TypeInfo& type, const Data& data) {
    const auto prefetch = [](const Field& field, const Data& value) {
        if (field.handling.prefetch) field.handling.prefetch(value);
    };
    if (data.isText() && !type.fields.empty()) return prefetch(type.fields.front(), data);
    // An unknown key is passed over here and left for `read` to report.
    for (const auto& [key, value] : data.entries())
        if (const Field* field = type.findField(key.text())) prefetch(*field, value);
}

void TypeInfo::inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields) {
        // The lambdas refer into the base's lists, which must therefore outlive this type and not
        // change again, as holds for the finished statics of `typeOf`.
        fields.push_back(
            {field.name, field.handling, [&field, toBase](void* self) { return field.locate(toBase(self)); }});
        // Wrapped just when set, since a wrapper around an empty function would look set and throw
        // when called.
        if (field.changed) fields.back().changed = [&field, toBase](void* self) { field.changed(toBase(self)); };
    }
    for (const Method& method : base.methods) {
        methods.push_back({method.name, method.parseArgument,
                           [&method, toBase](void* self, const Value& value) { method.call(toBase(self), value); }});
    }
}

} // namespace engine

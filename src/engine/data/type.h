#pragma once

#include "engine/data/value.h"

#include <functional>
#include <optional>

namespace engine {

/// A class that lists its data in `static void describe(engine::Type<T>&)`.
template <class T>
concept Described = requires {
    &T::describe;
};

struct TypeInfo;
template <class T>
const TypeInfo& typeOf();
/// Makes ahead what the data names for each field of a described record.
void prefetchFields(const TypeInfo& type, const Data& data);

/// The asset that a member names, as a `const T*` or a list of them; void if it names none.
template <class M>
struct NamedAsset {
    using type = void;
};
template <class T>
struct NamedAsset<const T*> {
    using type = T;
};
template <class M>
struct NamedAsset<std::vector<M>> : NamedAsset<M> {};
template <class M>
struct NamedAsset<std::optional<M>> : NamedAsset<M> {};

/// Most assets are made from files alone, on whichever thread first asks. Those that aren't say so.
template <class T>
concept MadeInBackground = !std::is_void_v<T> && !requires {
    T::kMadeOnMainThread;
};

/// How to handle a member of some type, given its address. The last three are null where it doesn't fit a `Value`.
struct MemberHandling {
    void (*read)(const Data& data, void* member, Object* owner) = nullptr;
    /// Makes the assets that data for the member names, ahead of its reading, so that a plan read in the background
    /// leaves them made. Null where the member names none. A fault throws, and is the reading's to report.
    void (*prefetch)(const Data& data) = nullptr;
    Value (*parse)(const Data& data) = nullptr;
    Value (*get)(const void* member) = nullptr;
    void (*set)(void* member, const Value& value) = nullptr;

    template <class M>
    static MemberHandling of() {
        MemberHandling handling;
        handling.read = [](const Data& data, void* member, Object* owner) {
            engine::read(data, *static_cast<M*>(member), owner);
        };
        if constexpr (MadeInBackground<typename NamedAsset<M>::type>) {
            // Reading an asset's name needs no object, only the asset.
            handling.prefetch = [](const Data& data) {
                M scratch{};
                engine::read(data, scratch, nullptr);
            };
        } else if constexpr (Described<M>) {
            handling.prefetch = [](const Data& data) { prefetchFields(typeOf<M>(), data); };
        }
        if constexpr (FitsValue<M>) {
            handling.parse = readValue<M>;
            handling.get = [](const void* member) { return toValue(*static_cast<const M*>(member)); };
            handling.set = [](void* member, const Value& value) { *static_cast<M*>(member) = fromValue<M>(value); };
        }
        return handling;
    }
};

/// A member that data may set. `self` is always the address of the whole described object.
struct Field {
    std::string name;
    MemberHandling handling;
    std::function<void*(void* self)> locate;
    /// Called after an animation has written the member; may be empty.
    std::function<void(void* self)> changed;

    void read(const Data& data, void* self, Object* owner) const { handling.read(data, locate(self), owner); }
};

/// An operation that messages, buttons and animation events may call.
struct Method {
    std::string name;
    /// Null when it takes no argument.
    Value (*parseArgument)(const Data& data) = nullptr;
    std::function<void(void* self, const Value& argument)> call;
};

/// The fields and methods that a class has listed.
struct TypeInfo {
    std::vector<Field> fields;
    std::vector<Method> methods;

    const Field* findField(std::string_view name) const;
    const Method* findMethod(std::string_view name, bool withArgument) const;
    /// Sets every field that the data names.
    void read(const Data& data, void* self, Object* owner) const;
    /// Takes over another type's lists. `toBase` turns our `self` into its.
    void inherit(const TypeInfo& base, void* (*toBase)(void*));
};

template <class T>
const TypeInfo& typeOf();

/// What `static void describe(engine::Type<T>&)` fills in: the one list of a class's data and operations.
template <class T>
class Type : public TypeInfo {
public:
    template <class M, class Owner>
    Type& field(const char* name, M Owner::*member) {
        fields.push_back(
            {name, MemberHandling::of<M>(), [member](void* self) -> void* { return &(as(self).*member); }});
        return *this;
    }

    /// A field whose owner must hear when an animation changes it.
    template <class M, class Owner, class Listener>
    Type& field(const char* name, M Owner::*member, void (Listener::*changed)()) {
        field(name, member).fields.back().changed = [changed](void* self) { (as(self).*changed)(); };
        return *this;
    }

    template <class Result, class Owner>
    Type& method(const char* name, Result (Owner::*operation)()) {
        methods.push_back({name, nullptr, [operation](void* self, const Value&) { (as(self).*operation)(); }});
        return *this;
    }

    template <class Result, class Owner, class Argument>
    Type& method(const char* name, Result (Owner::*operation)(Argument)) {
        using A = std::remove_cvref_t<Argument>;
        methods.push_back({name, readValue<A>, [operation](void* self, const Value& value) {
                               (as(self).*operation)(fromValue<A>(value));
                           }});
        return *this;
    }

    /// Includes all that a base class lists. A class with no `describe` of its own gets that anyway.
    template <class Base>
    Type& base() {
        inherit(typeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(&as(self)); });
        return *this;
    }

private:
    static T& as(void* self) { return *static_cast<T*>(self); }
};

template <class T>
const TypeInfo& typeOf() {
    static const Type<T> type = [] {
        Type<T> made;
        if constexpr (requires { T::describe(made); })
            T::describe(made);
        else if constexpr (Described<T>)
            [&]<class Base>(void (*)(Type<Base>&)) { made.template base<Base>(); }(&T::describe);
        return made;
    }();
    return type;
}

/// A described record is written as keys with values. A record that also has a short form as a single value lists
/// that value's field first.
template <Described T>
struct Reader<T> {
    static void read(const Data& data, T& value, Object* owner) { typeOf<T>().read(data, &value, owner); }
};

} // namespace engine

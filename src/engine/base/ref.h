#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

/// Something that a `Ref` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;

private:
    template <class>
    friend class Ref;
    std::shared_ptr<void> life = std::make_shared<char>();
};

/// A pointer that is false once its target is gone. Following it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// For an interface that isn't `Tracked` itself: `whole` is the object that implements it.
    Ref(T* part, const Tracked& whole) : target(part), life(whole.life) {}

    template <std::derived_from<T> U>
    Ref(U* pointer) : target(pointer) {
        if (pointer) life = static_cast<const Tracked*>(pointer)->life;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
        : target(other.get()), life(other.life) {}

    /// The target or null, for use within one call.
    T* get() const { return life.expired() ? nullptr : target; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (!*this) throw std::logic_error("followed a reference to something that is not there");
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The same target as another type; empty when it isn't one.
    template <class U>
    Ref<U> as() const {
        Ref<U> result;
        result.target = dynamic_cast<U*>(get());
        result.life = life;
        return result;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* pointer) const { return get() == pointer; }

private:
    template <class>
    friend class Ref;
    T* target = nullptr;
    std::weak_ptr<void> life;
};

} // namespace engine

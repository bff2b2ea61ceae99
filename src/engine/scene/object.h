#pragma once

#include "engine/base/ref.h"
#include "engine/data/value.h"

#include <typeinfo>

namespace engine {

class Component;

/// A position, an angle in degrees and a scale. Smaller z is nearer to the viewer.
struct Transform {
    Vec3 position{0};
    float angle = 0;
    Vec2 scale{1};

    /// From this transform's own space to the space it stands in.
    Vec2 apply(Vec2 point) const { return Vec2(position) + rotated(point * scale, angle); }
    Vec2 unapply(Vec2 point) const;
    /// Where a child with that local transform stands, and the reverse.
    Transform apply(const Transform& local) const;
    Transform unapply(const Transform& placed) const;
};

/// A thing in a scene: a node of the tree that holds components. The `Stage` makes and owns all of them.
class Object final : public Tracked {
public:
    explicit Object(std::string objectName);
    ~Object();

    std::string name;
    std::string tag;
    /// The physics layer, 0 to 31.
    int layer = 0;
    /// When an ancestor is destroyed, this object moves to the scene's root instead of going with it.
    bool outlivesParent = false;

    const Transform& local() const { return own; }
    const Transform& world() const { return placed; }
    Vec3 position() const { return placed.position; }
    Vec2 xy() const { return placed.position; }
    float angle() const { return placed.angle; }
    Vec2 up() const { return rotated({0, 1}, angle()); }
    Vec2 right() const { return rotated({1, 0}, angle()); }

    void setLocal(const Transform& transform);
    void setLocalPosition(Vec3 position) { setLocal({position, own.angle, own.scale}); }
    void setLocalAngle(float degrees) { setLocal({own.position, degrees, own.scale}); }
    void setLocalScale(Vec2 scale) { setLocal({own.position, own.angle, scale}); }
    void setPosition(Vec3 position);
    /// Keeps the depth.
    void setXy(Vec2 point) { setPosition({point, placed.position.z}); }
    void move(Vec2 offset) { setXy(xy() + offset); }
    void setAngle(float degrees);

    Ref<Object> parent() const { return parentObject; }
    /// Keeps the object where it is in the world. An empty parent is the scene's root.
    void setParent(const Ref<Object>& parent);
    std::size_t childCount() const { return childObjects.size(); }
    /// Empty when there is no such child.
    Ref<Object> child(std::size_t index) const { return index < childCount() ? childObjects[index] : nullptr; }
    std::vector<Ref<Object>> children() const { return {childObjects.begin(), childObjects.end()}; }
    /// The nearest descendant of that name, active or not. "a/b" finds a, then b below it.
    Ref<Object> find(std::string_view path) const;
    bool isWithin(const Object& ancestor) const;
    /// Counts the times that an object changed parents in any scene, so that what depends on the tree knows when to
    /// look again.
    static std::uint64_t treeChanges() { return reparented; }
    /// The names from the root down, for messages.
    std::string path() const;

    bool activeSelf() const { return switchedOn; }
    /// It and all its ancestors are switched on.
    bool active() const { return inPlay; }
    void setActive(bool on);

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : parts)
            if (Ref<T> found = refTo<T>(*component)) return found;
        return nullptr;
    }

    /// Every `T` on this object and below it, parents first, inactive ones included.
    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> all;
        collect(all);
        return all;
    }

    template <class T>
    Ref<T> getInChildren() const {
        const auto all = getAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> found = get<T>();
        return found || !parentObject ? found : parentObject->getInParents<T>();
    }

    /// Adds a component with its defaults; it wakes at once if the object is active.
    template <class T>
    Ref<T> add() {
        return refTo<T>(add(typeid(T)));
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }
    /// Whether any of them is told of collisions and triggers.
    bool hearsContacts() const { return contactsHeard > 0; }

    /// Calls the method of that name on every component that lists one. It is an error when none does.
    void send(std::string_view message, const Value& argument = {});
    /// The same where no receiver is needed. Gives whether there was one.
    bool trySend(std::string_view message, const Value& argument = {});

    /// Takes the object and its children away at the end of the frame; it gets no more frame callbacks.
    void destroy();
    /// After that much scaled time.
    void destroy(float delay);
    bool doomed() const { return destroying; }
    /// Moves the object to the scene's root and lets it survive scene changes.
    void keepAcrossScenes();

private:
    friend class Stage;

    template <class T, class C>
    static Ref<T> refTo(C& component) {
        T* const part = dynamic_cast<T*>(&component);
        return part ? Ref<T>(part, component) : nullptr;
    }

    template <class T>
    void collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : parts)
            if (Ref<T> found = refTo<T>(*component)) all.push_back(found);
        for (const Object* below : childObjects) below->collect(all);
    }

    Component& add(const std::type_info& type);
    void link(Object* parent);
    void place(const Transform& transform);
    /// Brings `inPlay` and the components of this branch in line with the switches.
    void refreshActive();
    void markActive(std::vector<Component*>& affected);

    static inline std::uint64_t reparented = 0;

    Transform own;
    Transform placed;
    Object* parentObject = nullptr;
    std::vector<Object*> childObjects;
    std::vector<std::unique_ptr<Component>> parts;
    bool switchedOn = true;
    bool inPlay = false;
    bool destroying = false;
    bool kept = false;
    /// How many of the components are told of moves, and of contacts. Few are, and most objects have none.
    int movesHeard = 0;
    int contactsHeard = 0;
};

} // namespace engine

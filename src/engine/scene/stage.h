#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {

/// Owns every object that exists, and walks their components in the order they were made.
class Stage : public Service<Stage> {
public:
    Stage() = default;
    ~Stage();

    /// An empty, active object.
    Ref<Object> create(std::string name, const Ref<Object>& parent = nullptr);
    /// A copy of the template, placed within its parent as the template says. It is awake when this returns.
    Ref<Object> instantiate(const Template& plan, const Ref<Object>& parent = nullptr);
    /// The same at a position in the world.
    Ref<Object> instantiate(const Template& plan, Vec3 position, const Ref<Object>& parent = nullptr);

    /// The first active object of that name.
    Ref<Object> find(std::string_view name) const;
    /// The same, active or not; roots come first, and "a/b" finds a, then b below it.
    Ref<Object> findAny(std::string_view path) const;
    std::vector<Ref<Object>> findTagged(std::string_view tag) const;

    /// Every `T`, inactive ones included.
    template <class T>
    std::vector<Ref<T>> findAll() const {
        std::vector<Ref<T>> all;
        for (Component* component : components)
            if (T* const found = dynamic_cast<T*>(component)) all.emplace_back(found, *component);
        return all;
    }

    const std::vector<std::unique_ptr<Object>>& all() const { return objects; }
    /// A scene is being taken down: its objects go without farewells to each other.
    bool unloading() const { return clearing; }

    // The frame, for the engine to drive.

    /// Replaces every object that isn't kept across scenes.
    void load(std::span<const Template> plans);
    /// Makes the objects, so that the faults in their data are logged, and removes them again without waking them.
    void rehearse(std::span<const Template> plans);
    void clear();
    void startNewcomers();
    void callEach(FrameCall call);
    /// Calls every component that is awake on an active object.
    void broadcast(const std::function<void(Component&)>& callback);
    void advanceRoutines();
    void destroyDue();

private:
    friend class Object;
    friend class Component;

    struct Build;
    struct Timer {
        Ref<Object> object;
        double due;
    };

    std::vector<Object*> build(std::span<const Template> plans, Object* parent, std::optional<Vec3> position = {});
    Object& build(const Template& plan, Object* parent, Build& made);
    Component& attach(Object& object, const ComponentType& type);
    void startSoon(Component& component) { newcomers.push_back(&component); }
    void destroySoon(Object& object) { doomed.push_back(&object); }
    void destroyLater(Object& object, float delay);
    void listAsRunning(Component& component);
    void destroyRoots(bool keptToo);
    void destroyDoomed();
    void condemn(Object& object, std::vector<Object*>& branch);

    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Component*> components;
    /// For each frame call, the components whose class makes something of it, in the order they were made.
    std::array<std::vector<Component*>, kFrameCalls> callees;
    /// The components that have routines, in the order they were made, and the one whose routines go on now.
    std::vector<Component*> running;
    std::size_t runningNow = 0;
    bool advancing = false;
    std::uint64_t made = 0;
    std::vector<Ref<Object>> doomed;
    std::vector<Timer> timers;
    /// Those that have been switched on and may not have started yet: there are few of them among many.
    std::vector<Component*> newcomers;
    bool clearing = false;
};

inline Stage& stage() {
    return Stage::current();
}

} // namespace engine

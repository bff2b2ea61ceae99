/*
 * Owns the objects and drives their components through the frame. Templates become objects in
 * `build`, which makes the whole tree first and only then reads fields and validates, so that
 * fields can name objects made later in the same batch. Waking is left to the callers. Destruction
 * is put off: objects gather in `doomed`, and `destroyDoomed` says the farewells, then clears the
 * raw pointers out of the component lists before freeing the objects. Those lists are walked while
 * callbacks run, which is why growth during a walk is allowed for and removal waits.
 */
#include "engine/scene/stage.h"

#include "engine/base/log.h"
#include "engine/scene/tilemap.h"

#include <unordered_set>

namespace engine {

/// Components whose fields wait until every object they could name exists.
struct Stage::Build {
    // Points into the plans, which must therefore stay in place until the build is over.
    std::vector<std::pair<Component*, const Template::Part*>> parts;
};

Stage::~Stage() = default;

Ref<Object> Stage::create(std::string name, const Ref<Object>& parent) {
    return instantiate(Template{.name = std::move(name)}, parent);
}

Ref<Object> Stage::instantiate(const Template& plan, const Ref<Object>& parent) {
    Object* const object = build({&plan, 1}, parent.get()).front();
    // Waking comes after `build`, so a component wakes with its fields read and validated.
    object->refreshActive();
    return object;
}

Ref<Object> Stage::instantiate(const Template& plan, Vec3 position, const Ref<Object>& parent) {
    Object* const object = build({&plan, 1}, parent.get(), position).front();
    object->refreshActive();
    return object;
}

std::vector<Object*> Stage::build(std::span<const Template> plans, Object* parent, std::optional<Vec3> position) {
    Build made;
    std::vector<Object*> roots;
    for (const Template& plan : plans) roots.push_back(&build(plan, parent, made));
    // Set before any field is read or component validated, so both already find the object in its
    // place. Only the first root is moved.
    if (position) roots.front()->setPosition(*position);

    bool sound = true;
    // A failed value doesn't end the loop: `&=` has no short circuit, so the remaining ones are
    // still read and their faults logged.
    for (const auto& [component, part] : made.parts)
        for (const auto& value : part->values)
            sound &= log::guarded([&, to = component] { value.first->read(value.second, to->self(), to->owner); });

    // A second pass, so that a component validates when the fields of the others in the batch have
    // been read too.
    for (const auto& [component, part] : made.parts) {
        std::string complaint;
        try {
            component->validate();
            continue;
        } catch (const DataError& failure) {
            complaint = failure.what();
        } catch (const std::exception& failure) {
            complaint = fmt::format("{}: {}", part->source.where(), failure.what());
        }
        // Its frames rely on what it has just found missing.
        component->setEnabled(false);
        // After a field has failed, most complaints would only be its echo.
        if (sound) log::error("{}", complaint);
    }
    return roots;
}

Object& Stage::build(const Template& plan, Object* parent, Build& made) {
    // The reference outlasts growth of `objects`, since the vector holds pointers and the object
    // itself doesn't move.
    Object& object = *objects.emplace_back(std::make_unique<Object>(plan.name));
    object.tag = plan.tag;
    object.layer = plan.layer;
    object.switchedOn = plan.active;
    object.link(parent);
    object.setLocal(plan.transform);
    for (const Template::Part& part : plan.parts) {
        Component& component = attach(object, *part.type);
        component.switchedOn = part.enabled;
        made.parts.emplace_back(&component, &part);
    }
    if (const Ref<Tilemap> tilemap = plan.tiles.empty() ? nullptr : object.get<Tilemap>()) {
        tilemap->setCellSize(plan.tileSize);
        for (const Cell cell : plan.tiles) tilemap->set(cell, true);
    }
    // Children come after their parent's components, so serial numbers run from parent to child.
    for (const Template& child : plan.children) build(child, &object, made);
    return object;
}

Component& Stage::attach(Object& object, const ComponentType& type) {
    Component& component = *object.parts.emplace_back(type.create());
    component.owner = &object;
    component.kind = &type;
    // Serials only grow, so lists that are appended to here stay sorted by age without further
    // work.
    component.serial = made++;
    components.push_back(&component);
    for (std::size_t call = 0; call < kFrameCalls; ++call)
        if (type.hears.frameCalls[call]) callees[call].push_back(&component);
    object.movesHeard += type.hears.moves;
    object.contactsHeard += type.hears.contacts;
    return component;
}

Ref<Object> Stage::find(std::string_view name) const {
    for (const auto& object : objects)
        if (object->name == name && object->active() && !object->doomed()) return object.get();
    return nullptr;
}

Ref<Object> Stage::findAny(std::string_view path) const {
    // For "a/b/c" this takes objects named "a" and leaves "b/c" to the object's own `find`.
    const std::size_t slash = path.find('/');
    // What was kept from an earlier scene comes last: a scene means its own objects first.
    const auto rank = [](const Object& object) {
        const Object* root = &object;
        while (root->parentObject) root = root->parentObject;
        // Gives 0 for a root of the scene, 1 for an object below one, 2 for a kept root and 3 for
        // an object below that.
        return (root->kept ? 2 : 0) + (root == &object ? 0 : 1);
    };
    Ref<Object> best;
    int bestRank = std::numeric_limits<int>::max();
    for (const auto& object : objects) {
        // An equal rank doesn't replace the best, so the object made first wins among equals.
        if (object->name != path.substr(0, slash) || rank(*object) >= bestRank) continue;
        if (const Ref<Object> found =
                slash == path.npos ? Ref<Object>(object.get()) : object->find(path.substr(slash + 1))) {
            best = found;
            bestRank = rank(*object);
        }
    }
    return best;
}

std::vector<Ref<Object>> Stage::findTagged(std::string_view tag) const {
    std::vector<Ref<Object>> found;
    for (const auto& object : objects)
        if (object->tag == tag && object->active()) found.emplace_back(object.get());
    return found;
}

void Stage::load(std::span<const Template> plans) {
    // The old scene goes before the new one is built, so new fields can't pick up objects that are
    // about to leave.
    destroyRoots(false);
    // All are active before the first wakes, so that each can find the others.
    std::vector<Component*> waking;
    for (Object* root : build(plans, nullptr)) root->markActive(waking);
    for (Component* component : waking) component->refresh();
}

// These objects are never woken, so `destroyDoomed` finds no `awoken` component and calls no
// `onDestroy` on them.
void Stage::rehearse(std::span<const Template> plans) {
    for (Object* root : build(plans, nullptr)) root->destroy();
    destroyDoomed();
}

// Goes round again because an `onDestroy` may make new objects, which the round under way hasn't
// doomed.
void Stage::clear() {
    while (!objects.empty()) destroyRoots(true);
}

void Stage::startNewcomers() {
    // In the order they were made. Those that a start makes wait for the next round, since they come after it.
    while (!newcomers.empty()) {
        // Components are listed in the order they were switched on, which need not be the order
        // they were made.
        std::ranges::sort(newcomers, {}, &Component::serial);
        // Held by reference, since a start may take a scene down.
        const std::vector<Ref<Component>> round(newcomers.begin(), newcomers.end());
        newcomers.clear();
        for (const Ref<Component>& component : round) {
            // Since it was listed, a component may have gone, been started through a second entry,
            // ceased to be live or been doomed.
            if (!component || component->started || !component->live || component->owner->doomed()) continue;
            // Set before the call, so that a start that fails isn't tried again.
            component->started = true;
            component->guarded([&] { component->start(); });
        }
    }
}

void Stage::callEach(FrameCall call) {
    // The order must agree with the numbers that `frameCallIndex` gives.
    static constexpr std::array<void (Component::*)(), kFrameCalls> kCallbacks{
        &Component::fixedUpdate, &Component::update, &Component::animate, &Component::lateUpdate};
    // Before each kind of call, so that a component made during `update` can have started by
    // `animate`.
    startNewcomers();
    // Indexed, since a callback may make components.
    const std::vector<Component*>& called = callees[frameCallIndex(call)];
    for (std::size_t i = 0; i < called.size(); ++i) {
        Component& component = *called[i];
        // The loop also reaches components that a callback has just made, but passes over them
        // while they haven't started.
        if (component.live && component.started && !component.owner->doomed())
            component.guarded([&] { (component.*kCallbacks[frameCallIndex(call)])(); });
    }
}

void Stage::broadcast(const std::function<void(Component&)>& callback) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // Unlike `callEach`, this asks for neither `live` nor `started`.
        if (component.awoken && component.owner->active()) component.guarded([&] { callback(component); });
    }
}

void Stage::advanceRoutines() {
    advancing = true;
    // The index is a member because `listAsRunning` must shift it when it inserts ahead of the
    // walk's place.
    for (runningNow = 0; runningNow < running.size(); ++runningNow) running[runningNow]->advanceRoutines();
    advancing = false;
    // Components without routines are dropped only after the walk, as erasing during it would
    // shift the places. Clearing the flag lets them be listed again.
    std::erase_if(running, [](Component* component) {
        if (!component->routines.empty()) return false;
        component->listedAsRunning = false;
        return true;
    });
}

void Stage::listAsRunning(Component& component) {
    if (std::exchange(component.listedAsRunning, true)) return;
    // With serials 2, 5 and 9 and the walk at 5 (index 1), serial 3 goes in at index 1 and moves
    // the walk to 2, still at 5. Serial 7 goes in at index 2 and gets its turn in this frame.
    const auto place = std::ranges::upper_bound(running, component.serial, {}, &Component::serial);
    // One made before the component now going on waits for the next frame, as if the walk had passed it.
    if (advancing && place - running.begin() <= static_cast<std::ptrdiff_t>(runningNow)) ++runningNow;
    running.insert(place, &component);
}

void Stage::destroyLater(Object& object, float delay) {
    // A delay of zero or less is due at the next `destroyDue`, not at once.
    timers.push_back({&object, clock().time() + delay});
}

void Stage::destroyDue() {
    for (const Timer& timer : timers)
        if (timer.object && timer.due <= clock().time()) timer.object->destroy();
    // Before the timers are pruned, since a timer is dropped once its `Ref` is false. That also
    // clears timers whose object went some other way.
    destroyDoomed();
    std::erase_if(timers, [](const Timer& timer) { return !timer.object; });
}

void Stage::destroyRoots(bool keptToo) {
    // While this is set, `condemn` takes children along even if they would outlive their parent.
    clearing = true;
    for (const auto& object : objects)
        if (!object->parentObject && (keptToo || !object->kept)) object->destroy();
    destroyDoomed();
    clearing = false;
}

void Stage::destroyDoomed() {
    // Farewells may doom more objects.
    while (!doomed.empty()) {
        // Holds whole branches, parents before children. An object doomed together with its parent
        // can be in it twice.
        std::vector<Object*> leaving;
        for (const Ref<Object>& object : std::exchange(doomed, {}))
            if (object) condemn(*object, leaving);

        // The whole batch is switched off before the first farewell, so no `onDestroy` meets a
        // leaving object that is still active.
        for (Object* object : leaving) object->setActive(false);
        std::unordered_set<const Object*> gone;
        for (Object* object : leaving) {
            // Skips the second entry of an object listed twice, so its farewells are said once.
            if (!gone.insert(object).second) continue;
            for (const auto& component : object->parts)
                if (component->awoken) component->guarded([&] { component->onDestroy(); });
        }

        for (Object* object : leaving) {
            // A farewell may have hung something new on it.
            for (Object* late : std::vector(object->childObjects))
                if (!gone.contains(late)) late->setParent(nullptr);
            object->link(nullptr);
        }
        // By address, so that the many components that stay aren't read.
        std::unordered_set<const Component*> goneParts;
        for (const Object* object : gone)
            for (const auto& component : object->parts) goneParts.insert(component.get());
        const auto isGone = [&](const Component* component) { return goneParts.contains(component); };
        // The raw pointers must go before `objects` is pruned, since the objects own the
        // components they point to.
        std::erase_if(components, isGone);
        std::erase_if(newcomers, isGone);
        for (std::vector<Component*>& called : callees) std::erase_if(called, isGone);
        std::erase_if(running, isGone);
        std::erase_if(objects, [&](const auto& object) { return gone.contains(object.get()); });
    }
}

void Stage::condemn(Object& object, std::vector<Object*>& branch) {
    object.destroying = true;
    branch.push_back(&object);
    // Walks a copy, because `setParent` takes the child out of the list.
    for (Object* child : std::vector(object.childObjects)) {
        // A child that outlives its parent becomes a root, unless everything is being cleared or
        // it is doomed itself.
        if (child->outlivesParent && !clearing && !child->doomed())
            child->setParent(nullptr);
        else
            condemn(*child, branch);
    }
}

} // namespace engine

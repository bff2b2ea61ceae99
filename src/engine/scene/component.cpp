/*
 * Drives a component's callbacks from two switches, its own and its object's, and runs its
 * routines. `refresh` compares the wanted state with the last one, so it can be called after any
 * change and sends only what is due. Exceptions from these callbacks and routines are caught and
 * logged.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/stage.h"

namespace engine {

void Component::setEnabled(bool on) {
    switchedOn = on;
    refresh();
}

void Component::refresh() {
    if (!owner->active()) stopRoutines();
    // `awoken` is set only once the object is active, and before the call, so an `awake` that
    // throws or leads back here isn't repeated.
    if (owner->active() && !std::exchange(awoken, true)) guarded([&] { awake(); });

    const bool now = switchedOn && owner->active();
    if (std::exchange(live, now) == now) return;
    if (live && !started) stage().startSoon(*this);
    guarded([&] { now ? onEnable() : onDisable(); });
}

RoutineRef Component::run(Routine routine) {
    if (!owner->active()) return nullptr;
    const RoutineRef control = &routine.control();
    routines.push_back(std::move(routine));
    stage().listAsRunning(*this);
    guarded([&] { routines.back().advance(); });
    return control;
}

void Component::stopRoutines() {
    // They are only marked here: one of them may be the caller.
    for (const Routine& routine : routines) routine.control().stop();
}

void Component::advanceRoutines() {
    // By index, because a routine may call `run` and so grow the list under the loop.
    for (std::size_t i = 0; i < routines.size(); ++i) guarded([&] { routines[i].advance(); });
    std::erase_if(routines, [](const Routine& routine) { return routine.finished(); });
}

void Component::report(const std::exception& failure) const {
    log::error("{} on {}: {}", kind->name, owner->path(), failure.what());
}

Object& resolveObject(const Data& name, Object* owner) {
    if (!owner) name.fail("objects can be named only in scenes and templates");
    if (name.text() == "self") return *owner;
    // On a root object `parent` falls through and is looked up as an ordinary name.
    if (name.text() == "parent" && owner->parent()) return *owner->parent();
    for (Ref<Object> scope = owner; scope; scope = scope->parent()) {
        if (const Ref<Object> found = scope->find(name.text())) return *found;
        if (scope->name == name.text()) return *scope;
    }
    if (const Ref<Object> found = stage().findAny(name.text())) return *found;
    name.fail(fmt::format("there is no object named '{}'", name.text()));
}

} // namespace engine

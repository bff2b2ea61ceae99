/*
 * Adds to the base object a place in the shared moveList from awake to onDestroy, and a canAttach
 * switch that gates its riders.
 */
#include "world/objects/moveable.h"

void Moveable::describe(engine::Type<Moveable>& type) {
    type.base<BaseMapObject>()
        .field("yOffset", &Moveable::yOffset)
        .field("ableToPush", &Moveable::ableToPush)
        .field("canAttach", &Moveable::canAttach);
}

void Moveable::awake() {
    BaseMapObject::awake();
    moveList.add(*this);
}

void Moveable::onDestroy() {
    BaseMapObject::onDestroy();
    moveList.remove(*this);
}

void Moveable::setCanAttach(bool can) {
    canAttach = can;
    // Riders are released through the carrier itself, so the flag that was just cleared does not
    // block it.
    if (!can) unattach();
}

void Moveable::EnterObject(engine::Object& other) {
    if (canAttach) BaseMapObject::EnterObject(other);
}

void Moveable::ExitObject(engine::Object& other) {
    if (canAttach) BaseMapObject::ExitObject(other);
}

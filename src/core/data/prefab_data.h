/*
 * Makes instances of shared templates on the stage, under the parent that the caller gives. Both
 * public methods go through one helper, which returns null when the template is not set, so
 * callers must be ready for an empty reference.
 */
#pragma once

#include "engine/scene/stage.h"

/// Templates that more than one screen makes.
struct PrefabData {
    static void describe(engine::Type<PrefabData>& type) {
        type.field("messagePopup", &PrefabData::messagePopup).field("catHouse", &PrefabData::catHouse);
    }

    engine::Ref<engine::Object> CreateMessagePopup(engine::Object& parent) const {
        return create(messagePopup, parent);
    }
    engine::Ref<engine::Object> CreateCatHouse(engine::Object& parent) const { return create(catHouse, parent); }

    const engine::Template* messagePopup = nullptr;
    const engine::Template* catHouse = nullptr;

private:
    static engine::Ref<engine::Object> create(const engine::Template* plan, engine::Object& parent) {
        return plan ? engine::stage().instantiate(*plan, &parent) : nullptr;
    }
};

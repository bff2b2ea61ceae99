/*
 * Describes a skin and answers whether it can be used, from its default and the stored preference.
 */
#include "core/data/skin.h"

#include "engine/animation/controller.h"
#include "engine/graphics/sprite.h"
#include "engine/storage/preferences.h"

void Skin::describe(engine::Type<Skin>& type) {
    type.field("id", &Skin::id)
        .field("canBuy", &Skin::canBuy)
        .field("defaultCanUse", &Skin::defaultCanUse)
        .field("controller", &Skin::controller)
        .field("sprite", &Skin::sprite)
        .field("price", &Skin::price);
}

std::string Skin::key() const {
    // Id 3 gives "skin_03". Stored ownership hangs on this text, so a new format or id would lose
    // it.
    return fmt::format("skin_{:02}", id);
}

bool Skin::CanUse() const {
    ReloadCanUse();
    return canUse;
}

void Skin::SetCanUse(bool owned) const {
    // Asked before the write below, after which `CanUse` would be true and the event would not
    // fire.
    if (owned && !CanUse()) unlocked(*this);
    engine::prefs().setInt(key(), owned);
    ReloadCanUse();
}

void Skin::ReloadCanUse() const {
    canUse = defaultCanUse || engine::prefs().getInt(key()) == 1;
}

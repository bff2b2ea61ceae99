#pragma once

#include "engine/scene/component.h"

/// Takes the footstep events of the cat's animations, for the cats of the menus, who make no sound.
class SilentPaws : public engine::Component {
public:
    static void describe(engine::Type<SilentPaws>& type) {
        type.method("playMoveSound", &SilentPaws::tread).method("playDropSound", &SilentPaws::tread);
    }

private:
    void tread() {}
};

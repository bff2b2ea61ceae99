#pragma once

#include "engine/scene/component.h"

/// A switch on the floor. It drives nothing yet.
class PressurePlate : public engine::Component {
public:
    void trigger() {}

    bool CanUse = true;
};

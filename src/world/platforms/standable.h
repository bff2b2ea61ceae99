#pragma once

#include "engine/scene/component.h"

/// A platform that carries riders. It takes none yet.
class Standable : public engine::Component {
public:
    bool EnterObject(engine::Object&) { return false; }
    void ExitObject(engine::Object&) {}
    void ForceActiveStandable(bool) {}
};

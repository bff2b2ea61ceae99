#pragma once

#include "engine/base/device.h"
#include "engine/scene/component.h"

/// A hint that is there only for players with a touch screen, or only for those without.
class DeviceHint : public engine::Component {
public:
    static void describe(engine::Type<DeviceHint>& type) { type.field("touch", &DeviceHint::touch); }

    void start() override { object().setActive(touch == engine::device().touch); }

private:
    bool touch = false;
};

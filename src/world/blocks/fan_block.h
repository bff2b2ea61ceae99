#pragma once

#include "world/blocks/toggle_block.h"
#include "world/machines/wind_area.h"

/// A fan that the cat switches. Its first child is its wind, which looks after the particles.
class FanBlock : public ToggleBlock {
public:
    static void describe(engine::Type<FanBlock>& type) {
        type.base<ToggleBlock>().field("active", &FanBlock::activing);
    }

    void validate() const override {
        if (!object().child(0) || !windArea()) throw std::runtime_error("a fan block's first child must be its wind");
    }
    void start() override { windArea()->Activate(activing); }

protected:
    void toggle() override {
        activing = !activing;
        windArea()->Activate(activing);
    }

private:
    engine::Ref<WindArea> windArea() const { return object().child(0)->get<WindArea>(); }

    bool activing = false;
};

#pragma once

#include "core/activable.h"
#include "world/water/simple_water.h"

/// A sluice: while switched on, it drains some pools and fills others.
class WaterTransfer : public engine::Component, public IActivable {
public:
    /// One pool's part in the transfer.
    struct TransferData {
        static void describe(engine::Type<TransferData>& type);

        engine::Ref<SimpleWaterArea> waterArea;
        /// The fraction of its height that a whole transfer moves.
        float amount = 1;
        /// It is not drained below this fill.
        float limit = 0;
        /// Its weight among its group.
        float ratio = 1;
        /// Shown while it gives water.
        std::vector<engine::Ref<engine::Object>> outputEffects;
    };

    static void describe(engine::Type<WaterTransfer>& type);

    void Activate(bool on) override { activated = on; }

    void validate() const override;
    void awake() override;
    void update() override;

    bool activated = false;

private:
    using Group = std::vector<TransferData>;

    void transfer(const Group& from, float fromRatio, const Group& to, float toRatio);

    float _transferTime = 1;
    bool _backwardOnDeactivate = false;
    bool _autoDeactivateWhenFinish = true;
    Group _sources;
    Group _targets;
    float _totalSourceRatio = 0;
    float _totalTargetRatio = 0;
    float _transferedTime = 0;
};

#include "world/water/water_transfer.h"

namespace {

using Pool = WaterTransfer::TransferData;
using Group = std::vector<Pool>;

constexpr float kRounding = 1e-3f; // of one frame's share

void showEffects(const Pool& pool, bool shown) {
    for (const auto& effect : pool.outputEffects)
        if (effect) effect->setActive(shown);
}

/// Takes this frame's share from each pool, and gives how much progress that was.
float drain(const Group& group, float totalRatio, float speed) {
    float sum = 0;
    for (const Pool& pool : group) {
        const float spare = pool.waterArea->FillValue() - pool.limit;
        showEffects(pool, spare > 0);
        if (spare <= 0) continue;
        const float taken = std::min(spare, pool.amount * speed);
        pool.waterArea->AddFill(-taken);
        sum += taken / pool.amount * pool.ratio;
    }
    return sum / totalRatio;
}

/// Gives each pool this frame's share, and gives what is left of the budget.
float fill(const Group& group, float totalRatio, float speed, float budget) {
    for (const Pool& pool : group) {
        const float room = 1 - pool.waterArea->FillValue();
        if (room <= 0) continue;
        const float given = std::min(room, pool.amount * speed);
        pool.waterArea->AddFill(given);
        budget -= given / pool.amount * pool.ratio;
    }
    return totalRatio > 0 ? budget / totalRatio : budget;
}

} // namespace

void WaterTransfer::TransferData::describe(engine::Type<TransferData>& type) {
    type.field("waterArea", &TransferData::waterArea)
        .field("amount", &TransferData::amount)
        .field("limit", &TransferData::limit)
        .field("ratio", &TransferData::ratio)
        .field("outputEffects", &TransferData::outputEffects);
}

void WaterTransfer::describe(engine::Type<WaterTransfer>& type) {
    type.field("_transferTime", &WaterTransfer::_transferTime)
        .field("_backwardOnDeactivate", &WaterTransfer::_backwardOnDeactivate)
        .field("_autoDeactivateWhenFinish", &WaterTransfer::_autoDeactivateWhenFinish)
        .field("_sources", &WaterTransfer::_sources)
        .field("_targets", &WaterTransfer::_targets)
        .field("activated", &WaterTransfer::activated);
    type.method("Activate", &WaterTransfer::Activate);
}

void WaterTransfer::validate() const {
    if (_transferTime <= 0) throw std::runtime_error("a water transfer needs a positive _transferTime");
    for (const Group* group : {&_sources, &_targets})
        for (const Pool& pool : *group)
            if (!pool.waterArea || pool.amount <= 0)
                throw std::runtime_error("each pool needs a waterArea and a positive amount");
}

void WaterTransfer::awake() {
    const auto prepare = [](const Group& group, float& totalRatio) {
        for (const Pool& pool : group) {
            totalRatio += pool.ratio;
            showEffects(pool, false);
        }
    };
    prepare(_sources, _totalSourceRatio);
    prepare(_targets, _totalTargetRatio);
}

void WaterTransfer::update() {
    // In a pause nothing flows, which must not be taken for the sources having run dry.
    if (engine::deltaTime() <= 0) return;
    if (activated)
        transfer(_sources, _totalSourceRatio, _targets, _totalTargetRatio);
    else if (_backwardOnDeactivate)
        transfer(_targets, _totalTargetRatio, _sources, _totalSourceRatio);
}

void WaterTransfer::transfer(const Group& from, float fromRatio, const Group& to, float toRatio) {
    const float speed = engine::deltaTime() / _transferTime;
    const float out = fromRatio > 0 ? drain(from, fromRatio, speed) : speed;
    if (out <= 0) {
        activated = false;
        return;
    }

    // A spout that poured the other way a moment ago has nothing to give now.
    for (const Pool& pool : to) showEffects(pool, false);
    _transferedTime += activated ? out : -out;
    const float overrun = activated ? std::max(0.f, _transferedTime - _transferTime) : std::min(0.f, _transferedTime);
    bool finished = _transferedTime <= 0 || _transferedTime >= _transferTime;
    if (toRatio > 0) {
        // What the targets can't hold flows back. A rest that is only rounding must not: it would cost a whole share.
        const float rest = fill(to, toRatio, speed, out - overrun);
        if (rest > speed * kRounding && fill(from, fromRatio, speed, rest) > 0) finished = true;
    }
    if (finished && _autoDeactivateWhenFinish) activated = false;
}

#pragma once

#include "world/blocks/block.h"

/// Swaps places with the cat, or with the lantern she is in.
class TradeBlock : public Block {
public:
    bool conditionCheck() const override;
    bool keepsCatHidden() const override { return true; }
    void selectObject(bool on, const engine::Ref<Block>& lastObject) override;
    /// Makes it flare up and cool.
    void playEffect() { setEffectRate(1); }

    void update() override;

private:
    static constexpr float kEffectAtRest = -2;

    void swapWithLantern(Block& lantern);
    void swapWithCat();
    void setEffectRate(float rate);

    /// It burns from 1 to 0, and cools from there.
    float effectRate = kEffectAtRest;
};

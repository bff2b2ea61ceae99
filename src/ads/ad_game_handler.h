#pragma once

#include "ads/ad_provider.h"

/// Turns a provider's events into what they mean for the game.
class AdGameHandler : public engine::Tracked {
public:
    /// Null binds to nothing. The provider must outlive the binding.
    void Bind(IAdProvider* provider);
    void Unbind();

private:
    IAdProvider* _provider = nullptr;
};

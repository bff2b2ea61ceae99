#pragma once

#include "engine/physics/collider.h"

#include <cstdint>

namespace engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The mask of one layer. The number is taken modulo 32.
constexpr LayerMask layerBit(int layer) {
    return LayerMask{1} << (layer & 31);
}

template <std::same_as<int>... Layers>
constexpr LayerMask allLayersBut(Layers... layers) {
    return ~(layerBit(layers) | ...);
}

/// What a query may find.
struct Filter {
    LayerMask layers = kAllLayers;
    bool triggers = false;
    /// The colliders on this object and below it are passed over.
    const Object* except = nullptr;

    bool accepts(const Collider& collider) const {
        return (layers & layerBit(collider.object().layer)) && (triggers || !collider.isTrigger()) &&
               !(except && collider.object().isWithin(*except));
    }
};

/// What a ray or a cast has met. It is false when that is nothing.
struct Hit {
    Ref<Collider> collider;
    Vec2 point{0};
    /// Points out of the surface that was met.
    Vec2 normal{0};
    float distance = 0;

    explicit operator bool() const { return bool(collider); }
};

} // namespace engine

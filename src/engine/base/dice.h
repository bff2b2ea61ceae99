#pragma once

#include "engine/base/service.h"
#include "engine/math/random.h"

namespace engine {

/// The run's shared random numbers. What is only for show, such as particles, keeps a `Random` of its own.
class Dice : public Random, public Service<Dice> {
public:
    using Random::Random;
};

inline Random& random() {
    return Dice::current();
}

} // namespace engine

#pragma once

#include "playtest/route/words.h"

#include <functional>

namespace playtest {

/// Something a route can wait for or expect, such as `lift rising and cat.x > 3`.
struct Condition {
    /// Empty while it can't be told yet: motion takes two frames to see.
    using Answer = std::optional<bool>;
    using Test = std::function<Answer()>;

    static Condition read(Words& words);

    /// To be asked once a frame.
    Test holds;
    bool mentionsDeath = false;
    bool mentionsScene = false;
};

} // namespace playtest

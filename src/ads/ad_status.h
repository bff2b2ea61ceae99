#pragma once

#include <array>

/// The steps in the life of an ad, as analytics know them.
enum class AdStatus { Request, Loaded, Opened, Show, Rewarded, Closed, FailToLoad, FailToShow, Destroy };
constexpr auto enumNames(AdStatus) {
    return std::array{"Request", "Loaded",     "Opened",     "Show",   "Rewarded",
                      "Closed",  "FailToLoad", "FailToShow", "Destroy"};
}

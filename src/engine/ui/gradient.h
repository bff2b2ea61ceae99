#pragma once

#include "engine/data/reader.h"

namespace engine::ui {

/// Colours that blend into each other, written by their places from 0 to 1: `{0: '#ffffff', 1: '#ffc861'}`.
struct Gradient {
    /// Beyond the ends it keeps their colours; with no keys it is white.
    Color evaluate(float place) const {
        if (keys.empty()) return kWhite;
        const auto after = keys.upper_bound(place);
        if (after == keys.begin()) return after->second;
        const auto before = std::prev(after);
        if (after == keys.end()) return before->second;
        return glm::mix(before->second, after->second, (place - before->first) / (after->first - before->first));
    }

    std::map<float, Color> keys;
};

} // namespace engine::ui

template <>
struct engine::Reader<engine::ui::Gradient> {
    static void read(const Data& data, ui::Gradient& value, Object*) {
        value.keys.clear();
        for (const auto& [place, color] : data.entries()) engine::read(color, value.keys[engine::read<float>(place)]);
    }
};

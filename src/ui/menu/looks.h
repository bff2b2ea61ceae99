#pragma once

#include "engine/math/easing.h"

/// What the menus' lists, cards and pages have in common.
namespace looks {

/// The tint of what isn't owned, earned or chosen.
inline constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
/// The grounds of a list's rows.
inline const engine::Color kLitRow = engine::Color(99, 182, 170, 39) / 255.f;
inline const engine::Color kDimRow = engine::Color(64, 64, 64, 39) / 255.f;

inline engine::Color litIf(bool lit) {
    return lit ? engine::kWhite : kGray;
}

/// One frame of a slide: a share of the gap, and then a step that sees to it that the slide ends.
template <class T>
T glide(T from, T goal, float share, float step) {
    return engine::moveTowards(glm::mix(from, goal, share), goal, step);
}

} // namespace looks

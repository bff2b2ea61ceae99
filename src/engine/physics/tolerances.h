#pragma once

namespace engine {

/// Solid things that are at most this far apart are touching. Bodies come to rest 0.009 apart, so something that keeps
/// itself 0.01 from a floor is in steady contact with it, and yet is never pushed.
inline constexpr float kTouchDistance = 0.014f;

/// Corners that overlap by less than this slip past each other. That is what keeps a body from catching on the seam
/// between two flush surfaces.
inline constexpr float kGraze = 0.012f;

} // namespace engine

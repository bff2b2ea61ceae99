#pragma once

#include "host/offscreen.h"

namespace playtest {

/// The whole of the present level as it now stands, under a grid of world units, with its colliders, the names of its
/// objects and its components' gizmos.
host::Picture pictureOfLevel(host::Offscreen& offscreen);

} // namespace playtest

#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// What lies below this object shows, and takes the pointer, only inside its rectangle.
class Mask : public Component {};

/// Cuts its rectangle, which may be turned, out of the parent's picture.
class CutOut : public Component {};

} // namespace engine::ui

#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"
#include "engine/scene/tilemap.h"

namespace engine {

void listComponents(Registry& registry) {
    registry.add<Animator>("Animator");
    registry.add<AudioSource>("AudioSource");
    registry.add<Tilemap>("Tilemap");
}

} // namespace engine

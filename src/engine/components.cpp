/*
 * Pairs the engine's component types with their names in one place, then has the `ui` part add its
 * own to the same registry.
 */
#include "engine/components.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tilemap_renderer.h"
#include "engine/physics/slider_joint.h"
#include "engine/scene/registry.h"
#include "engine/scene/tilemap.h"
#include "engine/ui/components.h"

namespace engine {

void listComponents(Registry& registry) {
    // The name is a string of its own, not taken from the type: renaming a class leaves it as it
    // was, and a new component needs a line here.
    registry.add<Animator>("Animator");
    registry.add<AudioSource>("AudioSource");
    registry.add<Camera>("Camera");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<PixelPerfectCamera>("PixelPerfectCamera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<Tilemap>("Tilemap");
    registry.add<TilemapRenderer>("TilemapRenderer");
    registry.add<Body>("Body");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CircleCollider>("CircleCollider");
    registry.add<TilemapCollider>("TilemapCollider");
    registry.add<SliderJoint>("SliderJoint");
    ui::listComponents(registry);
}

} // namespace engine

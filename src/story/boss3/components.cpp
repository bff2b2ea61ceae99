/*
 * Adds the component types of this fight to the engine's registry, each under a string that is the
 * same as its class name. The headers are included because add needs the complete types.
 */
#include "story/boss3/components.h"

#include "engine/scene/registry.h"
#include "story/boss3/attack_cycler.h"
#include "story/boss3/cannon.h"
#include "story/boss3/controller.h"
#include "story/boss3/hazards.h"
#include "story/boss3/hitter.h"
#include "story/boss3/intro.h"
#include "story/boss3/poses.h"
#include "story/boss3/props.h"
#include "story/boss3/sword.h"

// Spellings such as "Boss3Contoller" and "ProtalDebugger" follow the classes. Changing a string
// changes the name that its type is registered under, and a new component needs its own line here.
void listBoss3Components(engine::Registry& registry) {
    registry.add<AttachBtn>("AttachBtn");
    registry.add<Boss3>("Boss3");
    registry.add<Boss3Cannon>("Boss3Cannon");
    registry.add<Boss3CannonCharger>("Boss3CannonCharger");
    registry.add<Boss3Contoller>("Boss3Contoller");
    registry.add<Boss3Eye>("Boss3Eye");
    registry.add<Boss3GodToucher>("Boss3GodToucher");
    registry.add<Boss3Hitter>("Boss3Hitter");
    registry.add<Boss3Lighting>("Boss3Lighting");
    registry.add<Boss3SmokeCharger>("Boss3SmokeCharger");
    registry.add<Boss3Story>("Boss3Story");
    registry.add<FocusAttack>("FocusAttack");
    registry.add<God>("God");
    registry.add<GodBird>("GodBird");
    registry.add<GodPoses>("GodPoses");
    registry.add<ProtalDebugger>("ProtalDebugger");
    registry.add<SnakeBullet>("SnakeBullet");
}

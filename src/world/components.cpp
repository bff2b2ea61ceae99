/*
 * Gives the engine's registry each component type of the game world together with a text name.
 * There is one call per type, with no condition and no state, so the whole of the work is keeping
 * type, string and include in step. The groups follow the folders of the includes above, in the
 * same order, with machines and monsters sharing one group. A new component needs its header
 * included here and a line in its group.
 */
#include "world/components.h"

#include "engine/scene/registry.h"
#include "world/blocks/attach_block.h"
#include "world/blocks/attach_shooter_block.h"
#include "world/blocks/fan_block.h"
#include "world/blocks/floating_blocks.h"
#include "world/blocks/link_block.h"
#include "world/blocks/possession_effects.h"
#include "world/blocks/trade_block.h"
#include "world/blocks/transport_block.h"
#include "world/camera/camera_manager.h"
#include "world/camera/camera_zones.h"
#include "world/cat/cat_effects.h"
#include "world/cat/player_platformer_controller.h"
#include "world/effects/image_effects.h"
#include "world/effects/portal.h"
#include "world/goals/check_point.h"
#include "world/goals/collection.h"
#include "world/goals/item.h"
#include "world/goals/memory.h"
#include "world/goals/next_stage.h"
#include "world/machines/broken_block.h"
#include "world/machines/jump_mushroom.h"
#include "world/machines/player_killer.h"
#include "world/machines/rocket_block.h"
#include "world/machines/shooter_block.h"
#include "world/machines/wind_area.h"
#include "world/monsters/bullets.h"
#include "world/monsters/enemy.h"
#include "world/objects/moveable.h"
#include "world/objects/mover.h"
#include "world/platforms/move_block.h"
#include "world/platforms/platform_track.h"
#include "world/platforms/spin_orbit_controller.h"
#include "world/props/device_hint.h"
#include "world/props/faders.h"
#include "world/props/npc_mover.h"
#include "world/props/scene_helpers.h"
#include "world/props/thread.h"
#include "world/scenery/background_switcher.h"
#include "world/scenery/bg_looper.h"
#include "world/scenery/cloud_maker.h"
#include "world/scenery/move_by_player.h"
#include "world/scenery/open_air.h"
#include "world/scenery/uv_animation.h"
#include "world/switches/door_lock.h"
#include "world/switches/pressure_plate.h"
#include "world/switches/tile_trigger.h"
#include "world/switches/timer_dial.h"
#include "world/switches/unlock_region.h"
#include "world/traps/crushers.h"
#include "world/traps/cycles.h"
#include "world/traps/seed_trap.h"
#include "world/water/pour.h"
#include "world/water/simple_water.h"
#include "world/water/water_bubble.h"
#include "world/water/water_manager.h"
#include "world/water/water_transfer.h"

// The string is a separate literal and not derived from the type, so renaming a class in code
// leaves its registered name as it was. Here each string repeats the class name letter for letter,
// which makes a slip easy to spot when a line is copied.
void listWorldComponents(engine::Registry& registry) {
    registry.add<AttachBlock>("AttachBlock");
    registry.add<AttachShooterBlock>("AttachShooterBlock");
    registry.add<FanBlock>("FanBlock");
    registry.add<AttachFloatingBlock>("AttachFloatingBlock");
    registry.add<FloatingBlock>("FloatingBlock");
    registry.add<LinkBlock>("LinkBlock");
    registry.add<TradeBlock>("TradeBlock");
    registry.add<TransportBlock>("TransportBlock");
    registry.add<LinkEffect>("LinkEffect");
    // Some class names start with a small letter, and their strings do too. "PlayerShadow" would
    // be a different string, so keep the case when tidying.
    registry.add<playerShadow>("playerShadow");

    registry.add<CameraManager>("CameraManager");
    registry.add<FixCam>("FixCam");
    // PlayerLooper, PortalLooper and bgLooper are three separate classes in three groups; take
    // care which one an edit is meant for.
    registry.add<PlayerLooper>("PlayerLooper");

    registry.add<CatEcho>("CatEcho");
    registry.add<JumpSmoke>("JumpSmoke");
    // The portal and checkpoint code reaches the cat through the static `_instance` of this class,
    // not through the name given here.
    registry.add<PlayerPlatformerController>("PlayerPlatformerController");

    // CustomBloom and DeformationPostRender are image effects, while the portal types beside them
    // are plain components; both kinds are added by the same call.
    registry.add<CommandBufferPortal>("CommandBufferPortal");
    registry.add<CustomBloom>("CustomBloom");
    registry.add<DeformationPostRender>("DeformationPostRender");
    registry.add<PortalLooper>("PortalLooper");
    // The class body is empty, so it brings no fields or callbacks of its own, but as a component
    // type it still has its own entry.
    registry.add<PortalMaterialController>("PortalMaterialController");
    registry.add<PortalParticleSpawner>("PortalParticleSpawner");

    registry.add<CheckPoint>("CheckPoint");
    // A CheckPointArea refers to a CheckPoint through its `_checkpoint` field, yet the two are
    // separate components and each needs its entry.
    registry.add<CheckPointArea>("CheckPointArea");
    registry.add<Collection>("Collection");
    registry.add<Item>("Item");
    registry.add<Memory>("Memory");
    registry.add<MemoryStar>("MemoryStar");
    registry.add<NextStage>("NextStage");

    registry.add<BrokenBlock>("BrokenBlock");
    registry.add<JumpMushroom>("JumpMushroom");
    registry.add<PlayerKiller>("PlayerKiller");
    registry.add<RocketBlock>("RocketBlock");
    registry.add<ShooterBlock>("ShooterBlock");
    registry.add<TimeBlockTrigger>("TimeBlockTrigger");
    registry.add<WindArea>("WindArea");
    registry.add<WindStreaks>("WindStreaks");
    // bullet, ForwardBullet and playerBullet are distinct types, so none of these entries stands
    // in for another.
    registry.add<bullet>("bullet");
    registry.add<enemy>("enemy");
    registry.add<ForwardBullet>("ForwardBullet");
    registry.add<playerBullet>("playerBullet");
    registry.add<PlayerShip>("PlayerShip");

    registry.add<Moveable>("Moveable");
    registry.add<Mover>("Mover");

    registry.add<MoveBlock>("MoveBlock");
    registry.add<platform>("platform");
    registry.add<PlatformTrack>("PlatformTrack");
    registry.add<SpinOrbitController>("SpinOrbitController");
    registry.add<Standable>("Standable");

    registry.add<AlphaChanger>("AlphaChanger");
    registry.add<DeviceHint>("DeviceHint");
    registry.add<EnterHider>("EnterHider");
    // A different class from Mover above, with a header of its own.
    registry.add<npcMover>("npcMover");
    registry.add<FirstPlayHider>("FirstPlayHider");
    registry.add<RandomAnimationStartFrame>("RandomAnimationStartFrame");
    registry.add<TileMapDestroyer>("TileMapDestroyer");
    registry.add<Thread>("Thread");
    registry.add<tutorControl>("tutorControl");
    registry.add<Unpack>("Unpack");

    registry.add<BackgroundSwitcher>("BackgroundSwitcher");
    registry.add<bgLooper>("bgLooper");
    registry.add<CloudMaker>("CloudMaker");
    registry.add<OpenAir>("OpenAir");
    registry.add<BackWall>("BackWall");
    registry.add<MoveByPlayer>("MoveByPlayer");
    registry.add<ScreenRenderTexture>("ScreenRenderTexture");
    registry.add<UVAnimation>("UVAnimation");

    registry.add<doorLock>("doorLock");
    registry.add<PressurePlate>("PressurePlate");
    registry.add<TileTrigger>("TileTrigger");
    registry.add<TimerDial>("TimerDial");
    registry.add<UnlockRegion>("UnlockRegion");

    registry.add<Disappear>("Disappear");
    registry.add<doorTrap>("doorTrap");
    registry.add<FallTrap>("FallTrap");
    registry.add<SeedTrap>("SeedTrap");
    registry.add<Spawner>("Spawner");
    registry.add<ThunderTrap>("ThunderTrap");

    registry.add<SimpleWaterArea>("SimpleWaterArea");
    registry.add<Pour>("Pour");
    // At file scope the plain name means the class. Inside PlayerPlatformerController a method has
    // the same name, which is why its header writes `::WaterBubble`.
    registry.add<WaterBubble>("WaterBubble");
    registry.add<WaterManager>("WaterManager");
    registry.add<WaterTransfer>("WaterTransfer");
}

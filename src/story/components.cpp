/*
 * Enters the story's component types in the engine's registry, each under a string that matches
 * its class name. The third chapter's fight adds its own through listBoss3Components, so one call
 * to listStoryComponents covers both.
 */
#include "story/components.h"

#include "engine/scene/registry.h"
#include "story/boss1/boss1.h"
#include "story/boss2/boss2.h"
#include "story/boss2/boss2_bullet.h"
#include "story/boss2/boss2_control.h"
#include "story/boss2/boss_killer.h"
#include "story/boss3/components.h"
#include "story/endings/boss2_story_ending_controller.h"
#include "story/endings/boss3_ending.h"
#include "story/endings/boss3_pre_ending.h"
#include "story/story_manager.h"
#include "story/story_trigger.h"
#include "story/text_box.h"

void listStoryComponents(engine::Registry& registry) {
    registry.add<Boss2StoryEndingController>("Boss2StoryEndingController");
    registry.add<Boss3Ending>("Boss3Ending");
    registry.add<Boss3PreEnding>("Boss3PreEnding");
    // Declared in the header of Boss2StoryEndingController, so it has no include of its own.
    registry.add<CatDouble>("CatDouble");

    registry.add<Boss1>("Boss1");
    registry.add<Boss2>("Boss2");
    registry.add<Boss2Bullet>("Boss2Bullet");
    registry.add<Boss2CallBack>("Boss2CallBack");
    registry.add<Boss2Control>("Boss2Control");
    registry.add<BossKiller>("BossKiller");
    registry.add<Bubble>("Bubble");
    registry.add<StoryManager>("StoryManager");
    registry.add<StoryTrigger>("StoryTrigger");
    registry.add<TextBox>("TextBox");
    // Leaves the list of that fight's types to its own folder; a new one there needs no change
    // here.
    listBoss3Components(registry);
}

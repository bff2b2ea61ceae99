#include "story/components.h"

#include "engine/scene/registry.h"
#include "story/story_manager.h"
#include "story/story_trigger.h"
#include "story/text_box.h"

void listStoryComponents(engine::Registry& registry) {
    registry.add<StoryManager>("StoryManager");
    registry.add<StoryTrigger>("StoryTrigger");
    registry.add<TextBox>("TextBox");
}

/*
 * Turns the cat's touch into the end of a road. The touch takes her control away, plays the
 * pickup's animation and opens a story; the animation then calls createMemoryStar(), which starts
 * the burst. What follows is decided by the MemoryStar when its stars are home.
 */
#include "world/goals/memory.h"

#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/blocks/block.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

void Memory::describe(engine::Type<Memory>& type) {
    type.field("storyCallback", &Memory::storyCallback).field("memoryStar", &Memory::memoryStar);
    type.method("createMemoryStar", &Memory::createMemoryStar);
}

void Memory::validate() const {
    // Looks up the first child itself, in the same way as start(), so it doesn't rely on start()
    // having run.
    const MemoryStar& burst = *(memoryStar ? memoryStar : object().child(0)->get<MemoryStar>());
    if (burst.goNextStage && !burst.storyId.empty())
        throw std::runtime_error("a burst that ends the level never lets its story be told: set goNextStage to false");
}

void Memory::start() {
    if (!memoryStar) memoryStar = object().child(0)->get<MemoryStar>();
}

void Memory::onTriggerEnter(engine::Collider& other) {
    if (endLevel || !isCat(other) || PlayerPlatformerController::_instance->isDead) return;
    endLevel = true;
    // The win is marked at the touch, before the burst has even begun.
    if (memoryStar->goNextStage) GameManager::_instance->markWon();
    PlayerPlatformerController::_instance->allowControl = false;
    get<engine::Animator>()->play("memory_effect");
    if (SoundManager::_instance) SoundManager::_instance->effect("win");

    const auto& stories = StoryManager::_instance;
    if (!stories) return;
    // The empty story also serves a burst that reports to a callback object, even if it has a
    // storyId.
    if (memoryStar->callBackObj || memoryStar->storyId.empty())
        stories->playEmptyStory(&object(), 0);
    else
        stories->callStoryAndWait(memoryStar->storyId, storyCallback);
}

void Memory::createMemoryStar() {
    Block::unSelect();
    // A negative amount makes the burst choose 4 to 6 stars.
    memoryStar->collectMemory(-1);
    if (UIManager::_instance) UIManager::_instance->whiteLightActive(UIManager::CoverAni::flash);
}

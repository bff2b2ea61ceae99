/*
 * Tells a list of stories one by one, either as the cat enters the zone or on a later callStory().
 * Entering makes the trigger the player's storyZone, callStory() hands the next id to
 * StoryManager, and storyEnd() decides whether the zone stays open for another. The npcMover, if
 * there is one, is switched off while a story runs.
 */
#include "story/story_trigger.h"

#include "core/logger.h"
#include "engine/physics/collider.h"
#include "story/story_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/props/npc_mover.h"
#include "world/tags.h"

void StoryTrigger::describe(engine::Type<StoryTrigger>& type) {
    type.field("storyList", &StoryTrigger::storyList)
        .field("playOnceOnly", &StoryTrigger::playOnceOnly)
        .field("autoPlay", &StoryTrigger::autoPlay)
        .field("blockAutoIfPlayed", &StoryTrigger::blockAutoIfPlayed)
        .field("chatObj", &StoryTrigger::chatObj);
    type.method("callStory", &StoryTrigger::callStory).method("storyEnd", &StoryTrigger::storyEnd);
}

void StoryTrigger::start() {
    // An empty list also counts as spent(), so entering the zone or calling callStory() then does
    // nothing.
    if (storyList.empty()) return Logger::LogErrorFormat("Story", "Story is not set to gameobject: {0}", object().name);
    if (blockAutoIfPlayed && StoryManager::hasBeenTold(storyList.front())) autoPlay = false;
    npcMover = get<::npcMover>();
}

void StoryTrigger::onTriggerEnter(engine::Collider& other) {
    if (!isCat(other) || spent()) return;
    // First, so that a story which ends at once can still take it back.
    PlayerPlatformerController::_instance->storyZone = this;
    if (autoPlay)
        callStory();
    else
        showChatMark(true);
}

void StoryTrigger::onTriggerExit(engine::Collider& other) {
    const auto& cat = PlayerPlatformerController::_instance;
    // Another zone may have become storyZone since, and leaving this one must not clear it.
    if (!isCat(other) || !cat || cat->storyZone != this) return;
    cat->storyZone = nullptr;
    showChatMark(false);
}

void StoryTrigger::callStory() {
    if (spent()) return;
    showChatMark(false);
    if (npcMover) npcMover->activeNPC(false);
    const std::string& id = storyList[storyIndex];
    storyIndex = (storyIndex + 1) % storyList.size();
    // The index wraps to 0 as the last story begins: with two stories it goes 0, 1, 0, and played
    // turns true on the second call.
    played |= storyIndex == 0;
    StoryManager::_instance->callStory(id, &object());
}

void StoryTrigger::storyEnd() {
    if (npcMover) npcMover->activeNPC(true);
    // A reference, so that the nullptr below lands in the player's own field.
    engine::Ref<StoryTrigger>& zone = PlayerPlatformerController::_instance->storyZone;
    if (zone != this) return;
    if (spent())
        zone = nullptr;
    else
        showChatMark(true);
}

void StoryTrigger::showChatMark(bool shown) const {
    if (chatObj) chatObj->setActive(shown);
}

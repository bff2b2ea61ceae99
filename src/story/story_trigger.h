#pragma once

#include "core/text/text_key.h"
#include "engine/scene/component.h"

class npcMover;

/// A zone that tells its stories one after another: as the cat walks in, or when she presses the action button in it.
class StoryTrigger : public engine::Component {
public:
    static void describe(engine::Type<StoryTrigger>& type);

    void callStory();
    void storyEnd();

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    bool spent() const { return storyList.empty() || (playOnceOnly && played); }
    void showChatMark(bool shown) const;

    std::vector<StoryId> storyList;
    bool playOnceOnly = true;
    bool autoPlay = false;
    /// A player who has heard the first story before has to ask for it.
    bool blockAutoIfPlayed = false;
    engine::Ref<engine::Object> chatObj;

    engine::Ref<::npcMover> npcMover;
    std::size_t storyIndex = 0;
    /// The whole list has been begun.
    bool played = false;
};

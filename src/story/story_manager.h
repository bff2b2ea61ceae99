#pragma once

#include "engine/scene/component.h"

/// The story runner. It tells nothing yet.
class StoryManager : public engine::Component {
public:
    static inline engine::Ref<StoryManager> _instance;

    static void resetStory() {}
    void callStoryAndWait(const std::string&, const engine::Ref<engine::Object>&) {}
    void playEmptyStory(const engine::Ref<engine::Object>&, int) {}
    void nextStory() {}
    void skipStory() {}
};

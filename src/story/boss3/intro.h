#pragma once

#include "engine/scene/component.h"

class Boss3Cannon;
class Boss3Contoller;
class StoryTrigger;

/// Stages the stories that lead into the last fight: the swords appear, the cannon is fired once, and the god turns.
class Boss3Story : public engine::Component {
public:
    static inline engine::Ref<Boss3Story> _instance;
    /// Lasts through deaths, until the level is entered afresh.
    static inline bool storyPlayed = false;

    static void describe(engine::Type<Boss3Story>& type);
    /// The fight begins without its intro.
    static bool NoStory();
    /// The next hit is the god's last.
    static bool onLastLife();

    void startFight();
    /// The intro's shot is over.
    void shootEnd();
    void earlyEndDebug();

    void awake() override;
    void start() override;

    engine::Ref<Boss3Contoller> bossContoller;
    engine::Ref<Boss3Cannon> bossCannon;

private:
    void offerCannon();
    void fireCannon();

    engine::Ref<StoryTrigger> storyTrigger;
};

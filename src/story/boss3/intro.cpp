/*
 * Leads the intro from the first story to the start of the fight, and remembers across deaths that
 * it has been seen. The stages run in order: the cannon is offered, it is fired, its shot ends,
 * and the fight starts. Three of them also move the story manager on to its next story. The
 * controller is woken in awake and set up in start.
 */
#include "story/boss3/intro.h"

#include "core/audio/music_player.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/base/run_state.h"
#include "story/boss3/cannon.h"
#include "story/boss3/controller.h"
#include "story/story_manager.h"
#include "story/story_trigger.h"

namespace {

const engine::RunState kRunState{Boss3Story::storyPlayed};

} // namespace

void Boss3Story::describe(engine::Type<Boss3Story>& type) {
    type.field("storyTrigger", &Boss3Story::storyTrigger)
        .field("bossContoller", &Boss3Story::bossContoller)
        .field("bossCannon", &Boss3Story::bossCannon);
    // The registered names differ from the methods: "startStory2" runs fireCannon, for instance.
    // Code that calls by name depends on these strings.
    type.method("startStory", &Boss3Story::offerCannon)
        .method("startStory2", &Boss3Story::fireCannon)
        .method("startStory3", &Boss3Story::startFight)
        .method("earlyEndDebug", &Boss3Story::earlyEndDebug);
}

bool Boss3Story::NoStory() {
    return storyPlayed || !StoryManager::canLoadStory();
}

bool Boss3Story::onLastLife() {
    return _instance->bossContoller->bossHp <= 1;
}

void Boss3Story::awake() {
    _instance = this;
    // Has to come before start, which uses the flag to decide whether the trigger stays active.
    if (GameManager::firstPlay) storyPlayed = false;
    Boss3Contoller::BossAwake();
}

void Boss3Story::start() {
    StoryManager::outerStoryController = &object();
    if (storyPlayed) storyTrigger->object().setActive(false);
    bossContoller->BossInit();
}

void Boss3Story::offerCannon() {
    bossContoller->showAttachPoint(true, true);
    bossCannon->reset();
    bossCannon->waitStoryBeforeShoot();
    StoryManager::_instance->nextStory();
    storyTrigger->setEnabled(false);
}

void Boss3Story::fireCannon() {
    if (MusicPlayer* const music = MusicPlayer::_instance) {
        music->smoothTargetVolume = 1;
        music->changeMusic(MusicPlayer::kBossIntro, LevelManager::getChapter());
    }
    bossCannon->PlayShootAnimation();
}

void Boss3Story::shootEnd() {
    StoryManager::_instance->nextStory();
}

void Boss3Story::startFight() {
    bossContoller->showAttachPoint(false, false);
    bossContoller->startFight(true);
    bossContoller->showPortal(true);
    StoryManager::_instance->nextStory();
    // Set only here, so an intro that was cut short is not counted as seen.
    storyPlayed = true;
    if (MusicPlayer::_instance)
        MusicPlayer::_instance->setNextMusic(MusicPlayer::kBossLoop, LevelManager::getChapter());
}

void Boss3Story::earlyEndDebug() {
    // The next hit then takes bossHp to 0 and leads to the defeat.
    bossContoller->bossHp = 1;
}

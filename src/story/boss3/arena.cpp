// The stage of the fight: how it is set, the portal around it, and the lanterns that lead to the swords.

#include "core/audio/music_player.h"
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/easing.h"
#include "story/boss3/cannon.h"
#include "story/boss3/controller.h"
#include "story/boss3/hitter.h"
#include "story/boss3/intro.h"
#include "world/blocks/attach_block.h"
#include "world/effects/portal.h"

namespace {

// A full change from 0 to 1, or back, takes 1 / 0.55, about 1.8 seconds.
constexpr float kDissolveRate = 0.55f; // per second

} // namespace

// Needs Boss3Story::_instance to be set already, since the cannon's position is read through it.
// With the intro still to come, the override is left untouched.
void Boss3Contoller::BossAwake() {
    if (Boss3Story::NoStory()) GameManager::positionOverride = engine::Vec3(Boss3Story::_instance->bossCannon->xy(), 0);
}

void Boss3Contoller::BossInit() {
    MusicPlayer* const music = MusicPlayer::_instance;
    const bool atOnce = Boss3Story::NoStory();
    startFight(atOnce);
    portal->setActive(atOnce);
    portalLooper->activeLooper = atOnce;
    // Either way updatePortal has nothing to do until showPortal is called: a sign of 0 makes it
    // return, and so does a 1 that is already at its goal.
    portalDissolve = portalDissolveSign = atOnce ? 0 : 1;

    if (atOnce) {
        portalPS->play();
        Boss3Hitter::_instance->oriGod->setActive(false);
        if (music && !music->HasMusic()) music->changeMusic(MusicPlayer::kBossLoop, LevelManager::getChapter());
    } else {
        changeWait(Boss3State::waiting, kNotYet, kCentrePoint);
        portalPS->stop();
        Boss3Hitter::_instance->hideGod();
        Boss3Cannon::_instance->showAttachBtn(false);
        if (music) music->playMusic(nonStartMusic);
    }
    // Must be called here, because updatePortal returns before it would draw a portal at rest.
    showDissolve();
    showAttachPoint(false, true);
}

void Boss3Contoller::lateUpdate() {
    // In every frame, since the window may change its shape.
    portal->setLocalScale(2.f * engine::Camera::main()->halfSize());
}

// Starts from the far end, whatever the portal showed before. Showing turns the object on now and
// the particles at the end; hiding stops the particles now and turns the object off at the end.
// The steps between come from update(), which does nothing until the fight is started.
void Boss3Contoller::showPortal(bool show) {
    portalDissolve = show ? 1 : 0;
    portalDissolveSign = show ? -1 : 1;
    portalLooper->activeLooper = show;
    if (show)
        portal->setActive(true);
    else
        portalPS->stop();
}

void Boss3Contoller::updatePortal() {
    const bool hiding = portalDissolveSign > 0;
    const float goal = hiding ? 1 : 0;
    // Once the goal is reached this returns, so the closing step below runs once for each change.
    if (portalDissolveSign == 0 || portalDissolve == goal) return;

    // moveTowards stops exactly on the goal, which is why the floats can be compared with == and
    // !=.
    portalDissolve = engine::moveTowards(portalDissolve, goal, kDissolveRate * engine::deltaTime());
    showDissolve();
    if (portalDissolve != goal) return;
    if (hiding)
        portal->setActive(false);
    else
        portalPS->play();
}

// The ground and the curtains fade against each other: at 0.25 the ground has an alpha of 0.25 and
// the curtains 0.75.
void Boss3Contoller::showDissolve() const {
    engine::Material& portalMaterial = portal->get<engine::Renderer>()->material();
    portalMaterial.setFloat("_DissolveAmount", portalDissolve);
    tilemapCom->color = {1, 1, 1, portalDissolve};
    for (const auto& curtain : portalLooper->object().getAll<engine::Renderer>()) curtain->color.a = 1 - portalDissolve;
}

void Boss3Contoller::showAttachPoint(bool show, bool disable) {
    for (const auto& lantern : attachPoints->children()) {
        // Nothing here turns a block back on when its lantern is shown.
        if (!show) lantern->get<AttachBlock>()->activeBlock(false);
        if (show || disable) lantern->get<engine::SpriteRenderer>()->setEnabled(show);
        // One that is out must not be a foothold either, least of all an unseen one.
        lantern->get<engine::Animator>()->play(show ? "activeSpawn" : "out");
    }
}

// Whoever awaits this goes on a second after the reset.
engine::Routine Boss3Contoller::prepareCannon() {
    Boss3Cannon::_instance->reset();
    co_await engine::seconds(1);
}

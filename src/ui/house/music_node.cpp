/*
 * Runs one track of the jukebox. A click selects it, tells the handler, sets the disc turning and
 * changes the music. A routine kicks the bars up on each beat, and the physics step lets them sink
 * in between. That routine runs only while the node is both selected and active, so enabling and
 * disabling start and stop it.
 */
#include "ui/house/music_node.h"

#include "core/audio/music_player.h"
#include "core/root_game_manager.h"
#include "engine/base/dice.h"
#include "ui/menu/looks.h"

namespace {

constexpr float kBeat = 0.5f;       // seconds
constexpr float kTurnPerBeat = -90; // degrees
constexpr float kHighestLevel = 0.94f;
constexpr float kSinkShare = 0.15f; // a physics step
constexpr float kSinkRate = 0.25f;  // a second

} // namespace

void MusicNode::describe(engine::Type<MusicNode>& type) {
    type.field("backgroundImage", &MusicNode::backgroundImage)
        .field("cdImage", &MusicNode::cdImage)
        .field("musicText", &MusicNode::musicText)
        .field("button", &MusicNode::button)
        .field("bars", &MusicNode::bars)
        .field("selected", &MusicNode::selected);
}

void MusicNode::Init(const engine::Sprite* disc, const std::string& title, int index, int ofChapter, Handler handler) {
    OnClickAction = std::move(handler);
    musicIndex = index;
    chapter = ofChapter;
    button->clicked.clear();
    button->clicked.add(*this, [this] { OnClick(); });
    cdImage->sprite = disc;
    musicText->SetText(title);
}

void MusicNode::OnClick() {
    // Marked before the handler runs, which looks for the selected node to show its title, and
    // before `startSpin`, which tests the flag. Clicking the selected track again doesn't restart
    // its music.
    if (std::exchange(selected, true)) return;
    OnClickAction(*this);
    startSpin();

    MusicPlayer* const player = MusicPlayer::_instance;
    if (!player) return;
    player->changeMusic(musicIndex, chapter);
    if (musicIndex == MusicPlayer::kBossIntro) player->setNextMusic(MusicPlayer::kBossLoop, chapter);
}

void MusicNode::Unselect() {
    selected = false;
    // Without the stop, the next beat would turn the disc and raise the bars again.
    stopSpin();
    cdImage->object().setLocalAngle(0);
    for (const auto& bar : bars) bar->sizeDelta.x = 0;
}

void MusicNode::UpdateBar() {
    // A beat can only raise a bar: at 0.5 a draw of 0.3 changes nothing, and one of 0.8 lifts it.
    for (const auto& bar : bars)
        bar->sizeDelta.x = std::max(bar->sizeDelta.x, engine::random().range(0.f, kHighestLevel));
}

void MusicNode::fixedUpdate() {
    if (!spinRoutine) return;
    for (const auto& bar : bars)
        bar->sizeDelta.x = looks::glide(bar->sizeDelta.x, 0.f, kSinkShare, kSinkRate * RootGameManager::FixedDeltaTime);
}

engine::Routine MusicNode::spin() {
    while (true) {
        UpdateBar();
        co_await engine::seconds(kBeat);
        // Four beats of -90 degrees make a full turn in 2 seconds.
        cdImage->object().setLocalAngle(cdImage->object().local().angle + kTurnPerBeat);
    }
}

void MusicNode::startSpin() {
    if (selected && object().active() && !spinRoutine) spinRoutine = run(spin());
}

void MusicNode::stopSpin() {
    if (const engine::RoutineRef routine = std::exchange(spinRoutine, nullptr)) routine->stop();
}

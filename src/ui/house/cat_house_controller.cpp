/*
 * Runs the game's one cat house: builds it on demand, steps its cats with the physics, ticks the
 * clock and swaps the room for the jukebox. Cats come from the owned skins at the start, from a
 * skin being unlocked and from a highlighted skin that has no cat yet. All three ways go through
 * `AddCat`, which keeps one cat to a skin. `Reset` brings the house back to rest, at waking and at
 * each hiding.
 */
#include "ui/house/cat_house_controller.h"

#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/game_data.h"
#include "core/progress/item_manager.h"
#include "core/root_game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/dice.h"
#include "engine/base/local_time.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/house/cat_house_cat.h"
#include "ui/house/music_player_controller.h"
#include "ui/house/standable_mini.h"

using engine::Ref;
using House = CatHouseController;

namespace {

constexpr float kEffectLife = 1.5f; // seconds
constexpr engine::Vec3 kEffectOffset{0, 0, -0.5f};
constexpr float kCatVolume = 0.5f;

/// A locale with a 24-hour clock has no such words, yet this clock needs them.
std::string halfOfDay(const std::tm& time) {
    constexpr int kNoon = 12;
    const std::string local = engine::formatTime(time, "%p");
    return !local.empty() ? local : time.tm_hour < kNoon ? "AM" : "PM";
}

} // namespace

void House::describe(engine::Type<House>& type) {
    type.field("houseHolder", &House::houseHolder)
        .field("catHouseHolder", &House::catHouseHolder)
        .field("musicPlayer", &House::musicPlayer)
        .field("backButton", &House::backButton)
        .field("clockButton", &House::clockButton)
        .field("musicButton", &House::musicButton)
        .field("timeCanvasHolder", &House::timeCanvasHolder)
        .field("timeText", &House::timeText)
        .field("dateText", &House::dateText)
        .field("musicTextHolder", &House::musicTextHolder)
        .field("musicText", &House::musicText)
        .field("audioSource", &House::audioSource)
        .field("catSound", &House::catSound)
        .field("catTemplate", &House::catTemplate)
        .field("spawnEffectTemplate", &House::spawnEffectTemplate)
        .field("catHolder", &House::catHolder)
        .field("spawnRect", &House::spawnRect)
        .field("stables", &House::stables)
        .field("moveSpeedX", &House::moveSpeedX)
        .field("waitRange", &House::waitRange)
        .field("walkTimeRange", &House::walkTimeRange)
        .field("jumpRange", &House::jumpRange)
        .field("jumpPowerRange", &House::jumpPowerRange);
    type.method("InternalShow", &House::InternalShow);
}

Ref<House> House::Show(bool show) {
    // Creation is expected to set `_instance` through `awake`, so it is tested again below.
    // `Show(false)` builds the house too, then hides it.
    if (!_instance && RootGameManager::GameData())
        RootGameManager::GameData()->prefabData.CreateCatHouse(RootGameManager::_instance->object());
    if (_instance) _instance->InternalShow(show);
    return _instance;
}

void House::InternalShow(bool show) {
    houseHolder->setActive(show);
    if (show) return;
    Reset();
    OnClose();
}

void House::awake() {
    // A second house destroys itself before it subscribes to anything or replaces the first.
    if (_instance) return object().destroy();
    _instance = this;
    clockButton->clicked.add(*this, [this] { HideMusic(); });
    musicButton->clicked.add(*this, [this] { ShowMusic(); });
    Skin::unlocked.add(*this, [this](const Skin& skin) { AddCat(true, skin); });
    Reset();
}

void House::start() {
    if (!ItemManager::_instance) return;
    std::vector<const Skin*> owned = ItemManager::_instance->skins;
    std::erase_if(owned, [](const Skin* skin) { return !skin->CanUse(); });
    AddCat(false, owned);
}

void House::Reset() {
    ClearTempCat();
    ShowTimeText(false);
    EnableMusic(false);
    // The jukebox's own reset changes no music when its first track is selected already, so the
    // menu music is asked for here in any case.
    if (MusicPlayer::_instance) MusicPlayer::_instance->changeMusic(MusicPlayer::kMenu, 1);
}

void House::fixedUpdate() {
    if (!catHouseHolder->active()) return;
    // Each cat moves before the ledges look at her, so they judge by the state this step leaves
    // her in. Nothing called from here may add or remove a cat, as that would invalidate the loop
    // over `cats`.
    for (const Ref<CatHouseCat>& cat : cats) {
        cat->UpdateMovement(RootGameManager::FixedDeltaTime);
        for (const Ref<StandableMini>& ledge : stables) ledge->CheckCat(cat->Rig(), cat->Col());
    }
}

void House::lateUpdate() {
    if (!catHouseHolder->active()) return;
    for (const Ref<CatHouseCat>& cat : cats) cat->UpdateShadow();
}

Ref<CatHouseCat> House::catOf(const Skin& skin) const {
    const auto found = std::ranges::find(cats, skin.id, &CatHouseCat::Id);
    return found == cats.end() ? nullptr : *found;
}

Ref<CatHouseCat> House::AddCat(bool spawnEffect, const Skin& skin) {
    // A visitor whose skin gets unlocked stays as a resident: she leaves `tempCat` but not `cats`.
    // This has to come before the search below, which would find her too and leave her to be
    // destroyed by the next `ClearTempCat`.
    if (tempCat && tempCat->Id() == skin.id) return std::exchange(tempCat, nullptr);
    if (catOf(skin)) return nullptr;

    const Ref<CatHouseCat> cat = engine::stage().instantiate(*catTemplate, catHolder)->get<CatHouseCat>();
    cat->object().setLocalPosition({RandomX(), RandomY(), 0});
    // They stroll past each other.
    for (const Ref<CatHouseCat>& other : cats) engine::physics().ignoreCollision(*cat->Col(), *other->Col());
    // Listed only after the loop, so that she isn't paired with herself.
    cats.push_back(cat);
    cat->Init(skin);

    if (spawnEffect)
        engine::stage()
            .instantiate(*spawnEffectTemplate, cat->position() + kEffectOffset, catHolder)
            ->destroy(kEffectLife);
    return cat;
}

void House::AddCat(bool spawnEffect, std::span<const Skin* const> skins) {
    for (const Skin* skin : skins) AddCat(spawnEffect, *skin);
}

void House::HighlightCat(const Skin* skin) {
    if (!skin) {
        ClearTempCat();
    } else if (const Ref<CatHouseCat> match = catOf(*skin)) {
        if (match != tempCat) ClearTempCat();
    } else if (tempCat) {
        // One visitor serves one skin after another, with no new object or spawn effect.
        tempCat->ChangeSkin(*skin);
    } else {
        tempCat = AddCat(true, *skin);
    }
    for (const Ref<CatHouseCat>& cat : cats) cat->Highlight(!skin || cat->Id() == skin->id);
}

void House::ClearTempCat() {
    if (!tempCat) return;
    // Out of the list first, so that the update loops don't meet a destroyed cat.
    std::erase(cats, tempCat);
    std::exchange(tempCat, nullptr)->object().destroy();
}

void House::PlayCatSound() const {
    if (SoundManager::SoundOn()) audioSource->playOneShot(catSound, kCatVolume);
}

// A second call with true leaves the running routine alone, so two clocks can't tick at once.
void House::ShowTimeText(bool show) {
    timeCanvasHolder->setActive(show);
    if (!show)
        stopClock();
    else if (!clockRoutine)
        clockRoutine = run(tick());
}

void House::stopClock() {
    if (const engine::RoutineRef routine = std::exchange(clockRoutine, nullptr)) routine->stop();
}

engine::Routine House::tick() {
    // The colon blinks: 15:07 shows as "03:07 PM" for a second, then as "03 07 PM".
    for (bool colon = true;; colon = !colon) {
        const std::tm now = engine::localNow();
        timeText->text = engine::formatTime(now, colon ? "%I:%M " : "%I %M ") + halfOfDay(now);
        dateText->text = engine::formatTime(now, "%a, %d %b");
        co_await engine::realSeconds(1);
    }
}

void House::EnableMusic(bool enable) {
    if (!enable) {
        // This switches the music button on as a side effect, so the button's own state must be
        // set after it.
        HideMusic();
        musicPlayer->Reset();
    }
    musicButton->object().setActive(enable);
    musicTextHolder->setActive(enable);
}

// Each view carries the button that leads to the other. With the room's holder off, both update
// loops skip the cats.
void House::showJukebox(bool show) {
    musicPlayer->Show(show);
    catHouseHolder->setActive(!show);
    clockButton->object().setActive(show);
    musicButton->object().setActive(!show);
}

void House::UpdateMusicText() {
    musicText->text = musicPlayer->SelectedMusic();
}

float House::RandomX() const {
    // The draw goes up to half the width to either side of the centre: x 2 and width 10 give -3 to
    // 7.
    return spawnRect.x + engine::random().range(-0.5f, 0.5f) * spawnRect.width;
}

float House::RandomY() const {
    return spawnRect.y + engine::random().range(-0.5f, 0.5f) * spawnRect.height;
}

float House::RandomWaitTime() const {
    return engine::random().range(waitRange);
}

float House::RandomWalkTime() const {
    return engine::random().range(walkTimeRange);
}

float House::RandomSpeedX() const {
    const float speed = engine::random().range(moveSpeedX);
    // With a range of 3 to 7 she gets 3 to 7 or -7 to -3, and nothing in between.
    return engine::random().value() > 0.5f ? -speed : speed;
}

float House::RandomJumpTime() const {
    return engine::random().range(jumpRange);
}

float House::RandomJumpPower() const {
    return engine::random().range(jumpPowerRange);
}

/*
 * Fills the jukebox from a fixed table of tracks and keeps a single one selected. A clicked node
 * marks itself, then calls `SelectMusic`, which unselects and dims the others and has the house
 * show the new title. The node then starts the music itself.
 */
#include "ui/house/music_player_controller.h"

#include "core/audio/music_player.h"
#include "engine/scene/stage.h"
#include "ui/house/cat_house_controller.h"

namespace {

struct Track {
    const char* name;
    // An index into `cdSprites`; tracks may share a picture.
    std::size_t disc;
    int index;
    int chapter;
};

constexpr const char* kTitlePrefix = "Darel Ivens - ";
// The first entry is the one that `Reset` selects. The highest disc is 4, so `cdSprites` needs at
// least five pictures.
constexpr Track kTracks[] = {
    {"Peace", 0, MusicPlayer::kMenu, 1},
    {"Snowden Sanctuary", 1, MusicPlayer::kLevel, 1},
    {"Escape", 1, MusicPlayer::kBossLoop, 1},
    {"Gary Rain", 2, MusicPlayer::kLevel, 2},
    {"Stop Looking…", 2, MusicPlayer::kBossIntro, 2},
    {"Silence City", 3, MusicPlayer::kLevel, 3},
    {"Crow Feast", 3, MusicPlayer::kBossIntro, 3},
    {"Memory", 4, MusicPlayer::kMenu, 2},
    {"Dusk", 4, MusicPlayer::kMenu, 3},
};

void refreshTitleBar() {
    if (CatHouseController::_instance) CatHouseController::_instance->UpdateMusicText();
}

} // namespace

void MusicPlayerController::describe(engine::Type<MusicPlayerController>& type) {
    type.field("selectedColor", &MusicPlayerController::selectedColor)
        .field("lockedColor", &MusicPlayerController::lockedColor)
        .field("entryTemplate", &MusicPlayerController::entryTemplate)
        .field("panel", &MusicPlayerController::panel)
        .field("musicHolder", &MusicPlayerController::musicHolder)
        .field("cdSprites", &MusicPlayerController::cdSprites);
}

void MusicPlayerController::validate() const {
    if (std::ranges::any_of(kTracks, [&](const Track& track) { return track.disc >= cdSprites.size(); }))
        throw std::runtime_error("a track has no picture among the cdSprites");
}

void MusicPlayerController::awake() {
    for (const Track& track : kTracks)
        AddMusic(cdSprites[track.disc], std::string(kTitlePrefix) + track.name, track.index, track.chapter);
    // Comes after all entries exist, so that every one of them gets its colour from the selection.
    Reset();
}

void MusicPlayerController::AddMusic(const engine::Sprite* disc, const std::string& title, int index, int chapter) {
    const auto node = engine::stage().instantiate(*entryTemplate, musicHolder)->get<MusicNode>();
    node->Init(disc, title, index, chapter, [this](const MusicNode& chosen) { SelectMusic(chosen); });
    musicNodes.push_back(node);
    // Counted after the insertion, so the names are numbered from 1.
    node->object().name += std::to_string(musicNodes.size());
}

void MusicPlayerController::Reset() {
    // Does nothing if the first track is selected already, or if the house resets before `awake`
    // has made the nodes.
    if (!musicNodes.empty()) musicNodes.front()->OnClick();
}

void MusicPlayerController::Show(bool show) {
    panel->setActive(show);
    if (show) refreshTitleBar();
}

// Relies on `OnClick` having marked the chosen node: called with an unselected one, it would leave
// no track selected and the title empty.
void MusicPlayerController::SelectMusic(const MusicNode& chosen) {
    for (const auto& node : musicNodes) {
        if (node != &chosen) node->Unselect();
        node->BackgroundImage().color = node == &chosen ? selectedColor : lockedColor;
    }
    refreshTitleBar();
}

std::string MusicPlayerController::SelectedMusic() const {
    const auto found = std::ranges::find_if(musicNodes, &MusicNode::Selected);
    return found == musicNodes.end() ? "" : (*found)->MusicTitle();
}

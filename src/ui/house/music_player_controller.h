#pragma once

#include "engine/scene/template.h"
#include "ui/house/music_node.h"
#include "ui/menu/looks.h"

/// The cat house's jukebox: the game's tracks, of which one is always selected.
class MusicPlayerController : public engine::Component {
public:
    static void describe(engine::Type<MusicPlayerController>& type);

    void AddMusic(const engine::Sprite* disc, const std::string& title, int index, int chapter);
    /// Back to the first track.
    void Reset();
    void Show(bool show);
    void SelectMusic(const MusicNode& chosen);
    std::string SelectedMusic() const;

    void validate() const override;
    void awake() override;

private:
    engine::Color selectedColor = looks::kLitRow;
    engine::Color lockedColor = looks::kDimRow;
    const engine::Template* entryTemplate = nullptr;
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Object> musicHolder;
    std::vector<const engine::Sprite*> cdSprites;
    std::vector<engine::Ref<MusicNode>> musicNodes;
};

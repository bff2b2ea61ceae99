/*
 * Declares a jukebox entry that holds its own selection and animation, while the owner's handler
 * unselects the others. `Init` has to come before the first click, since calling an empty handler
 * throws.
 */
#pragma once

#include "core/text/localization_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// One track of the jukebox. While it is selected its disc turns and its level bars dance.
class MusicNode : public engine::Component {
public:
    using Handler = std::function<void(MusicNode&)>;

    static void describe(engine::Type<MusicNode>& type);

    void Init(const engine::Sprite* disc, const std::string& title, int index, int ofChapter, Handler handler);
    void OnClick();
    void Unselect();
    void UpdateBar();

    engine::ui::Image& BackgroundImage() const { return *backgroundImage; }
    std::string MusicTitle() const { return musicText->GetText(); }
    bool Selected() const { return selected; }

    void onEnable() override { startSpin(); }
    void onDisable() override { stopSpin(); }
    void fixedUpdate() override;

private:
    engine::Routine spin();
    void startSpin();
    void stopSpin();

    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> cdImage;
    engine::Ref<LocalizationText> musicText;
    engine::Ref<engine::ui::Button> button;
    /// A bar's level is its width.
    std::vector<engine::Ref<engine::ui::RectTransform>> bars;

    int musicIndex = 0;
    int chapter = 0;
    Handler OnClickAction;
    // Set while the disc turns: it keeps a second routine from starting and tells `fixedUpdate` to
    // let the bars sink.
    engine::RoutineRef spinRoutine;
    bool selected = false;
};

#pragma once

#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

class ButtonAdjustController;

/// A handle over one on-screen button, by which the player slides it sideways under the finger. It needs a
/// `DragHandle` beside it. The button stops where it would overlap another of the editor's buttons.
class AdjustDrapper : public engine::Component {
public:
    static void describe(engine::Type<AdjustDrapper>& type);

    /// Moves the button to where the player last left it.
    void Init(const ButtonAdjustController& editor);
    /// The handle shows exactly when its button does.
    void showIfUsed() { object().setActive(used()); }
    void OnBeginDrag(const engine::ui::Drag& drag);
    void OnDrag(const engine::ui::Drag& drag);
    /// Stores the button's place.
    void End();
    void Reset();
    /// Back to the scene's place, and nothing stored.
    void forget();
    bool atHome() const { return buttonRectTrans->anchoredPosition == origialXPos; }
    /// The pixels that its button covers, shown or not.
    engine::Rect buttonRect() const;

    void validate() const override;
    void awake() override;
    void start() override { showIfUsed(); }

private:
    bool used() const { return buttonRectTrans->object().activeSelf(); }
    std::string prefKey() const { return "Setting_ButtonAdjust_" + adjustId; }
    void moveTo(engine::Vec2 place);
    /// Its button's least and most x, within `posRange`, that leave it clear of the others.
    engine::Vec2 room() const;
    /// Of the screen, to a unit of the button's place.
    float pixelsPerUnit() const;

    engine::Ref<const ButtonAdjustController> editor;
    engine::Ref<engine::ui::RectTransform> buttonRectTrans;
    std::string adjustId;
    /// The least and the most that the button's x may be.
    engine::Vec2 posRange{0};
    engine::Vec2 startPos{0};
    engine::Vec2 buttonStartPos{0};
    engine::Vec2 origialXPos{0};
};

/// The editor of the on-screen controls' layout, reached from the pause menu.
class ButtonAdjustController : public engine::Component {
public:
    static void describe(engine::Type<ButtonAdjustController>& type);

    void StartAdjust();
    void EndAdjust();
    void Reset();

    void start() override;

    const std::vector<engine::Ref<AdjustDrapper>>& handles() const { return drappers; }

private:
    /// Sends buttons home until none overlaps another, as a layout stored by an older version may have them.
    void separate();

    std::vector<engine::Ref<AdjustDrapper>> drappers;
    engine::Ref<engine::Object> adjustDrapperParent;
};

#pragma once

#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

/// A handle over one on-screen button, by which the player slides it sideways. It needs a `DragHandle` beside it.
class AdjustDrapper : public engine::Component {
public:
    static void describe(engine::Type<AdjustDrapper>& type);

    /// Moves the button to where the player last left it.
    void Init();
    /// The handle shows exactly when its button does.
    void showIfUsed() { object().setActive(used()); }
    void OnBeginDrag(const engine::ui::Drag& drag);
    void OnDrag(const engine::ui::Drag& drag);
    /// Stores the button's place.
    void End();
    void Reset();

    void validate() const override;
    void awake() override;
    void start() override { showIfUsed(); }

private:
    bool used() const { return buttonRectTrans->object().activeSelf(); }
    std::string prefKey() const { return "Setting_ButtonAdjust_" + adjustId; }
    void moveTo(engine::Vec2 place);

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

private:
    std::vector<engine::Ref<AdjustDrapper>> drappers;
    engine::Ref<engine::Object> adjustDrapperParent;
};

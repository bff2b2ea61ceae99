#include "ui/hud/button_adjust.h"

#include "engine/storage/preferences.h"
#include "engine/ui/drag_handle.h"
#include "ui/hud/ui_manager.h"

using engine::ui::Drag;
using engine::ui::DragHandle;
using engine::ui::RectTransform;

void AdjustDrapper::describe(engine::Type<AdjustDrapper>& type) {
    type.field("buttonRectTrans", &AdjustDrapper::buttonRectTrans)
        .field("adjustId", &AdjustDrapper::adjustId)
        .field("posRange", &AdjustDrapper::posRange);
}

void AdjustDrapper::validate() const {
    if (!buttonRectTrans || !get<RectTransform>() || !get<DragHandle>())
        throw std::runtime_error("a handle needs its buttonRectTrans, a RectTransform and a DragHandle");
    if (posRange.x > posRange.y) throw std::runtime_error("posRange goes from the least to the most");
}

void AdjustDrapper::awake() {
    get<DragHandle>()->began.add(*this, [this](const Drag& drag) { OnBeginDrag(drag); });
    get<DragHandle>()->dragged.add(*this, [this](const Drag& drag) { OnDrag(drag); });
}

void AdjustDrapper::Init() {
    origialXPos = buttonRectTrans->anchoredPosition;
    moveTo({engine::prefs().getFloat(prefKey(), origialXPos.x), origialXPos.y});
}

void AdjustDrapper::OnBeginDrag(const Drag& drag) {
    startPos = drag.start;
    buttonStartPos = buttonRectTrans->anchoredPosition;
}

void AdjustDrapper::OnDrag(const Drag& drag) {
    moveTo({std::clamp(buttonStartPos.x + drag.position.x - startPos.x, posRange.x, posRange.y), buttonStartPos.y});
}

void AdjustDrapper::End() {
    if (used()) engine::prefs().setFloat(prefKey(), buttonRectTrans->anchoredPosition.x);
}

void AdjustDrapper::Reset() {
    if (!used()) return;
    moveTo(origialXPos);
    End();
}

void AdjustDrapper::moveTo(engine::Vec2 place) {
    buttonRectTrans->anchoredPosition = get<RectTransform>()->anchoredPosition = place;
}

void ButtonAdjustController::describe(engine::Type<ButtonAdjustController>& type) {
    type.field("drappers", &ButtonAdjustController::drappers)
        .field("adjustDrapperParent", &ButtonAdjustController::adjustDrapperParent)
        .method("StartAdjust", &ButtonAdjustController::StartAdjust)
        .method("EndAdjust", &ButtonAdjustController::EndAdjust)
        .method("Reset", &ButtonAdjustController::Reset);
}

void ButtonAdjustController::start() {
    for (const auto& handle : drappers) handle->Init();
}

void ButtonAdjustController::StartAdjust() {
    adjustDrapperParent->setActive(true);
    UIManager::_instance->openSubMenu([editor = engine::Ref<ButtonAdjustController>(this)] { editor->EndAdjust(); });
    for (const auto& handle : drappers) handle->showIfUsed();
}

void ButtonAdjustController::EndAdjust() {
    for (const auto& handle : drappers) handle->End();
    adjustDrapperParent->setActive(false);
    UIManager::_instance->openMeun(true);
}

void ButtonAdjustController::Reset() {
    for (const auto& handle : drappers) handle->Reset();
}

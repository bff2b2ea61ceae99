/*
 * Lets the player slide on-screen buttons sideways and keeps each one's x in the preferences. At
 * the start every handle reads its stored place, and then `separate` sends buttons home where they
 * overlap. In the editor, a drag moves handle and button together within the room that the
 * neighbours leave, and closing it stores the places of the buttons in use.
 */
#include "ui/hud/button_adjust.h"

#include "engine/storage/preferences.h"
#include "engine/ui/drag_handle.h"
#include "ui/hud/ui_manager.h"

using engine::ui::Drag;
using engine::ui::DragHandle;
using engine::ui::RectTransform;

namespace {

/// Less than this is no overlap, but the rounding of two buttons that touch.
constexpr float kOverlap = 0.01f; // pixels

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // Must hold on both axes. Where one button ends at 100, a neighbour starting at 99.995 only
    // touches it, and one starting at 99.9 overlaps.
    return a.min().x < b.max().x - kOverlap && b.min().x < a.max().x - kOverlap && a.min().y < b.max().y - kOverlap &&
           b.min().y < a.max().y - kOverlap;
}

} // namespace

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

void AdjustDrapper::Init(const ButtonAdjustController& adjuster) {
    editor = &adjuster;
    // The scene's place has to be read before the stored x is applied. A second `Init` would take
    // the moved place for home.
    origialXPos = buttonRectTrans->anchoredPosition;
    moveTo({engine::prefs().getFloat(prefKey(), origialXPos.x), origialXPos.y});
}

void AdjustDrapper::OnBeginDrag(const Drag& drag) {
    startPos = drag.start;
    buttonStartPos = buttonRectTrans->anchoredPosition;
}

// Counts from where the drag began, so no error adds up from event to event: at 2 pixels a unit,
// 50 pixels from the start are 25 units from `buttonStartPos`.
void AdjustDrapper::OnDrag(const Drag& drag) {
    // The pointer moves in pixels, and the button in the units of the canvas, which is scaled to the screen.
    const float x = buttonStartPos.x + (drag.position.x - startPos.x) / pixelsPerUnit();
    const engine::Vec2 range = room();
    // An empty range leaves the button where it is, as `std::clamp` is undefined when its low
    // bound is above the high one.
    if (range.x <= range.y) moveTo({std::clamp(x, range.x, range.y), buttonStartPos.y});
}

engine::Vec2 AdjustDrapper::room() const {
    const engine::Rect mine = buttonRect();
    float left = -std::numeric_limits<float>::infinity(), right = std::numeric_limits<float>::infinity();
    for (const auto& other : editor->handles()) {
        if (other.get() == this) continue;
        const engine::Rect theirs = other->buttonRect();
        // Only buttons that share some height with this one can block it, hidden ones included.
        if (theirs.min().y >= mine.max().y - kOverlap || mine.min().y >= theirs.max().y - kOverlap) continue;
        if (theirs.centre().x >= mine.centre().x)
            right = std::min(right, theirs.min().x - mine.max().x);
        else
            left = std::max(left, theirs.max().x - mine.min().x);
    }
    const float x = buttonRectTrans->anchoredPosition.x;
    // The gaps are in pixels: at x 50 and 2 pixels a unit, a neighbour 60 pixels to the right
    // allows up to 80, unless `posRange` ends sooner. A side without a neighbour is infinite, so
    // `posRange` alone limits it.
    return {std::max(posRange.x, x + left / pixelsPerUnit()), std::min(posRange.y, x + right / pixelsPerUnit())};
}

float AdjustDrapper::pixelsPerUnit() const {
    return engine::ui::frameOf(*buttonRectTrans->object().parent()).transform.scale.x;
}

engine::Rect AdjustDrapper::buttonRect() const {
    return engine::ui::screenRectOf(buttonRectTrans->object());
}

void AdjustDrapper::End() {
    // A hidden button's stored place is left as it was.
    if (used()) engine::prefs().setFloat(prefKey(), buttonRectTrans->anchoredPosition.x);
}

void AdjustDrapper::Reset() {
    if (!used()) return;
    moveTo(origialXPos);
    End();
}

// Unlike `Reset`, this works on a hidden button too, and removes the entry instead of storing the
// home x.
void AdjustDrapper::forget() {
    moveTo(origialXPos);
    engine::prefs().remove(prefKey());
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
    for (const auto& handle : drappers) handle->Init(*this);
    // Needs all buttons at their stored places first.
    separate();
}

void ButtonAdjustController::separate() {
    // Starts over after each move, as a button sent home may land on one already checked. It ends
    // because each move sends home a button that was away, and none leaves home here. Of two that
    // are away, the one later in the list goes.
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t i = 0; i < drappers.size() && !moved; ++i) {
            for (std::size_t j = 0; j < i && !moved; ++j) {
                AdjustDrapper& one = *drappers[i];
                AdjustDrapper& other = *drappers[j];
                if (!overlap(one.buttonRect(), other.buttonRect())) continue;
                // Their places in the scene never overlap.
                if (one.atHome() && other.atHome()) return;
                (one.atHome() ? other : one).forget();
                moved = true;
            }
        }
    }
}

void ButtonAdjustController::StartAdjust() {
    adjustDrapperParent->setActive(true);
    UIManager::_instance->openSubMenu([editor = engine::Ref<ButtonAdjustController>(this)] { editor->EndAdjust(); });
    for (const auto& handle : drappers) handle->showIfUsed();
}

void ButtonAdjustController::EndAdjust() {
    // The places are stored here, not during the drag.
    for (const auto& handle : drappers) handle->End();
    adjustDrapperParent->setActive(false);
    UIManager::_instance->openMeun(true);
}

void ButtonAdjustController::Reset() {
    for (const auto& handle : drappers) handle->Reset();
    // One that is hidden now keeps its place, which may be where another has gone home to.
    separate();
}

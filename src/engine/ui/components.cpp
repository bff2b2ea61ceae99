/*
 * Enters the interface's component types in a registry, each under the name of its class.
 */
#include "engine/ui/components.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drag_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine::ui {

// A new component of the interface needs its header above and a line in this chain to be
// registered along with the others. The name is a separate text, so renaming a class leaves it as
// it was.
void listComponents(Registry& registry) {
    registry.add<Canvas>("Canvas")
        .add<WorldCanvas>("WorldCanvas")
        .add<RectTransform>("RectTransform")
        .add<CanvasGroup>("CanvasGroup")
        .add<Image>("Image")
        .add<RawImage>("RawImage")
        .add<Text>("Text")
        .add<Button>("Button")
        .add<DragHandle>("DragHandle")
        .add<ScrollView>("ScrollView")
        .add<HorizontalLayout>("HorizontalLayout")
        .add<VerticalLayout>("VerticalLayout")
        .add<GridLayout>("GridLayout")
        .add<Mask>("Mask")
        .add<CutOut>("CutOut");
}

} // namespace engine::ui

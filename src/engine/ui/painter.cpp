/*
 * Gathers a canvas's object tree into one mesh. The walk paints each object before its children
 * and hands frame and tint down; a graphic is drawn into a scratch mesh, clipped by the masks
 * above it and the holes of its own children, and passed to the batcher. finish() writes the
 * result to the target once the walk is over.
 */
#include "engine/ui/painter.h"

#include "engine/base/device.h"
#include "engine/graphics/batcher.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clipping.h"
#include "engine/ui/mask.h"

namespace engine::ui {
namespace {

/// Walks a canvas and gathers its pictures.
class Painter {
public:
    explicit Painter(const Grain& canvasGrain) : grain(canvasGrain) {}

    void paint(const Object& object, Frame frame, Color tint) {
        // Frame and tint are copies, so what a group or button does to them reaches this object
        // and all below it, but not its siblings.
        if (const CanvasGroup* group = enabledOn<CanvasGroup>(object)) tint.a *= group->alpha();
        if (const Button* button = enabledOn<Button>(object)) {
            tint *= button->shownTint();
            shrink(frame, button->shownScale());
        }
        if (tint.a <= 0) return;

        // The graphic's own colour goes into this call alone; children inherit the tint without
        // it.
        if (const Graphic* graphic = enabledOn<Graphic>(object)) paint(*graphic, frame, tint * graphic->color);

        const bool masks = enabledOn<Mask>(object);
        // Pushed after the object's own picture is painted, so a mask clips only what lies below
        // it. The pop keeps it from clipping the siblings that follow.
        if (masks) clip.within.push_back(frame);
        for (std::size_t i = 0; i < object.childCount(); ++i)
            if (const Object& child = *object.child(i); child.active()) paint(child, frameOf(child, frame), tint);
        if (masks) clip.within.pop_back();
    }

    void finish(Mesh& target) const { batcher.finish(target); }

private:
    /// About its middle, wherever its pivot is.
    static void shrink(Frame& frame, float scale) {
        // Scaling would pull the centre towards the origin, so the origin moves to make up for it:
        // with the centre at 50 and a scale of 0.9, it moves by 5, and 45 + 5 is 50 again. This
        // needs the old scale, so it comes first.
        frame.transform.position = {frame.transform.apply(frame.rect.centre() * (1 - scale)), 0};
        frame.transform.scale *= scale;
    }

    void paint(const Graphic& graphic, const Frame& frame, Color shade) {
        if (shade.a <= 0 || !mayShow(frame.bounds())) return;
        picture.clear();
        graphic.draw(picture, frame, shade, grain);
        if (picture.vertices().empty()) return;

        // Holes belong to one picture and are gathered anew for each. Only direct children are
        // asked.
        clip.holes.clear();
        for (const Ref<Object>& child : graphic.object().children())
            if (child->active() && enabledOn<CutOut>(*child)) clip.holes.push_back(frameOf(*child, frame));
        const Rect extent = extentOf(picture.vertices());
        for (const Mesh::Batch& batch : picture.batches())
            addClipped(batcher.layerFor(batch.paint, extent), picture, batch, clip);
    }

    bool mayShow(const Rect& bounds) const {
        if (grain.onPixels && !bounds.overlaps(Rect::between(Vec2(0), device().screenSize))) return false;
        // This compares upright boxes, so a turned frame may pass though none of it shows; the
        // clipping makes the exact cut.
        return std::ranges::all_of(clip.within, [&](const Frame& mask) { return mask.bounds().overlaps(bounds); });
    }

    Grain grain;
    Clip clip;
    Mesh picture;
    Batcher batcher;
};

} // namespace

void paintCanvas(Mesh& mesh, const Object& canvas, const Grain& grain, Color tint) {
    Painter painter(grain);
    painter.paint(canvas, frameOf(canvas), tint);
    painter.finish(mesh);
}

} // namespace engine::ui

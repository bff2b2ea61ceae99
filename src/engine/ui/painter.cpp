#include "engine/ui/painter.h"

#include "engine/base/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clipping.h"
#include "engine/ui/mask.h"

namespace engine::ui {
namespace {

Rect extentOf(const Mesh& mesh) {
    Vec2 low = mesh.vertices().front().position;
    Vec2 high = low;
    for (const Vertex& vertex : mesh.vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::between(low, high);
}

/// Walks a canvas and sorts its pictures into layers of one paint each.
class Painter {
public:
    explicit Painter(const Grain& canvasGrain) : grain(canvasGrain) {}

    void paint(const Object& object, Frame frame, Color tint) {
        if (const CanvasGroup* group = enabledOn<CanvasGroup>(object)) tint.a *= group->alpha();
        if (const Button* button = enabledOn<Button>(object)) {
            tint *= button->shownTint();
            shrink(frame, button->shownScale());
        }
        if (tint.a <= 0) return;

        if (const Graphic* graphic = enabledOn<Graphic>(object)) paint(*graphic, frame, tint * graphic->color);

        const bool masks = enabledOn<Mask>(object);
        if (masks) clip.within.push_back(frame);
        for (std::size_t i = 0; i < object.childCount(); ++i)
            if (const Object& child = *object.child(i); child.active()) paint(child, frameOf(child, frame), tint);
        if (masks) clip.within.pop_back();
    }

    void finish(Mesh& target) const {
        for (const Layer& layer : layers)
            if (!layer.mesh.indices().empty())
                target.addTriangles(layer.paint, layer.mesh.vertices(), layer.mesh.indices());
    }

private:
    struct Layer {
        Paint paint;
        Mesh mesh;
        std::vector<Rect> covered;
    };

    /// About its middle, wherever its pivot is.
    static void shrink(Frame& frame, float scale) {
        frame.transform.position = {frame.transform.apply(frame.rect.centre() * (1 - scale)), 0};
        frame.transform.scale *= scale;
    }

    void paint(const Graphic& graphic, const Frame& frame, Color shade) {
        if (shade.a <= 0 || !mayShow(frame.bounds())) return;
        picture.clear();
        graphic.draw(picture, frame, shade, grain);
        if (picture.vertices().empty()) return;

        clip.holes.clear();
        for (const Ref<Object>& child : graphic.object().children())
            if (child->active() && enabledOn<CutOut>(*child)) clip.holes.push_back(frameOf(*child, frame));
        const Rect extent = extentOf(picture);
        for (const Mesh::Batch& batch : picture.batches())
            addClipped(layerFor(batch.paint, extent).mesh, picture, batch, clip);
    }

    bool mayShow(const Rect& bounds) const {
        if (grain.onPixels && !bounds.overlaps(Rect::between(Vec2(0), device().screenSize))) return false;
        return std::ranges::all_of(clip.within, [&](const Frame& mask) { return mask.bounds().overlaps(bounds); });
    }

    /// A picture joins the lowest layer of its paint that it can reach without passing under something it overlaps.
    Layer& layerFor(const Paint& paint, const Rect& extent) {
        Layer* found = nullptr;
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if (layer->paint == paint) found = &*layer;
            if (std::ranges::any_of(layer->covered, [&](const Rect& rect) { return rect.overlaps(extent); })) break;
        }
        if (!found) found = &layers.emplace_back(Layer{paint});
        found->covered.push_back(extent);
        return *found;
    }

    Grain grain;
    Clip clip;
    Mesh picture;
    std::vector<Layer> layers;
};

} // namespace

void paintCanvas(Mesh& mesh, const Object& canvas, const Grain& grain, Color tint) {
    Painter painter(grain);
    painter.paint(canvas, frameOf(canvas), tint);
    painter.finish(mesh);
}

} // namespace engine::ui

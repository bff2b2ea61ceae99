#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/pointers.h"

namespace engine::ui {

/// All the screen's canvases together: what they show and what the pointers do to them. While no pointer is down it
/// does nothing but draw.
class Interface : public Service<Interface> {
public:
    explicit Interface(TypefaceOpener opener) : openTypeface(std::move(opener)) {}

    /// The topmost object that stops a pointer at that pixel, if any.
    Ref<Object> objectAt(Vec2 point) const;
    /// The nearest such control on or above what lies there: the one that a press there goes to. One that can't be
    /// used still hides those above it.
    template <class T>
    Ref<T> controlAt(Vec2 point) const {
        for (Ref<Object> object = objectAt(point); object; object = object->parent())
            if (const Ref<T> control = object->get<T>(); control && control->enabled())
                return control->usable() ? control : nullptr;
        return nullptr;
    }
    /// Does now what the end of the frame would do for every layout.
    void rebuildLayouts() const;

    void add(Canvas& canvas);
    void takePointers() { pointers.update(); }
    /// Comes before the world is drawn, since world canvases share the letters.
    void draw(Mesh& screen);

    /// Any button that isn't `silent` has been clicked.
    Event<> buttonClicked;
    const TypefaceOpener openTypeface;
    GlyphAtlas glyphs;

private:
    /// From the lowest to the topmost.
    std::vector<Canvas*> shownCanvases() const;

    std::vector<Ref<Canvas>> canvases;
    Pointers pointers;
};

inline Interface& interface() {
    return Interface::current();
}

} // namespace engine::ui

#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/typesetting.h"

namespace engine::ui {

/// UTF-8 words set into the rectangle. They are set anew only when they, their style or the rectangle have changed.
class Text : public Graphic, public TextStyle {
public:
    static constexpr const char* kDefaultFont = "regular";

    static void describe(Type<Text>& type);

    Text() { blocks = false; }

    /// The words as they now stand in the rectangle.
    const SetText& layout() const;
    bool overflows() const { return layout().overflows; }
    /// What the words need at their full size, when they wrap at that width.
    Vec2 preferredSize(float width = kEndless) const;

    void validate() const override;
    void draw(Mesh& mesh, const Frame& frame, Color shade, const Grain& grain) const override;

    std::string text;
    /// Clear for none.
    Color shadow{0};
    Vec2 shadowOffset{0, -1.5f};

private:
    /// A result, with all that it came from.
    struct Cached {
        std::string text;
        TextStyle style;
        Vec2 box{-1};
        SetText result;
    };

    const SetText& setInto(Vec2 box, Cached& cached) const;
    TextStyle style() const;

    mutable Cached shown;
    mutable Cached measured;
};

} // namespace engine::ui

/*
 * Sets a component's words into its rectangle and draws a textured quad for each letter that has a
 * picture. `draw` and `layout` share one cached result through `setInto`, while `preferredSize`
 * keeps its own, so that asking for a size leaves the drawn words in place. Letters are placed in
 * canvas units and get a whole pixel size only when `drawLetters` fetches their glyphs.
 */
#include "engine/ui/text.h"

#include "engine/ui/interface.h"

namespace engine::ui {
namespace {

/// A text scaled up by more than this gets larger letters; below it, as in a button's press, they are only stretched.
constexpr float kMostStretch = 1.2f;

void drawLetters(Mesh& mesh, const SetText& words, const Font& font, const Transform& corner, Tint tint,
                 const Grain& grain) {
    // How far the text is scaled beyond the usual `grain.unit`. With a unit of 2, a scale of 3
    // gives 1.5 and letters of twice the size; a scale of 2.2 gives 1.1 and the usual ones.
    // Rounding up keeps a growing text to few glyph sizes.
    const float stretch = std::abs(corner.scale.y) / grain.unit;
    const float exactSize = words.fontSize * grain.texelsPerUnit * (stretch > kMostStretch ? std::ceil(stretch) : 1);
    const int size = std::clamp(static_cast<int>(std::lround(exactSize)), 1, GlyphAtlas::kLargestSize);
    // A size at the limit may have been cut down to it, and such letters need the stretching that
    // snapping leaves out.
    const bool snaps =
        grain.onPixels && corner.angle == 0 && corner.scale == Vec2(grain.unit) && size < GlyphAtlas::kLargestSize;

    for (const SetText::Letter& letter : words.letters) {
        const GlyphAtlas::Glyph& glyph = interface().glyphs.glyph(font, letter.code, size);
        if (!glyph.page) continue;
        // Brings the glyph from its drawn size back to canvas units: 18 units drawn at 36 give a
        // scale of 0.5.
        Transform pen = corner.apply(Transform{{letter.pen, 0}, 0, Vec2(words.fontSize / static_cast<float>(size))});
        // The corner and the letter are rounded apart, so that the letters keep their distances while a text moves.
        if (snaps) pen = {glm::round(corner.position) + Vec3(glm::round(letter.pen * grain.unit), 0)};

        const auto vertex = [&](float x, float y) {
            return Vertex{pen.apply(glyph.area.min() + glyph.area.size() * Vec2(x, y)),
                          glyph.uv.min() + glyph.uv.size() * Vec2(x, 1 - y), tint};
        };
        mesh.addQuad({glyph.page}, {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 1)});
    }
}

} // namespace

void Text::describe(Type<Text>& type) {
    type.base<Graphic>()
        .field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("autoSize", &Text::autoSize)
        .field("minFontSize", &Text::minFontSize)
        .field("maxFontSize", &Text::maxFontSize)
        .field("lineSpacing", &Text::lineSpacing)
        .field("wordSpacing", &Text::wordSpacing)
        .field("characterSpacing", &Text::characterSpacing)
        .field("align", &Text::align)
        .field("wrap", &Text::wrap)
        .field("shadow", &Text::shadow)
        .field("shadowOffset", &Text::shadowOffset);
}

void Text::validate() const {
    // A missing default font is found here, where the error gets a file and a line.
    if (style().fontSize <= 0) throw std::runtime_error("fontSize must be above 0");
}

TextStyle Text::style() const {
    const TextStyle& written = *this;
    TextStyle complete = written;
    if (!font) complete.font = &assets().get<Font>(kDefaultFont);
    return complete;
}

const SetText& Text::setInto(Vec2 box, Cached& cached) const {
    const TextStyle& written = *this;
    // The style is compared as written, before `style` fills in the default font. An endless side
    // equals itself, so `preferredSize` finds its result again too.
    if (cached.box != box || cached.text != text || cached.style != written)
        cached = {text, written, box, typeset(text, style(), box)};
    return cached.result;
}

const SetText& Text::layout() const {
    return setInto(frameOf(object()).rect.size(), shown);
}

Vec2 Text::preferredSize(float width) const {
    return setInto({width, kEndless}, measured).size;
}

void Text::draw(Mesh& mesh, const Frame& frame, Color shade, const Grain& grain) const {
    const SetText& words = setInto(frame.rect.size(), shown);
    const Font& face = *style().font;
    const auto drawAt = [&](Vec2 offset, Color ink) {
        const Vec2 corner = Vec2(frame.rect.x, frame.rect.max().y) + offset;
        drawLetters(mesh, words, face, frame.transform.apply(Transform{{corner, 0}}), tintOf(ink), grain);
    };
    // The shadow goes first, to lie beneath the words, and fades with them: an alpha of 0.5 under
    // a shade of 0.5 becomes 0.25.
    if (shadow.a > 0) drawAt(shadowOffset, {Vec3(shadow), shadow.a * shade.a});
    drawAt(Vec2(0), shade);
}

} // namespace engine::ui

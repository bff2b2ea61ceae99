/*
 * Writes kinds of draw as lines of text and reads them back. `describe` makes a line such as "draw
 * name blended screen colour:3x2", `parse` takes it apart, and `listed` parses a whole asset of
 * them. Textures are reduced by `read` to a few shapes, and `parse` accepts no others, so a size
 * has one spelling. The order of the words in `describe` and `parse` has to stay the same.
 */
#include "host/draw_kind.h"

#include "engine/base/log.h"
#include "engine/data/assets.h"

#include <fmt/format.h>

#include <charconv>
#include <ranges>

namespace host {
namespace {

using Surface = DrawKind::Surface;

constexpr std::string_view kDraw = "draw", kBlended = "blended", kOpaque = "opaque";
constexpr std::string_view kScreen = "screen", kImage = "image", kColour = "colour", kInk = "ink";
// Each stands for its class and belongs to it, 2 being a power of two and 3 not, so the shape of a
// shape is itself. `readNamed` relies on that.
constexpr int kPowerOfTwo = 2, kOtherSide = 3;

std::string_view nameOf(Surface surface) {
    return surface == Surface::Screen ? kScreen : kImage;
}

std::optional<Surface> surfaceNamed(std::string_view word) {
    if (word == kScreen) return Surface::Screen;
    if (word == kImage) return Surface::Image;
    return std::nullopt;
}

// A word that is neither gives nothing, so that a misspelling isn't taken for `no`.
std::optional<bool> choice(std::string_view word, std::string_view yes, std::string_view no) {
    if (word == yes) return true;
    if (word == no) return false;
    return std::nullopt;
}

// 256 gives 2 and 300 gives 3. A side of 1 counts as a power of two, so 1 by 300 becomes 2 by 3.
int shapeOf(int side) {
    return std::has_single_bit(static_cast<unsigned>(side)) ? kPowerOfTwo : kOtherSide;
}

std::optional<int> side(std::string_view digits) {
    int value = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the whole word: "2a" and an empty word are refused.
    if (failure != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

/// "colour:3x2"
std::optional<DrawKind::Read> readNamed(std::string_view word) {
    // Without a colon the second search starts past the end and fails too, so one check covers
    // both. In "colour:3x2" they are at 6 and 8, which leaves "3" and "2" as the sides.
    const std::size_t colon = word.find(':'), cross = word.find('x', colon);
    if (cross == std::string_view::npos) return std::nullopt;
    const std::string_view format = word.substr(0, colon);
    const std::optional<int> wide = side(word.substr(colon + 1, cross - colon - 1));
    const std::optional<int> high = side(word.substr(cross + 1));
    if (!wide || !high || (format != kColour && format != kInk)) return std::nullopt;
    // "colour:4x2" gets this far but is refused next, because `read` turns 4 by 2 into 2 by 2.
    DrawKind::Read read{format == kInk ? GlImage::Kind::Ink : GlImage::Kind::Colour, *wide, *high};
    // Only the shapes that `read` gives.
    if (read != DrawKind::read(read.kind, read.shape())) return std::nullopt;
    return read;
}

} // namespace

std::vector<DrawKind> DrawKind::listed() {
    std::vector<DrawKind> kinds;
    engine::log::guarded([&] {
        const std::string list = engine::assets().text(kList);
        int number = 0;
        for (const auto line : std::views::split(list, '\n')) {
            const std::string_view text(line.begin(), line.end());
            // Counted before empty lines and comments are skipped, so that the number in the log
            // is the line's place in the asset.
            ++number;
            if (text.empty() || text.starts_with('#')) continue;
            if (std::optional<DrawKind> kind = parse(text))
                kinds.push_back(std::move(*kind));
            else
                engine::log::error("{}: line {} is no kind of draw", kList, number);
        }
    });
    return kinds;
}

DrawKind::Read DrawKind::read(GlImage::Kind kind, engine::Texture::Size size) {
    // A single texel is a shape of its own; `shapeOf` would make it 2 by 2.
    if (size == engine::Texture::Size(1)) return {kind, 1, 1};
    return {kind, shapeOf(size.x), shapeOf(size.y)};
}

std::optional<DrawKind> DrawKind::parse(std::string_view line) {
    std::vector<std::string_view> words;
    for (const auto word : std::views::split(line, ' '))
        if (!word.empty()) words.emplace_back(word.begin(), word.end());
    // The first four words are required and are indexed below; the textures after them may be
    // missing.
    if (words.size() < 4) return std::nullopt;

    const std::optional<bool> blended = choice(words[2], kBlended, kOpaque);
    const std::optional<Surface> into = surfaceNamed(words[3]);
    if (words[0] != kDraw || !blended || !into) return std::nullopt;
    DrawKind kind;
    kind.shader = words[1];
    kind.blended = *blended;
    kind.into = *into;
    for (const std::string_view word : std::span(words).subspan(4)) {
        const std::optional<Read> read = readNamed(word);
        // One bad texture refuses the whole line, as a kind with fewer reads would be a different
        // one.
        if (!read) return std::nullopt;
        kind.reads.push_back(*read);
    }
    return kind;
}

std::string DrawKind::describe() const {
    std::string line = fmt::format("{} {} {} {}", kDraw, shader, blended ? kBlended : kOpaque, nameOf(into));
    for (const Read& read : reads)
        line += fmt::format(" {}:{}x{}", read.kind == GlImage::Kind::Ink ? kInk : kColour, read.wide, read.high);
    return line;
}

} // namespace host

/*
 * Reads from an SVG file where its sprites lie, and has the program `rsvg-convert` draw the file
 * as a PNG. Reading takes the root's box and density first, then walks the whole tree for views
 * and links. The helpers throw a `Fault` that knows only a line and a cause, and `Sheet::read`
 * turns it into an error with the file's name. The sheet's file and box must be set before the
 * walk, since links are resolved against the one and views are checked against the other.
 */
#include "sheet.h"

#include <spawn.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using tinyxml2::XMLElement;

/// A fault in an SVG file, on its way to the place that knows the file's name.
struct Fault {
    int line;
    std::string cause;
};

void require(bool condition, const XMLElement& element, const std::string& cause) {
    if (!condition) throw Fault{element.GetLineNum(), cause};
}

// An absent attribute gives nothing, so that callers can fall back on a default; one that is
// present but malformed is a fault. Commas count as spaces, so `0,0,64,32` and `0 0 64 32` read
// the same.
template <std::size_t Count>
std::optional<std::array<double, Count>> numbers(const XMLElement& element, const std::string& attribute) {
    const char* value = element.Attribute(attribute.c_str());
    if (!value) return std::nullopt;
    std::string text = value;
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, Count> result{};
    for (double& number : result) stream >> number;
    std::string rest;
    // Too few numbers fail the stream, and text left over fails the second test: where four are
    // needed, both `1 2 3` and `1 2 3 4 5` are refused.
    require(stream && !(stream >> rest), element, attribute + " needs " + std::to_string(Count) + " plain number(s)");
    return result;
}

Box readBox(const XMLElement& element) {
    // A missing width or height reads as 0, which the check below refuses unless a viewBox
    // replaces it.
    Box box{0, 0, element.DoubleAttribute("width"), element.DoubleAttribute("height")};
    if (const auto given = numbers<4>(element, "viewBox")) box = {(*given)[0], (*given)[1], (*given)[2], (*given)[3]};
    require(box.width > 0 && box.height > 0, element, "needs a viewBox with a width and a height");
    return box;
}

View readView(const XMLElement& element, const std::string& id) {
    const Box box = readBox(element);
    // Without a given pivot it is the middle, measured from the box's own corner: a box at x 100
    // that is 40 wide gets 20, not 120.
    const auto pivot = numbers<2>(element, "data-pivot").value_or(std::array{box.width / 2, box.height / 2});
    const auto border = numbers<4>(element, "data-border");
    if (border) {
        const auto [left, top, right, bottom] = *border;
        // Opposite borders may meet but not overlap. In a sprite 64 wide, 32 and 32 pass, and 33
        // and 32 don't.
        require(std::ranges::min(*border) >= 0 && left + right <= box.width && top + bottom <= box.height, element,
                "data-border doesn't fit the sprite");
    }
    return {id, box, pivot, border};
}

// Edges may coincide, so a view may fill the whole sheet.
bool contains(const Box& outer, const Box& inner) {
    return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width && //
           inner.y >= outer.y && inner.y + inner.height <= outer.y + outer.height;
}

void addView(Sheet& sheet, const XMLElement& element) {
    // Must come before the next line, which makes a string of the id and can't do so from null.
    require(element.Attribute("id"), element, "a view needs an id");
    const View view = readView(element, element.Attribute("id"));
    require(std::ranges::count(sheet.views, view.id, &View::id) == 0, element, "a second view named " + view.id);
    require(contains(sheet.box, view.box), element, "view " + view.id + " reaches outside the sheet");
    sheet.views.push_back(view);
}

void addLink(Sheet& sheet, const XMLElement& element, std::string_view link) {
    // `shapes.svg#tree` gives `shapes.svg`. A link within the same file, such as `#tree`, gives an
    // empty name and is skipped, as is data embedded in the link.
    const std::string name(link.substr(0, link.find('#')));
    if (name.empty() || name.starts_with("data:")) return;
    sheet.linkedFiles.push_back(sheet.file.parent_path() / name);
    require(exists(sheet.linkedFiles.back()), element, "links to " + name + ", which doesn't exist");
}

// Goes depth first through every level, so views inside groups are found too, and are listed in
// document order.
void collect(Sheet& sheet, const XMLElement& parent) {
    for (const XMLElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->Name() == std::string_view("view")) addView(sheet, *child);
        if (const char* link = child->Attribute("href")) addLink(sheet, *child, link);
        collect(sheet, *child);
    }
}

/// Runs a program, with no shell between, and tells whether it succeeded.
bool run(std::vector<std::string> command) {
    // These point into the strings of `command`, which therefore must stay unchanged until the
    // program has been started. The list has to end with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    // Looks the program up in PATH, and returns an error number instead of setting `errno`.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error(command[0] + " can't be started");
    int status = 0;
    // The raw status is 0 only after a normal exit with code 0; another exit code or a signal
    // makes it something else.
    return waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Sheet Sheet::read(const std::filesystem::path& svg) try {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(svg.c_str()) != tinyxml2::XML_SUCCESS)
        throw Fault{document.ErrorLineNum(), document.ErrorStr()};
    const XMLElement* root = document.FirstChildElement("svg");
    if (!root) throw Fault{1, "there is no svg element"};

    Sheet sheet;
    sheet.file = svg;
    sheet.box = readBox(*root);
    sheet.density = numbers<1>(*root, "data-density").value_or(std::array{1.0})[0];
    require(sheet.density > 0, *root, "data-density must be above 0");
    collect(sheet, *root);
    // A file without views is a single sprite, and only then do the pivot and border on the root
    // element count.
    if (sheet.views.empty()) sheet.views.push_back(readView(*root, ""));
    return sheet;
} catch (const Fault& fault) {
    throw std::runtime_error(svg.string() + ":" + std::to_string(fault.line) + ": " + fault.cause);
}

void Sheet::render(const std::filesystem::path& png, const std::filesystem::path& stylesheet) const {
    // Rounds to whole texels but never to none: at density 0.5, 33 pixels become 17 texels, and
    // half a pixel still gets 1.
    const auto texels = [this](double pixels) { return std::to_string(std::max(std::lround(pixels * density), 1L)); };
    std::vector<std::string> command{"rsvg-convert", "--width=" + texels(box.width), "--height=" + texels(box.height),
                                     "--output=" + png.string(), absolute(file)};
    if (!stylesheet.empty()) command.push_back("--stylesheet=" + stylesheet.string());
    if (!run(command)) throw std::runtime_error(file.string() + ": rsvg-convert can't draw it");
}

} // namespace bake

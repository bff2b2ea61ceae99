// Turns SVG drawings into atlases. cmake/art.cmake runs `render` for each drawing and `pack` for each atlas.
#include "atlas.h"

#include <fstream>
#include <iostream>
#include <regex>
#include <span>

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: bake render SVG PNG [STYLESHEET]\n"
                               "       bake pack ATLAS SVG_FOLDER PNG_FOLDER BAKED_FOLDER SHEET...\n";

std::string escapeSpaces(const fs::path& path) {
    return std::regex_replace(path.string(), std::regex(" "), "\\ ");
}

/// Also writes `<png>.d`, which tells the build what other files the drawing depends on.
void render(const fs::path& svg, const fs::path& png, const fs::path& stylesheet) {
    // Reading comes first, so a faulty SVG throws before any folder or file is made.
    const bake::Sheet sheet = bake::Sheet::read(svg);
    // A bare name such as `cat.png` has an empty parent path; made absolute, it has the working
    // folder as its parent.
    create_directories(absolute(png).parent_path());
    sheet.render(png, stylesheet);

    // Reached only once the drawing has succeeded, since `render` throws otherwise.
    std::ofstream rule(png.string() + ".d");
    rule << escapeSpaces(png) << ": " << escapeSpaces(svg);
    for (const fs::path& file : sheet.linkedFiles) rule << ' ' << escapeSpaces(file);
    rule << '\n';
}

void pack(const std::string& name, const fs::path& svgFolder, const fs::path& pngFolder, const fs::path& bakedFolder,
          std::span<const std::string> sheets) {
    bake::Atlas atlas(name);
    // One name ties the two files together: sheet `cat` needs `cat.svg` for its views and
    // `cat.png` for its texels.
    for (const std::string& sheet : sheets)
        atlas.add(sheet, bake::Sheet::read(svgFolder / (sheet + ".svg")),
                  bake::Image::load(pngFolder / (sheet + ".png")));
    atlas.write(bakedFolder);
}

} // namespace

// Exit status 2 means that the arguments were wrong, and 1 that the work itself failed.
int main(int count, char** values) try {
    const std::vector<std::string> words(values + 1, values + count);
    if ((words.size() == 3 || words.size() == 4) && words[0] == "render") {
        render(words[1], words[2], words.size() == 4 ? words[3] : "");
    } else if (words.size() > 5 && words[0] == "pack") {
        // More than five words means at least one sheet after the four fixed arguments.
        pack(words[1], words[2], words[3], words[4], std::span(words).subspan(5));
    } else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}

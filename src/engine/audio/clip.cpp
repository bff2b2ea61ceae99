/*
 * Turns a clip's name into a `Clip` by joining the length recorded in the cached
 * `audio/index.yaml` with the place of the `.ogg` file on disk.
 */
#include "engine/audio/clip.h"

#include "engine/data/assets.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// What the bake wrote down about its clips.
struct ClipIndex {
    static constexpr const char* kFolder = "audio";
    static ClipIndex parse(const Data& data) { return {read<std::map<std::string, float>>(data)}; }

    std::map<std::string, float> lengths;
};

} // namespace

Clip Clip::load(const std::string& name) {
    const auto& lengths = assets().get<ClipIndex>("index").lengths;
    const auto found = lengths.find(name);
    // A recorded length of 0 or less counts as missing, which keeps `length` above 0.
    if (found == lengths.end() || found->second <= 0)
        throw MissingAsset(fmt::format("there is no sound clip '{}'", name));
    return {name, assets().locate("audio/" + name + ".ogg"), found->second};
}

} // namespace engine

#include "engine/data/assets.h"

#include "engine/storage/files.h"

#include <fmt/format.h>

#include <set>

namespace engine {

namespace fs = std::filesystem;

bool Assets::exists(const std::string& path) const {
    const std::lock_guard lock(mutex);
    std::error_code ignored;
    return provided.contains(path) ||
           std::ranges::any_of(roots, [&](const fs::path& root) { return fs::is_regular_file(root / path, ignored); });
}

fs::path Assets::locate(const std::string& path) const {
    std::error_code ignored;
    for (const fs::path& root : roots)
        if (fs::is_regular_file(root / path, ignored)) return root / path;
    throw MissingAsset(fmt::format("there is no file {}", path));
}

std::string Assets::text(const std::string& path) const {
    {
        const std::lock_guard lock(mutex);
        if (const auto found = provided.find(path); found != provided.end()) return found->second;
    }
    std::optional<std::string> content = readFile(locate(path));
    if (!content) throw MissingAsset(fmt::format("{} can't be read", path));
    return std::move(*content);
}

Data Assets::document(const std::string& path) const {
    return Data::parse(text(path), path);
}

std::vector<std::string> Assets::list(const std::string& folder, const std::string& extension) const {
    std::set<std::string> names;
    const auto consider = [&](const fs::path& file, const fs::path& from) {
        if (file.extension() == extension) names.insert(file.lexically_relative(from).replace_extension().string());
    };
    std::error_code ignored;
    for (const fs::path& root : roots)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            consider(entry, root / folder);
    const std::lock_guard lock(mutex);
    for (const auto& [path, content] : provided)
        if (path.starts_with(folder + "/")) consider(path, folder);
    return {names.begin(), names.end()};
}

void Assets::provide(const std::string& path, std::string content) {
    const std::lock_guard lock(mutex);
    provided[path] = std::move(content);
    ++provisions;

    // What was made under the hidden file's name is made anew when it is next asked for. The old asset stays alive
    // under its address, since pointers to it may be about.
    const std::string name = fs::path(path).replace_extension().string();
    for (auto next = made.begin(); next != made.end();) {
        const auto entry = next++;
        if (!name.ends_with(entry->first.second)) continue;
        auto old = made.extract(entry);
        old.key().second = fmt::format("@{}", old.mapped().get());
        made.insert(std::move(old));
    }
}

const void* Assets::findOrMake(std::type_index type, const std::string& name, const Maker& make) {
    std::pair key(type, name);
    std::uint64_t provisionsBefore = 0;
    {
        const std::lock_guard lock(mutex);
        if (const auto found = made.find(key); found != made.end()) return found->second.get();
        provisionsBefore = provisions;
    }

    // The lock is not held while making, so that a background load never stalls a frame. If two threads make the same
    // asset, the first to finish wins.
    thread_local std::set<std::pair<std::type_index, std::string>> underway;
    if (!underway.insert(key).second) throw MissingAsset(fmt::format("'{}' is built from itself", name));
    std::shared_ptr<const void> asset;
    try {
        asset = make();
    } catch (...) {
        underway.erase(key);
        throw;
    }
    underway.erase(key);

    const std::lock_guard lock(mutex);
    // A file was hidden while this was made, perhaps one it was made from: it lives on under its address, as the
    // assets that `provide` retires do.
    if (provisions != provisionsBefore) key.second = fmt::format("@{}", asset.get());
    return made.try_emplace(key, std::move(asset)).first->second.get();
}

std::string Assets::keep(const Data& data) {
    const std::lock_guard lock(mutex);
    kept.try_emplace(data.identity(), data);
    return fmt::format("@{}", data.identity());
}

} // namespace engine

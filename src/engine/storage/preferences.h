#pragma once

#include "engine/base/service.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// The player's progress and settings: integers, floats and texts by key, kept in `preferences.json`.
/// A key that holds another type reads as the fallback.
class Preferences : public Service<Preferences> {
public:
    using Entry = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// With an empty folder nothing is read or written.
    explicit Preferences(const std::filesystem::path& folder);

    int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key, fallback); }
    std::string getString(std::string_view key, const std::string& fallback = "") const { return get(key, fallback); }
    bool has(std::string_view key) const { return entries.contains(key); }
    const Entries& all() const { return entries; }

    void setInt(const std::string& key, int value) { entries[key] = value; }
    void setFloat(const std::string& key, float value) { entries[key] = value; }
    void setString(const std::string& key, const std::string& value) { entries[key] = value; }
    void remove(const std::string& key) { entries.erase(key); }
    void clear() { entries.clear(); }

    /// Writes the store in the background.
    void save();

    /// Leaves out a float that isn't finite: it can't be written soundly, and nothing can go on from it.
    static std::string encode(const Entries& entries);
    /// Nothing for a text that isn't a whole, well-formed store. A float that isn't finite is left out, and so reads
    /// as the fallback.
    static std::optional<Entries> decode(const std::string& text);

private:
    template <class T>
    T get(std::string_view key, const T& fallback) const {
        const auto found = entries.find(key);
        const T* value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    bool loadFrom(const std::filesystem::path& source);

    Entries entries;
    std::filesystem::path file;
    std::filesystem::path backup;
    bool writable = true;
};

inline Preferences& prefs() {
    return Preferences::current();
}

} // namespace engine

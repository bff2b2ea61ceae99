/*
 * Loads the store once, on construction, and from then on reads and changes it in memory. `save`
 * hands a copy to the disk's worker, which encodes it and replaces the file, with the former one
 * as backup. Loading tries the file first, then that backup.
 */
#include "engine/storage/preferences.h"

#include "engine/base/log.h"
#include "engine/storage/disk.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {
namespace {

using Json = nlohmann::json;

/// Older stores wrote a float that isn't finite as a text, since JSON has none.
std::optional<Preferences::Entry> decodeFloat(const Json& json) {
    if (json.is_number()) return json.get<float>();
    if (!json.is_string()) return std::nullopt;
    const std::string_view text = json.get_ref<const std::string&>();
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a number: "inf" and "nan" pass, "1.5x" doesn't.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

std::optional<Preferences::Entry> decodeInt(const Json& json) {
    // Comparing as doubles catches integers outside the range of int: 3000000000 would come out as
    // -1294967296, which differs, so it is refused rather than wrapped.
    if (!json.is_number_integer() || json.get<double>() != json.get<int>()) return std::nullopt;
    return json.get<int>();
}

std::optional<Preferences::Entry> decodeText(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    return json.get<std::string>();
}

} // namespace

Preferences::Preferences(const std::filesystem::path& folder) : writable(!folder.empty()) {
    if (folder.empty()) return;
    file = folder / "preferences.json";
    backup = folder / "preferences.json.bak";
    if (!loadFrom(file)) loadFrom(backup);
}

// Gives whether the entries were replaced. A damaged source is moved away so that a later save
// can't write over it or push it into the backup; if it can't be moved, saving is turned off for
// the same reason.
bool Preferences::loadFrom(const std::filesystem::path& source) {
    std::error_code ignored;
    if (!std::filesystem::exists(source, ignored)) return false;
    if (auto stored = decode(readFile(source).value_or(""))) {
        entries = std::move(*stored);
        return true;
    }
    if (keepAside(source)) {
        log::warning("{} is damaged and has been kept aside", source.string());
    } else {
        log::warning("{} can't be read or moved, so progress won't be saved", source.string());
        writable = false;
    }
    return false;
}

void Preferences::save() {
    if (!writable) return;
    // The job owns copies of all it uses, so the entries may change while it waits.
    disk().post([snapshot = entries, to = file, old = backup] {
        const std::string text = encode(snapshot);
        // Rewriting the same content would move it into the backup too, and lose the older state
        // there.
        if (readFile(to) != text) replaceFile(to, text, old);
    });
}

std::string Preferences::encode(const Entries& entries) {
    // All three sections are written even when empty, since `decode` refuses a store that lacks
    // one.
    Json json{{"ints", Json::object()}, {"floats", Json::object()}, {"texts", Json::object()}};
    for (const auto& [key, entry] : entries) {
        if (const auto* number = std::get_if<int>(&entry)) json["ints"][key] = *number;
        if (const auto* number = std::get_if<float>(&entry); number && std::isfinite(*number))
            json["floats"][key] = *number;
        if (const auto* text = std::get_if<std::string>(&entry)) json["texts"][key] = *text;
    }
    // Bytes that aren't valid UTF-8 are replaced, where the default handler would throw and
    // nothing would be saved.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<Preferences::Entries> Preferences::decode(const std::string& text) {
    // Without exceptions, a text that isn't JSON gives a discarded value. It has no sections, so
    // the loop returns nothing at the first.
    const Json json = Json::parse(text, nullptr, false);
    Entries entries;
    for (const auto& [name, decodeEntry] :
         {std::pair("ints", &decodeInt), {"floats", &decodeFloat}, {"texts", &decodeText}}) {
        const auto section = json.find(name);
        if (section == json.end() || !section->is_object()) return std::nullopt;
        for (const auto& item : section->items()) {
            const auto entry = decodeEntry(item.value());
            // One entry of the wrong type refuses the whole store, which lets the constructor turn
            // to the backup.
            if (!entry) return std::nullopt;
            if (const auto* number = std::get_if<float>(&*entry); number && !std::isfinite(*number))
                log::warning("The stored {} is {}, which can't be kept, so it is left out", item.key(), *number);
            else
                entries[item.key()] = *entry;
        }
    }
    return entries;
}

} // namespace engine

/*
 * Keeps saved games as files on this computer. Opening one only checks its name, while the files
 * are touched on the disk's thread: reads go through the courier, commits and deletions straight
 * to the disk's queue. A commit first puts aside a stored game with more played time and then
 * replaces the main file.
 */
#include "sdk/local/cloud_folder.h"

#include "engine/storage/disk.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

namespace sdk::local {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Status = SavedGameRequestStatus;

constexpr std::size_t kMaxNameLength = 100;

struct StoredGame {
    double playedSeconds;
    std::string bytes;
};

/// Nothing for a file that is missing or damaged.
std::optional<StoredGame> readGame(const fs::path& file) {
    const std::string content = engine::readFile(file).value_or("");
    const std::size_t headerEnd = content.find('\n');
    // The header is dumped without line breaks, so the first one ends it, even if the game's own
    // bytes contain more.
    if (headerEnd == std::string::npos) return std::nullopt;
    // Without exceptions a broken header becomes a discarded value, in which `contains` finds
    // nothing, so it is treated as damage.
    const Json header = Json::parse(content.substr(0, headerEnd), nullptr, false);
    if (!header.contains("playedTime") || !header["playedTime"].is_number()) return std::nullopt;
    return StoredGame{header["playedTime"], content.substr(headerEnd + 1)};
}

// True only if the file is known not to exist. A status that fails for another reason counts as
// present, so an unreadable game isn't taken for a new one.
bool isMissing(const fs::path& file) {
    std::error_code ignored;
    return fs::status(file, ignored).type() == fs::file_type::not_found;
}

fs::path longestCopyOf(fs::path file) {
    // `slot1.save` becomes `slot1.longest.save`. Names can't hold a dot, so this can't be the main
    // file of another game.
    return file.replace_extension(".longest.save");
}

/// A new device that failed to read the old progress would otherwise wipe it with its first save.
void keepIfLonger(const fs::path& file, double playedSeconds) {
    if (isMissing(file)) return;
    const std::optional<StoredGame> stored = readGame(file);
    if (!stored) {
        // The throw ends the commit's task before the file is replaced, so the damaged bytes are
        // not overwritten.
        if (!engine::keepAside(file)) throw std::runtime_error("the saved game is damaged and can't be moved aside");
        return;
    }
    // When 50 seconds are committed over a stored 80, the stored game replaces a longest copy of
    // 60 but leaves one of 90 alone.
    if (stored->playedSeconds <= playedSeconds) return;
    const std::optional<StoredGame> kept = readGame(longestCopyOf(file));
    if (!kept || kept->playedSeconds < stored->playedSeconds)
        engine::replaceFile(longestCopyOf(file), engine::readFile(file).value());
}

} // namespace

void CloudFolder::OpenWithAutomaticConflictResolution(const std::string& name, DataSource, ConflictStrategy,
                                                      OpenCallback done) {
    if (fileOf(name))
        courier.send([name, done] { done(Status::Success, SavedGameMetadata{name}); });
    else
        courier.send([done] { done(Status::BadInputError, std::nullopt); });
}

void CloudFolder::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
    courier.sendAfter([file = fileOf(game.name), done]() -> Courier::Answer {
        if (!file) return [done] { done(Status::BadInputError, ""); };
        if (const auto stored = readGame(*file)) return [done, stored] { done(Status::Success, stored->bytes); };
        // A game that was never saved reads as a success without bytes; one that exists but can't
        // be read is an error, so the two can be told apart.
        return [done, status = isMissing(*file) ? Status::Success : Status::InternalError] { done(status, ""); };
    });
}

void CloudFolder::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                               std::string bytes) {
    const std::optional<fs::path> file = fileOf(game.name);
    if (!file) return;
    engine::disk().post([file = *file, update, bytes = std::move(bytes)] {
        const Json header{{"playedTime", update.playedTime.count()}, {"description", update.description}};
        // This has to come before the replacement, after which the stored game is gone.
        keepIfLonger(file, update.playedTime.count());
        engine::replaceFile(file, header.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n' + bytes);
    });
}

void CloudFolder::Delete(const SavedGameMetadata& game) {
    const std::optional<fs::path> file = fileOf(game.name);
    if (!file) return;
    engine::disk().post([file = *file] {
        fs::remove(file);
        fs::remove(longestCopyOf(file));
    });
}

std::optional<fs::path> CloudFolder::fileOf(const std::string& name) const {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    if (name.empty() || name.size() > kMaxNameLength || !std::ranges::all_of(name, allowed)) return std::nullopt;
    return folder / (name + ".save");
}

} // namespace sdk::local

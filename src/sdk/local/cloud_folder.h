#pragma once

#include "sdk/games.h"
#include "sdk/local/courier.h"

#include <filesystem>

namespace sdk::local {

/// Keeps each saved game as `<name>.save`: a line of JSON with its played time, and then its bytes.
/// A game that is replaced by one played for less time stays beside it as `<name>.longest.save`.
class CloudFolder : public ISavedGameClient {
public:
    CloudFolder(std::filesystem::path cloudFolder, Courier& answers)
        : folder(std::move(cloudFolder)), courier(answers) {}

    void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source, ConflictStrategy strategy,
                                             OpenCallback done) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, std::string bytes) override;
    void Delete(const SavedGameMetadata& game) override;

private:
    /// Nothing for a name with anything but letters, digits, `-` and `_`, so no name can lead out of the folder.
    std::optional<std::filesystem::path> fileOf(const std::string& name) const;

    std::filesystem::path folder;
    Courier& courier;
};

} // namespace sdk::local

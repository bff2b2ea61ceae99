#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace sdk {

enum class SavedGameRequestStatus { Success = 1, InternalError = -2, BadInputError = -4 };

/// Stands for a saved game that has been opened.
struct SavedGameMetadata {
    std::string name;
};

struct SavedGameMetadataUpdate {
    std::chrono::duration<double> playedTime{};
    std::string description;
};

/// The signed-in player's saved games, kept away from the device's own store.
class ISavedGameClient {
public:
    enum class DataSource { ReadCacheOrNetwork };
    enum class ConflictStrategy { UseLongestPlaytime };
    using OpenCallback = std::function<void(SavedGameRequestStatus, std::optional<SavedGameMetadata>)>;
    /// A saved game that was never written has no bytes.
    using ReadCallback = std::function<void(SavedGameRequestStatus, std::string bytes)>;

    virtual ~ISavedGameClient() = default;
    virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                     ConflictStrategy strategy, OpenCallback done) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                              std::string bytes) = 0;
    virtual void Delete(const SavedGameMetadata& game) = 0;
};

/// The player's account: sign-in, achievements and saved games.
class Games {
public:
    enum class SignInStatus { Success, InternalError, Canceled };
    using SignInCallback = std::function<void(SignInStatus)>;

    virtual ~Games() = default;
    /// Without troubling the player.
    virtual void Authenticate(SignInCallback done) = 0;
    /// With the service's own prompt, if it needs one.
    virtual void ManuallyAuthenticate(SignInCallback done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    /// Null while nobody is signed in.
    virtual ISavedGameClient* SavedGame() = 0;
};

} // namespace sdk

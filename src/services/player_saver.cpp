/*
 * Moves the progress document to and from a named saved game. Saving, loading and deleting all go
 * through open, which finds the client, opens the game and hands both to the next step. A load
 * then reads the bytes and passes them to restore, which writes the preferences and resets the
 * item manager. The answers arrive after the calls have returned, so the lambdas hold copies of
 * what they need.
 */
#include "services/player_saver.h"

#include "core/main_thread.h"
#include "core/progress/item_manager.h"
#include "engine/base/local_time.h"
#include "sdk/services.h"

namespace {

using Status = PlayerSaver::Status;
using Client = sdk::ISavedGameClient;
using Metadata = sdk::SavedGameMetadata;

Client* client() {
    return sdk::services().games ? sdk::services().games->SavedGame() : nullptr;
}

/// Calls one of the two, on the main loop. A service that answers with success but no saved game has nothing to give,
/// which is no failure.
void open(
    const std::string& name, const std::function<void(Client&, const Metadata&)>& opened,
    const std::function<void(Status)>& notOpened = [](Status) {}) {
    if (!client()) return notOpened(Status::InternalError);
    const auto onAnswer = [opened, notOpened](Status status, const std::optional<Metadata>& game) {
        // The client is looked up again, since the service may have gone between the request and
        // its answer.
        if (status == Status::Success && game && client())
            opened(*client(), *game);
        else
            notOpened(status);
    };
    client()->OpenWithAutomaticConflictResolution(name, Client::DataSource::ReadCacheOrNetwork,
                                                  Client::ConflictStrategy::UseLongestPlaytime,
                                                  MainThread::callback(onAnswer));
}

Status restore(const std::string& text) {
    // A blank saved game has nothing to restore and counts as success. This has to precede
    // FromJson, which would reject it.
    if (text.find_first_not_of(" \t\n\v\f\r") == std::string::npos) return Status::Success;
    const auto document = PlayerSaver::PlayerSaveData::FromJson(text);
    // Nothing has been written yet, so a document that can't be read leaves the preferences
    // untouched.
    if (!document) return Status::InternalError;
    document->SaveToLocal();
    if (ItemManager::_instance) ItemManager::_instance->Reset();
    return Status::Success;
}

} // namespace

void PlayerSaver::SaveGame() {
    PlayerSaveData document;
    document.LoadFromLocal();
    // The snapshot is captured by value, so progress made while the game is being opened waits for
    // the next save.
    open(kSavedGameName, [document](Client& service, const Metadata& game) {
        const std::string now = engine::formatTime(engine::localNow(), "%c");
        // Conflicts are settled by the longest play time, so this value decides which copy wins.
        const sdk::SavedGameMetadataUpdate update{.playedTime = std::chrono::duration<double>(document.playTime),
                                                  .description = "Saved game at " + now};
        service.CommitUpdate(game, update, document.ToJson());
    });
}

void PlayerSaver::LoadGameData(const std::function<void(Status)>& callback) {
    const auto onRead = [callback](Status status, const std::string& bytes) {
        callback(status == Status::Success ? restore(bytes) : status);
    };
    const auto read = [onRead](Client& service, const Metadata& game) {
        service.ReadBinaryData(game, MainThread::callback(onRead));
    };
    open(kSavedGameName, read, callback);
}

void PlayerSaver::DeleteGameData(const std::string& name) {
    open(name, [](Client& service, const Metadata& game) { service.Delete(game); });
}

#pragma once

#include "sdk/games.h"

#include <vector>

/// Keeps a copy of the player's progress as a saved game of the games service.
class PlayerSaver {
public:
    using Status = sdk::SavedGameRequestStatus;

    static constexpr auto kSavedGameName = "default_save_data";

    /// One chapter of the document, with an entry for each level.
    struct LevelDataArray {
        explicit LevelDataArray(std::size_t levels = 0) : levelBitMapArray(levels), levelDeadCount(levels) {}

        void FormBitMapData(std::size_t index, int completed, int fish);
        /// Whether the level is won, and whether its fish is banked.
        std::pair<int, int> GetBitMapData(std::size_t index) const;

        std::vector<int> levelBitMapArray;
        std::vector<int> levelDeadCount;
    };

    /// The document. Its fields' names and order are its JSON format.
    struct PlayerSaveData {
        /// Nothing for a text that isn't a JSON object, or that has a field of the wrong type.
        static std::optional<PlayerSaveData> FromJson(const std::string& text);
        std::string ToJson() const;

        void LoadFromLocal();
        /// Restores as many levels as the lists hold, and never takes a skin or an unlocked chapter away.
        void SaveToLocal() const;

        int firstOpen = 0;
        int completedGame = 0;
        std::vector<LevelDataArray> levelDatas;
        int currentFish = 0;
        int totalFish = 0;
        int skipAd = 0;
        std::vector<int> ownedSkins;
        int deadCount = 0;
        float playTime = 0;
        float moveDistance = 0;
        int jumpCount = 0;
        int attachCount = 0;
        int tradeCount = 0;
    };

    static void SaveGame();
    /// Restores the saved game, if there is one, and then calls back on the main loop.
    static void LoadGameData(const std::function<void(Status)>& callback);
    static void DeleteGameData(const std::string& name = kSavedGameName);
};

#pragma once

#include "sdk/local/cloud_folder.h"
#include "sdk/local/screens/achievement_list.h"

#include <atomic>
#include <mutex>

namespace sdk::local {

using AchievementCatalogue = std::function<std::vector<AchievementListing>()>;

/// The games service, with one player who can always sign in. Her percentages are kept in `achievements.json`, and
/// never fall; her saved games are in `cloud/`.
class LocalProfile : public Games {
public:
    /// With an empty folder the percentages last for the run, and there are no saved games.
    LocalProfile(const std::filesystem::path& dataFolder, AchievementCatalogue achievements, Courier& answers,
                 engine::Ref<ScreenHost> screenHost);

    void Authenticate(SignInCallback done) override;
    void ManuallyAuthenticate(SignInCallback done) override { Authenticate(std::move(done)); }
    bool IsAuthenticated() const override { return signedIn; }
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) override;
    void ShowAchievementsUI() override;
    ISavedGameClient* SavedGame() override { return signedIn && cloud ? &*cloud : nullptr; }

private:
    /// On the disk's thread. Gives whether the percentage is now stored.
    bool raise(const std::string& achievementId, double percent);
    Percentages snapshot();

    std::filesystem::path file;
    AchievementCatalogue catalogue;
    Courier& courier;
    engine::Ref<ScreenHost> screens;
    std::optional<CloudFolder> cloud;
    /// The disk's thread raises one only once it is stored, while the main loop may be showing them.
    Percentages percentages;
    std::mutex mutex;
    std::atomic<bool> signedIn = false;
};

} // namespace sdk::local

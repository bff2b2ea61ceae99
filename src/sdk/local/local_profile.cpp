/*
 * Plays the games service for one player. Progress is raised and stored on the disk's thread, by
 * way of the courier, which then brings back the result. That thread and the achievement list
 * share the percentages, so after construction they are read and replaced under the mutex.
 */
#include "sdk/local/local_profile.h"

#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

namespace sdk::local {
namespace {

using Json = nlohmann::json;

Percentages readPercentages(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::readFile(file);
    try {
        if (text) return Json::parse(*text).get<Percentages>();
    } catch (const Json::exception&) {
        // Moved aside so that the next raise doesn't overwrite it; the percentages start out
        // empty.
        engine::keepAside(file);
    }
    return {};
}

} // namespace

LocalProfile::LocalProfile(const std::filesystem::path& dataFolder, AchievementCatalogue achievements, Courier& answers,
                           engine::Ref<ScreenHost> screenHost)
    : catalogue(std::move(achievements)), courier(answers), screens(std::move(screenHost)) {
    if (dataFolder.empty()) return;
    file = dataFolder / "achievements.json";
    percentages = readPercentages(file);
    cloud.emplace(dataFolder / "cloud", courier);
}

void LocalProfile::Authenticate(SignInCallback done) {
    courier.send([this, done] {
        // Set before the callback, so that the game can already reach its saved games from there.
        signedIn = true;
        done(SignInStatus::Success);
    });
}

void LocalProfile::ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) {
    if (!signedIn) return courier.send([done] { done(false); });
    courier.sendAfter([this, achievementId, percent, done]() -> Courier::Answer {
        return [done, stored = raise(achievementId, percent)] { done(stored); };
    });
}

bool LocalProfile::raise(const std::string& achievementId, double percent) {
    Percentages raised = snapshot();
    // With 40 stored, a report of 30 succeeds without a write.
    if (percent <= raised[achievementId]) return true;
    raised[achievementId] = percent;
    try {
        // The file comes before the memory, so after a failed write the old percentage stands and
        // the same report can be tried again. The mutex is free meanwhile, so showing the list
        // doesn't wait for the disk.
        if (!file.empty()) engine::replaceFile(file, Json(raised).dump(2) + '\n');
    } catch (const std::exception&) {
        return false;
    }
    const std::lock_guard lock(mutex);
    percentages = std::move(raised);
    return true;
}

Percentages LocalProfile::snapshot() {
    const std::lock_guard lock(mutex);
    return percentages;
}

void LocalProfile::ShowAchievementsUI() {
    if (!signedIn || screens->showing()) return;
    screens->show<AchievementList>("achievement-list").fill(catalogue(), snapshot());
}

} // namespace sdk::local

/*
 * Signs the player in and, after that, brings achievements and saved progress up to date; it also
 * reports single achievements with retries. signIn serves both the silent and the prompted
 * request, and a refused silent one goes on to ManualSignIn. Success leads to onSignedIn, which
 * sweeps the achievements or, on a first play, loads the saved game before it answers. The
 * signingIn flag keeps a second request from starting meanwhile.
 */
#include "services/social_manager.h"

#include "core/level_manager.h"
#include "core/main_thread.h"
#include "core/root_game_manager.h"
#include "core/startup_diagnostics.h"
#include "engine/base/device.h"
#include "engine/base/run_state.h"
#include "engine/storage/preferences.h"
#include "sdk/games.h"
#include "sdk/services.h"
#include "services/achievements/achievement_manager.h"
#include "services/player_saver.h"

#include <charconv>
#include <sstream>

using engine::prefs;
using Callback = SocialManager::Callback;

namespace {

constexpr int kMaxTries = 3;
constexpr auto kReportedVersionKey = "reported_version";
/// Versions before this one didn't record what they had reported.
constexpr auto kFirstRecordingVersion = "1.12.0";

bool signingIn = false;
const engine::RunState kRunState{signingIn};

void answer(const Callback& callback, bool outcome) {
    // Callbacks are optional, and calling an empty std::function would throw.
    if (callback) callback(outcome);
}

void sweepAchievements() {
    // With no version stored, the default ranks above 1.12.0 and leads to TryReportAllProgresses.
    // A stored 1.9.3 ranks below it, as 9 is less than 12, and leads to the full report.
    const std::string lastVersion = prefs().getString(kReportedVersionKey, "99.99.99");
    if (SocialManager::CompareVersion(lastVersion, kFirstRecordingVersion) < 0)
        AchievementManager::ReportAllProgresses();
    else
        AchievementManager::TryReportAllProgresses();
}

void onSignedIn(const Callback& callback) {
    const bool firstPlay = LevelManager::FirstPlay();
    if (!firstPlay) sweepAchievements();
    // Written after the sweep, which needs the version stored by an earlier sign-in.
    prefs().setString(kReportedVersionKey, engine::device().version);
    if (!firstPlay) return answer(callback, true);
    // On a first play the answer waits for the load, so false can also mean that the player is
    // signed in but the load failed.
    PlayerSaver::LoadGameData(
        [callback](PlayerSaver::Status status) { answer(callback, status == PlayerSaver::Status::Success); });
}

void signIn(void (sdk::Games::*request)(sdk::Games::SignInCallback), const std::string& phase, const Callback& callback,
            const std::function<void()>& onRefused) {
    sdk::Games* const games = sdk::services().games;
    if (!games || signingIn || games->IsAuthenticated()) return answer(callback, false);

    signingIn = true;
    StartupDiagnostics::SetPhase(phase);
    (games->*request)(MainThread::callback([=](sdk::Games::SignInStatus status) {
        StartupDiagnostics::SetPhase(phase + ".done");
        // Cleared before onRefused, because ManualSignIn comes back through signIn and would be
        // turned away while the flag is set.
        signingIn = false;
        if (status == sdk::Games::SignInStatus::Success)
            RootGameManager::InvokeAfter([callback] { onSignedIn(callback); }, 0);
        else
            onRefused();
    }));
}

/// The next dotted part of a version.
int takePart(std::istream& version) {
    std::string part;
    std::getline(version, part, '.');
    int number = 0;
    const char* const end = part.data() + part.size();
    // The whole part must be a number: 12 gives 12, while 3b, an empty part or one too large for
    // an int gives 0.
    return std::from_chars(part.data(), end, number).ptr == end ? number : 0;
}

} // namespace

void SocialManager::SignInGoogleGames(const Callback& callback) {
    signIn(&sdk::Games::Authenticate, "gpgs.authenticate", callback, [callback] { ManualSignIn(callback); });
}

void SocialManager::ManualSignIn(const Callback& callback) {
    signIn(&sdk::Games::ManuallyAuthenticate, "gpgs.manual", callback, [callback] { answer(callback, false); });
}

bool SocialManager::IsAuthenticated() {
    return sdk::services().games && sdk::services().games->IsAuthenticated();
}

void SocialManager::ReportProgress(const std::string& achievementId, double progressPrecent, int triedTime) {
    // Tries are numbered 0, 1 and 2, so the call with 3 ends the chain.
    if (triedTime >= kMaxTries) return;
    // Done before the sign-in test, so that a report made while signed out is marked as
    // unconfirmed. Retries needn't clear it again.
    if (triedTime == 0) prefs().setFloat(GetReportKey(achievementId), 0);
    if (!IsAuthenticated()) return;

    const auto onAnswer = [=](bool confirmed) {
        if (confirmed)
            prefs().setFloat(GetReportKey(achievementId), static_cast<float>(progressPrecent));
        else
            ReportProgress(achievementId, progressPrecent, triedTime + 1);
    };
    sdk::services().games->ReportProgress(achievementId, progressPrecent, MainThread::callback(onAnswer));
}

void SocialManager::ShowAchievementsUI() {
    if (sdk::Games* const games = sdk::services().games) games->ShowAchievementsUI();
}

int SocialManager::CompareVersion(const std::string& a, const std::string& b) {
    std::istringstream first(a), second(b);
    // A stream turns false once a read finds nothing left, so the loop lasts until both are spent
    // and the shorter one yields zeros: 1.2 equals 1.2.0, and 1.9 comes before 1.12.
    while (first || second) {
        const int x = takePart(first), y = takePart(second);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

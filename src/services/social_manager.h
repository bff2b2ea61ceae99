#pragma once

#include <functional>
#include <string>

/// Signs the player in to the games service and reports achievements to it.
class SocialManager {
public:
    /// Gets whether it worked. A request made while signing in, or while signed in, gets false at once.
    using Callback = std::function<void(bool)>;

    static void Init(const Callback& callback = {}) { SignInGoogleGames(callback); }
    /// Tries silently first, then with the service's prompt.
    static void SignInGoogleGames(const Callback& callback = {});
    static void ManualSignIn(const Callback& callback = {});
    static bool IsAuthenticated();

    /// Tries three times. What the service hasn't confirmed stays pending for the next sign-in.
    static void ReportProgress(const std::string& achievementId, double progressPrecent, int triedTime = 0);
    /// The preference that holds the last percent that the service confirmed.
    static std::string GetReportKey(const std::string& achievementId) { return "ProgressReported_" + achievementId; }
    static void ShowAchievementsUI();

    /// Negative, 0 or positive. A part that is missing or isn't a number counts as 0.
    static int CompareVersion(const std::string& a, const std::string& b);
};

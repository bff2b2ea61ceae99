#pragma once

#include "ads/ad_status.h"

#include <string>

/// Sends the analytics events. Until the start-up check has passed they are dropped.
class FirebaseManager {
public:
    /// Runs once before the first scene: starts the check and doesn't wait for it.
    static void AutoInitialize();
    static void InitializeFirebaseAsync();
    static bool initialized();

    /// `fishState` and `adCheckPoint` are the names of an `Item::FishState` and a `CheckPoint::AdCheckPointState`.
    static void CompleteLevel(const std::string& level, int deadCount, const std::string& fishState, float finishTime,
                              int adWatched, const std::string& adCheckPoint);
    static void Die(const std::string& level, const std::string& killedBy);
    static void FinishGame(int deadCount, float playedTime);
    static void WatchStory(const std::string& storyId);
    static void WatchCheckPointAd(const std::string& level);
    static void WatchedEnding();
    static void ClearData();
    static void VideoAdEvent(AdStatus adStatus, const std::string& msg = "");
    static void InterstitialAdEvent(AdStatus adStatus, const std::string& msg = "");

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterId, const std::string& parameterValue);
};

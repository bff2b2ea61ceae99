/*
 * Implements the sdk interfaces in memory for tests. Public fields decide how a service answers
 * and record what the game asked of it, so a test sets some before the call and reads others
 * after. Ads, consent and games answer through later() and the engine's main queue, but the
 * dependency check and the network requests just keep their callbacks for the test to call.
 */
#pragma once

#include "engine/base/clock.h"
#include "engine/base/main_queue.h"
#include "sdk/ads.h"
#include "sdk/consent.h"
#include "sdk/games.h"
#include "sdk/network.h"
#include "sdk/reporting.h"

/// Outside services that do as a test says. Their answers come at the start of the next frame.
namespace fake {

// Several of these closures hold a pointer to their service, so it must outlive the answers still
// in the queue.
inline void later(std::function<void()> answer) {
    engine::mainQueue().post(std::move(answer));
}

struct Reporting : sdk::ReportingApp, sdk::Analytics, sdk::CrashReports {
    struct Event {
        std::string name;
        std::vector<sdk::Parameter> parameters;
        bool operator==(const Event&) const = default;
    };

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override { endCheck = done; }
    void LogEvent(const std::string& name, const std::vector<sdk::Parameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void ReportUncaughtExceptionsAsFatal(bool) override {}
    void SetCustomKey(const std::string& key, const std::string& text) override { keys[key] = text; }
    void Log(const std::string& text) override { lines.push_back(text); }

    std::function<void(DependencyStatus)> endCheck;
    std::vector<Event> events;
    std::map<std::string, std::string> keys;
    std::vector<std::string> lines;
};

struct Phone : sdk::Network, sdk::Telephony {
    bool IsReachable() const override { return online; }
    // The address and the time limit are ignored, and no answer comes by itself: the test calls
    // the kept replies in the order it likes, or never.
    void Get(const std::string&, std::chrono::milliseconds, Reply done) override { requests.push_back(done); }
    std::string getSimCountryIso() const override { return sim.value(); }
    std::string getNetworkCountryIso() const override { return mobileNetwork; }

    bool online = true;
    std::vector<Reply> requests;
    /// Nothing makes asking for it throw.
    std::optional<std::string> sim = "";
    std::string mobileNetwork;
};

struct Consent : sdk::Consent {
    void Update(const RequestParameters&, Callback done) override {
        ++updates;
        endUpdate = done;
        // The error is read when the answer goes out, not when it was asked for. With answers off,
        // the test can call endUpdate itself.
        if (answers) later([this] { endUpdate(updateError); });
    }
    // Showing the form leaves the status as it was; a test that wants a choice made sets it.
    void LoadAndShowConsentFormIfRequired(Callback done) override {
        later([this, done] { done(formError); });
    }
    Status ConsentStatus() const override { return status; }
    bool CanRequestAds() const override { return status != Status::Required; }
    void Reset() override {}

    bool answers = true;
    std::optional<FormError> updateError;
    std::optional<FormError> formError;
    Status status = Status::NotRequired;
    int updates = 0;
    Callback endUpdate;
};

/// Both networks. An ad that shows opens, pays and closes at once.
struct Ads : sdk::GlobalAds, sdk::RegionalAds {
    // NoFill answers with an error and NeverLoads not at all, while FailsToShow hands over an ad
    // that breaks only when shown.
    enum class Behaviour { Works, NoFill, FailsToShow, NeverLoads };
    struct Request {
        sdk::AdFormat format;
        double time;
        bool personalised;
    };

    struct Ad : sdk::FullScreenAd {
        explicit Ad(bool failsToShow) : fails(failsToShow) {}
        bool CanShowAd() const override { return !spent; }
        void Destroy() override { spent = true; }
        void Show(sdk::AdEvents events) override {
            // The exchange stands first so that a failing ad is used up as well. A second Show()
            // fails, whatever the first one did.
            if (std::exchange(spent, true) || fails)
                return later([=] { events.OnAdFullScreenContentFailed("broken"); });
            later(events.OnAdFullScreenContentOpened);
            if (events.OnRewarded) later(events.OnRewarded);
            later(events.OnAdFullScreenContentClosed);
        }
        bool fails;
        bool spent = false;
    };

    struct FormatLoader : Loader {
        FormatLoader(Ads& owner, sdk::AdFormat adFormat) : ads(owner), format(adFormat) {}
        void LoadAd(const std::string& unit, std::function<void(std::shared_ptr<sdk::FullScreenAd>)> loaded,
                    std::function<void(std::string)> failed) override {
            // The empty request has no npa entry, so loads made this way are recorded as
            // personalised.
            ads.Load(format, unit, {}, [=](auto ad, auto error) { ad ? loaded(ad) : failed(error->message); });
        }
        Ads& ads;
        sdk::AdFormat format;
    };

    void SetRequestConfiguration(const RequestConfiguration&) override {}
    void SetUserConsent(bool) override {}
    void SetAgeRestrictedUser(bool) override {}
    void Initialize(std::function<void()> done) override {
        if (starts) later(done);
    }
    std::unique_ptr<Loader> CreateLoader(sdk::AdFormat format) override {
        return std::make_unique<FormatLoader>(*this, format);
    }
    void Load(sdk::AdFormat format, const std::string& unit, const AdRequest& request, LoadCallback done) override {
        // Recorded before the behaviour is looked at, so requests that fail or get no answer count
        // too. The mere presence of npa makes one not personalised, whatever its value.
        requests.push_back({format, engine::clock().time(), !request.Extras.contains("npa")});
        if (behaviour == Behaviour::NeverLoads) return;
        if (behaviour == Behaviour::NoFill) return later([=] { done(nullptr, LoadError{"cause", "no fill"}); });
        // The unit named broken gives a failing ad even while the others work.
        const auto ad = std::make_shared<Ad>(behaviour == Behaviour::FailsToShow || unit == "broken");
        later([=] { done(ad, std::nullopt); });
    }

    bool starts = true;
    Behaviour behaviour = Behaviour::Works;
    std::vector<Request> requests;
};

struct Games : sdk::Games, sdk::ISavedGameClient {
    using Status = sdk::SavedGameRequestStatus;

    void Authenticate(SignInCallback done) override { signIn(signsInSilently, done); }
    void ManuallyAuthenticate(SignInCallback done) override { signIn(signsInAtPrompt, done); }
    bool IsAuthenticated() const override { return signedIn; }
    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> done) override {
        reports.emplace_back(id, percent);
        // Counts down at the call, not at the answer: with 2, the first two reports are refused
        // and the third is confirmed. The progress is recorded either way.
        later([done, confirmed = failingReports-- <= 0] { done(confirmed); });
    }
    void ShowAchievementsUI() override { ++achievementScreens; }
    sdk::ISavedGameClient* SavedGame() override { return signedIn ? this : nullptr; }

    void OpenWithAutomaticConflictResolution(const std::string& name, DataSource, ConflictStrategy,
                                             OpenCallback done) override {
        // Whether there is metadata is settled at the call, but openStatus is read when the answer
        // goes out. The two are independent, so success can come without a game.
        const auto game = givesMetadata ? std::optional(sdk::SavedGameMetadata{name}) : std::nullopt;
        later([this, game, done] { done(openStatus, game); });
    }
    void ReadBinaryData(const sdk::SavedGameMetadata&, ReadCallback done) override {
        // The bytes are those held when the answer goes out, so a commit made in the meantime is
        // what is read.
        later([this, done] { done(readStatus, bytes); });
    }
    void CommitUpdate(const sdk::SavedGameMetadata&, const sdk::SavedGameMetadataUpdate& update,
                      std::string newBytes) override {
        bytes = newBytes;
        committed = update;
    }
    void Delete(const sdk::SavedGameMetadata&) override { bytes.clear(); }

    void signIn(bool works, const SignInCallback& done) {
        // signedIn changes with the answer, so IsAuthenticated() keeps its old value until then; a
        // refused attempt also signs out a player who was in.
        later([=, this] { done((signedIn = works) ? SignInStatus::Success : SignInStatus::Canceled); });
    }

    bool signsInSilently = false;
    bool signsInAtPrompt = false;
    bool signedIn = false;
    int failingReports = 0;
    int achievementScreens = 0;
    std::vector<std::pair<std::string, double>> reports;
    Status openStatus = Status::Success;
    Status readStatus = Status::Success;
    bool givesMetadata = true;
    std::string bytes;
    sdk::SavedGameMetadataUpdate committed;
};

/// One of each.
struct World {
    Reporting reporting;
    Phone phone;
    Consent consent;
    Ads ads;
    Games games;
};

} // namespace fake

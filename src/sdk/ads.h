#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

enum class AdFormat { Interstitial, Rewarded };

/// What becomes of an ad that is shown: it opens, perhaps pays, and closes; or else it fails.
struct AdEvents {
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnRewarded;
    std::function<void()> OnAdFullScreenContentClosed;
    /// The message may be empty.
    std::function<void(std::string message)> OnAdFullScreenContentFailed;
};

/// A loaded ad of either network. It can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Show(AdEvents events) = 0;
    virtual void Destroy() = 0;
};

/// The ad network for most of the world. It may be started only once consent is settled.
class GlobalAds {
public:
    struct RequestConfiguration {};
    struct AdRequest {
        std::map<std::string, std::string> Extras;
    };
    struct LoadError {
        std::string cause;
        std::string message;
    };
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<LoadError>)>;

    virtual ~GlobalAds() = default;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCallback done) = 0;
};

/// The ad network for devices in Russia.
class RegionalAds {
public:
    /// Loads ads of one format, and calls one of the two callbacks for each.
    class Loader {
    public:
        virtual ~Loader() = default;
        virtual void LoadAd(const std::string& adUnitId, std::function<void(std::shared_ptr<FullScreenAd>)> loaded,
                            std::function<void(std::string message)> failed) = 0;
    };

    virtual ~RegionalAds() = default;
    virtual void SetUserConsent(bool given) = 0;
    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    virtual std::unique_ptr<Loader> CreateLoader(AdFormat format) = 0;
};

} // namespace sdk

/*
 * Builds the local services around one courier and one screen host, and enters them in the table
 * returned by `services()`. The host's frame event drives the delayed answers, and the destructor
 * delivers those that are left before it takes the services away.
 */
#include "sdk/local/local_services.h"

#include "engine/base/device.h"
#include "sdk/local/screens/ad_card.h"
#include "sdk/local/screens/consent_form.h"

namespace sdk::local {
namespace {

engine::Ref<ScreenHost> makeScreenHost() {
    const engine::Ref<engine::Object> host = engine::stage().create("services");
    host->keepAcrossScenes();
    return host->add<ScreenHost>();
}

const std::filesystem::path& dataFolder() {
    return engine::device().dataFolder;
}

} // namespace

void listComponents(engine::Registry& registry) {
    registry.add<ScreenHost>("ScreenHost");
    registry.add<AdCard>("AdCard").add<ConsentForm>("ConsentForm").add<AchievementList>("AchievementList");
}

LocalServices::LocalServices(std::optional<int> delayFrames, AchievementCatalogue achievements)
    : courier(delayFrames), screens(makeScreenHost()), analyticsFile(dataFolder()), crashFile(dataFolder()),
      consent(dataFolder(), courier, screens), ads(courier, screens),
      profile(dataFolder(), std::move(achievements), courier, screens) {
    // The listener holds `this`, so the host must not go on calling it after these services are
    // gone; the destructor destroys the host's object.
    screens->frameBegan.add([this] { courier.deliverDue(); });
    // These are plain pointers, so the table has to be emptied before what they point to is
    // destroyed.
    services() = {.reportingApp = this,
                  .analytics = &analyticsFile,
                  .crashReports = &crashFile,
                  .network = &network,
                  .consent = &consent,
                  .globalAds = &ads,
                  .regionalAds = &ads,
                  .games = &profile};
}

LocalServices::~LocalServices() {
    // Answers can make new requests of the services, so the table must still be filled while they
    // are delivered.
    courier.finish();
    services() = {};
    if (screens) screens->object().destroy();
}

void LocalServices::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    courier.send([done] { done(DependencyStatus::Available); });
}

} // namespace sdk::local

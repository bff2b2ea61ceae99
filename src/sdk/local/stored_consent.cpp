/*
 * Keeps the player's answer as a line of text and works out the consent status from it. `Update`
 * must come first: until then the status is Unknown, which neither allows ads nor brings up the
 * form. The form's answer changes the text, the file and the status before the caller hears of it
 * through the courier.
 */
#include "sdk/local/stored_consent.h"

#include "engine/storage/disk.h"
#include "engine/storage/files.h"
#include "sdk/local/screens/consent_form.h"
#include "sdk/settings.h"

namespace sdk::local {
namespace {

constexpr auto kAllowed = "allowed\n";
constexpr auto kDeclined = "declined\n";

// Only an exact match counts, line break included. Other text, such as the empty answer of a first
// run, means that the player must be asked.
Consent::Status statusAfter(const std::string& answer) {
    if (answer == kAllowed) return Consent::Status::Obtained;
    return answer == kDeclined ? Consent::Status::Declined : Consent::Status::Required;
}

} // namespace

// Members are set up in the order of their declaration, so `file` must stay declared before
// `answer`, which is read from it.
StoredConsent::StoredConsent(const std::filesystem::path& dataFolder, Courier& answers,
                             engine::Ref<ScreenHost> screenHost)
    : file(dataFolder.empty() ? dataFolder : dataFolder / "consent.txt"), courier(answers),
      screens(std::move(screenHost)), answer(engine::readFile(file).value_or("")) {}

void StoredConsent::Update(const RequestParameters&, Callback done) {
    status = Settings::get().consentRequired ? statusAfter(answer) : Status::NotRequired;
    courier.send([done] { done(std::nullopt); });
}

void StoredConsent::LoadAndShowConsentFormIfRequired(Callback done) {
    const auto finish = [this, done] { courier.send([done] { done(std::nullopt); }); };
    if (status != Status::Required) return finish();
    screens->show<ConsentForm>("consent-form").answered.add([this, finish](bool allowed) {
        keep(allowed ? kAllowed : kDeclined);
        status = statusAfter(answer);
        finish();
    });
}

void StoredConsent::Reset() {
    keep("");
    status = Status::Unknown;
}

void StoredConsent::keep(const std::string& newAnswer) {
    answer = newAnswer;
    if (file.empty()) return;
    // The job holds its own copies of the path and the text, so it needs nothing of this object
    // when it runs.
    engine::disk().post([file = file, newAnswer] {
        if (newAnswer.empty())
            std::filesystem::remove(file);
        else
            engine::replaceFile(file, newAnswer);
    });
}

} // namespace sdk::local

/*
 * Starts and stops the game with its services pointed at fakes held by the test itself.
 */
#include "support/services_test.h"

void ServicesTest::stop() {
    // The game goes first, since it was given pointers to the fakes reset below.
    running.reset();
    static_cast<fake::World&>(*this) = {};
}

void ServicesTest::start(const std::function<void()>& prepare) {
    const auto replace = [&](sdk::Services& services) {
        services = {&reporting, &reporting, &reporting, &phone, &phone, &consent, &ads, &ads, &games};
        prepare();
    };
    launch(defaultOptions(), {ServiceOptions::kRepeatableDelay, replace});
}

/*
 * Holds the one table of services, handed out by reference so that what its owner fills in is seen
 * by every caller.
 */
#include "sdk/services.h"

#include "engine/base/run_state.h"

namespace sdk {
namespace {

Services installed;
const engine::RunState kRunState{installed};

} // namespace

Services& services() {
    return installed;
}

} // namespace sdk

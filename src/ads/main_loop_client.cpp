/*
 * Passes delayed steps to the root manager together with the client they depend on.
 */
#include "ads/main_loop_client.h"

#include "core/root_game_manager.h"

void MainLoopClient::after(float seconds, std::function<void()> step) const {
    RootGameManager::InvokeAfter(*this, std::move(step), seconds);
}

/*
 * Declares the call that adds the UI components to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

void listUiComponents(engine::Registry& registry);

#pragma once

namespace engine {

class Registry;

/// Lists the engine's own components.
void listComponents(Registry& registry);

} // namespace engine

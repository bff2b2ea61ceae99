/*
 * Declares the registration of scenery components, needing no full Registry definition.
 */
#pragma once

namespace engine {
class Registry;
}

void listSceneryComponents(engine::Registry& registry);

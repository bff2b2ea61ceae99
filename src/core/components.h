/*
 * Declares the registration of the core components; a forward declaration is enough for the
 * reference.
 */
#pragma once

namespace engine {
class Registry;
}

void listCoreComponents(engine::Registry& registry);

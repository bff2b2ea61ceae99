/*
 * Declares the registration of ad components, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class Registry;
}

void listAdComponents(engine::Registry& registry);

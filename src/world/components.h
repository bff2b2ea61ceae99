/*
 * Offers the world's component list without including any component's header.
 */
#pragma once

namespace engine {
class Registry;
}

void listWorldComponents(engine::Registry& registry);

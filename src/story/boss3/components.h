/*
 * Declares the function that registers the components of this fight.
 */
#pragma once

namespace engine {
class Registry;
}

void listBoss3Components(engine::Registry& registry);

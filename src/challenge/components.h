/*
 * Declares the listing function against a forward-declared registry, which spares includers the
 * engine's header.
 */
#pragma once

namespace engine {
class Registry;
}

void listChallengeComponents(engine::Registry& registry);

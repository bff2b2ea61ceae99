/*
 * Declares the one call that registers the story's components.
 */
#pragma once

namespace engine {
class Registry;
}

void listStoryComponents(engine::Registry& registry);

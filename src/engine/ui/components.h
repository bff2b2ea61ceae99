/*
 * Declares the function that registers the interface's components.
 */
#pragma once

namespace engine {
class Registry;
}

namespace engine::ui {

void listComponents(Registry& registry);

} // namespace engine::ui

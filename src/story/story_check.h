#pragma once

#include <string>
#include <vector>

/// Logs every line of these languages' stories that would be passed over: one that breaks the syntax or names no
/// command, or that needs a speaker, an object or an outer controller which the scene that tells it lacks.
void checkStories(const std::vector<std::string>& languages);

#pragma once

#include <string>
#include <vector>

/// Logs every key or story that stands twice in a file, and every one that some of these languages have and others
/// lack.
void checkTexts(const std::vector<std::string>& languages);

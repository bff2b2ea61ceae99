#pragma once

#include "engine/base/log.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

/// `assets/` and `baked/`, beside the program or in `../share/lanternpaw`. Throws when they are in neither place.
std::vector<std::filesystem::path> assetRoots();
/// Where this user's files for the game belong; empty when the user has no home.
std::filesystem::path userDataFolder();
/// The locale's language as small letters; "en" when it names none.
std::string systemLanguage();
/// Hands the address to the user's browser. No shell sees it.
void openPage(const std::string& address);
/// Call first of all: makes freed pictures and tracks go back to the system, whichever thread decoded them.
void returnLargeBlocksWhenFreed();
/// A log handler that writes warnings and errors to standard error.
void printTrouble(engine::log::Level level, const std::string& message);

} // namespace host

#pragma once

namespace playtest {

/// Loads every asset, so that each fault in one is logged as an error. Needs a game that has entered no scene yet.
void checkAssets();

} // namespace playtest

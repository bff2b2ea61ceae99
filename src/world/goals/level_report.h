#pragma once

/// Sends "CompleteLevel". The level driver calls it once for a won level, before the win is recorded, since that banks
/// the fish.
void reportLevelComplete();

#pragma once

/// Sends "CompleteLevel". Call it before the win is recorded, since that banks the fish.
void reportLevelComplete();

#pragma once

#include "engine/data/reader.h"

/// The key of a game text, for a field that data sets. One that the English table lacks is a fault in that data.
struct TextKey : std::string {};

/// The same for the id of a story.
struct StoryId : std::string {};

template <>
struct engine::Reader<TextKey> {
    static void read(const Data& data, TextKey& key, Object*);
};

template <>
struct engine::Reader<StoryId> {
    static void read(const Data& data, StoryId& id, Object*);
};

#pragma once

#include "engine/data/type.h"

/// Reads a tier's progress from somewhere else in the stored state.
class AchievementProgressReference {
public:
    virtual ~AchievementProgressReference() = default;
    /// Tiers count from 1.
    virtual float LoadProgress(int index) const = 0;
};

/// The levels won in the chapter that has the tier's number.
class AchievementProgressReferenceChapter : public AchievementProgressReference {
public:
    float LoadProgress(int index) const override;
};

/// A counter in the preferences, stored as an integer or as a float.
class AchievementProgressReferenceOuterKey : public AchievementProgressReference {
public:
    static void describe(engine::Type<AchievementProgressReferenceOuterKey>& type);

    float LoadProgress(int index) const override;

private:
    std::string outerReferenceKey;
    /// "{0}" in the key stands for the tier's number.
    bool outerReferenceEmbedIndex = false;
};

/// The skins that the cat can wear, apart from her own.
class AchievementProgressReferenceSkin : public AchievementProgressReference {
public:
    float LoadProgress(int index) const override;
};

using OuterReference = std::shared_ptr<const AchievementProgressReference>;

/// Written `chapter`, `skin`, or as the fields of an outer key.
template <>
struct engine::Reader<OuterReference> {
    static void read(const Data& data, OuterReference& value, Object* owner);
};

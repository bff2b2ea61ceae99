#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "sdk/local/screens/screen.h"

namespace sdk::local {

/// What the games service is told of an achievement, so that it can show it.
struct AchievementListing {
    std::string id;
    std::string title;
    std::string description;
    const engine::Sprite* icon = nullptr;
    /// Left off the list until it is complete.
    bool hidden = false;
};

using Percentages = std::map<std::string, double>;

/// The games service's own page of achievements, with the percentages that it has been told.
class AchievementList : public Screen {
public:
    static void describe(engine::Type<AchievementList>& type);

    void fill(std::span<const AchievementListing> listings, const Percentages& percentages);

    void validate() const override;

private:
    void takeKeys() override;
    void addRow(const AchievementListing& listing, double percent) const;

    const engine::Template* row = nullptr;
    engine::Ref<engine::ui::ScrollView> view;
    engine::Ref<engine::ui::Text> count;
};

} // namespace sdk::local

/*
 * Builds a page of achievements: a row for each one that may be seen, and a count of those earned.
 * `fill` joins the listings with the percentages by id, and `addRow` copies the row template into
 * the view's content and sets the copy's parts, which it finds by name. After that `takeKeys` only
 * scrolls the view or closes the page.
 */
#include "sdk/local/screens/achievement_list.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

namespace sdk::local {
namespace {

using engine::ui::Image;
using engine::ui::Text;

constexpr double kComplete = 100;
constexpr float kKeyScrollNotchesPerSecond = 10;
constexpr engine::Color kUnearnedTint{0.5f, 0.5f, 0.6f, 1};

} // namespace

void AchievementList::describe(engine::Type<AchievementList>& type) {
    type.base<Screen>();
    type.field("row", &AchievementList::row).field("view", &AchievementList::view);
    type.field("count", &AchievementList::count);
}

void AchievementList::validate() const {
    if (!row || !view || !count) throw std::runtime_error("needs row, view and count");
}

// Rows are only ever added, so a second call would repeat the list below the first. An id without
// a percentage counts as 0. A hidden listing that isn't earned gets no row but still counts in the
// total: of 10 listings with 3 earned and 2 hidden, 8 rows show under "3 / 10".
void AchievementList::fill(std::span<const AchievementListing> listings, const Percentages& percentages) {
    int earned = 0;
    for (const AchievementListing& listing : listings) {
        const auto found = percentages.find(listing.id);
        const double percent = found == percentages.end() ? 0 : found->second;
        if (percent >= kComplete) ++earned;
        if (percent >= kComplete || !listing.hidden) addRow(listing, percent);
    }
    count->text = fmt::format("{} / {}", earned, listings.size());
}

// The template must have a child for each name used here, with the component asked of it, since no
// result is checked before use.
void AchievementList::addRow(const AchievementListing& listing, double percent) const {
    const engine::Object& made = *engine::stage().instantiate(*row, &view->content->object());
    const bool earned = percent >= kComplete;
    Image& icon = *made.find("icon")->get<Image>();
    icon.sprite = listing.icon;
    icon.color = earned ? engine::kWhite : kUnearnedTint;
    icon.setEnabled(listing.icon != nullptr);
    made.find("title")->get<Text>()->text = listing.title;
    made.find("description")->get<Text>()->text = listing.description;
    made.find("percent")->get<Text>()->text = fmt::format("{:.0f}%", percent);
    made.find("bar")->get<Image>()->fillAmount = static_cast<float>(percent / kComplete);
    made.find("progress")->setActive(!earned);
    made.find("earned")->setActive(earned);
}

void AchievementList::takeKeys() {
    if (engine::input().pressed(engine::Button::Cancel) || confirmPressed()) return close();
    // Real time keeps the speed the same at any frame rate: a frame of 0.02 seconds turns the
    // wheel by 0.2 of a notch.
    if (const int direction = engine::input().axis(engine::Axis::Vertical))
        view->turnWheel({0, static_cast<float>(direction) * kKeyScrollNotchesPerSecond * engine::clock().realDelta()});
}

} // namespace sdk::local

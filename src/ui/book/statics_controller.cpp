/*
 * Fills the statistics page from the saved preferences. start() has the play time saved before
 * reading it, translates the formats and then fills each row. After that only the play time
 * changes, counted on here from frame to frame without being written back.
 */
#include "ui/book/statics_controller.h"

#include "core/data/text_box_setting.h"
#include "core/logger.h"
#include "core/progress/data_manager.h"
#include "core/text/text_files.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"

using engine::prefs;
using namespace std::chrono_literals;

namespace {

/// A longer frame was spent away from the game.
constexpr float kLongestFrame = 3; // seconds
constexpr float kMetresPerStoredUnit = 1000;

// Keeps the format it was given when the key has no text, so the defaults in the header are the
// fallback.
void localize(std::string& format, const char* key) {
    format = TextLoader::TryGetText(key).value_or(format);
}

} // namespace

void StaticsItemController::describe(engine::Type<StaticsItemController>& type) {
    type.field("textComponent", &StaticsItemController::textComponent)
        .field("updateFontSize", &StaticsItemController::updateFontSize);
}

void StaticsItemController::awake() {
    // An assigned text is kept; otherwise the one on the same object is used. With neither, Init()
    // and UpdateText() do nothing.
    if (!textComponent) textComponent = get<engine::ui::Text>();
    if (!textComponent) Logger::LogErrorFormat("Statics", "{0} has no text", object().name);
}

void StaticsItemController::Init(const TextBoxSetting& style, const std::string& text) {
    if (textComponent) style.InitText(*textComponent, updateFontSize);
    UpdateText(text);
}

void StaticsItemController::UpdateText(const std::string& text) {
    if (textComponent) textComponent->text = text;
}

void StaticsController::describe(engine::Type<StaticsController>& type) {
    type.field("playTimeItem", &StaticsController::playTimeItem)
        .field("deadTimeItem", &StaticsController::deadTimeItem)
        .field("jumpCountItem", &StaticsController::jumpCountItem)
        .field("moveDistanceItem", &StaticsController::moveDistanceItem)
        .field("tradeCountItem", &StaticsController::tradeCountItem)
        .field("attachCountItem", &StaticsController::attachCountItem);
}

void StaticsController::start() {
    // Saved first, so that the value read on the next line is up to date.
    DataManager::saveField(DataManager::kPlayTime);
    playTime = Seconds(prefs().getFloat(DataManager::kPlayTime));

    // The formats have to be in place before the rows below are filled with them.
    localize(timeTextDay, "stat_time_day");
    localize(timeTextHour, "stat_time_hour");
    localize(timeTextMin, "stat_time_min");
    localize(timeTextSec, "stat_time_sec");
    localize(distanceText, "stat_distance");

    const TextBoxSetting& style = DataLoader::getCurrentTextBoxSetting();
    playTimeItem->Init(style, playTimeText());
    deadTimeItem->Init(style, std::to_string(prefs().getInt(DataManager::kDeaths)));
    jumpCountItem->Init(style, std::to_string(prefs().getInt(DataManager::kJumps)));
    moveDistanceItem->Init(style, distance());

    // These would give away gifts that she has yet to receive.
    for (const auto& [row, key] :
         {std::pair(attachCountItem, DataManager::kAttaches), std::pair(tradeCountItem, DataManager::kTrades)}) {
        const int count = prefs().getInt(key);
        row->Init(style, std::to_string(count));
        row->object().setActive(count > 0);
    }
}

void StaticsController::update() {
    // Such a frame is dropped whole, not cut down to the limit.
    if (engine::deltaTime() >= kLongestFrame) return;
    playTime += Seconds(engine::deltaTime());
    playTimeItem->UpdateText(playTimeText());
}

std::string StaticsController::distance() const {
    const float stored = prefs().getFloat(DataManager::kMoveDistance);
    // An infinite distance has a text of its own, as no number could fill the placeholder.
    if (std::isinf(stored)) return TextLoader::getText("stat_move_distance_far");
    // A stored 1.5 becomes 1500 metres.
    return fillPlaceholders(distanceText, {TextLoader::number(stored * kMetresPerStoredUnit, 1)});
}

// Takes whole units off the span, from days down to seconds. 3605.7 seconds hold no day, which is
// skipped, then 1 hour, 0 minutes and 5 seconds: " 1h 0m 5s" with the default formats. Once a unit
// is written, the smaller ones follow even at 0. The seconds are written in any case, so a span of
// 0 reads " 0s".
std::string StaticsController::GetPlayTimeText(Seconds span) const {
    const std::pair<Seconds, const std::string&> units[] = {
        {24h, timeTextDay}, {1h, timeTextHour}, {1min, timeTextMin}, {1s, timeTextSec}};

    std::string text;
    for (const auto& [unit, format] : units) {
        const double count = std::floor(span / unit);
        span -= count * unit;
        if (count > 0 || !text.empty() || unit == 1s) text += fillPlaceholders(format, {fmt::format("{:.0f}", count)});
    }
    return text;
}

#pragma once

#include "engine/ui/text.h"

#include <chrono>

class TextBoxSetting;

/// One row of the statistics.
class StaticsItemController : public engine::Component {
public:
    static void describe(engine::Type<StaticsItemController>& type);

    void Init(const TextBoxSetting& style, const std::string& text);
    void UpdateText(const std::string& text);

    void awake() override;

private:
    engine::Ref<engine::ui::Text> textComponent;
    bool updateFontSize = false;
};

/// The book's page of statistics. Its play time ticks on while it shows.
class StaticsController : public engine::Component {
public:
    using Seconds = std::chrono::duration<double>;

    static void describe(engine::Type<StaticsController>& type);

    std::string playTimeText() const { return GetPlayTimeText(playTime); }
    /// From the largest unit that isn't 0 down to the seconds.
    std::string GetPlayTimeText(Seconds span) const;

    void start() override;
    void update() override;

private:
    std::string distance() const;

    engine::Ref<StaticsItemController> playTimeItem;
    engine::Ref<StaticsItemController> deadTimeItem;
    engine::Ref<StaticsItemController> jumpCountItem;
    engine::Ref<StaticsItemController> moveDistanceItem;
    engine::Ref<StaticsItemController> tradeCountItem;
    engine::Ref<StaticsItemController> attachCountItem;

    Seconds playTime{0};
    std::string timeTextDay = " {0}d";
    std::string timeTextHour = " {0}h";
    std::string timeTextMin = " {0}m";
    std::string timeTextSec = " {0}s";
    std::string distanceText = "{0}m";
};

#pragma once

#include "engine/ui/gradient.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

/// The records under the game's last words: how often she fell, and how many fish she found.
class GameEndController : public engine::Component {
public:
    static void describe(engine::Type<GameEndController>& type);

    void start() override;

private:
    engine::Ref<engine::ui::Text> deadRecordText;
    engine::Ref<engine::ui::Text> totalFishRecordText;
    engine::Ref<engine::ui::VerticalLayout> verticalLayoutGroup;
};

/// Runs a text's colour through a gradient, again and again.
class FlashingText : public engine::Component {
public:
    static void describe(engine::Type<FlashingText>& type);

    void update() override;

private:
    engine::Ref<engine::ui::Text> text;
    engine::ui::Gradient gradient;
};

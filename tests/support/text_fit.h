#pragma once

#include "engine/base/device.h"
#include "engine/scene/stage.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"

/// The texts, shown or hidden, that don't fit their rectangles on some screen from 4:3 to 21:9.
inline std::vector<std::string> overflowingTexts() {
    std::vector<std::string> found;
    const engine::Vec2 screen = engine::device().screenSize;
    for (const engine::Vec2 size : {engine::Vec2(1024, 768), engine::Vec2(2560, 1080), screen}) {
        engine::device().screenSize = size;
        engine::ui::interface().rebuildLayouts();
        for (const auto& text : engine::stage().findAll<engine::ui::Text>())
            if (text->overflows()) found.push_back(text->object().path() + ": " + text->text);
    }
    return found;
}

#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
namespace ui {
class Text;
}
} // namespace engine

class TextBoxSetting;

/// The speech box.
class TextBox : public engine::Component {
public:
    static void describe(engine::Type<TextBox>& type);

    void Init(const TextBoxSetting& textBoxSetting);
    /// Pops up, with its tail upwards if `inverse`.
    void playAnimation(bool inverse);
    void UpdateText(const std::string& msg);
    engine::Color& TextColor();

    void validate() const override;

private:
    engine::Ref<engine::ui::Text> msgText;
    engine::Ref<engine::Animator> animator;
};

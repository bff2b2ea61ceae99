/*
 * Shows a message in a box that pops up with one of two animation states. validate() has to pass
 * first, since the other methods use msgText and animator without a null check.
 */
#include "story/text_box.h"

#include "core/data/text_box_setting.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace {

constexpr const char* kAbove = "dialog";
constexpr const char* kBelow = "dialog_upsidedown";

} // namespace

void TextBox::describe(engine::Type<TextBox>& type) {
    type.field("msgText", &TextBox::msgText).field("animator", &TextBox::animator);
}

void TextBox::validate() const {
    if (!msgText || !animator) throw std::runtime_error("a speech box needs its msgText and its animator");
    animator->requireStates({kAbove, kBelow});
}

void TextBox::Init(const TextBoxSetting& textBoxSetting) {
    textBoxSetting.InitText(*msgText, true);
}

void TextBox::playAnimation(bool inverse) {
    animator->restart(inverse ? kBelow : kAbove);
}

void TextBox::UpdateText(const std::string& msg) {
    msgText->text = msg;
}

// Gives the text's own colour by reference, so callers can change it in place.
engine::Color& TextBox::TextColor() {
    return msgText->color;
}

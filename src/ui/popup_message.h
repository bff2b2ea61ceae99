/*
 * Shows one message, set by localization key or as raw text, and passes the player's answer on
 * through events.
 */
#pragma once

#include "core/text/localization_text.h"
#include "engine/base/event.h"

/// A small window with one message.
class PopupMessage : public engine::Component {
public:
    static void describe(engine::Type<PopupMessage>& type) {
        type.field("textLocalization", &PopupMessage::textLocalization)
            .method("Confirm", &PopupMessage::Confirm)
            .method("Close", &PopupMessage::Close);
    }

    void Init(const std::string& key) { textLocalization->SetKey(key); }
    void InitRawText(const std::string& text) { textLocalization->SetText(text); }

    /// The popup stays open.
    virtual void Confirm() { OnConfirm(); }
    virtual void Close() {
        // Listeners run before the object is destroyed, so they can still use the popup. An
        // override that skips destroy() leaves the window up.
        OnClose();
        object().destroy();
    }

    void validate() const override {
        if (!textLocalization) throw std::runtime_error("a popup needs its textLocalization");
    }

    engine::Ref<LocalizationText> textLocalization;
    engine::Event<> OnConfirm;
    engine::Event<> OnClose;
};

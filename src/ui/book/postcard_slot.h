#pragma once

#include "engine/ui/image.h"

/// A postcard in the book, or until it has been found, a card still to find, with a hint.
class PostcardSlot : public engine::Component {
public:
    static void describe(engine::Type<PostcardSlot>& type) {
        type.field("picture", &PostcardSlot::picture)
            .field("caption", &PostcardSlot::caption)
            .field("hint", &PostcardSlot::hint);
    }

    void light(bool collected) {
        picture->object().setActive(collected);
        caption->setActive(collected);
        hint->setActive(!collected);
    }

private:
    engine::Ref<engine::ui::Image> picture;
    engine::Ref<engine::Object> caption;
    engine::Ref<engine::Object> hint;
};

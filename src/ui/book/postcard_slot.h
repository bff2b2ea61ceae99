#pragma once

#include "engine/ui/image.h"

/// A postcard in the book: black, with a hint, until it has been found.
class PostcardSlot : public engine::Component {
public:
    static void describe(engine::Type<PostcardSlot>& type) {
        type.field("picture", &PostcardSlot::picture)
            .field("caption", &PostcardSlot::caption)
            .field("hint", &PostcardSlot::hint);
    }

    void light(bool collected) {
        picture->color = collected ? engine::kWhite : engine::Color(0, 0, 0, 1);
        caption->setActive(collected);
        hint->setActive(!collected);
    }

private:
    engine::Ref<engine::ui::Image> picture;
    engine::Ref<engine::Object> caption;
    engine::Ref<engine::Object> hint;
};
